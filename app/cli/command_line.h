#pragma once

#include "app_options.h"
#include "calculators/form_table.h"
#include "numbers/number_limits.h"

#include <QString>
#include <QStringList>
#include <optional>

// The command line of both modes, read by one QCommandLineParser: the window's options, or a
// calculation with --calc. Qt Core only, so that a calculation reads it without the GUI.

// The names of the calculators, units and genders, in the app's own order: the command line
// reads them and the JSON output writes them.
inline constexpr const char* calculator_names[] = {"tdee", "bmr", "bmi"};
inline constexpr const char* weight_unit_names[] = {"lb", "kg"};
inline constexpr const char* height_unit_names[] = {"ft", "cm"};
inline constexpr const char* gender_names[] = {"male", "female"};

// A calculation asked for with --calc. Field texts by row; nullopt: the option was not given.
struct calc_options {
    calculator_kind form = calculator_kind::tdee;
    std::optional<QString> age, weight, height, inches, bmi;
    std::optional<int> weight_unit, height_unit, gender, activity;
    int decimals = default_decimal_places;
    std::optional<QString> language; // nullopt: the system's
    bool html = false;
    bool json = false;
    bool goals = false; // tdee: the daily calories for weight goals after the result
};

struct command_line {
    enum class run { window, calc, help, version };
    run mode = run::window;
    bool verbose = false;
    app_options window; // with run::window
    calc_options calc;  // with run::calc
    QString error;      // non-empty: a usage error, one line without the program's name
    QString notice; // non-empty: one line for stderr, without the program's name; the run goes on
};

command_line read_command_line(const QStringList& args);

// --help: the options of both modes with their defaults, the activity levels, the exit codes.
QString help_text();
