#include "result_extras.h"
#include "result_lines.h"

#include <QStringList>
#include <algorithm>
#include <array>

// The additions are plain blocks, a table and inline blocks with widths in percent and
// background colours, so that every result pane draws them alike; nothing is loaded and
// nothing runs. Their classes only name the parts: the style sheet has no rules for them.

namespace {

const QString cell_style = "padding: 2px 8px; border-top: 1px solid #ffffff; ";
constexpr const char* warning_colour = "#E51B16"; // the colour of the failure message
constexpr const char* healthy_colour = "#3cc300"; // the green of a healthy BMI in the result

// The colour of each category's band, from underweight to obese.
constexpr std::array<const char*, 4> band_colours{"#5b9bd5", healthy_colour, "#f5a623",
                                                  warning_colour};
static_assert(band_colours.size() == bmi_category_bounds.size() + 1);

QString percent(double p) {
    return QString::number(p, 'f', 2) + "%";
}

QString goal_label(const result_extras& e, const calorie_goal& goal) {
    if (goal.change_per_week == 0) return e.texts.trimmed(message::keep_weight);
    const message m = goal.change_per_week < 0 ? message::lose_per_week : message::gain_per_week;
    return e.texts.trimmed(m).arg(goal.change_shown + " " + e.weight_unit);
}

QString goal_value(const result_extras& e, const calorie_goal& goal) {
    return goal.below_minimum ? e.texts.trimmed(message::below_minimum) : goal.shown;
}

// A goal's number in bold, or the warning in its place.
QString value_cell(const result_extras& e, const calorie_goal& goal) {
    const QString open = R"(<td style=")" + cell_style + "text-align: right;";
    if (!goal.below_minimum) return open + R"("><b>)" + goal.shown + "</b></td>";
    return open + " color: " + warning_colour + R"(; font-size: 0.85em;">)" +
           goal_value(e, goal).toHtmlEscaped() + "</td>";
}

// The cells' words may wrap, so that the table never widens the page: where its lines would
// not fit, the pane would draw the whole result smaller.
QString goals_table(const result_extras& e, const QString& accent) {
    const QString head = cell_style + "color: #ffffff; background: " + accent + "; ";
    QString t = R"(<table class="goals" style="border-collapse: collapse; margin-top: 6px; )"
                R"(white-space: normal; background: #f0f0f0; color: #111111;">)";
    t += R"(<tr><th scope="col" style=")" + head + R"(text-align: left;">)" +
         e.texts.trimmed(message::goal).toHtmlEscaped() + "</th>";
    t += R"(<th scope="col" style=")" + head + R"(text-align: right;">)" +
         e.texts.trimmed(message::daily_calories).toHtmlEscaped() + "</th></tr>";
    for (const calorie_goal& goal : e.goals)
        t += R"(<tr><td style=")" + cell_style + R"(text-align: left;">)" +
             goal_label(e, goal).toHtmlEscaped() + "</td>" + value_cell(e, goal) + "</tr>";
    t += "</table>";
    // The note is one sentence that wraps at the pane's width instead of widening the page.
    t +=
        R"(<div class="goals_note" style="white-space: normal; margin-top: 4px; font-size: 0.8em; )"
        R"(line-height: 1.2; color: #434343;">)" +
        e.texts.trimmed(message::goals_note).toHtmlEscaped() + "</div>";
    return t;
}

QString inline_box(const QString& width, const QString& style, const QString& content = {}) {
    return R"(<div style="display: inline-block; width: )" + width + "; " + style + R"(">)" +
           content + "</div>";
}

// The category's name inside a sentence: German nouns keep their capital.
QString category_in_sentence(const language_texts& t, message category) {
    const QString name = t.trimmed(category);
    return t.language_number == language::german ? name : lower_case_in(t.language_number, name);
}

QString scale_text(const result_extras& e) {
    return e.texts.trimmed(message::bmi_scale_text)
        .arg(e.bmi->bmi_shown, category_in_sentence(e.texts, category_message(e.bmi->category)));
}

