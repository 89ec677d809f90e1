#pragma once

#include <QByteArray>
#include <QString>

// The e-mail of a result or history text, free of any controller state.

// The result-page markup of source as plain text with CR LF breaks, the two signature
// lines appended.
QString mail_text(const QString& source, const QString& address, const QString& slogan);

// The same conversion for a terminal: no leading break, no signature, "\n" breaks.
QString result_plain_text(const QString& source);

// The UTF-8 bytes of text with every byte but ASCII letters, digits and - _ . ! ~ * ' ( )
// written as "%" and two upper-case hexadecimal digits.
QByteArray mail_encoded(const QString& text);

// The mailto address that opens a new message with the fixed subject and text as its body.
QString mail_url(const QString& source, const QString& address, const QString& slogan);

inline constexpr const char* mail_subject = "Caldrano Calculator";
