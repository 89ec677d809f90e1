#pragma once

#include "options.h"

class document_class;

// True when the command line asks for a scripted run (--open, --press, --screenshot).
bool wants_script(const app_options& o);

// Runs the command line's script on the event loop once the start screen is up: opens the
// calculator, presses the named controls in order (a button is clicked, a field focused, a
// list opened) and saves a picture of the window when the shown page has loaded, then quits
// (exit code 1 when a control or the file failed).
void start_script(document_class& doc, const app_options& o);
