#include "fraction_ops.h"

#include "number_text.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

namespace {

constexpr double nan_value = std::numeric_limits<double>::quiet_NaN();
// Above this magnitude a whole number no longer has an exact 64-bit real.
constexpr double exact_limit = 9007199254740992.0; // 2^53

// True when the exact product a × b has a magnitude above 2^53, so that the rounded product
// may differ from it. A rounded product of exactly 2^53 is checked with the fused
// multiply-add, which gives the rounding error exactly.
bool product_exceeds_exact_range(double a, double b) {
    const double p = a * b;
    const double m = std::fabs(p);
    if (!(m >= exact_limit)) return false; // also NaN: it passes on
    if (m > exact_limit) return true;
    const double error = std::fma(a, b, -p);
    return p > 0 ? error > 0 : error < 0;
}

// Whole numbers below 2^63 in magnitude: Euclid's remainders are exact there, so the
// greatest common divisor is the true one and the binary method finds the same value faster.
bool is_small_whole(double x) {
    return std::fabs(x) < 9223372036854775808.0 && x == std::trunc(x);
}

double binary_gcd(double a, double b) {
    std::uint64_t x = std::uint64_t(std::fabs(a));
    std::uint64_t y = std::uint64_t(std::fabs(b));
    const int shift = std::countr_zero(x | y);
    x >>= std::countr_zero(x);
    while (y != 0) {
        y >>= std::countr_zero(y);
        if (x > y) std::swap(x, y);
        y -= x;
    }
    return double(x << shift);
}

enum class sign { plus, minus };

// a ± b as the sum s/L of the numerators scaled to the least common denominator L, put
// together as s × G ÷ (a.denominator × b.denominator) without ever forming L × anything.
fraction combine(const fraction& a, const fraction& b, sign op, bool reduce_steps, double n_max) {
    fraction result;
    if (a.numerator != 0 && b.numerator != 0) { // a NaN numerator counts as non-zero
        const double l = nok(a.denominator, b.denominator);
        const double g = nod(a.denominator, b.denominator);
        const double ka = round_half_up(l / a.denominator);
        const double kb = round_half_up(l / b.denominator);
        // Two scaled numerators beyond 2^53 are no longer exact and could cancel back into
        // range with wrong digits.
        if (product_exceeds_exact_range(a.numerator, ka) ||
            product_exceeds_exact_range(b.numerator, kb))
            return invalid_fraction();
        const double s = op == sign::plus ? round_half_up(a.numerator * ka + b.numerator * kb)
                                          : round_half_up(a.numerator * ka - b.numerator * kb);
        if (out_of_range(s, n_max)) return invalid_fraction();
        fraction t{s, a.denominator};
        if (reduce_steps) reduce(t);
        fraction u{g, t.denominator};
        fraction v{t.numerator, b.denominator};
        if (reduce_steps) {
            reduce(u);
            reduce(v);
        }
        result = multiply(u, v, false, n_max);
    } else if (a.numerator == 0) {
        result = op == sign::plus ? b : fraction{-b.numerator, b.denominator};
    } else {
        result = a;
    }
    if (reduce_steps) reduce(result);
    return result;
}

} // namespace

fraction invalid_fraction() {
    return {nan_value, nan_value};
}

bool out_of_range(double x, double n_max) {
    if (std::isnan(x)) return false;
    if (std::isinf(x)) return true;
    return std::fabs(round_half_up(x)) > n_max;
}

double nod(double a, double b) {
    // Infinite arguments never reach here in the app (every path rejects them as out of
    // range first); answering 0 keeps Euclid's loop from spinning on NaN remainders.
    if (!std::isfinite(a) || !std::isfinite(b)) return 0;
    if (a == 0 || b == 0) return round_half_up(std::fabs(a + b));
    if (a == 1 || b == 1) return 1;
    if (is_small_whole(a) && is_small_whole(b)) return binary_gcd(a, b);
    double x = a;
    double y = b;
    double r = round_half_up(std::fmod(x, y)); // the remainder has the dividend's sign
    while (r != 0) {
        x = y;
        y = r;
        r = round_half_up(std::fmod(x, y));
    }
    return std::fabs(y);
}

double nok(double a, double b) {
    if (std::isnan(a) || std::isnan(b)) return 0;
    const double g = nod(a, b);
    if (g == 0 || !(a > 0) || !(b > 0)) return 0;
    return round_half_up(a * b / g);
}

fraction& reduce(fraction& f) {
    const double g = nod(std::fabs(f.numerator), std::fabs(f.denominator));
    if (g != 0) {
        f.numerator = round_half_up(f.numerator / g);
        f.denominator = round_half_up(f.denominator / g);
    }
    return f;
}

namespace {

// Division moves a negative denominator's sign into the numerator (its denominator is the
// divisor's numerator, which may be negative); multiplication never did and keeps it so.
enum class signed_denominator { no, yes };

// p × q for the cross-paired factors of a product or quotient. Cross-reduction keeps the
// products small.
fraction cross_product(fraction p, fraction q, signed_denominator sign, bool reduce_steps,
                       double n_max) {
    if (reduce_steps) {
        reduce(p);
        reduce(q);
    }
    const double n = p.numerator * q.numerator;
    const double d = p.denominator * q.denominator;
    if (out_of_range(n, n_max) || out_of_range(d, n_max)) return invalid_fraction();
    fraction result{round_half_up(n), round_half_up(std::fabs(d))};
    // The sign goes into the numerator.
    if (sign == signed_denominator::yes && d < 0) result.numerator = -result.numerator;
    if (reduce_steps) reduce(result);
    if (result.denominator == 0) result.denominator = 1;
    return result;
}

} // namespace

fraction multiply(const fraction& a, const fraction& b, bool reduce_steps, double n_max) {
    return cross_product({a.numerator, b.denominator}, {b.numerator, a.denominator},
                         signed_denominator::no, reduce_steps, n_max);
}

fraction divide(const fraction& a, const fraction& b, bool reduce_steps, double n_max) {
    // A zero divisor has no quotient. An invalid divisor must not turn into 0 either: the
    // reader's NaN/0 would otherwise give 0 × NaN = 0 as the numerator.
    if (b.numerator == 0 || !b.is_valid()) return invalid_fraction();
    return cross_product({a.numerator, b.numerator}, {b.denominator, a.denominator},
                         signed_denominator::yes, reduce_steps, n_max);
}

fraction add(const fraction& a, const fraction& b, bool reduce_steps, double n_max) {
    return combine(a, b, sign::plus, reduce_steps, n_max);
}

fraction subtract(const fraction& a, const fraction& b, bool reduce_steps, double n_max) {
    return combine(a, b, sign::minus, reduce_steps, n_max);
}
