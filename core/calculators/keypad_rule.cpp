/*
 * Decides what one key press does to a field's text and hands the new text back, without holding
 * any state. A typed character must pass the length limit and then the period lock before it is
 * appended, while the editing keys skip both checks.
 */
#include "keypad_rule.h"

namespace {

const QString backspace = QStringLiteral("\u2190"); // ←
const QString clear_entry = QStringLiteral("CE");

bool is_digit(const QString& key) {
    return key.size() == 1 && key[0] >= '0' && key[0] <= '9';
}

} // namespace

int length_limit(field_kind kind, const QString& text) {
    switch (kind) {
    case field_kind::first_row:
        return first_row_length;
    case field_kind::feet_or_inches:
        return feet_or_inches_length;
    case field_kind::measure:
        break;
    }
    // "12.5" may grow to "12.55", but ".125" is full: a leading point earns no extra character.
    return text.indexOf('.') > 0 ? measure_length + 1 : measure_length;
}

bool period_locked(field_kind kind, const QString& text) {
    return kind == field_kind::feet_or_inches || text.contains('.');
}

bool is_typing_key(const QString& key) {
    return is_digit(key) || key == ".";
}

key_result press_key(field_kind kind, const QString& text, const QString& key) {
    if (is_typing_key(key)) {
        if (text.size() >= length_limit(kind, text)) return {key_effect::refused, text};
        if (key == "." && period_locked(kind, text)) return {key_effect::refused, text};
        return {key_effect::edited, text + key};
    }
    // On an empty text this still counts as an edit and leaves it empty.
    if (key == backspace) return {key_effect::edited, text.left(text.size() - 1)};
    if (key == clear_entry) return {key_effect::edited, QString()};
    return {key_effect::none, text};
}
