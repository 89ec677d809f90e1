#pragma once

// A rational number held as two whole numbers in 64-bit reals. The sign lives in the
// numerator; a NaN numerator marks the invalid fraction.
struct fraction {
    double numerator = 0;
    double denominator = 1;

    void eq(const fraction& other) {
        numerator = other.numerator;
        denominator = other.denominator;
    }
    bool is_valid() const { return numerator == numerator; }
};
