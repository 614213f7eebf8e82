// The program's pictures as shapes in design units: the icon, the main
// window's Image1 and the About box's picture. The build writes the icon
// files from them; the windows draw them at run time at the device pixel
// ratio of their screen, so that they stay sharp at every scale.
//
//   QImage image = DrawPicture(Image1Picture(), QSize(112, 112)); // 56 x 56 at ratio 2
#pragma once

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QSize>

#include <vector>

struct Shape {
    QPainterPath path;
    QColor top;            // fill, or the start of a vertical gradient
    QColor bottom;         // gradient end; invalid for a plain fill
    QColor stroke;         // invalid for none
    double strokeWidth = 0;
};

struct Picture {
    double width, height; // design units
    std::vector<Shape> shapes;
};

Picture IconPicture();
Picture Image1Picture();
Picture AboutPicture();

// The picture stretched to fill an image of the given size in pixels.
QImage DrawPicture(const Picture& picture, QSize pixels);

// The picture at a size in logical pixels, drawn for a device pixel ratio.
QImage DrawPicture(const Picture& picture, QSize logical, double ratio);
