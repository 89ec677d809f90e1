#pragma once

#include <QString>

// The three forms in which a catalogue text is used. Labels are stored with their trailing
// spaces; each use decides whether to keep them, drop them or squeeze out every space.
namespace text_form {

// The text as stored, trailing spaces included (control labels, titles, value-line names).
inline const QString& as_stored(const QString& text) {
    return text;
}

// The text without the white space at its end (a name followed by more text in a line).
QString without_trailing_space(const QString& text);

// The text with every white-space character removed (short names inside parentheses).
QString without_spaces(const QString& text);

} // namespace text_form
