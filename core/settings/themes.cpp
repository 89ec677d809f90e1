/*
 * Holds the colour themes as "0x" texts and converts such a text for style sheets. to_css gets its
 * digits from colour_digits, so one check decides what counts as a colour.
 */
#include "themes.h"

std::array<theme, theme_count> theme_table() {
    // screencolor  bgcolor     textcolor   textcolor3  disabled    textcolor2  btncolor
    // btnovercolor
    return {{
        {"0xffffff", "0x0f1596", "0x0c106d", "0x0c106d", "0x969696", "0x313131", "0xffffff",
         "0x1921d1"},
        {"0xffffff", "0x0189cd", "0x005baf", "0x005baf", "0x969696", "0x313131", "0xffffff",
         "0x007ab7"},
        {"0xffffff", "0x7bad0f", "0x247500", "0x247500", "0x969696", "0x313131", "0xffffff",
         "0x6a960c"},
        {"0xffffff", "0xf27b03", "0xe16f00", "0xe16f00", "0x969696", "0x313131", "0xffffff",
         "0xdb6e02"},
        {"0xffffff", "0xd51320", "0x931c22", "0x931c22", "0x969696", "0x313131", "0xffffff",
         "0xb92129"},
        {"0xffffff", "0x871963", "0x54103e", "0x54103e", "0x969696", "0x313131", "0xffffff",
         "0x94436b"},
        {"0xffffff", "0x555555", "0x313131", "0x313131", "0x969696", "0x313131", "0xffffff",
         "0x777777"},
    }};
}

// The view points into hex's own characters, so hex must outlive it; a view of a temporary string
// would dangle.
QStringView colour_digits(const QString& hex) {
    if (hex.size() != 8 || !hex.startsWith(u"0x")) return {};
    const QStringView digits = QStringView(hex).mid(2);
    for (const QChar c : digits) {
        const char16_t u = c.unicode();
        // ASCII ranges, since QChar's own digit test would also take the digits of other scripts.
        const bool hex_digit =
            (u >= '0' && u <= '9') || (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F');
        if (!hex_digit) return {};
    }
    return digits;
}

// Malformed text turns black: "0x0f1596" gives "#0f1596", but "0xfff" gives "#000000".
QString to_css(const QString& hex) {
    const QStringView digits = colour_digits(hex);
    return digits.isEmpty() ? QStringLiteral("#000000") : u'#' + digits.toString();
}
