#pragma once

#include "languages.h"

#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

// The catalogue: every language's messages, each message with one role in every language,
// the language list's names and the language of a user-interface code. Qt Core only. The
// languages and language_count are in languages.h, each language's facts in language_table.cpp
// and its messages in messages/lang_NN_xx.cpp; docs/translating.md tells how to add one.

inline constexpr int message_count = 98;

// The role of each message, numbered as in every language's table.
enum class message : int {
    maker_address = 0,        // maker's web address
    incorrect_value = 1,      // error: incorrect value
    reserved = 2,             // reserved, never shown
    settings = 3,             // Settings
    language = 4,             // Language
    terms_of_use = 5,         // Terms of Use
    rights_notice = 6,        // rights notice
    terms_address = 7,        // terms of use address
    home_page = 8,            // maker's home page
    help = 9,                 // Help
    our_apps = 10,            // Our Apps
    appearance = 11,          // Appearance
    about_tab = 12,           // About (tab)
    age = 13,                 // Age
    weight = 14,              // Weight
    height = 15,              // Height
    gender = 16,              // Gender
    activity_level = 17,      // Activity level
    pound = 18,               // lb
    kilogram = 19,            // kg
    foot = 20,                // ft
    centimetre = 21,          // cm
    male = 22,                // Male
    female = 23,              // Female
    activity_little = 24,     // Little to no exercise
    activity_light = 25,      // Light (1-3x week)
    activity_moderate = 26,   // Moderate (3-5x week)
    activity_heavy = 27,      // Heavy (6-7x week)
    activity_very_heavy = 28, // Very heavy (2x day)
    inch = 29,                // in
    calculate = 30,           // Calculate
    tdee_title = 31,          // Total daily energy expenditure
    tdee_name = 32,           // TDEE name in the result line
    energy_unit = 33,         // energy unit
    per_day = 34,             // per day
    bmr_title = 35,           // Basal metabolic rate
    bmi_title = 36,           // Body mass index
    underweight = 37,         // Underweight
    healthy_weight = 38,      // Normal/Healthy Weight (the category)
    overweight = 39,          // Overweight
    obese = 40,               // Obese
    tdee_short = 41,          // short name of TDEE
    bmr_short = 42,           // short name of BMR
    bmi_short = 43,           // short name of BMI
    settings_entry = 44,      // Settings (start screen)
    about_entry = 45,         // About (start screen)
    decimal_places = 46,      // Number of decimal places
    // What a screen reader says where the screen shows a symbol, an abbreviation or a colour.
    clear_all = 47,   // Clear all (the C key)
    clear_entry = 48, // Clear entry (the CE key)
    inches = 49,      // inches (the field the screen titles "in")
    weight_unit = 50, // Weight unit (list)
    height_unit = 51, // Height unit (list)
    colour_blue = 52, // Blue (theme 0); themes 1 to 6 follow in order
    colour_light_blue = 53,
    colour_green = 54,
    colour_orange = 55,
    colour_red = 56,
    colour_purple = 57,
    colour_grey = 58,
    result = 59, // Result (the result pane)
    // The failures of a calculation besides incorrect_value, shown as the result.
    fill_in_all_fields = 60, // a field is empty
    check_the_values = 61,   // a value is out of range
    // The calories for a goal under a TDEE and the BMI scale under a BMI.
    goal = 62,           // Goal (column of the goals table)
    daily_calories = 63, // Daily calories (column of the goals table)
    keep_weight = 64,    // Keep your weight
    lose_per_week = 65,  // Lose %1 a week; %1 is the amount with its unit, "0.5 kg"
    gain_per_week = 66,  // Gain %1 a week
    below_minimum = 67,  // a target below the safe minimum, in place of its number
    goals_note = 68,     // the note under the goals table
    bmi_scale_text = 69, // the BMI scale as a screen reader reads it; %1 the BMI, %2 its category
    // The desktop entry's and the metainfo's texts, written into them at build time.
    desktop_generic_name = 70,  // Energy and Body Mass Calculator
    desktop_comment = 71,       // Daily energy expenditure, ...
    desktop_keywords = 72,      // search words, each ending in ";"
    metainfo_summary = 73,      // Calculate daily energy needs, ...
    metainfo_about = 74,        // Caldrano is a touch-screen ...
    metainfo_units = 75,        // Values in pounds or kilograms, ...
    metainfo_exact = 76,        // Exact arithmetic: ...
    metainfo_history = 77,      // A history of the last 25 ...
    metainfo_mail = 78,         // Results sent by e-mail ...
    metainfo_languages = 79,    // %1 languages and 7 colour themes; %1 is language_count
    metainfo_command_line = 80, // Calculations from a terminal ...
    fields_cleared = 81,        // All fields cleared (announced)
    field_cleared = 82,         // %1 cleared (announced)
    values_restored = 83,       // Restored (announced)
    calculation_of = 84,        // Calculation %1 of %2 (announced)
    bmi_locked = 85,            // why the BMI field is locked
    weight_locked = 86,         // why the weight field is locked
    colour_theme = 87,          // Colour theme (swatch group)
    // The heading of the healthy weights for the height under a BMI, apart from the category
    // healthy_weight so that either can be reworded alone.
    healthy_range = 88, // Normal/Healthy Weight (heading)
    // The accessible names and tooltips of the calculator screen's icon-only buttons.
    main_menu = 89,     // Main menu
    history = 90,       // History
    back = 91,          // Back
    forward = 92,       // Forward
    undo = 93,          // Undo
    email = 94,         // E-mail
    show_keypad = 95,   // Show keypad
    clear_history = 96, // Clear history
    backspace = 97,     // Backspace (the keypad's erase key)
};

// Every language's messages, in language-number order; each row holds message_count texts.
QList<QStringList> message_table();

// The names in the language list, in language-number order (Japanese and Korean keep their
// trailing space).
const std::array<QString, language_count>& language_names();

// The locale of a language number (its case rules, and the language a screen reader speaks
// the app in); English for a number outside the table.
QLocale language_locale(int language);
// The locale name the desktop entry and the metainfo give a language ("nb", "zh_CN").
QString metadata_locale(int language);

// Language number from the first two letters of a UI language code; English (1) for
// any code not in the table. Exact and case-sensitive.
int language_from_code(const QString& code);
// The language a code selects, nullopt for a code that language_from_code takes as English
// only because it knows no other.
std::optional<int> known_language(const QString& code);
// The two-letter codes that select a language, in the catalogue's order.
QStringList language_codes();

// The weight and height unit a language starts in: English and Spanish in lb and ft with in
// (0), every other language in kg and cm (1).
int start_unit(int language);

// The system's UI language code (its first UI language, else its locale's name), as the app
// starts in it: from LANGUAGE, LC_ALL, LC_MESSAGES or LANG on Linux.
QString system_language_code();

// One language's messages as the result texts use them.
struct language_texts {
    int language_number = language::english; // as chosen: case rules and tables follow it
    QStringList row; // that language's messages (English for a stray number)

    // The message with its trailing spaces; empty outside the row.
    QString operator[](message m) const;
    // The message without the white space at its end.
    QString trimmed(message m) const;
};

// The texts of a language number; a number outside the table reads English.
language_texts texts_of(int language);
