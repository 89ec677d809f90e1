#pragma once

#include "cli/app_options.h"

#include <QElapsedTimer>

// The app with its windows: the controller and the event loop, with the options the launcher
// read. since_start runs from the start of main(), for --print-interactive.
int run_app(int argc, char** argv, const app_options& options, const QElapsedTimer& since_start);

// The same, under a name that the launcher finds in the GUI module (libcaldrano_gui.so).
extern "C" Q_DECL_EXPORT int caldrano_run_app(int argc, char** argv, const app_options* options,
                                              const QElapsedTimer* since_start);
