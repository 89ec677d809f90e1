#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

// The window's options on the command line (read by read_command_line). Qt Core only.
struct app_options {
    bool print_interactive = false; // one line on stdout once the start screen takes presses
    QString os, manufacturer, language, storage;
    bool has_os = false, has_manufacturer = false, has_language = false, has_storage = false;
    QSize screen;               // invalid: the real screen
    int visible_height = -1;    // Android visible-bounds height; -1: not reported
    int open_scene = 0;         // 1 TDEE, 2 BMR, 3 BMI: opened from the start screen; 0: none
    QStringList presses;        // controls pressed by name, in order, once the screen is up
    QString screenshot;         // non-empty: save a picture of the window here, then quit
    bool scroll_result = false; // the picture shows the end of the result page
    bool web_view_pane = false; // the result pane drawn by the web view, not the light engine
};
