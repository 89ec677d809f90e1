/*
 * Supplies the starting values and fallbacks that the calculators' inputs rest on, from choice
 * lists and empty slots to the lock rule. An index outside its list falls back to the first choice
 * instead of failing, so callers can use the result without checking it.
 */
#include "input_model.h"
#include "numbers/number_text.h"

#include <cmath>

namespace {

const std::array<const char*, 5> activity_multipliers{"1.2", "1.375", "1.55", "1.725", "1.9"};

} // namespace

QList<QList<choice_item>> default_choice_lists() {
    QList<QList<choice_item>> lists;
    for (size_t list = 0; list < choice_list_lengths.size(); ++list) {
        QList<choice_item> items;
        for (int i = 0; i < choice_list_lengths[list]; ++i)
            items << choice_item{QString::number(i), QString::number(i),
                                 int(list) == choice::activity ? activity_multiplier(i)
                                                               : QString()};
        lists << items;
    }
    return lists;
}

QList<input_slot> empty_slots() {
    return QList<input_slot>(slot_index::count);
}

message choice_message(int list, int index) {
    // The choices' names follow one another in the catalogue, list after list: with two weight and
    // two height units, gender 1 is pound + 2 + 2 + 1.
    int first = int(message::pound);
    for (int before = 0; before < list && before < int(choice_list_lengths.size()); ++before)
        first += choice_list_lengths[size_t(before)];
    return message(first + index);
}

QString activity_multiplier(int index) {
    const bool known = index >= 0 && index < int(activity_multipliers.size());
    return QString::fromLatin1(activity_multipliers[size_t(known ? index : 0)]);
}

int selected_index(const std::array<int, 4>& format, int list) {
    if (list < 0 || list >= int(format.size())) return 0;
    const int index = format[size_t(list)];
    return index >= 0 && index < choice_list_lengths[size_t(list)] ? index : 0;
}

// Zero stands for a copy without a value, so it gives an empty field rather than "0".
QString slot_text(double copy) {
    return copy == 0 || std::isnan(copy) ? QString() : number_text(copy);
}

bmi_locks bmi_lock_rule(bool has_bmi, bool has_weight, bmi_locks current) {
    if (has_bmi && !has_weight) return {true, false};
    if (!has_bmi && has_weight) return {false, true};
    if (!has_bmi && !has_weight) return {true, true};
    // With both fields filled the contents do not tell which one is the input, so the flags stay
    // as they are.
    return current;
}
