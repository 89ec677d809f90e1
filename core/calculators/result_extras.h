#pragma once

#include "calculation.h"

#include <QList>
#include <QString>
#include <optional>

// What a result adds around its text, which itself stays as it is (the history keeps only the
// text): under a TDEE the daily calories for each goal, on the page and in the mail; under a
// BMI the scale with the BMI's place, on the page only. Qt Core only.

struct result_extras {
    QString result_text;  // the result text these belong to; empty: nothing to add
    language_texts texts; // the result's language
    QString weight_unit;  // the label of the weight unit the goals' rates are in
    QList<calorie_goal> goals;
    std::optional<bmi_reading> bmi; // the BMI on the scale: its unrounded value decides the place

    // True when these belong to text, a result shown or mailed.
    bool belong_to(const QString& text) const { return !text.isEmpty() && text == result_text; }
};

// The additions to a calculation's outcome; none for a failure or a BMR.
result_extras extras_of(const calc_input& in, const calc_outcome& out);

// The page markup that follows the result text; accent is the theme's colour as "#rrggbb".
QString extras_page(const result_extras& extras, const QString& accent);

// The lines the mail adds after the result text, in the result page's markup: the goals
// table as plain lines with its note, each line ending in a break.
QString extras_mail(const result_extras& extras);

// What a screen reader hears of the additions: the goals table's lines and the scale's text.
QString extras_spoken(const result_extras& extras);

// The BMI scale runs from 15 to 40; the place of a BMI on it in percent of its width, a BMI
// beyond an end at that end.
inline constexpr double bmi_scale_low = 15, bmi_scale_high = 40;
double bmi_scale_place(double bmi);
