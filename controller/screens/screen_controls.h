#pragma once

#include "calculator_controls.h"
#include "form_controls.h"
#include "settings_controls.h"
#include "start_controls.h"

// The controls of every screen. The controller owns one and only screens/ reaches into it.
struct screen_controls {
    start_controls start;
    calculator_controls calculator;
    form_controls form;
    settings_controls settings;
};
