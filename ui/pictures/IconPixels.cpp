/*
 * Wraps pixel arrays compiled into the program as square images, chosen by size.
 */
#include "IconPixels.h"

#include <cstdint>

namespace {
#include "IconPixels.inc"

// The image borrows the array without copying it, so the array must outlive it; these last as long
// as the program.
QImage Over(const std::uint32_t* pixels, int size) {
    return QImage(reinterpret_cast<const uchar*>(pixels), size, size, size * 4, QImage::Format_ARGB32_Premultiplied);
}
} // namespace

QImage IconImage(int size) {
    switch (size) {
    case 16: return Over(IconPixels16, 16);
    case 32: return Over(IconPixels32, 32);
    case 48: return Over(IconPixels48, 48);
    case 64: return Over(IconPixels64, 64);
    default: return {};
    }
}
