/*
 * Assembles the program's icon from images of several pixel sizes, taking those that start-up
 * handed in or making them on the spot.
 */
#include "ProgramIcon.h"

#include "Art.h"
#include "IconPixels.h"

#include <QGuiApplication>
#include <QPixmap>

#include <algorithm>

namespace {

std::future<std::vector<QImage>> PreparedIconImages;

} // namespace

std::vector<QImage> IconImages(qreal ratio) {
    std::vector<QImage> images;
    for (int size : IconImageSizes) images.push_back(IconImage(size));
    for (int size : IconImageSizes) {
        const int pixels = qRound(size * ratio);
        // Sizes already present are skipped. At ratio 2 the four become 32, 64, 96 and 128, and
        // only 96 and 128 are drawn; at ratio 1 nothing is.
        if (std::find(IconImageSizes.begin(), IconImageSizes.end(), pixels) == IconImageSizes.end())
            images.push_back(DrawPicture(IconPicture(), QSize(pixels, pixels)));
    }
    return images;
}

void PrepareProgramIcon(std::future<std::vector<QImage>> images) { PreparedIconImages = std::move(images); }

QIcon ProgramIcon() {
    // get() waits until the images are ready and leaves the future invalid, so a later call makes
    // its own.
    const std::vector<QImage> images =
        PreparedIconImages.valid() ? PreparedIconImages.get() : IconImages(qApp->devicePixelRatio());
    QIcon icon;
    for (const QImage& image : images) icon.addPixmap(QPixmap::fromImage(image));
    return icon;
}
