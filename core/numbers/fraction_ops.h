#pragma once

#include "fraction.h"

// Exact arithmetic on fractions whose numerators and denominators are whole numbers held in
// 64-bit reals. n_max bounds every magnitude; an operation that would leave that bound, or
// would lose exactness on the way, gives the invalid fraction (NaN/NaN) instead of a wrong
// value. With `reduce_steps` set, intermediate fractions and the result are reduced; without
// it the result may carry a common factor.

// The invalid fraction the operations give: NaN/NaN.
fraction invalid_fraction();

// True when x, rounded to a whole number, has a magnitude above n_max, or x is infinite.
// NaN is not tested: it passes on as NaN.
bool out_of_range(double x, double n_max);

// Greatest common divisor (not negative); 0 when either is NaN or not finite.
double nod(double a, double b);
// Least common multiple; 0 when either is NaN, their divisor is 0, or either is not positive.
double nok(double a, double b);
// Divides numerator and denominator by their greatest common divisor; signs stay.
fraction& reduce(fraction& f);

fraction multiply(const fraction& a, const fraction& b, bool reduce_steps, double n_max);
// A zero or invalid divisor gives the invalid fraction.
fraction divide(const fraction& a, const fraction& b, bool reduce_steps, double n_max);
fraction add(const fraction& a, const fraction& b, bool reduce_steps, double n_max);
fraction subtract(const fraction& a, const fraction& b, bool reduce_steps, double n_max);
