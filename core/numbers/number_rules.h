#pragma once

#include "decimal.h"

#include <QString>
#include <cmath>

// The limit and precisions a calculation runs with: the arithmetic bound, the decimal
// writer's precision and the display rounding of the chosen decimal places.
struct number_rules {
    double limit = 999999999999999.0;      // no magnitude beyond this
    double write_base = 10000000.0;        // 10^7: the writer keeps at least 8 places
    double display_scale = 10.0;           // 10^places
    double max_scale = 1000000000000000.0; // 10^15

    // The standard rules with `places` decimal places (0..8) on display.
    static number_rules with_places(int places) {
        number_rules r;
        r.display_scale = std::pow(10.0, places < 0 ? 0 : places > 8 ? 8 : places);
        return r;
    }

    // A decimal text read exactly; invalid for a text that is no decimal or out of range.
    fraction read(const QString& text) const { return read_decimal(text, limit); }
    // The writer's text of a valid fraction.
    QString write(const fraction& f) const { return write_decimal(f, {write_base, max_scale}); }
    // The text a result x is shown with.
    QString displayed(double x) const { return displayed_text(x, display_scale, max_scale); }
};
