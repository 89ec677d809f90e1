#pragma once

#include "screens/calculator_controls.h"
#include "screens/form_controls.h"
#include "screens/settings_controls.h"
#include "screens/start_controls.h"

// The controls of every screen. The controller owns one and only screens/ reaches into it.
struct screen_controls {
    start_controls start;
    calculator_controls calculator;
    form_controls form;
    settings_controls settings;
};
