#pragma once

#include <QString>

// The shared number rules of the app.

// The number text of a 64-bit real: its shortest digits that read back to the same value,
// plain from 1e-6 up to below 1e21, exponent form outside ("3e-7", "1e+21"); "NaN", "0",
// a leading "-", whole values without a point; infinities are "Infinity" and "-Infinity".
QString number_text(double x);

// Number reading: white space at both ends ignored, the empty text is 0, a decimal numeral
// (optional sign, digits with at most one ".", at least one digit, optional exponent) is its
// value, anything else NaN. Beyond the largest 64-bit real it is an infinity, below the
// smallest 0.
double read_number(const QString& text);

// Number reading into a 32-bit integer: the fractional part dropped toward zero; NaN gives 0
// and values beyond the int range give its nearest end.
int read_int32(const QString& text);

// Round half up: the nearest whole number, ties to the greater (2.5 gives 3, -2.5 gives -2).
double round_half_up(double x);
