#pragma once

#include "cli/app_options.h"
#include "device_facts.h"

// The device facts with the command line's overrides applied.
void apply_overrides(const app_options& o, device_facts& facts);
