#pragma once

#include "fraction.h"
#include "number_limits.h"

#include <QString>

// Decimal texts and fractions, and the rounding of results for display.

// Reads a decimal text (digits with at most one ".", optionally signed; white space at both
// ends ignored) into a reduced fraction; the empty text is 0/1. A text longer than 16
// characters, one that is no such numeral, and a whole part beyond n_max give the invalid
// fraction NaN/0.
fraction read_decimal(const QString& text, double n_max);

// The precisions of the decimal writer, by default the app's: `base` is 10^7 (the writer keeps
// at least one more place, 8), `max` bounds its search for a non-zero fractional part (10^15).
struct writer_precision {
    double base = power_of_ten(writer_exponent);
    double max = precision_search_end;
};

// a ÷ b (both positive) rounded to the first of 8 to 15 places that gives a non-zero value;
// a ÷ b itself when even 15 places give 0.
double round_quotient(double a, double b, writer_precision precision);

// The decimal text of a valid fraction with a positive denominator: whole values exactly,
// fractional parts to at least 8 places, the digits of the fractional part always plain.
QString write_decimal(const fraction& f, writer_precision precision);

// x rounded to the display precision `places_scale` (10^places); halves go away from zero.
// A non-zero x that would show as 0 gets further places, up to `max_scale` (10^15).
double display_round(double x, double places_scale, double max_scale);

// The text a result x is shown with: the number text of display_round(x), or of x itself when
// that gives 0.
QString displayed_text(double x, double places_scale, double max_scale);
