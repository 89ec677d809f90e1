#pragma once

#include "platform/device_facts.h"

#include <QString>
#include <QStringList>

// The command line of the app.
struct app_options {
    bool help = false;
    bool version = false;
    bool print_interactive = false; // one line on stdout once the start screen takes presses
    bool verbose = false;           // every toolkit and browser-engine message on stderr
    QString os, manufacturer, language, storage;
    bool has_os = false, has_manufacturer = false, has_language = false, has_storage = false;
    QSize screen;            // invalid: the real screen
    int visible_height = -1; // Android visible-bounds height; -1: not reported
    int open_scene = 0;      // 1 TDEE, 2 BMR, 3 BMI: opened from the start screen; 0: none
    QStringList presses;     // controls pressed by name, in order, once the screen is up
    QString screenshot;      // non-empty: save a picture of the window here, then quit
    QString error;           // non-empty: a usage error, one line
};

app_options parse_options(const QStringList& args);

// The device facts with the command line's overrides applied.
void apply_overrides(const app_options& o, device_facts& facts);

QString usage_text();
