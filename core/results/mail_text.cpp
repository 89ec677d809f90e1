/*
 * Turns result-page markup into plain text and packs that text into a mailto URL. The mail and
 * terminal conversions share plain_text, a fixed chain of replacements in which later steps rely
 * on what earlier ones left in place; they differ only in line ending, leading break and
 * signature. mail_url runs mail_text first and mail_encoded on its result, so the percent codes
 * never pass through the markup steps.
 */
#include "mail_text.h"
#include "text_steps.h"

#include <QRegularExpression>
#include <array>
#include <utility>

namespace {

constexpr auto any_case = QRegularExpression::CaseInsensitiveOption;
constexpr auto across_lines = QRegularExpression::DotMatchesEverythingOption;
const QString crlf = "\r\n";
const QString end_marker = R"(<div class="end"></end>)";

} // namespace

namespace {

// The conversion steps after the signature: references, the leading break (when wanted),
// markup pieces, breaks, tags.
QString plain_text(QString t, const QString& line_end, bool leading_break) {
    static const std::array<std::pair<const char*, const char*>, 7> references{{
        {"&#8209;", "-"},
        {"&#8734;", "∞"},
        {"&#177;", "±"},
        {"&#8746;", "∪"},
        {"&nbsp;", " "},
        {"&#62;", ">"},
        {"&#60;", "<"},
    }};
    static const QRegularExpression whole_number(R"(<div class="wholenumber">(.*?)</div>)",
                                                 any_case | across_lines);
    static const QRegularExpression calculation(
        R"(<div class="calculation">.*?</div><div class="end"></end>)", any_case | across_lines);
    static const QRegularExpression line_break("<br>", any_case);
    // A tag has no white space right after its "<": a free-standing "<" of a text (the BMI
    // category lines "BMI < 18.5 - ") is a character, and must not swallow the text up to
    // the next tag of a later history entry.
    static const QRegularExpression tag("<(?!" + white_space_class() + ").+?>", across_lines);

    t = valid_utf16(t);
    for (const auto& [reference, character] : references)
        t.replace(QString::fromUtf8(reference), QString::fromUtf8(character), Qt::CaseInsensitive);
    if (leading_break) t.prepend("<br>");
    const QString font2 = R"(<div class="font2">)";
    // Only the first such div becomes a line end; later ones vanish with the other tags.
    if (const qsizetype at = t.indexOf(font2); at >= 0) t.replace(at, font2.size(), line_end);
    t.replace(whole_number, "\\1 ");
    // The pattern ends at the end marker, so this has to run before the markers are removed;
    // otherwise the calculation text would stay in the output.
    t.remove(calculation);
    t.replace(line_break, line_end);
    t.remove(end_marker, Qt::CaseInsensitive);
    // Only the tags go, their content stays: a styled fraction of 1 over 2 comes out as 1/2,
    // because the hidden divider's slash is kept.
    t.remove(tag);
    t.replace(QString::fromUtf8("↑"), "^");
    return t;
}

} // namespace

QString mail_text(const QString& source, const QString& address, const QString& slogan) {
    return plain_text(source + "<br><br>" + address + "<br>" + slogan + "<br>", crlf, true);
}

QString result_plain_text(const QString& source) {
    return plain_text(source, "\n", false);
}

QByteArray mail_encoded(const QString& text) {
    static const QByteArray kept = "-_.!~*'()";
    static const char hex[] = "0123456789ABCDEF";
    QByteArray out;
    for (const char c : text.toUtf8()) {
        // Where char is signed, bytes above 127 are negative and would give a negative index into
        // hex. As unsigned values the two bytes of "é", C3 and A9, become "%C3%A9".
        const auto b = static_cast<unsigned char>(c);
        const bool letter_or_digit =
            (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9');
        if (letter_or_digit || kept.contains(c)) {
            out += c;
        } else {
            out += '%';
            out += hex[b >> 4];
            out += hex[b & 0xf];
        }
    }
    return out;
}

QString mail_url(const QString& source, const QString& address, const QString& slogan) {
    return QString("mailto: ") + "?subject=" + mail_subject +
           "&body=" + QString::fromLatin1(mail_encoded(mail_text(source, address, slogan)));
}
