#include "number_text.h"

#include <array>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

// The shortest digits d1…dk of a finite, non-zero magnitude and its decimal exponent n, so
// that the value is 0.d1…dk × 10^n.
struct shortest_form {
    std::array<char, 24> digits{};
    int count = 0;
    int n = 0;
};

shortest_form shortest(double magnitude) {
    // Scientific form with no precision gives the shortest round-trip digits: "d.ddde±xx".
    std::array<char, 40> buffer{};
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                   std::chars_format::scientific)
                         .ptr;
    shortest_form form;
    const char* c = buffer.data();
    for (; c != end && *c != 'e'; ++c)
        if (*c != '.') form.digits[form.count++] = *c;
    int exponent = 0;
    std::from_chars(c + 1 + (c[1] == '+'), end, exponent);
    form.n = exponent + 1;
    return form;
}

void append_zeros(QString& text, int count) {
    for (int i = 0; i < count; ++i)
        text += QLatin1Char('0');
}

void append_digits(QString& text, const shortest_form& form, int from, int to) {
    text += QLatin1StringView(form.digits.data() + from, to - from);
}

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// Number reading of an ASCII text already trimmed: the value, or NaN when it is no numeral.
double read_ascii(const char* begin, const char* end) {
    constexpr double nan_value = std::numeric_limits<double>::quiet_NaN();
    if (begin == end) return 0;
    const char* c = begin;
    const bool negative = *c == '-';
    if (*c == '+' || *c == '-') ++c;
    const char* mantissa = c;
    int whole_digits = 0;
    int leading_zeros = 0; // zeros before the first non-zero digit
    bool seen_non_zero = false;
    int digits = 0;
    bool point = false;
    for (; c != end && (is_digit(*c) || *c == '.'); ++c) {
        if (*c == '.') {
            if (point) return nan_value;
            point = true;
            continue;
        }
        ++digits;
        if (!point) ++whole_digits;
        if (*c != '0')
            seen_non_zero = true;
        else if (!seen_non_zero)
            ++leading_zeros;
    }
    if (digits == 0) return nan_value;
    long long exponent = 0;
    if (c != end) {
        if (*c != 'e' && *c != 'E') return nan_value;
        ++c;
        const bool exponent_negative = c != end && *c == '-';
        if (c != end && (*c == '+' || *c == '-')) ++c;
        if (c == end) return nan_value;
        for (; c != end; ++c) {
            if (!is_digit(*c)) return nan_value;
            if (exponent < 100000000) exponent = exponent * 10 + (*c - '0');
        }
        if (exponent_negative) exponent = -exponent;
    }
    double value = 0;
    const auto result = std::from_chars(mantissa - negative, end, value);
    if (result.ec == std::errc() && result.ptr != end) return nan_value;
    if (result.ec == std::errc::result_out_of_range) {
        // Too large or too small for a 64-bit real: the position of the first significant
        // digit tells which.
        const long long magnitude = whole_digits - leading_zeros + exponent;
        value = magnitude > 0 ? std::numeric_limits<double>::infinity() : 0.0;
        if (negative) value = -value;
    }
    return value;
}

} // namespace

QString number_text(double x) {
    if (std::isnan(x)) return QStringLiteral("NaN");
    if (x == 0) return QStringLiteral("0");
    QString text;
    if (x < 0) text += QLatin1Char('-');
    if (std::isinf(x)) return text + QStringLiteral("Infinity");
    const shortest_form form = shortest(std::fabs(x));
    const int k = form.count;
    const int n = form.n;
    if (k <= n && n <= 21) {
        append_digits(text, form, 0, k);
        append_zeros(text, n - k);
    } else if (0 < n && n <= 21) {
        append_digits(text, form, 0, n);
        text += QLatin1Char('.');
        append_digits(text, form, n, k);
    } else if (-6 < n && n <= 0) {
        text += QLatin1StringView("0.");
        append_zeros(text, -n);
        append_digits(text, form, 0, k);
    } else {
        append_digits(text, form, 0, 1);
        if (k > 1) {
            text += QLatin1Char('.');
            append_digits(text, form, 1, k);
        }
        text += QLatin1Char('e');
        text += QLatin1Char(n - 1 < 0 ? '-' : '+');
        text += QString::number(std::abs(n - 1));
    }
    return text;
}

double read_number(const QString& text) {
    const QString trimmed = text.trimmed();
    // Short texts are converted on the stack; a numeral is ASCII only.
    std::array<char, 64> small{};
    QByteArray large;
    char* data = small.data();
    if (trimmed.size() > qsizetype(small.size())) {
        large.resize(trimmed.size());
        data = large.data();
    }
    for (qsizetype i = 0; i < trimmed.size(); ++i) {
        const char16_t c = trimmed[i].unicode();
        if (c > 127) return std::numeric_limits<double>::quiet_NaN();
        data[i] = char(c);
    }
    return read_ascii(data, data + trimmed.size());
}

int read_int32(const QString& text) {
    const double v = read_number(text);
    if (std::isnan(v)) return 0;
    const double whole = std::trunc(v);
    if (whole >= double(INT_MAX)) return INT_MAX;
    if (whole <= double(INT_MIN)) return INT_MIN;
    return int(whole);
}

double round_half_up(double x) {
    // std::round is exact but sends halves away from zero; a negative half goes back up.
    // x - r is exact here because |x - r| <= 0.5 and r is the whole number nearest x.
    // (floor(x + 0.5) fails on 0.49999999999999994, where the sum itself rounds up to 1.)
    const double r = std::round(x);
    if (x - r == 0.5) return r + 1;
    return r + 0.0; // no negative zero
}
