#pragma once

#include <QString>
#include <algorithm>

// The result pane's reading point: an offset into the pane's spoken text that a screen reader
// reads the line at, kept as a property of the pane's widget (which may be in a module of its
// own) and moved by the arrow keys.
inline constexpr const char* pane_caret_property = "caldrano_caret";

// The start of the line `by` lines below (above, when negative) the one holding `caret`;
// the first or the last line where there is no such line.
inline int line_start_after(const QString& text, int caret, int by) {
    caret = std::clamp(caret, 0, int(text.size()));
    int start = caret > 0 ? int(text.lastIndexOf('\n', caret - 1)) + 1 : 0;
    for (; by > 0; --by) {
        const int end = int(text.indexOf('\n', start));
        if (end < 0) break;
        start = end + 1;
    }
    for (; by < 0 && start > 0; ++by)
        start = start >= 2 ? int(text.lastIndexOf('\n', start - 2)) + 1 : 0;
    return start;
}
