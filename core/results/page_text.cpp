/*
 * Cleans result text for display and supplies the markup that goes in front of it.
 * normalised_result_text passes the text through a fixed chain: repair, trimming, breaks,
 * free-standing signs, end markers. result_page_head and result_page_frame depend neither on it
 * nor on each other; a page is the head, the frame, the cleaned text and then result_page_foot.
 * Nothing is kept between calls but the patterns, built on first use.
 */
#include "page_text.h"
#include "text_steps.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

QString trim_start(const QString& text) {
    qsizetype a = 0;
    while (a < text.size() && is_white_space(text[a]))
        ++a;
    return text.mid(a);
}

QString trim_end(const QString& text) {
    qsizetype b = text.size();
    while (b > 0 && is_white_space(text[b - 1]))
        --b;
    return text.left(b);
}

// Trims every line (a line ends at a line feed) at its start or at its end.
QString trim_lines(const QString& text, bool at_start) {
    // Splitting yields at least one line even for an empty text, and joining puts back the same
    // number of line feeds, so empty lines inside the text survive.
    QStringList lines = text.split(u'\n');
    for (QString& line : lines)
        line = at_start ? trim_start(line) : trim_end(line);
    return lines.join(u'\n');
}

constexpr auto any_case = QRegularExpression::CaseInsensitiveOption;

} // namespace

QString normalised_result_text(const QString& text) {
    static const QString white = white_space_class() + "+";
    static const QRegularExpression break_then_space("<br>" + white, any_case);
    static const QRegularExpression line_break("<br>", any_case);
    static const QRegularExpression free_less(white + "<" + white);
    static const QRegularExpression free_greater(white + ">" + white);

    // The whole text is trimmed before its lines: that drops blank lines at either end, which
    // trimming line by line would leave behind as extra breaks.
    QString t = trim_lines(trim_start(valid_utf16(text)), true);
    t = trim_lines(trim_end(t), false);
    // The white space class includes the line feed, so a break tag followed by a line feed becomes
    // one break, not two. This must come before the tags turn into line feeds, after which the
    // pair would look like two intended breaks.
    t.replace(break_then_space, "<br>");
    t.replace(line_break, "\n");
    // White space is required on both sides, which leaves tags alone: "BMI < 18.5" becomes "BMI
    // &#60; 18.5", while the signs of a tag stay as they are.
    t.replace(free_less, " &#60; ");
    t.replace(free_greater, " &#62; ");
    t.replace(u'\n', "<br>");
    t.remove(R"(<div class="end"></end>)", Qt::CaseInsensitive);
    return t;
}

// The styled HTML column of result_format_table writes these class names, so a renamed class has
// to change in both places; wholenumber is also matched in mail_text.cpp. accent goes into the
// style sheet unchanged and colours only the title band.
QString result_page_head(const QString& accent) {
    const QString font = "font-family: Helvetica,Verdana,Sans-serif,Geneva,Futura,Arial;";
    QString h;
    h += R"(<!DOCTYPE HTML><head><style type="text/css">)";
    h += ".math{" + font + "}";
    h += "div.math{width: 100%; text-align: center; word-spacing: normal;}";
    h += "span.baseline{font-weight: normal; vertical-align: middle;}";
    h += "div.operator{display: inline-block; position: relative; vertical-align: baseline; "
         "font-weight: normal; font-size: 1.3em; color: #000000;}";
    h += "div.wholenumber{display: inline-block; position: relative; vertical-align: ";
    h += "middle; font-weight: normal; top: -2px;";
    h += font + " font-size: 1.1em; font-style: normal; font-variant: normal; "
                "text-decoration: none;}";
    h += ".wholenumber span.divider{position: absolute; top: 0px; display: none;}";
    h += "div.fraction{display: inline-block; position: relative; vertical-align: middle;}";
    h += "div.numerator{padding-top: 0px; padding-left: 5px; padding-right: 5px; "
         "padding-bottom: 0px; text-align: center; " +
         font +
         " font-weight: normal; font-size: 1.0em; font-style: normal; font-variant: normal; "
         "text-decoration: none;}";
    // The slash is hidden because the denominator's top border draws the fraction line; it remains
    // in the markup, where the plain text conversion picks it up.
    h += "div.divider{position: absolute; top: 0px; display: none;}";
    h += "div.denominator{margin-left: 2px; margin-right: 2px; border-top: 2px solid #111111; "
         "padding-top: 0px; padding-left: 3px; padding-right: 3px; padding-bottom: 0px; "
         "text-align: center; top:-2px; " +
         font +
         " font-weight: normal; font-size: 1.0em; font-style: normal; font-variant: normal; "
         "text-decoration: none;}";
    h += "div.sqrt{display: inline-block; position: relative; margin-left: 0px; margin-right: 2px; "
         "border-top: 3px solid #111111; padding-top: 0px; padding-left: 3px; padding-right: 3px; "
         "padding-bottom: 0px; text-align: center; top: 0px;}";
    h += "sup {display: inline-block; position: relative; font-weight: normal; font-size: 0.8em; "
         "text-align: left;}";
    h += "sub {display: inline-block; position: relative; font-weight: normal; font-size: 0.8em; "
         "text-align: left;}";
    h += "div.green{display: inline-block; position: relative;color: #3cc300; font-weight: bold;}";
    h += "div.style_green{display: block; position: relative; margin: 0px; padding-left: 5px; "
         "padding-right: 5px; font-size: 1.0em; color: " +
         accent +
         "; background: #f0f0f0; line-height: 1.2; vertical-align: middle; top: 0px; left: 0px}";
    h += "div.style_grey{display: block; position: relative; margin: 0px; padding-left: 5px; "
         "padding-right: 5px; font-size: 0.8em; color: #111111; background: #f0f0f0; "
         "line-height: 1.0; text-align: left; vertical-align: middle; top: 0px; left: 0px}";
    h += "div.style_black{display: block; position: relative; margin: 0px; padding-left: 5px; "
         "padding-right: 5px; font-size: 1.0em; color: #111111; background: #f0f0f0; "
         "line-height: 1.2; text-align: left; vertical-align: middle; top: 0px; left: 0px}";
    h += "</style></head>";
    return h;
}

// Leaves the body and the div open; result_page_foot closes both, so it has to follow the page
// text.
QString result_page_frame() {
    // Width 100% in both orientations; lines never wrap, a wide line scrolls sideways.
    return QString(
               R"(<body style="color: #111111; background: #ffffff; margin: 10px; white-space: nowrap;"><div style="width: )") +
           "100%" +
           "; position: relative; display: block; margin: 0px; border: 0px; padding: 0px; "
           "color: #434343; background: #ffffff; " +
           "font-family: Helvetica,Verdana,Sans-serif,Geneva,Futura,Arial; font-weight: normal; "
           "font-size: 1.0em; font-style: normal; font-variant: normal; text-decoration: none; "
           "text-align: left; vertical-align: " +
           "baseline" + "; top: 0px; left: 0px; white-space: nowrap; line-height: " + "1.3" +
           R"(;">)";
}
