#pragma once

#include <QStringList>

// Calculations from the command line: the real controller on the offscreen platform, fed key
// by key through the keypad dispatcher, with the app's arithmetic, texts and input rules.
bool is_calc_command(const QStringList& args);
int run_calc_cli(int argc, char** argv);
QString calc_usage_text();
