/*
 * Rewrites a page string with regular expressions so that litehtml lays it out more as a browser
 * would, and holds the default style rules. The string functions change either the matched markup
 * or the text around it and copy the rest as it stands. Blank lines take two steps: blank_breaks
 * walks the element tree of a parsed page, then with_blank_lines applies its flags to the HTML by
 * position, so both must meet the breaks in the same order.
 */
#include "page_markup.h"
#include "page_container.h"

#include <QRegularExpression>

#include <functional>

const char* const page_default_style =
    "html, address, blockquote, body, dd, div, dl, dt, fieldset, form, frame, frameset, h1, h2, "
    "h3, h4, h5, h6, noframes, ol, p, ul, center, dir, hr, menu, pre {display: block;}"
    "head, style, script, title, meta, link, template {display: none;}"
    "body {margin: 8px;}"
    "br {display: block;}"
    "span, font, a, b, strong, i, em, u, small, big, code, sup, sub {display: inline;}"
    "b, strong {font-weight: bold;}"
    "i, em {font-style: italic;}"
    "u {text-decoration: underline;}"
    "small {font-size: smaller;}"
    // Raised by a third and lowered by a fifth of the surrounding text's size, as browsers
    // shift them; the engine has no shift of its own for them.
    "sup {position: relative; top: -0.42em; font-size: smaller;}"
    "sub {position: relative; top: 0.25em; font-size: smaller;}"
    "p {margin-top: 1em; margin-bottom: 1em;}"
    "center {text-align: center;}"
    "table {display: table; border-collapse: separate; border-spacing: 2px;}"
    "thead {display: table-header-group; vertical-align: middle;}"
    "tbody {display: table-row-group; vertical-align: middle;}"
    "tfoot {display: table-footer-group; vertical-align: middle;}"
    "tr {display: table-row; vertical-align: inherit;}"
    "td, th {display: table-cell; vertical-align: inherit; padding: 1px;}"
    "th {font-weight: bold; text-align: center;}"
    "caption {display: table-caption; text-align: center;}";

namespace {

// The style sheet alternative comes first so that the rules inside it belong to the match; the tag
// alternative alone would leave them as text between two tags.
const QRegularExpression& markup_part() {
    // A whole style sheet, or one tag with its attributes.
    static const QRegularExpression part(R"(<style\b.*?</style\s*>|<[^>]*>)",
                                         QRegularExpression::CaseInsensitiveOption |
                                             QRegularExpression::DotMatchesEverythingOption);
    return part;
}

// The text with each match of pattern, in order, replaced by what `by` makes of it.
QString replaced_matches(const QString& text, const QRegularExpression& pattern,
                         const std::function<QString(const QRegularExpressionMatch&)>& by) {
    QString out;
    qsizetype from = 0;
    for (auto it = pattern.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        out += text.mid(from, m.capturedStart() - from);
        out += by(m);
        from = m.capturedEnd();
    }
    // The tail after the last match, or the whole text when nothing matched.
    return out + text.mid(from);
}

// Lengths in other units, such as em, stay as they are.
QString scaled_part(const QString& part, double factor) {
    static const QRegularExpression length(R"((-?(?:\d+\.?\d*|\.\d+))px)",
                                           QRegularExpression::CaseInsensitiveOption);
    return replaced_matches(part, length, [factor](const QRegularExpressionMatch& m) {
        // Fixed notation with three decimals: at a factor of 2.5, -1.5px becomes -3.750px.
        return QString::number(m.captured(1).toDouble() * factor, 'f', 3) + "px";
    });
}

// Whatever is not inline or hidden counts, so table rows and cells also break the line in walk.
bool is_block(litehtml::style_display d) {
    return d != litehtml::display_inline && d != litehtml::display_inline_block &&
           d != litehtml::display_inline_table && d != litehtml::display_none;
}

// Walks el in document order; on_line says whether the line now being filled has content.
void walk(const litehtml::element::ptr& el, bool& on_line, std::vector<bool>& blank) {
    if (el->is_break()) {
        // For "a<br><br>b" this records false, then true: the first break ends the line that holds
        // a, the second a line with nothing on it.
        blank.push_back(!on_line);
        on_line = false;
        return;
    }
    const litehtml::style_display d = el->get_display();
    if (d == litehtml::display_none) return;
    if (el->get_children_count() == 0) {
        // White space and comments do not fill a line; an inline block does, even without text.
        if (!el->is_white_space() && !el->is_comment()) {
            litehtml::tstring text;
            el->get_text(text);
            if (!text.empty() || d == litehtml::display_inline_block) on_line = true;
        }
        return;
    }
    // A block starts on a fresh line and leaves a fresh one behind it, so on_line is cleared
    // before and after its children.
    if (is_block(d)) on_line = false;
    for (size_t i = 0; i < el->get_children_count(); ++i)
        walk(el->get_child(int(i)), on_line, blank);
    if (is_block(d)) on_line = false;
    // To the line around it an inline block is one box, whatever its own last line held.
    if (d == litehtml::display_inline_block) on_line = true;
}

} // namespace

QString scaled_lengths(const QString& html, double factor) {
    return replaced_matches(html, markup_part(), [factor](const QRegularExpressionMatch& m) {
        return scaled_part(m.captured(), factor);
    });
}

QString collapsed_spaces(const QString& html) {
    // A single plain space needs no change and is not matched; no-break spaces are outside the set
    // and survive.
    static const QRegularExpression white(R"([ \t\n\r\f]{2,}|[\t\n\r\f])");
    QString out;
    qsizetype from = 0;
    for (auto it = markup_part().globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        out += html.mid(from, m.capturedStart() - from).replace(white, " ");
        // Attributes and style sheets keep their white space. The text on each side of a tag is
        // collapsed by itself, so a space before a tag and another after it both stay.
        out += m.captured();
        from = m.capturedEnd();
    }
    return out + html.mid(from).replace(white, " ");
}

std::vector<bool> blank_breaks(const litehtml::element::ptr& root) {
    std::vector<bool> blank;
    bool on_line = false;
    // A null root gives an empty list, with which with_blank_lines changes nothing.
    if (root) walk(root, on_line, blank);
    return blank;
}

QString with_blank_lines(const QString& html, const std::vector<bool>& blank) {
    static const QRegularExpression break_tag(R"(<br\b[^>]*>)",
                                              QRegularExpression::CaseInsensitiveOption);
    size_t n = 0;
    return replaced_matches(html, break_tag, [&blank, &n](const QRegularExpressionMatch& m) {
        const bool filled = n < blank.size() && blank[n];
        // Counts unmarked breaks too, to stay in step with blank; breaks past its end are left as
        // they are.
        ++n;
        return filled ? "&#160;" + m.captured() : m.captured();
    });
}

QString with_struts(const QString& html) {
    // Matches only a display written in the tag itself, not one that a style sheet gives it.
    static const QRegularExpression inline_block(
        R"(<(?:div|span)\b[^>]*\bdisplay:\s*inline-block\b[^>]*>)",
        QRegularExpression::CaseInsensitiveOption);
    static const QString strut = QString("<%1></%1>").arg(QLatin1String(page_container::strut_tag));
    return replaced_matches(html, inline_block,
                            [](const QRegularExpressionMatch& m) { return strut + m.captured(); });
}
