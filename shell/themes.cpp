/*
 * Holds the colour sets of the themes and turns their hex texts into Qt and CSS colours.
 */
#include "shell/document.h"
#include "shell/themes.h"

// A row's position is the theme number that mg_bgcolor holds, so reordering rows would change the
// look behind a saved setting.
std::array<theme, theme_count> theme_table() {
    // screencolor  bgcolor     textcolor   textcolor3  disabled    textcolor2  btncolor    btnovercolor
    return {{
        {"0xffffff", "0x0f1596", "0x0c106d", "0x0c106d", "0x969696", "0x313131", "0xffffff", "0x1921d1"},
        {"0xffffff", "0x0189cd", "0x005baf", "0x005baf", "0x969696", "0x313131", "0xffffff", "0x007ab7"},
        {"0xffffff", "0x7bad0f", "0x247500", "0x247500", "0x969696", "0x313131", "0xffffff", "0x6a960c"},
        {"0xffffff", "0xf27b03", "0xe16f00", "0xe16f00", "0x969696", "0x313131", "0xffffff", "0xdb6e02"},
        {"0xffffff", "0xd51320", "0x931c22", "0x931c22", "0x969696", "0x313131", "0xffffff", "0xb92129"},
        {"0xffffff", "0x871963", "0x54103e", "0x54103e", "0x969696", "0x313131", "0xffffff", "0x94436b"},
        {"0xffffff", "0x555555", "0x313131", "0x313131", "0x969696", "0x313131", "0xffffff", "0x777777"},
    }};
}

// Drops the two-character prefix and adds full opacity: 0x0189cd becomes 0xff0189cd. Text that is
// not hexadecimal gives black.
QColor to_qcolor(const QString& hex) {
    bool ok = false;
    const uint rgb = hex.mid(2).toUInt(&ok, 16);
    return ok ? QColor::fromRgb(QRgb(0xff000000u | rgb)) : QColor(Qt::black);
}

// Swaps the same prefix for a hash sign, so 0x0189cd becomes #0189cd.
QString to_css(const QString& hex) { return "#" + hex.mid(2); }

const theme& document_class::current_theme() const {
    // An index that came from outside (the settings file) never reaches the table.
    const int i = mg_bgcolor >= 0 && mg_bgcolor < theme_count ? mg_bgcolor : 0;
    return mga_color[size_t(i)];
}
