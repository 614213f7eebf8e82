// A picture control that draws its picture for the screen it is on: at its
// logical size, with as many device pixels as the screen's pixel ratio asks,
// and again when the window moves to a screen of another ratio. A picture
// that start-up does not show can wait until its window is first shown
// (it is drawn then, before it is painted or read by accessibility tools).
//
//   auto* image = new PictureLabel(Image1Picture(), QSize(56, 56), PictureLabel::Draw::Now, parent);
#pragma once

#include "Art.h"

#include <QLabel>
#include <QPixmap>

class PictureLabel final : public QLabel {
public:
    enum class Draw { Now, AtFirstShowing };

    PictureLabel(Picture picture, QSize logical, Draw when, QWidget* parent)
        : QLabel(parent), picture_(std::move(picture)), logical_(logical) {
        if (when == Draw::Now) Redraw();
    }

protected:
    void showEvent(QShowEvent* event) override {
        if (pixmap().isNull()) Redraw();
        QLabel::showEvent(event);
    }
    void paintEvent(QPaintEvent* event) override {
        if (pixmap().isNull() || pixmap().devicePixelRatio() != devicePixelRatioF()) Redraw();
        QLabel::paintEvent(event);
    }

private:
    void Redraw() { setPixmap(QPixmap::fromImage(DrawPicture(picture_, logical_, devicePixelRatioF()))); }

    Picture picture_;
    QSize logical_;
};
