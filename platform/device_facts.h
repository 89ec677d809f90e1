#pragma once

#include <QSize>
#include <QString>

// What the device tells about itself; every field can be overridden on the command line.
struct device_facts {
    QString os_text;       // e.g. "iPhone OS 13.3 iPhone11,8"
    QString manufacturer;  // e.g. "Google"
    QString language_code; // e.g. "pt-BR"
    QSize screen;          // the screen resolution in physical pixels
    // Android: a visible-bounds height given for the size `screen` (the command line's);
    // -1: the screen's own visible bounds, read again at every layout pass.
    int visible_height = -1;
    QString storage_dir; // the private storage directory
};

// The facts of the machine the app runs on.
device_facts detect_device_facts();
