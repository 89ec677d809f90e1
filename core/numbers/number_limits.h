#pragma once

// The limits of the number engine, each held here alone: the arithmetic and the settings, the
// command line, the controller and the tests all read them from here.

// No numerator, denominator or whole part beyond this magnitude (fifteen nines): every whole
// number up to it is exact in a 64-bit real.
inline constexpr double number_limit = 999999999999999.0;

// The decimal writer's base precision is 10 to this power; it keeps one place more, 8.
inline constexpr int writer_exponent = 7;

// Both precision searches, the writer's and the display's, end at 10^15.
inline constexpr double precision_search_end = 1000000000000000.0;

// Results show 0 to this many decimal places; 1 unless chosen otherwise.
inline constexpr int max_decimal_places = 8;
inline constexpr int default_decimal_places = 1;

// 10 to the power n (n >= 0), exact for every exponent above.
constexpr double power_of_ten(int n) {
    double p = 1;
    for (int i = 0; i < n; ++i)
        p *= 10;
    return p;
}

// The display precision of a number of decimal places (10^places), the places held to
// 0..max_decimal_places.
constexpr double display_scale_of(int places) {
    return power_of_ten(places < 0 ? 0 : places > max_decimal_places ? max_decimal_places : places);
}
