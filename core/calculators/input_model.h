#pragma once

#include "texts/catalogue.h"

#include <QList>
#include <QString>
#include <array>

// The calculators' input model: five slots of typed texts, four choice lists, and the
// snapshot that history and undo keep. Qt Core only.

// One input slot: the value as typed, and on the BMI screen whether the user may type into it.
struct input_slot {
    QString value;
    bool selectable = true;
};

// The slots by number: the BMI has a slot of its own, shown in the BMI screen's first row.
namespace slot_index {
inline constexpr int age = 0, weight = 1, height = 2, inches = 3, bmi = 4;
inline constexpr int count = 5;
} // namespace slot_index

// One entry of a choice list (also used for the language, decimal-places and product lists).
struct choice_item {
    QString label;
    QString data;
    QString coef; // activity multiplier, activity list only
};

// The four choice lists, by number.
namespace choice {
inline constexpr int weight_unit = 0, height_unit = 1, gender = 2, activity = 3;
} // namespace choice

// Lengths of the four choice lists: weight unit, height unit, gender, activity level.
inline constexpr std::array<int, 4> choice_list_lengths{2, 2, 2, 5};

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
    std::array<bool, 3> mga_selectable{false, false,
                                       false}; // slots 4 (BMI), 1 (weight), 2 (height)

    bool operator==(const history&) const = default;
};

// The choice lists with placeholder labels ("0", "1", ...) until a screen names them; the
// activity entries carry their multipliers.
QList<QList<choice_item>> default_choice_lists();

// Five empty, selectable slots.
QList<input_slot> empty_slots();

// The message that names entry `index` of choice list `list`: the lists' entries follow each
// other from message 18 (lb).
message choice_message(int list, int index);

// The multiplier text of an activity level ("1.55" for moderate); an index outside the list
// counts as 0.
QString activity_multiplier(int index);

// The selected entry of choice list `list` in format; an index outside the list counts as 0.
int selected_index(const std::array<int, 4>& format, int list);

// The shown text of a slot's typed copy: empty for 0 and for a copy that is not a number.
QString slot_text(double copy);

// The BMI screen's lock rule: of BMI and weight, a lone filled one is the input and the other
// is locked; both empty, both are inputs; both filled, the flags stay. Gives the new flags
// of the BMI and the weight fields.
struct bmi_locks {
    bool bmi = true;
    bool weight = true;
};
bmi_locks bmi_lock_rule(bool has_bmi, bool has_weight, bmi_locks current);
