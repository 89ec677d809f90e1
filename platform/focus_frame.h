#pragma once

// The frame a control draws round itself while it holds a focus that came by the keyboard
// (Tab or Backtab, or the screen opening on it); a tap or a click shows none.

#include <QColor>
#include <QPainter>
#include <QPen>
#include <QRect>
#include <algorithm>
#include <cmath>

// A window taking the keyboard back (after another window had it, or for the first time once
// the screen had chosen its control) brings it to where it was: the frame shows there too.
inline bool came_by_keyboard(Qt::FocusReason why) {
    return why == Qt::TabFocusReason || why == Qt::BacktabFocusReason ||
           why == Qt::ActiveWindowFocusReason;
}

// The focus a screen opens with: the keyboard is on that control from the start, and its
// frame says so before the first Tab.
constexpr Qt::FocusReason opening_focus = Qt::TabFocusReason;

// The contrast ratio of two colours by their relative luminance (1 to 21).
inline double contrast_ratio(const QColor& a, const QColor& b) {
    const auto luminance = [](const QColor& c) {
        const auto channel = [](double v) {
            return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) +
               0.0722 * channel(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The frame's colour: the control's own (its text colour) where it stands out at least 3:1
// from the face the frame is drawn on (inside any border), else black or white, whichever
// stands out more. Any colour is at least 4.5:1 from one of them, so the frame shows in
// every theme.
inline QColor focus_mark_colour(const QColor& own, const QColor& face) {
    if (own.isValid() && contrast_ratio(own, face) >= 3) return own;
    return contrast_ratio(Qt::black, face) >= contrast_ratio(Qt::white, face) ? QColor(Qt::black)
                                                                              : QColor(Qt::white);
}

inline void draw_focus_frame(QPainter& p, const QRect& control, const QColor& colour) {
    constexpr int width = 2;
    p.setPen(QPen(colour, width));
    p.setBrush(Qt::NoBrush);
    p.drawRect(control.adjusted(1, 1, -2, -2));
}
