#pragma once

#include "numbers/fraction.h"
#include "texts/catalogue.h"

#include <QString>
#include <array>

// The BMI's weight categories and their bounds, held here alone: the result text, its table
// of categories, the scale under the result and the healthy weights all read them. Qt Core
// only.

// A BMI's weight category; each lower bound belongs to the category above it.
enum class bmi_category { underweight, healthy, overweight, obese };

// The lower bounds of healthy, overweight and obese.
inline constexpr std::array<double, 3> bmi_category_bounds{18.5, 25, 30};

// The healthy weights at a height are those of a BMI from 18.5 to 24.99 (not 25), exactly.
inline constexpr fraction healthy_bmi_low{37, 2};
inline constexpr fraction healthy_bmi_high{2499, 100};
static_assert(healthy_bmi_low.numerator / healthy_bmi_low.denominator == bmi_category_bounds[0]);

// The category of a BMI, unrounded: 24.98 is healthy.
bmi_category category_of(double bmi);

// The catalogue's name of a category.
message category_message(bmi_category category);

// A bound as the texts write it: "18.5", "25".
QString bound_text(double bound);
