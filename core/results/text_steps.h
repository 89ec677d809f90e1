#pragma once

#include <QChar>
#include <QString>

// What every page and mail step shares, so that no two steps read a text differently.

// White space: Unicode's White_Space characters as QChar::isSpace knows them. U+180E, which
// left that set in Unicode 6.3, is not white space, though PCRE's own \s still takes it.
inline bool is_white_space(QChar c) {
    return c.isSpace();
}

// The same set as a regular-expression character class, for the steps' patterns.
const QString& white_space_class();

// text with every lone surrogate replaced by U+FFFD. A pattern never matches in invalid
// UTF-16, so the steps run on this.
QString valid_utf16(const QString& text);
