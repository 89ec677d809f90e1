#pragma once

#include "command_line.h"

// Calculations from the command line: the core alone on a QCoreApplication, the fields typed
// key by key through the keypad rule, with the app's arithmetic, texts and input rules.
// Gives the exit code: 0 a result, 1 a calculation failure or a result that could not be
// written, 2 a value the keypad refuses.
int run_calc_cli(int argc, char** argv, const calc_options& options);
