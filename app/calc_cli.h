#pragma once

#include <QStringList>

// Calculations from the command line: the core alone on a QCoreApplication, the fields typed
// key by key through the keypad rule, with the app's arithmetic, texts and input rules.
bool is_calc_command(const QStringList& args);
int run_calc_cli(int argc, char** argv);
QString calc_usage_text();
