/*
 * Turns pictures described as vector shapes in design units into images of whatever size is asked
 * for. Each picture function lists its shapes from back to front, and DrawPicture paints them in
 * that order on a transparent image, so a later shape covers an earlier one. The scale is set once
 * on the painter, so outlines, stroke widths and gradients all grow together. The logical-size
 * overload only works out the pixel size and tags the result with its ratio.
 */
#include "Art.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPointF>

#include <cmath>

namespace {

const QColor Ivory(0xF6, 0xF1, 0xE4);
const QColor Red(0xC8, 0x37, 0x2D);
const QColor Ink(0x3A, 0x2A, 0x1A);
const QColor Gold(0xF2, 0xC2, 0x30);

QPainterPath Circle(QPointF centre, double radius) {
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    return path;
}

// Joins the points in the order given and closes the outline back to the first, so callers must
// list the corners going round the shape.
QPainterPath Polygon(std::initializer_list<QPointF> points) {
    QPainterPath path;
    bool first = true;
    for (QPointF p : points) {
        if (first)
            path.moveTo(p);
        else
            path.lineTo(p);
        first = false;
    }
    path.closeSubpath();
    return path;
}

// A bull's-eye of radius r with a dart in its centre: the rating of a guess
// in one picture.
void AddTarget(std::vector<Shape>& shapes, QPointF c, double r) {
    // The discs go from largest to smallest because each covers the middle of the one before,
    // leaving rings. The stroke is centred on the edge, so it reaches 0.0175 r beyond the radius.
    shapes.push_back({Circle(c, r), Ivory, {}, Ink, r * 0.035});
    shapes.push_back({Circle(c, r * 0.76), Red, {}, {}, 0});
    shapes.push_back({Circle(c, r * 0.52), Ivory, {}, {}, 0});
    shapes.push_back({Circle(c, r * 0.28), Red, {}, {}, 0});

    // Unit vectors along the dart and across it. The y axis points down, so a negative y leads
    // upwards.
    const QPointF d(std::sqrt(0.5), -std::sqrt(0.5)); // towards the upper right
    const QPointF n(std::sqrt(0.5), std::sqrt(0.5));
    const QPointF tip = c + d * (r * 0.02);
    const QPointF head = tip + d * (r * 0.16);
    const QPointF end = tip + d * (r * 1.05);
    const double w = r * 0.05;
    shapes.push_back({Polygon({tip, head + n * (w * 1.6), head - n * (w * 1.6)}), Ink, {}, {}, 0});
    shapes.push_back({Polygon({head + n * w, end + n * w, end - n * w, head - n * w}), Ink, {}, {}, 0});
    // The flights start 0.30 r before the shaft's end and finish 0.06 r past it, so the dart
    // reaches 1.13 r from the centre. With r = 92 that is about 104 units, beyond the outer ring;
    // a picture must leave room for it at the upper right.
    const QPointF flightStart = end - d * (r * 0.30);
    const QPointF flightEnd = end + d * (r * 0.06);
    for (double side : {1.0, -1.0})
        shapes.push_back({Polygon({flightStart + n * (side * w), flightEnd + n * (side * w),
                                   flightEnd + n * (side * r * 0.22), flightStart + n * (side * r * 0.06)}),
                          Gold, {}, Ink, r * 0.02});
}

} // namespace

Picture IconPicture() {
    Picture picture{256, 256, {}};
    QPainterPath square;
    square.addRoundedRect(QRectF(12, 12, 232, 232), 44, 44);
    picture.shapes.push_back({square, QColor(0x45, 0x9A, 0x73), QColor(0x1D, 0x52, 0x3E), QColor(0x12, 0x36, 0x29), 6});
    AddTarget(picture.shapes, {120, 136}, 92);
    return picture;
}

Picture Image1Picture() {
    Picture picture{256, 256, {}};
    AddTarget(picture.shapes, {118, 138}, 112);
    return picture;
}

// Portrait: the target above a row of four number tiles, two marked as
// Bulls, one as a Hit.
Picture AboutPicture() {
    Picture picture{136, 164, {}};
    QPainterPath background;
    background.addRect(0, 0, 136, 164);
    picture.shapes.push_back({background, QColor(0xFF, 0xFF, 0xFF), QColor(0xE3, 0xF0, 0xE8), {}, 0});
    AddTarget(picture.shapes, {64, 66}, 52);
    for (int i = 0; i < 4; ++i) {
        // Tiles 26 wide at a step of 30 start at 10, 40, 70 and 100. The last ends at 126, which
        // leaves the same margin of 10 on both sides of the 136.
        const double x = 10 + i * 30;
        QPainterPath tile;
        tile.addRoundedRect(QRectF(x, 128, 26, 26), 4, 4);
        picture.shapes.push_back({tile, QColor(0x45, 0x9A, 0x73), QColor(0x1D, 0x52, 0x3E), {}, 0});
        const QPointF centre(x + 13, 141);
        if (i < 2) picture.shapes.push_back({Circle(centre, 7), Red, {}, Ivory, 2});
        // An invalid fill leaves the tile showing through the ring. The fourth tile gets no mark.
        if (i == 2) picture.shapes.push_back({Circle(centre, 6), {}, {}, Ivory, 3});
    }
    return picture;
}

namespace {
QBrush Fill(const Shape& shape, double height) {
    // An outline-only shape needs an explicit empty brush, or it would be filled with the brush of
    // the shape before it.
    if (!shape.top.isValid()) return Qt::NoBrush;
    if (!shape.bottom.isValid()) return shape.top;
    const QRectF box = shape.path.boundingRect();
    // The gradient spans the shape's own box, in design units: 12 to 244 for the icon's square.
    // The picture's height stands in when the box ends at or above zero.
    QLinearGradient gradient(0, box.top(), 0, box.bottom() > 0 ? box.bottom() : height);
    gradient.setColorAt(0, shape.top);
    gradient.setColorAt(1, shape.bottom);
    return gradient;
}

} // namespace

QImage DrawPicture(const Picture& picture, QSize pixels) {
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it must be cleared before shapes are blended onto
    // it.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Each axis has its own scale, so a size of other proportions stretches the picture.
    painter.scale(pixels.width() / picture.width, pixels.height() / picture.height);
    for (const Shape& shape : picture.shapes) {
        painter.setBrush(Fill(shape, picture.height));
        if (shape.stroke.isValid())
            painter.setPen(QPen(shape.stroke, shape.strokeWidth));
        else
            painter.setPen(Qt::NoPen);
        painter.drawPath(shape.path);
    }
    // The painter must let go of the image before it is returned, since the return may move it
    // while the painter still exists.
    painter.end();
    return image;
}

QImage DrawPicture(const Picture& picture, QSize logical, double ratio) {
    QImage image = DrawPicture(picture, QSize(qRound(logical.width() * ratio), qRound(logical.height() * ratio)));
    image.setDevicePixelRatio(ratio);
    return image;
}
