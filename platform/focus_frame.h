#pragma once

// The frame a control draws round itself while it holds a focus that came by the keyboard
// (Tab or Backtab); a tap or a click shows none.

#include <QColor>
#include <QPainter>
#include <QPen>
#include <QRect>

inline bool came_by_tab(Qt::FocusReason why) {
    return why == Qt::TabFocusReason || why == Qt::BacktabFocusReason;
}

inline void draw_focus_frame(QPainter& p, const QRect& control, const QColor& colour) {
    constexpr int width = 2;
    p.setPen(QPen(colour, width));
    p.setBrush(Qt::NoBrush);
    p.drawRect(control.adjusted(1, 1, -2, -2));
}
