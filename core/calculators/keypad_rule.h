#pragma once

#include <QString>

// The keypad's one rule: what a key does to the focused field's text. The dispatcher and the
// command line both type through it. Qt Core only.

// The kinds of field, by what they accept.
enum class field_kind {
    first_row,      // age, or the BMI: up to 4 characters
    measure,        // weight, height in cm: 4 characters, one more once a "." follows a digit
    feet_or_inches, // height in ft and in: 2 digits, no "."
};

inline constexpr int first_row_length = 4;
inline constexpr int measure_length = 4;
inline constexpr int feet_or_inches_length = 2;

// The longest text a field of this kind may reach before a digit or "." is refused.
int length_limit(field_kind kind, const QString& text);

enum class key_effect {
    edited,  // the field's text becomes `text`
    refused, // the key is refused: nothing happens
    none,    // not an editing key: the field is not touched
};

struct key_result {
    key_effect effect = key_effect::none;
    QString text;
};

// The period lock: a "." is refused in feet and inches, and in a field that holds one.
bool period_locked(field_kind kind, const QString& text);

// What key (a digit, ".", "←" backspace or "CE" clear entry) does to a field of this kind
// holding text. A "." is refused where the period lock holds: in a field that has one, and in
// feet and inches.
key_result press_key(field_kind kind, const QString& text, const QString& key);

// True for the keys that type a character: the digits and ".".
bool is_typing_key(const QString& key);
