#pragma once

#include "numbers/fraction.h"
#include "numbers/number_text.h"

#include <QString>
#include <QStringList>

// Fractions in test tables are written "n/d" with number texts ("NaN/NaN" for the invalid one).
inline QString fraction_text(const fraction& f) {
    return number_text(f.numerator) + QLatin1Char('/') + number_text(f.denominator);
}

inline fraction fraction_from_text(const QString& text) {
    const QStringList parts = text.split(QLatin1Char('/'));
    return {read_number(parts.value(0)), parts.size() > 1 ? read_number(parts[1]) : 1.0};
}
