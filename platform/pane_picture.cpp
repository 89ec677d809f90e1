/*
 * Compares the pixels with the top left one and stops at the first that differs.
 */
#include "pane_picture.h"

#include <QImage>

bool shows_content(const QImage& pane) {
    // One QRgb per pixel lets the loop read a line as an array.
    const QImage part = pane.convertToFormat(QImage::Format_RGB32);
    if (part.isNull()) return false;
    const QRgb first = part.pixel(0, 0);
    for (int y = 0; y < part.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(part.constScanLine(y));
        for (int x = 0; x < part.width(); ++x)
            if (line[x] != first) return true;
    }
    return false;
}
