// libFuzzer target over the decimal reader, the writer, the number text and the fraction
// operations: no crash, no hang, no sanitizer report, and no wrong value.
#include "numbers/decimal.h"
#include "numbers/fraction_ops.h"
#include "numbers/number_text.h"

#include <QString>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

constexpr double n_max = number_limit;
constexpr writer_precision precision{};
using i128 = __int128;

void require(bool condition) {
    if (!condition) __builtin_trap();
}

i128 gcd128(i128 a, i128 b) {
    a = a < 0 ? -a : a;
    b = b < 0 ? -b : b;
    while (b != 0) {
        const i128 r = a % b;
        a = b;
        b = r;
    }
    return a;
}

// A valid result of an operation on exact operands equals the exact value n/d (d > 0):
// both in lowest terms are the same pair.
void require_exact(const fraction& got, i128 n, i128 d) {
    if (!got.is_valid()) return;
    require(got.denominator > 0 && got.denominator == std::trunc(got.denominator));
    require(got.numerator == std::trunc(got.numerator));
    const i128 gn = i128(got.numerator);
    const i128 gd = i128(got.denominator);
    const i128 g1 = gcd128(gn, gd);
    const i128 g2 = gcd128(n, d);
    require(gn / g1 == n / g2 && gd / g1 == d / g2);
}

void check_text(const QString& text) {
    const double x = read_number(text);
    (void)read_int32(text);
    if (std::isfinite(x)) require(read_number(number_text(x)) == x);
    const fraction f = read_decimal(text, n_max);
    if (!f.is_valid()) return;
    require(f.denominator > 0);
    require(!std::isnan(read_number(write_decimal(f, precision))));
}

void check_pair(const QString& left, const QString& right) {
    const fraction a = read_decimal(left, n_max);
    const fraction b = read_decimal(right, n_max);
    if (!a.is_valid() || !b.is_valid()) return;
    const i128 an = i128(a.numerator), ad = i128(a.denominator);
    const i128 bn = i128(b.numerator), bd = i128(b.denominator);
    for (bool r : {false, true}) {
        require_exact(add(a, b, r, n_max), an * bd + bn * ad, ad * bd);
        require_exact(subtract(a, b, r, n_max), an * bd - bn * ad, ad * bd);
        require_exact(multiply(a, b, r, n_max), an * bn, ad * bd);
        if (bn != 0) {
            const i128 qn = bn < 0 ? -an * bd : an * bd;
            require_exact(divide(a, b, r, n_max), qn, ad * (bn < 0 ? -bn : bn));
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 4096) return 0;
    // The bytes as two doubles, for the number text, the rounding and the operations on
    // arbitrary reals (which must merely not fail).
    if (size >= 16) {
        double x = 0;
        double y = 0;
        std::memcpy(&x, data, 8);
        std::memcpy(&y, data + 8, 8);
        if (std::isfinite(x)) require(read_number(number_text(x)) == x);
        (void)round_half_up(x);
        (void)nod(x, y);
        (void)nok(x, y);
        const fraction a{x, y};
        const fraction b{y, x};
        (void)add(a, b, true, n_max);
        (void)subtract(a, b, false, n_max);
        (void)multiply(a, b, true, n_max);
        (void)divide(a, b, false, n_max);
        if (std::isfinite(x) && std::isfinite(y) && y > 0 && x == std::trunc(x) &&
            y == std::trunc(y) && std::fabs(x) <= n_max && y <= n_max)
            require(!std::isnan(read_number(write_decimal({x, y}, precision))));
        (void)display_round(x, 10, precision.max);
        (void)displayed_text(x, 100, precision.max);
    }
    // The bytes as texts: the whole, and two halves split at the first '|'.
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    check_text(text);
    const qsizetype bar = text.indexOf(QLatin1Char('|'));
    if (bar >= 0) check_pair(text.left(bar), text.mid(bar + 1));
    return 0;
}
