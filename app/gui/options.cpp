/*
 * Copies onto the device facts only what the command line gave; a fact without an override keeps
 * its value.
 */
#include "options.h"

void apply_overrides(const app_options& o, device_facts& facts) {
    if (o.has_os) facts.os_text = o.os;
    if (o.has_manufacturer) facts.manufacturer = o.manufacturer;
    if (o.has_language) facts.language_code = o.language;
    if (o.has_storage) facts.storage_dir = o.storage;
    if (o.screen.isValid()) facts.screen = o.screen;
    if (o.visible_height > 0) facts.visible_height = o.visible_height;
}
