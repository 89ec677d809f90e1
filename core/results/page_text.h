#pragma once

#include <QString>

// The result pane's text rules, free of any controller state.

// A result or history text as the page shows it: lines trimmed, every break written "<br>",
// spaces after a break dropped, a free-standing "<" or ">" turned into a character reference
// and the end markers removed.
QString normalised_result_text(const QString& text);

// The page head with its style sheet; accent is the theme colour as "#rrggbb".
QString result_page_head(const QString& accent);

// The opening of the body and of its one frame.
QString result_page_frame();

// The closing of frame and body, with three breaks of bottom space.
inline constexpr const char* result_page_foot = "<br><br><br></div></body>";
