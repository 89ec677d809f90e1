/*
 * Turns a theme's colour text into an opaque QColor through the digits colour_digits finds.
 */
#include "colour.h"
#include "settings/themes.h"

QColor to_qcolor(const QString& hex) {
    const QStringView digits = colour_digits(hex);
    if (digits.isEmpty()) return QColor(Qt::black);
    return QColor::fromRgb(QRgb(0xff000000u | digits.toUInt(nullptr, 16)));
}
