#pragma once

#include <QString>
#include <array>

// One colour theme; every colour is a text "0x" + six hexadecimal digits.
struct theme {
    QString screencolor;
    QString bgcolor;
    QString textcolor;
    QString textcolor3;
    QString disabledtextcolor;
    QString textcolor2;
    QString btncolor;
    QString btnovercolor;
};

inline constexpr int theme_count = 7;

// The seven themes in table order.
std::array<theme, theme_count> theme_table();

// The six hexadecimal digits of a "0xrrggbb" colour text, or an empty view for any other text.
QStringView colour_digits(const QString& hex);
// "0xrrggbb" as "#rrggbb" for the result page's style sheet.
QString to_css(const QString& hex);
