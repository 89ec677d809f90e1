#include "text_steps.h"

namespace {

// The class of the white space characters, as runs of code points ("[\x{9}-\x{D}...]"),
// derived from is_white_space. No character beyond the first plane is white space.
QString make_white_space_class() {
    QString out = "[";
    for (int c = 0; c <= 0xffff; ++c) {
        if (!is_white_space(QChar(char16_t(c)))) continue;
        int last = c;
        while (last < 0xffff && is_white_space(QChar(char16_t(last + 1))))
            ++last;
        out += QString("\\x{%1}").arg(c, 0, 16);
        if (last > c) out += QString("-\\x{%1}").arg(last, 0, 16);
        c = last;
    }
    return out + "]";
}

} // namespace

const QString& white_space_class() {
    static const QString white = make_white_space_class();
    return white;
}

QString valid_utf16(const QString& text) {
    QString out = text;
    for (qsizetype i = 0; i < out.size(); ++i) {
        const QChar c = out[i];
        if (c.isHighSurrogate() && i + 1 < out.size() && out[i + 1].isLowSurrogate())
            ++i; // a whole pair
        else if (c.isSurrogate())
            out[i] = QChar::ReplacementCharacter;
    }
    return out;
}
