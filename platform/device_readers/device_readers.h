#pragma once

#include <QRect>
#include <QSize>
#include <QString>

// The device facts as functions of what a platform reports, so that each rule can be checked
// on any machine; platform/device_facts.cpp asks the platform and hands the answers in here.

// iOS: "iPhone OS <version> <model>" from the system version ("16.1") and uname()'s machine
// ("iPhone10,3", "iPad7,5", "iPod9,1"). A simulator reports the host's machine ("arm64",
// "x86_64") and names the model it shows in simulator_model; that model is used instead.
QString ios_os_text(const QString& system_version, const QString& machine,
                    const QString& simulator_model = {});

// Android: "Android <release>", so that the layout knows the system bars are there whatever
// wording Qt's product name has.
QString android_os_text(const QString& release);

// Android: the maker from the system's build information (Build.MANUFACTURER); "Android" when
// the build names none, so the device still counts as an Android device.
QString android_manufacturer(const QString& build_manufacturer);

// Physical pixels of a size in device-independent units; rounded, since a ratio such as 2.625
// gives fractions of a pixel.
QSize physical_size(const QSize& logical, double pixel_ratio);
// Device-independent units of a size in physical pixels, rounded: the nearest window size.
QSize logical_size(const QSize& physical, double pixel_ratio);

// What a screen reports, in device-independent units: the whole screen and the part that the
// system bars leave free.
struct screen_report {
    QRect geometry;
    QRect available;
    double pixel_ratio = 1;
};

// Android: the height of the visible bounds in physical pixels; -1 when the screen reports
// none.
int visible_height_from(const screen_report& r);

// A visible height measured on one screen size, carried over to the window's size now: the
// system bars keep their thickness when the window turns (a preview given 1080x2400 with 2352
// visible shows 1032 of a 2400x1080 window). -1 when none was given.
int visible_height_for_window(const QSize& window, const QSize& measured_screen,
                              int measured_visible);
