// Draws the program's pictures at build time: the icon in every size the
// desktop asks for (and as SVG), the main window's Image1 and the About
// box's picture. One description of each picture feeds both the PNG and the
// SVG writer, so the sizes never drift apart.
//
//   zemlok_art <output directory>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QTextStream>

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

// One layer of a picture. The colours choose how it is filled: top alone is a plain fill, top and
// bottom a gradient, and without a valid top there is no fill whatever bottom holds.
struct Shape {
    QPainterPath path;
    QColor top;            // fill, or the start of a vertical gradient
    QColor bottom;         // gradient end; invalid for a plain fill
    QColor stroke;         // invalid for none
    // In design units, so the line thins and thickens with the picture. It is centred on the path,
    // half inside and half outside.
    double strokeWidth = 0;
};

// The shapes are kept from back to front, and both writers go through them in that order. Changing
// the order changes what covers what.
struct Picture {
    // Being doubles, they make the scale a real division: 56 / 256 gives 0.21875 rather than 0.
    double width, height; // design units
    std::vector<Shape> shapes;
};

const QColor Ivory(0xF6, 0xF1, 0xE4);
const QColor Red(0xC8, 0x37, 0x2D);
const QColor Ink(0x3A, 0x2A, 0x1A);
const QColor Gold(0xF2, 0xC2, 0x30);

// The radius is used for both axes of the ellipse, which Qt stores as curves; SvgPath therefore
// has to handle curve elements.
QPainterPath Circle(QPointF centre, double radius) {
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    return path;
}

// The first point must be a move, or the outline would start with a line from the origin. The
// points have to go round the shape, since they are joined in the order given.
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
    // Four discs, each smaller than the one before, show as rings because only the rim of the
    // larger one stays visible. The proportions are fractions of r, so the target looks the same
    // at every radius.
    shapes.push_back({Circle(c, r), Ivory, {}, Ink, r * 0.035});
    shapes.push_back({Circle(c, r * 0.76), Red, {}, {}, 0});
    shapes.push_back({Circle(c, r * 0.52), Ivory, {}, {}, 0});
    shapes.push_back({Circle(c, r * 0.28), Red, {}, {}, 0});

    // Both vectors have length 1 and are at right angles, so multiples of d measure along the dart
    // and multiples of n across it.
    const QPointF d(std::sqrt(0.5), -std::sqrt(0.5)); // towards the upper right
    const QPointF n(std::sqrt(0.5), std::sqrt(0.5));
    // For r = 100 the tip lies 2 units from the centre, the head ends 16 further on and the shaft
    // ends 105 from the tip.
    const QPointF tip = c + d * (r * 0.02);
    const QPointF head = tip + d * (r * 0.16);
    const QPointF end = tip + d * (r * 1.05);
    const double w = r * 0.05;
    // The head is a triangle whose base is 1.6 times as wide as the shaft, so it stands out on
    // both sides where they meet.
    shapes.push_back({Polygon({tip, head + n * (w * 1.6), head - n * (w * 1.6)}), Ink, {}, {}, 0});
    shapes.push_back({Polygon({head + n * w, end + n * w, end - n * w, head - n * w}), Ink, {}, {}, 0});
    const QPointF flightStart = end - d * (r * 0.30);
    const QPointF flightEnd = end + d * (r * 0.06);
    // The two flights mirror each other across the shaft. For r = 100 each begins on the shaft's
    // edge, 5 units off the axis, and widens from 6 units at the front to 22 at the back.
    for (double side : {1.0, -1.0})
        shapes.push_back({Polygon({flightStart + n * (side * w), flightEnd + n * (side * w),
                                   flightEnd + n * (side * r * 0.22), flightStart + n * (side * r * 0.06)}),
                          Gold, {}, Ink, r * 0.02});
}

Picture Icon() {
    Picture picture{256, 256, {}};
    QPainterPath square;
    square.addRoundedRect(QRectF(12, 12, 232, 232), 44, 44);
    // The stroke of 6 adds 3 units outside the square, which runs from 12 to 244, so it stays
    // inside the 256 units of the picture.
    picture.shapes.push_back({square, QColor(0x45, 0x9A, 0x73), QColor(0x1D, 0x52, 0x3E), QColor(0x12, 0x36, 0x29), 6});
    AddTarget(picture.shapes, {120, 136}, 92);
    return picture;
}

Picture Image1() {
    Picture picture{256, 256, {}};
    // The centre lies left of and below the middle because the dart sticks out at the upper right.
    // The ring still fits: 138 + 112 is 250, and its stroke adds about 2.
    AddTarget(picture.shapes, {118, 138}, 112);
    return picture;
}

// Portrait: the target above a row of four number tiles, two marked as
// Bulls, one as a Hit.
Picture About() {
    Picture picture{136, 164, {}};
    QPainterPath background;
    background.addRect(0, 0, 136, 164);
    // Covers the whole picture, so unlike the other two it has no transparent parts. It must come
    // first or it would hide the rest.
    picture.shapes.push_back({background, QColor(0xFF, 0xFF, 0xFF), QColor(0xE3, 0xF0, 0xE8), {}, 0});
    AddTarget(picture.shapes, {64, 66}, 52);
    for (int i = 0; i < 4; ++i) {
        // The left edges are 10, 40, 70 and 100, with gaps of 4 between tiles 26 wide.
        const double x = 10 + i * 30;
        QPainterPath tile;
        tile.addRoundedRect(QRectF(x, 128, 26, 26), 4, 4);
        picture.shapes.push_back({tile, QColor(0x45, 0x9A, 0x73), QColor(0x1D, 0x52, 0x3E), {}, 0});
        // The middle of the tile: half of 26 is 13, and 128 + 13 is 141.
        const QPointF centre(x + 13, 141);
        if (i < 2) picture.shapes.push_back({Circle(centre, 7), Red, {}, Ivory, 2});
        // Only a ring is drawn here, since the fill is invalid; the last tile stays bare.
        if (i == 2) picture.shapes.push_back({Circle(centre, 6), {}, {}, Ivory, 3});
    }
    return picture;
}