// The marker: a pin at the BMI's place with the value beside it, on the side with room.
QString scale_marker(const bmi_reading& reading) {
    const double place = bmi_scale_place(reading.bmi);
    const QString value = "<b>" + reading.bmi_shown.toHtmlEscaped() + "</b>";
    const QString row = R"(<div style="font-size: 0.8em; line-height: 1.4; text-align: )";
    if (place <= 50)
        return row + R"(left;">)" + inline_box(percent(place), "") +
               R"(<div class="bmi_marker" style="display: inline-block; border-left: 2px solid #111111; )"
               R"(padding-left: 3px;">)" +
               value + "</div></div>";
    return row + R"(right;">)" +
           R"(<div class="bmi_marker" style="display: inline-block; border-right: 2px solid #111111; )"
           R"(padding-right: 3px;">)" +
           value + "</div>" + inline_box(percent(100 - place), "") + "</div>";
}

QString scale_bands() {
    double from = bmi_scale_low;
    QString row =
        R"(<div class="bmi_bands" style="font-size: 0px; line-height: 0px; height: 12px;">)";
    for (size_t band = 0; band < band_colours.size(); ++band) {
        const double to =
            band < bmi_category_bounds.size() ? bmi_category_bounds[band] : bmi_scale_high;
        row += inline_box(percent(bmi_scale_place(to) - bmi_scale_place(from)),
                          QString("height: 12px; background: ") + band_colours[band] + ";");
        from = to;
    }
    return row + "</div>";
}

// Each bound centred under its place, in a box a tenth of the scale wide.
QString scale_bounds() {
    constexpr double box = 10;
    QString row = R"(<div style="font-size: 0.8em; line-height: 1.4; color: #434343;">)";
    double end = 0;
    for (size_t i = 0; i < bmi_category_bounds.size(); ++i) {
        const double start = bmi_scale_place(bmi_category_bounds[i]) - box / 2;
        row += inline_box(percent(start - end), "");
        row += inline_box(percent(box), "text-align: center;", bound_text(bmi_category_bounds[i]));
        end = start + box;
    }
    return row + "</div>";
}

// The scale is one picture to a screen reader, read by its text; its parts say nothing.
QString bmi_scale(const result_extras& e) {
    return R"(<div class="bmi_scale" role="img" aria-label=")" + scale_text(e).toHtmlEscaped() +
           R"(" style="width: 100%; margin-top: 8px;">)" + scale_marker(*e.bmi) + scale_bands() +
           scale_bounds() + "</div>";
}

QStringList goal_lines(const result_extras& e) {
    if (e.goals.isEmpty()) return {};
    QStringList lines{e.texts.trimmed(message::goal) + " - " +
                      e.texts.trimmed(message::daily_calories)};
    for (const calorie_goal& goal : e.goals)
        lines << goal_label(e, goal) + " - " + goal_value(e, goal);
    lines << e.texts.trimmed(message::goals_note);
    return lines;
}

} // namespace

double bmi_scale_place(double bmi) {
    const double clamped = std::clamp(bmi, bmi_scale_low, bmi_scale_high);
    return (clamped - bmi_scale_low) * 100 / (bmi_scale_high - bmi_scale_low);
}

result_extras extras_of(const calc_input& in, const calc_outcome& out) {
    result_extras e;
    if (!out.solved() || (out.goals.isEmpty() && !out.bmi)) return e;
    e.result_text = out.text;
    e.texts = in.texts;
    e.weight_unit = selected_label(in.texts, in.format, choice::weight_unit);
    e.goals = out.goals;
    e.bmi = out.bmi;
    return e;
}

QString extras_page(const result_extras& e, const QString& accent) {
    QString page;
    if (!e.goals.isEmpty()) page += goals_table(e, accent);
    if (e.bmi) page += bmi_scale(e);
    return page;
}

QString extras_mail(const result_extras& e) {
    const QStringList lines = goal_lines(e);
    if (lines.isEmpty()) return {};
    // A blank line between the result and the table.
    return "<br>" + lines.join("<br>") + "<br>";
}

QString extras_spoken(const result_extras& e) {
    QStringList lines = goal_lines(e);
    if (e.bmi) lines << scale_text(e);
    return lines.join('\n');
}
