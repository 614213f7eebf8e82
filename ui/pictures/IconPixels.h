// The program's icon at 16, 32, 48 and 64 pixels, as the build drew it:
// images over pixels compiled into the program, so nothing is decoded.
//
//   QImage small = IconImage(16);
#pragma once

#include <QImage>

#include <initializer_list>

inline constexpr std::initializer_list<int> IconImageSizes = {16, 32, 48, 64};

// One of IconImageSizes; a null image for any other size.
QImage IconImage(int size);
