#pragma once

#include "numbers/number_limits.h"

#include <QString>
#include <array>

// The settings file's text: one line of "key_value;" pairs, each key in one table that both
// the writer and the reader walk. Qt Core only.

// The longest settings file that is read. Its one line is under 300 bytes; a longer file was
// not written by the app and is a broken file, so that a link to /dev/zero or a huge file
// cannot fill the memory at the start.
inline constexpr qint64 settings_file_bound = 64 * 1024;

// What the file keeps.
struct settings_values {
    int bgcolor = 5; // the theme
    int textcolor = 5;
    int language = 1;
    int places = default_decimal_places;
    std::array<int, 4> format{0, 0, 1, 2};
    int age = 0;
    double weight = 0, height1 = 0, height2 = 0, bmi = 0;
    std::array<bool, 3> selectable{true, true, true}; // the BMI, weight and height fields
};

// The file's line for values.
QString settings_line(const settings_values& values);

// Reads the keys found in text into values; a missing key leaves its value. A value out of
// range is taken as missing (theme, language, places) or replaced by the key's fallback.
void read_settings_line(const QString& text, settings_values& values);

// A number in the file: a sign, digits and at most one "."; NaN for a text with a letter,
// except the exponent forms the writer itself puts down for very small or large values.
double read_file_number(const QString& text);
