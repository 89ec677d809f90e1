#pragma once

#include "decimal.h"
#include "number_limits.h"

#include <QString>

// The limit and precisions a calculation runs with: the arithmetic bound, the decimal
// writer's precision and the display rounding of the chosen decimal places.
struct number_rules {
    double limit = number_limit;                       // no magnitude beyond this
    double write_base = power_of_ten(writer_exponent); // the writer keeps at least 8 places
    double display_scale = display_scale_of(default_decimal_places); // 10^places
    double max_scale = precision_search_end;                         // 10^15

    // The standard rules with `places` decimal places (0..8) on display.
    static number_rules with_places(int places) {
        number_rules r;
        r.display_scale = display_scale_of(places);
        return r;
    }

    // A decimal text read exactly; invalid for a text that is no decimal or out of range.
    fraction read(const QString& text) const { return read_decimal(text, limit); }
    // The writer's text of a valid fraction.
    QString write(const fraction& f) const { return write_decimal(f, {write_base, max_scale}); }
    // The text a result x is shown with.
    QString displayed(double x) const { return displayed_text(x, display_scale, max_scale); }
};