// Turns a shape's colours into a brush for the painter. WriteSvg makes the same choice of none,
// plain or gradient in its own terms, so a new kind of fill has to be added to both.
QBrush Fill(const Shape& shape, double height) {
    if (!shape.top.isValid()) return Qt::NoBrush;
    if (!shape.bottom.isValid()) return shape.top;
    // The end points are design units because the painter's scale applies to the brush as well as
    // to the path.
    const QRectF box = shape.path.boundingRect();
    QLinearGradient gradient(0, box.top(), 0, box.bottom() > 0 ? box.bottom() : height);
    gradient.setColorAt(0, shape.top);
    gradient.setColorAt(1, shape.bottom);
    return gradient;
}

bool WritePng(const Picture& picture, int width, int height, const QString& file) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    // QImage does not clear its memory, and whatever no shape covers must come out transparent.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Set before the first shape, so that everything drawn is given in design units. For the icon
    // at 64 pixels the factor is 0.25.
    painter.scale(width / picture.width, height / picture.height);
    for (const Shape& shape : picture.shapes) {
        painter.setBrush(Fill(shape, picture.height));
        if (shape.stroke.isValid())
            painter.setPen(QPen(shape.stroke, shape.strokeWidth));
        else
            painter.setPen(Qt::NoPen);
        // Fills and strokes in one call with the brush and pen just set; both are set anew for
        // every shape, so nothing carries over from the last.
        painter.drawPath(shape.path);
    }
    // Ends painting before the image is read for saving.
    painter.end();
    return image.save(file, "PNG");
}

// Two decimals are a hundredth of a design unit, and the number has no exponent and no local
// decimal comma.
QString Number(double value) { return QString::number(value, 'f', 2); }

QString SvgPath(const QPainterPath& path) {
    QString d;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        switch (e.type) {
        case QPainterPath::MoveToElement: d += "M" + Number(e.x) + " " + Number(e.y) + " "; break;
        case QPainterPath::LineToElement: d += "L" + Number(e.x) + " " + Number(e.y) + " "; break;
        case QPainterPath::CurveToElement: d += "C" + Number(e.x) + " " + Number(e.y) + " "; break;
        // The second control point and the end point of a curve arrive here one after the other
        // and complete the "C" begun by the element before them.
        case QPainterPath::CurveToDataElement: d += Number(e.x) + " " + Number(e.y) + " "; break;
        }
    }
    return d + "Z";
}

bool WriteSvg(const Picture& picture, const QString& file) {
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    QTextStream svg(&out);
    svg << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << picture.width << "\" height=\""
        << picture.height << "\" viewBox=\"0 0 " << picture.width << " " << picture.height << "\">\n";
    int gradients = 0;
    for (const Shape& shape : picture.shapes) {
        QString fill = "none";
        // The gradient is written ahead of the path that refers to it by id, and each shape gets
        // its own because its end points come from that shape's box.
        if (shape.top.isValid() && shape.bottom.isValid()) {
            const QRectF box = shape.path.boundingRect();
            const QString id = QString("g%1").arg(++gradients);
            svg << "  <linearGradient id=\"" << id << "\" gradientUnits=\"userSpaceOnUse\" x1=\"0\" y1=\""
                << Number(box.top()) << "\" x2=\"0\" y2=\"" << Number(box.bottom()) << "\">"
                << "<stop offset=\"0\" stop-color=\"" << shape.top.name() << "\"/>"
                << "<stop offset=\"1\" stop-color=\"" << shape.bottom.name() << "\"/></linearGradient>\n";
            // Refers to the gradient just written; a plain fill is given as a colour such as
            // #c8372d.
            fill = "url(#" + id + ")";
        } else if (shape.top.isValid()) {
            fill = shape.top.name();
        }
        svg << "  <path d=\"" << SvgPath(shape.path) << "\" fill=\"" << fill << "\"";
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
    // Command-line arguments come in the local 8-bit encoding, not necessarily UTF-8.
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    bool ok = QDir().mkpath(dir.path());
    const Picture icon = Icon();
    // The earlier result is tested last, so every file is tried and ok still ends up false if one
    // of them failed.
    for (int size : {16, 32, 48, 64, 128, 256})
        ok = WritePng(icon, size, size, dir.filePath(QString("zemlok-%1.png").arg(size))) && ok;
    ok = WriteSvg(icon, dir.filePath("zemlok.svg")) && ok;
    ok = WritePng(Image1(), 56, 56, dir.filePath("image1.png")) && ok;
    // Half of 136 by 164 on both axes, so the proportions are kept.
    ok = WritePng(About(), 68, 82, dir.filePath("about.png")) && ok;
    if (!ok) {
        std::fprintf(stderr, "zemlok_art: cannot write the pictures to %s\n", argv[1]);
        // A failed write gives 1 and wrong usage 2, so a calling build step sees that it did not
        // succeed.
        return 1;
    }
    return 0;
}
