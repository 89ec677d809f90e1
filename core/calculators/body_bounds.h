#pragma once

// The body measures the calculations accept, held here alone. Each bound is inclusive; a
// typed value outside gives the out-of-range failure, a computed one is not held to them.

struct measure_range {
    double low, high;
    // NaN is not outside: it fails where it is read.
    constexpr bool excludes(double x) const { return x < low || x > high; }
};

namespace body_bounds {
inline constexpr double min_age = 3; // years; the age has no upper bound
inline constexpr measure_range weight_kg{20, 1000};
inline constexpr measure_range height_cm{50, 500};
inline constexpr measure_range height_m{height_cm.low / 100, height_cm.high / 100};
inline constexpr measure_range typed_bmi{5, 300};
} // namespace body_bounds
