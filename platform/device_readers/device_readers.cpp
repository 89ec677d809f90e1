/*
 * Computes device texts and pixel sizes from the arguments alone, keeping no state. A visible
 * height that is not known passes through as -1.
 */
#include "device_readers.h"

#include <QtMath>

namespace {

bool is_ios_model(const QString& machine) {
    return machine.startsWith("iPhone") || machine.startsWith("iPad") || machine.startsWith("iPod");
}

} // namespace

QString ios_os_text(const QString& system_version, const QString& machine,
                    const QString& simulator_model) {
    const QString model =
        !is_ios_model(machine) && !simulator_model.isEmpty() ? simulator_model : machine;
    // With an empty model the pattern leaves a trailing space, which trimmed() removes.
    return QString("iPhone OS %1 %2").arg(system_version, model).trimmed();
}

QString android_os_text(const QString& release) {
    return QString("Android %1").arg(release).trimmed();
}

QString android_manufacturer(const QString& build_manufacturer) {
    const QString maker = build_manufacturer.trimmed();
    return maker.isEmpty() ? QString("Android") : maker;
}

QSize physical_size(const QSize& logical, double pixel_ratio) {
    // Written as a negation so that NaN falls back to 1 as well, along with zero and negative
    // ratios.
    if (!(pixel_ratio > 0)) pixel_ratio = 1;
    return QSize(qRound(logical.width() * pixel_ratio), qRound(logical.height() * pixel_ratio));
}

QSize logical_size(const QSize& physical, double pixel_ratio) {
    if (!(pixel_ratio > 0)) pixel_ratio = 1;
    return QSize(qRound(physical.width() / pixel_ratio), qRound(physical.height() / pixel_ratio));
}

int visible_height_from(const screen_report& r) {
    if (r.available.height() <= 0) return -1;
    return physical_size(r.available.size(), r.pixel_ratio).height();
}

int visible_height_for_window(const QSize& window, const QSize& measured_screen,
                              int measured_visible) {
    if (measured_visible <= 0) return -1;
    // Without a valid measured screen there is no bar thickness to work out, so the height is
    // returned as given.
    if (!measured_screen.isValid() || window == measured_screen) return measured_visible;
    const int bars = std::max(0, measured_screen.height() - measured_visible);
    // A window 40 high with bars of 48 would give -8; it becomes 1, so the result cannot be
    // mistaken for the -1 that means none.
    return std::max(1, window.height() - bars);
}
