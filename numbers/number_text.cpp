/*
 * Turns doubles into text and back; 17 significant digits are enough to restore the same double.
 */
#include "numbers/number_text.h"

#include <cmath>
#include <limits>

// Placeholder definitions until the number engine lands.

QString number_text(double x) { return QString::number(x, 'g', 17); }

// Blank text reads as 0, unreadable text as NaN, which read_int32 turns into 0.
double read_number(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty()) return 0;
    bool ok = false;
    const double v = t.toDouble(&ok);
    return ok ? v : std::numeric_limits<double>::quiet_NaN();
}

int read_int32(const QString& text) {
    const double v = read_number(text);
    if (std::isnan(v)) return 0;
    return int(std::trunc(v));
}

double round_half_up(double x) { return std::floor(x + 0.5); }
