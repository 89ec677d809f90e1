#pragma once

#include <QList>
#include <QString>
#include <array>

// One input slot: the value as typed, and on the BMI screen whether the user may type into it.
struct input_slot {
    QString value;
    bool selectable = true;
};

// One entry of a choice list (also used for the language, decimal-places and product lists).
struct choice_item {
    QString label;
    QString data;
    QString coef; // activity multiplier, activity list only
};

// A snapshot of one calculator's inputs: history entries and the undo buffer.
struct history {
    QString mg_age;
    QString mg_bmi;
    QString mg_weight;
    QString mg_height1;
    QString mg_height2;
    int mg_LastKey = 0;
    bool mg_period = false;
    std::array<int, 4> mga_format{0, 0, 1, 2};
    std::array<bool, 3> mga_selectable{false, false, false}; // slots 4 (BMI), 1 (weight), 2 (height)

    bool operator==(const history&) const = default;
};

// Lengths of the four choice lists: weight unit, height unit, gender, activity level.
inline constexpr std::array<int, 4> choice_list_lengths{2, 2, 2, 5};
