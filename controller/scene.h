#pragma once

#include "calculators/form_table.h"

// The five screens, as mg_scene numbers them.
namespace scene {
inline constexpr int start = 0;
inline constexpr int tdee = 1;
inline constexpr int bmr = 2;
inline constexpr int bmi = 3;
inline constexpr int settings = 4; // Settings and About: one screen with two faces
inline constexpr int count = 5;

constexpr bool is_calculator(int s) {
    return s >= tdee && s <= bmi;
}

// The calculator a screen shows; the start and settings screens count as the TDEE's.
constexpr calculator_kind calculator_of(int s) {
    return s == bmr   ? calculator_kind::bmr
           : s == bmi ? calculator_kind::bmi
                      : calculator_kind::tdee;
}
} // namespace scene
