#pragma once

#include "input_model.h"
#include "keypad_rule.h"
#include "texts/catalogue.h"

#include <QList>
#include <QString>
#include <array>
#include <span>

// The three calculators' forms as data: each row's slot, titles, kind of field, place on the
// screen and the member of a history entry that keeps it. The calculations, the controller,
// the form builder and the command line all read their rows here. Qt Core only.

enum class calculator_kind { tdee, bmr, bmi };

// Where the form builder places a row.
enum class row_place {
    first,  // the top row, beside no list
    weight, // before the weight unit list
    height, // the feet field in ft, the cm field in cm
    inches, // after the height unit list, with its short title to its right
};

// A history entry's lock flags (mga_selectable), in their order.
namespace kept_lock {
inline constexpr int none = -1, bmi = 0, weight = 1, height = 2;
} // namespace kept_lock

inline constexpr int no_unit = -1;

struct form_row {
    int slot;               // its slot in the input model
    message title;          // the title beside the field
    message spoken;         // the field's name for a screen reader
    field_kind kind;        // what keys it accepts, with the height in cm
    int unit;               // the choice list of its unit, or no_unit
    bool feet_only;         // shown only with the height in ft
    bool empty_is_zero;     // an empty field reads as 0 rather than missing
    bool lockable;          // may be locked as the value worked out from the others
    QString history::*kept; // the history entry's copy of its value
    int lock;               // the entry's copy of its lock flag (kept_lock)
    row_place place;
};

struct form_table {
    std::span<const form_row> rows;
    int lists;       // how many choice lists it shows, from the first (weight unit, height
                     // unit, gender, activity)
    int opening_row; // the row selected when the screen opens
};

const form_table& form_of(calculator_kind c);

// The height unit list says ft (an entry outside the list counts as the first, ft): the form
// shows the inches row and the height rows take whole numbers.
bool height_in_feet(const std::array<int, 4>& format);

// The rows shown with these choices: the rows in ft only are left out in cm.
int shown_rows(const form_table& form, const std::array<int, 4>& format);

// The slot of a form row; a row past the form's end is its own slot number.
int slot_of_row(const form_table& form, int row);

// The kind of field a row is with the height in ft or not: in ft the height rows take whole
// feet and inches.
field_kind field_kind_of(const form_row& row, bool feet);

// The first row measured in the unit of choice list `list`; -1 for a list of no unit.
int row_in_unit(const form_table& form, int list);

// The inputs as the slots and the keypad hold them, as a history entry keeps them.
history snapshot_of(calculator_kind c, const QList<input_slot>& slots,
                    const std::array<int, 4>& format, int last_key, bool period);

// The slots' values and lock flags from a history entry; a row without a kept flag keeps its
// own; the rest of the entry (choices, keypad state) is the caller's.
void restore_slots(calculator_kind c, const history& entry, QList<input_slot>& slots);

// The lock flag a history entry keeps for a row; a row without one is free.
bool kept_selectable(const form_row& row, const history& entry);
