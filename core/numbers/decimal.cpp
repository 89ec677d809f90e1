/*
 * Turns typed decimals into reduced fractions, writes fractions back as decimals and rounds plain
 * reals for display. Reading adds the whole part and the fraction digits as two fractions, so no
 * binary rounding of the point enters; a rejected text comes back with a NaN numerator, to be
 * tested before writing. Both rounding routines share one idea: the scale grows tenfold until a
 * non-zero value survives or the limit is reached.
 */
#include "decimal.h"

#include "fraction_ops.h"
#include "number_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

constexpr double nan_value = std::numeric_limits<double>::quiet_NaN();
constexpr qsizetype longest_text = 16;

// Indexed by the number of fraction digits; each of these powers is exact in a 64-bit real.
constexpr std::array<double, longest_text + 1> powers_of_ten = {
    1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16};

fraction unreadable() {
    return {nan_value, 0};
}

bool is_digit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Expects digits only, already checked by the caller. An empty view gives 0, so ".5" reads as 0 +
// 5/10.
qint64 digits_value(QStringView digits) {
    qint64 value = 0;
    for (QChar c : digits)
        value = value * 10 + (c.unicode() - u'0');
    return value;
}

// The digits of x (0 < x < 1) after its point, in plain positional notation, no trailing zeros.
QString fraction_digits(double x) {
    std::array<char, 40> buffer{};
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), x,
                                   std::chars_format::scientific)
                         .ptr;
    QString digits;
    const char* c = buffer.data();
    for (; c != end && *c != 'e'; ++c)
        if (*c != '.') digits += QLatin1Char(*c);
    int exponent = 0;
    // from_chars accepts no plus sign, hence the skip. For 0.05 the buffer holds "5e-02": the
    // digits are "5", the exponent is -2, and one zero goes in front, giving "05".
    std::from_chars(c + 1 + (c[1] == '+'), end, exponent);
    // x = d1.d2… × 10^exponent with exponent <= -1: exponent + 1 zeros come first.
    return QString(-exponent - 1, QLatin1Char('0')) + digits;
}

} // namespace

fraction read_decimal(const QString& text, double n_max) {
    // Measured before trimming, so outer white space counts too. The limit also keeps the index
    // into powers_of_ten within the table.
    if (text.size() > longest_text) return unreadable();
    // Only a plain decimal numeral is split into whole part and fraction digits: an exponent
    // part or inner white space would make the split read a wrong value.
    QStringView s = QStringView(text).trimmed();
    if (s.isEmpty()) return {0, 1};
    bool negative = false;
    if (!s.isEmpty() && (s.front() == QLatin1Char('-') || s.front() == QLatin1Char('+'))) {
        negative = s.front() == QLatin1Char('-');
        s = s.mid(1);
    }
    qsizetype point = -1;
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s[i] == QLatin1Char('.') && point < 0)
            point = i;
        else if (!is_digit(s[i]))
            return unreadable();
    }
    if (s.size() == (point < 0 ? 0 : 1)) return unreadable(); // no digit: ".", "-", "-."
    const QStringView whole_text = point < 0 ? s : s.first(point);
    const QStringView fraction_text = point < 0 ? QStringView() : s.mid(point + 1);

    // At most 16 digits: exact in a 64-bit integer, and converted with one rounding, as the
    // number reading does.
    const double w = double(digits_value(whole_text));
    if (w > n_max) return unreadable();
    fraction f;
    if (!fraction_text.isEmpty())
        f = {double(digits_value(fraction_text)), powers_of_ten[fraction_text.size()]};
    // "1.25" becomes 1/1 + 25/100 = 125/100, reduced to 5/4.
    fraction value = add({w, 1}, f, false, n_max);
    reduce(value);
    // The sign waits until the end because a whole part of 0, as in "-0.5", could not carry it.
    if (negative && value.is_valid()) value.numerator = -value.numerator;
    return value;
}

double round_quotient(double a, double b, writer_precision precision) {
    double k = precision.base * 10;
    // With the default base k starts at 10^8: 1/3 gives 0.33333333, while 3/10^10 rounds to 0
    // until k reaches 10^10.
    double v = round_half_up(a / b * k);
    while (v == 0 && k < precision.max) {
        k = k * 10;
        v = round_half_up(a / b * k);
    }
    const double x = v / k;
    return x == 0 ? a / b : x;
}

QString write_decimal(const fraction& f, writer_precision precision) {
    const double n = f.numerator;
    const double d = f.denominator;
    if (n == 0) return QStringLiteral("0");
    if (d == 1) return number_text(n);
    const double magnitude = std::fabs(n);
    const QString sign = n < 0 ? QStringLiteral("-") : QString();
    if (magnitude == d) return sign + QLatin1Char('1');
    // The whole part and the remainder are written separately: -7/3 splits into q = 2 and r = 1,
    // giving "-2.33333333".
    if (magnitude > d) {
        const double r = round_half_up(std::fmod(magnitude, d));
        if (r == 0) return number_text(round_half_up(n / d));
        const double q = round_half_up((magnitude - r) / d);
        const double x = round_quotient(r, d, precision);
        // 1999999999/10^9 leaves a remainder that rounds to 1, so the text is "2"; fraction_digits
        // needs a value below 1.
        if (x == 1) return sign + number_text(q + 1); // the rounding carried
        return sign + number_text(q) + QLatin1Char('.') + fraction_digits(x);
    }
    return sign + number_text(round_quotient(magnitude, d, precision));
}

double display_round(double x, double places_scale, double max_scale) {
    if (x == 0) return 0;
    double k = places_scale;
    // Rounding the magnitude and restoring the sign afterwards treats negative values as mirror
    // images of positive ones. At scale 100, 0.004 gives 0, so the loop moves to 1000 and keeps
    // 0.004.
    double y = std::copysign(round_half_up(std::fabs(x) * k) / k, x);
    while (y == 0 && k < max_scale) {
        k = k * 10;
        y = std::copysign(round_half_up(std::fabs(x) * k) / k, x);
    }
    return y;
}

QString displayed_text(double x, double places_scale, double max_scale) {
    const double y = display_round(x, places_scale, max_scale);
    return number_text(y == 0 ? x : y);
}
