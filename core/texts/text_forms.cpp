/*
 * Strips white space as QChar::isSpace defines it, so no-break and ideographic spaces go as well.
 */
#include "text_forms.h"

namespace text_form {

QString without_trailing_space(const QString& text) {
    qsizetype end = text.size();
    // A text of spaces only ends up empty.
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    return text.left(end);
}

QString without_spaces(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text)
        if (!c.isSpace()) out += c;
    return out;
}

} // namespace text_form
