// Writes the program's icon at build time, in every size the desktop asks
// for and as SVG, and the small sizes once more as pixels for the program
// itself (IconPixels.inc), which so decodes nothing to show its icon. One
// description (Art.h) feeds the writers and the windows, which draw Image1
// and the About box's picture themselves at run time.
//
//   zemlok_art <output directory>
#include "Art.h"

#include <QDir>
#include <QFile>
#include <QTextStream>

#include <cstdint>
#include <cstdio>

namespace {

// The format is named outright, so it does not depend on the file's suffix. False when the image
// cannot be saved.
bool WritePng(const Picture& picture, int width, int height, const QString& file) {
    return DrawPicture(picture, QSize(width, height)).save(file, "PNG");
}

// Premultiplied ARGB, one 32-bit value a pixel, row by row: the layout of
// QImage::Format_ARGB32_Premultiplied in memory.
bool WritePixels(const Picture& picture, std::initializer_list<int> sizes, const QString& file) {
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    QTextStream code(&out);
    code << "// Written by zemlok_art from the icon's description.\n";
    for (int size : sizes) {
        const QImage image = DrawPicture(picture, QSize(size, size));
        // The size becomes part of the array's name, as in IconPixels16[256]. IconPixels.cpp
        // refers to these names, so the two must change together.
        code << "constexpr std::uint32_t IconPixels" << size << "[" << size * size << "] = {";
        for (int y = 0; y < size; ++y) {
            // A pixel of this format is one 32-bit word, so a scan line can be read as an array of
            // them.
            const auto* row = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
            code << "\n   ";
            // Padding to eight digits keeps leading zeros: a fully transparent pixel is written as
            // 0x00000000.
            for (int x = 0; x < size; ++x) code << " 0x" << QString::number(row[x], 16).rightJustified(8, '0') << ",";
        }
        code << "\n};\n";
    }
    return code.status() == QTextStream::Ok;
}

// Fixed notation with two decimals and a point in every locale, as SVG needs: 12 becomes "12.00".
QString Number(double value) { return QString::number(value, 'f', 2); }

// Translates a path element by element into SVG path commands, in design units.
QString SvgPath(const QPainterPath& path) {
    QString d;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        switch (e.type) {
        case QPainterPath::MoveToElement: d += "M" + Number(e.x) + " " + Number(e.y) + " "; break;
        case QPainterPath::LineToElement: d += "L" + Number(e.x) + " " + Number(e.y) + " "; break;
        // Qt stores a cubic curve as one CurveToElement followed by two data elements. The "C" is
        // written once and the next two points follow without a letter, giving the three points
        // that SVG expects.
        case QPainterPath::CurveToElement: d += "C" + Number(e.x) + " " + Number(e.y) + " "; break;
        case QPainterPath::CurveToDataElement: d += Number(e.x) + " " + Number(e.y) + " "; break;
        }
    }
    // Closes the last subpath. The shapes in these pictures are single closed outlines, so one "Z"
    // is enough.
    return d + "Z";
}

bool WriteSvg(const Picture& picture, const QString& file) {
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    QTextStream svg(&out);
    // The viewBox is in design units, so path coordinates can be written unscaled.
    svg << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << picture.width << "\" height=\""
        << picture.height << "\" viewBox=\"0 0 " << picture.width << " " << picture.height << "\">\n";
    int gradients = 0;
    for (const Shape& shape : picture.shapes) {
        // Written even for an unfilled shape, because SVG fills a path with black when no fill is
        // given.
        QString fill = "none";
        if (shape.top.isValid() && shape.bottom.isValid()) {
            const QRectF box = shape.path.boundingRect();
            // Ids must be unique within the document, so they are numbered g1, g2 and so on across
            // the shapes.
            const QString id = QString("g%1").arg(++gradients);
            // With userSpaceOnUse the end points are in the path's own coordinates: 12.00 to
            // 244.00 for the icon's square, the same span that Fill gives the painter.
            svg << "  <linearGradient id=\"" << id << "\" gradientUnits=\"userSpaceOnUse\" x1=\"0\" y1=\""
                << Number(box.top()) << "\" x2=\"0\" y2=\"" << Number(box.bottom()) << "\">"
                << "<stop offset=\"0\" stop-color=\"" << shape.top.name() << "\"/>"
                << "<stop offset=\"1\" stop-color=\"" << shape.bottom.name() << "\"/></linearGradient>\n";
            fill = "url(#" + id + ")";
        } else if (shape.top.isValid()) {
            fill = shape.top.name();
        }
        svg << "  <path d=\"" << SvgPath(shape.path) << "\" fill=\"" << fill << "\"";
        // Without a stroke attribute SVG draws no outline, so it can be left out.
        if (shape.stroke.isValid())
            svg << " stroke=\"" << shape.stroke.name() << "\" stroke-width=\"" << Number(shape.strokeWidth) << "\"";
        svg << "/>\n";
    }
    svg << "</svg>\n";
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: zemlok_art <output directory>\n");
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    // Creates missing parent directories too, and succeeds when the directory is already there.
    bool ok = QDir().mkpath(dir.path());
    const Picture icon = IconPicture();
    // Each write stands before "&& ok", so it runs even after an earlier failure; one bad file
    // does not keep the others from being written.
    for (int size : {16, 32, 48, 64, 128, 256})
        ok = WritePng(icon, size, size, dir.filePath(QString("zemlok-%1.png").arg(size))) && ok;
    ok = WriteSvg(icon, dir.filePath("zemlok.svg")) && ok;
    // These sizes must cover the cases in IconImage, which names one array for each.
    ok = WritePixels(icon, {16, 32, 48, 64}, dir.filePath("IconPixels.inc")) && ok;
    if (!ok) {
        std::fprintf(stderr, "zemlok_art: cannot write the pictures to %s\n", argv[1]);
        return 1;
    }
    return 0;
}
