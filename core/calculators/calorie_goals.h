#pragma once

#include "numbers/fraction.h"
#include "numbers/number_rules.h"

#include <QList>
#include <QString>

// The daily calories for a goal under a TDEE result: keeping the weight, three rates of loss
// and two of gain, by the energy rule of thumb (7,700 kcal per kg, 3,500 kcal per lb).

// One goal: a weekly change of weight in the result's weight unit and the daily energy for it.
struct calorie_goal {
    double change_per_week = 0; // negative to lose, 0 to keep the weight
    QString change_shown;       // its magnitude as number text: "0.25", "1"
    double kcal_per_day = 0;    // unrounded, as the decimal writer gives it
    QString shown;              // with the chosen places, like the TDEE
    bool below_minimum = false; // a loss that takes the day below the safe minimum
};

// The least daily energy a diet should go down to without a doctor, by gender (the US
// guideline's lower bounds).
inline constexpr double safe_minimum_female = 1200;
inline constexpr double safe_minimum_male = 1500;

// The six goals for an exact TDEE, in table order: keep, lose at three rates, gain at two;
// the rates follow the weight unit (0.25, 0.5 and 1 kg, or 0.5, 1 and 2 lb a week). Empty
// when a target leaves the arithmetic range.
QList<calorie_goal> calorie_goals(const number_rules& numbers, const fraction& tdee, bool pounds,
                                  bool female);
