/*
 * Turns an exact TDEE into daily targets by adding the energy of each weekly weight change, spread
 * over seven days. The arithmetic stays in fractions until a target is written as text, and the
 * minimum is checked on the unrounded target. One failed step empties the whole list, not just its
 * own row.
 */
#include "calorie_goals.h"
#include "exact_steps.h"

#include <array>
#include <cmath>

namespace {

// The weekly changes in table order, as fractions of the weight unit.
constexpr std::array<fraction, 6> kg_changes{{{0, 1}, {-1, 4}, {-1, 2}, {-1, 1}, {1, 4}, {1, 2}}};
constexpr std::array<fraction, 6> lb_changes{{{0, 1}, {-1, 2}, {-1, 1}, {-2, 1}, {1, 2}, {1, 1}}};

constexpr fraction kcal_per_kg{7700, 1};
constexpr fraction kcal_per_lb{3500, 1};
constexpr fraction days_per_week{7, 1};

} // namespace

QList<calorie_goal> calorie_goals(const number_rules& numbers, const fraction& tdee, bool pounds,
                                  bool female) {
    const double minimum = female ? safe_minimum_female : safe_minimum_male;
    QList<calorie_goal> goals;
    for (const fraction& change : pounds ? lb_changes : kg_changes) {
        exact_steps steps(numbers);
        // A week's change of body energy spread over its seven days.
        const fraction per_day =
            steps.div(steps.mul(change, pounds ? kcal_per_lb : kcal_per_kg), days_per_week);
        // Half a kilogram lost a week is -3850 kcal, or -550 a day, so a TDEE of 2000 gives 1450.
        const fraction target = steps.add(tdee, per_day);
        if (!steps.ok()) return {};
        calorie_goal goal;
        goal.change_per_week = change.numerator / change.denominator;
        goal.change_shown = numbers.write({std::abs(change.numerator), change.denominator});
        const QString value = numbers.write(target);
        goal.kcal_per_day = read_number(value);
        goal.shown = numbers.displayed(goal.kcal_per_day);
        // Only losses are flagged: keep and gain rows stay unmarked even under the minimum.
        goal.below_minimum = change.numerator < 0 && checked_value(numbers, target) < minimum;
        goals << goal;
    }
    return goals;
}
