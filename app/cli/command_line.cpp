/*
 * Turns the argument list into one command_line: which mode to run, that mode's options, and an
 * error or notice text; it prints nothing itself. One table of options feeds the parser, the check
 * that window and calculation options are not mixed, and the groups of the help. The parser has to
 * run first, since the readers only ask what it found. They throw usage_error at the first thing
 * wrong, and read_command_line catches it and stores the message, so a caller looks at the error
 * before it relies on the mode or the options.
 */
#include "command_line.h"
#include "texts/catalogue.h"

#include <QCommandLineParser>
#include <QRegularExpression>

namespace {

// Decides where an option is accepted: refuse_other_mode turns away window options with --calc and
// calc options without it, and each kind has its own group in the help.
enum class used_by { both, window, calc };

// Every option once: its names, its value (empty: a switch), the mode it belongs to and its
// line in --help.
struct option_row {
    // The long name comes last, as the mode check and the help both read it with last(); the help
    // prints the first of two names with a single dash.
    QStringList names;
    const char* value;
    used_by mode;
    const char* help;
};

// clang-format off
const option_row option_table[] = {
    {{"h", "help"},          "",             used_by::both,   "show this help"},
    {{"v", "version"},       "",             used_by::both,   "show the version"},
    {{"verbose"},            "",             used_by::both,   "show every message of Qt and the browser engine"},
    {{"language"},           "CODE",         used_by::both,   "the language the system reports, e.g. de, pt-BR"},
    {{"os"},                 "TEXT",         used_by::window, "operating-system text to report"},
    {{"manufacturer"},       "TEXT",         used_by::window, "manufacturer text to report"},
    {{"screen"},             "WxH",          used_by::window, "window size, reported as the screen's"},
    {{"visible-height"},     "N",            used_by::window, "visible-bounds height to report (Android's bars)"},
    {{"storage"},            "DIR",          used_by::window, "directory of the settings file caldrano_dat.txt"},
    {{"print-interactive"},  "",             used_by::window, "print \"interactive MS\" once the app is up"},
    {{"open"},               "tdee|bmr|bmi", used_by::window, "open a calculator from the start screen"},
    {{"press"},              "NAME",         used_by::window, "press, focus or open the control NAME (man page)"},
    {{"screenshot"},         "FILE",         used_by::window, "save a PNG of the window once shown, then quit"},
    {{"scroll-result"},      "",             used_by::window, "scroll the result page to its end before the picture"},
    {{"result-pane"},        "light|web-view", used_by::window, "the result pane's engine (default: light)"},
    {{"calc"},               "tdee|bmr|bmi", used_by::calc,   "calculate without a window, print the result"},
    {{"age"},                "T",            used_by::calc,   "age in years (tdee, bmr)"},
    {{"weight"},             "T",            used_by::calc,   "weight in the weight unit"},
    {{"height"},             "T",            used_by::calc,   "height in the height unit"},
    {{"inches"},             "T",            used_by::calc,   "the inches of a height in ft"},
    {{"bmi"},                "T",            used_by::calc,   "a BMI, to compute the weight for it (bmi)"},
    {{"weight-unit"},        "lb|kg",        used_by::calc,   "default: lb in English and Spanish, else kg"},
    {{"height-unit"},        "ft|cm",        used_by::calc,   "default: ft in English and Spanish, else cm"},
    {{"gender"},             "male|female",  used_by::calc,   "default: female (tdee, bmr)"},
    {{"activity"},           "0..4",         used_by::calc,   "activity level, default: 2 (tdee)"},
    {{"decimals"},           "0..8",         used_by::calc,   "decimal places of the result, default: 1"},
    {{"html"},               "",             used_by::calc,   "print the result as the result page's HTML"},
    {{"json"},               "",             used_by::calc,   "print the result as one JSON object"},
    {{"goals"},              "",             used_by::calc,   "add the daily calories for weight goals (tdee)"},
};
// clang-format on
static_assert(max_decimal_places == 8 && default_decimal_places == 1,
              "the help of --decimals names its range and default");

// Counted in UTF-16 units of the raw value, before escaping, so the text shown can be longer:
// forty newlines come out as eighty characters.
constexpr int quoted_length = 40;

// A character as a message shows it: controls (ESC and the like, which a terminal acts on),
// invisible format characters and line separators escaped, everything else as it is.
QString shown_char(QChar c) {
    // The backslash is doubled so that a typed backslash followed by n cannot be mistaken for an
    // escaped newline.
    switch (c.unicode()) {
    case '\\':
        return QStringLiteral("\\\\");
    case '\n':
        return QStringLiteral("\\n");
    case '\r':
        return QStringLiteral("\\r");
    case '\t':
        return QStringLiteral("\\t");
    }
    switch (c.category()) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return c.unicode() < 0x100 ? QString("\\x%1").arg(c.unicode(), 2, 16, QChar('0'))
                                   : QString("\\u%1").arg(c.unicode(), 4, 16, QChar('0'));
    default:
        return QString(c);
    }
}

// A value as a message quotes it: on one line, at most quoted_length characters, every one
// of them visible.
QString quoted(const QString& value) {
    QString shown;
    for (const QChar c : value.left(quoted_length))
        shown += shown_char(c);
    return '"' + shown + (value.size() > quoted_length ? "...\"" : "\"");
}

struct usage_error {
    QString message;
};

// The value of a set option that must match pattern whole, or what it wants.
QString checked(const QCommandLineParser& p, const QString& name, const char* pattern,
                const char* wants) {
    const QString value = p.value(name);
    // Anchoring at both ends makes the pattern cover the whole value; without it, 410x640abc would
    // pass the --screen pattern by its first part.
    const QRegularExpression whole(QRegularExpression::anchoredPattern(QLatin1String(pattern)));
    if (!whole.match(value).hasMatch())
        throw usage_error{QString("--%1 wants %2, not %3").arg(name, wants, quoted(value))};
    return value;
}

// The index of a set option's value among choices.
int picked(const QCommandLineParser& p, const QString& name, const QStringList& choices,
           Qt::CaseSensitivity cs = Qt::CaseSensitive) {
    const QString value = p.value(name);
    // The position is the result and callers give it a meaning, so the order of choices matters.
    // With case ignored, BMI is found at the same place as bmi.
    for (qsizetype i = 0; i < choices.size(); ++i)
        if (value.compare(choices[i], cs) == 0) return int(i);
    throw usage_error{QString("--%1 wants %2, not %3").arg(name, choices.join("|"), quoted(value))};
}

template <size_t count> QStringList choices(const char* const (&names)[count]) {
    QStringList list;
    for (const char* name : names)
        list << QString::fromLatin1(name);
    return list;
}

// Keeps the order of calculator_names, which has to follow calculator_kind, because read_calc
// casts the index to it, and the scene numbers, because read_window adds one to the index.
const QStringList calculators = choices(calculator_names);

// The texts of the numbers 0 to last.
QStringList numbers_up_to(int last) {
    // The last number is included, so 8 gives nine texts and the index picked equals the number.
    QStringList list;
    for (int n = 0; n <= last; ++n)
        list << QString::number(n);
    return list;
}

const QString language_choices = language_codes().join('|');

// A --language code that selects no language: the window keeps English and says so.
QString unknown_language_notice(const app_options& o) {
    if (!o.has_language || known_language(o.language)) return QString();
    return QString("no language for --language %1 (codes start with %2); taken as English")
        .arg(quoted(o.language), language_choices);
}

void read_window(const QCommandLineParser& p, app_options& o) {
    o.print_interactive = p.isSet("print-interactive");
    // The references write straight into o. The flag beside each text tells an option given as
    // empty from one not given, which the text alone cannot.
    const struct {
        const char* name;
        QString& into;
        bool& has;
    } texts[] = {{"os", o.os, o.has_os},
                 {"manufacturer", o.manufacturer, o.has_manufacturer},
                 {"language", o.language, o.has_language},
                 {"storage", o.storage, o.has_storage}};
    for (const auto& t : texts) {
        t.has = p.isSet(t.name);
        if (t.has) t.into = p.value(t.name);
    }
    // An empty directory would put the settings file in the working directory.
    if (o.has_storage && o.storage.isEmpty()) throw usage_error{"--storage wants a directory"};
    if (p.isSet("screen")) {
        // The pattern leaves nothing for the conversion to fail on: two numbers of one to five
        // digits without a leading zero, so each lies between 1 and 99999. 410x640 splits into 410
        // and 640.
        const QStringList wh =
            checked(p, "screen", "[1-9][0-9]{0,4}x[1-9][0-9]{0,4}", "WxH in pixels").split('x');
        o.screen = QSize(wh[0].toInt(), wh[1].toInt());
    }
    if (p.isSet("visible-height"))
        o.visible_height =
            checked(p, "visible-height", "[1-9][0-9]{0,4}", "a height in pixels").toInt();
    // The added 1 keeps 0 free for no calculator: tdee, at index 0, becomes scene 1.
    if (p.isSet("open")) o.open_scene = picked(p, "open", calculators, Qt::CaseInsensitive) + 1;
    // --press may be repeated, so all its values are taken, in the order given, where value()
    // would return just the last.
    o.presses = p.values("press");
    o.scroll_result = p.isSet("scroll-result");
    // The web view is a choice only where it is built.
#if defined(CALDRANO_WEB_VIEW)
    const QStringList panes{"light", "web-view"};
#else
    // With this list the word web-view is refused like any unknown one, and the index picked below
    // can only be 0.
    const QStringList panes{"light"};
#endif
    if (p.isSet("result-pane")) o.web_view_pane = picked(p, "result-pane", panes) == 1;
    if (p.isSet("screenshot")) {
        o.screenshot = p.value("screenshot");
        if (o.screenshot.isEmpty()) throw usage_error{"--screenshot wants a file name"};
    }
}

// A field's text as typed on the keypad: digits with at most one point, or empty.
std::optional<QString> typed(const QCommandLineParser& p, const char* name) {
    // Not set gives nullopt, while set but empty gives an empty text; the checks in read_calc tell
    // the two apart.
    if (!p.isSet(name)) return std::nullopt;
    return checked(p, name, "[0-9]*\\.?[0-9]*", "digits with at most one \".\"");
}

// Expects --calc to be set, as the calculator is picked without asking. The field values are read
// before the checks on combinations, so a malformed --age is reported as malformed even for bmi,
// where it does not apply.
void read_calc(const QCommandLineParser& p, calc_options& c) {
    c.form = calculator_kind(picked(p, "calc", calculators, Qt::CaseInsensitive));
    c.age = typed(p, "age");
    c.weight = typed(p, "weight");
    c.height = typed(p, "height");
    c.inches = typed(p, "inches");
    c.bmi = typed(p, "bmi");
    if (p.isSet("weight-unit"))
        c.weight_unit = picked(p, "weight-unit", choices(weight_unit_names));
    if (p.isSet("height-unit"))
        c.height_unit = picked(p, "height-unit", choices(height_unit_names));
    if (p.isSet("gender")) c.gender = picked(p, "gender", choices(gender_names));
    if (p.isSet("activity")) c.activity = picked(p, "activity", {"0", "1", "2", "3", "4"});
    if (p.isSet("decimals")) c.decimals = picked(p, "decimals", numbers_up_to(max_decimal_places));
    if (p.isSet("language")) {
        c.language = p.value("language");
        // An error here, while the window starts in English with a notice for the same code.
        if (!known_language(*c.language))
            throw usage_error{QString("--language wants a code that starts with %1, not %2")
                                  .arg(language_choices, quoted(*c.language))};
    }
    c.html = p.isSet("html");
    c.json = p.isSet("json");
    if (c.html && c.json) throw usage_error{"give --html or --json, not both"};
    const bool bmi = c.form == calculator_kind::bmi;
    if (bmi && c.age) throw usage_error{"--age does not apply to bmi"};
    if (!bmi && c.bmi) throw usage_error{"--bmi applies to bmi only"};
    if (c.form != calculator_kind::tdee && c.activity)
        throw usage_error{"--activity applies to tdee only"};
    c.goals = p.isSet("goals");
    if (c.form != calculator_kind::tdee && c.goals)
        throw usage_error{"--goals applies to tdee only"};
    if (bmi && c.gender) throw usage_error{"--gender does not apply to bmi"};
    // Emptiness counts here, unlike in the checks above: --bmi 22 --weight "" passes, while an
    // empty --age is still refused for bmi.
    if (bmi && c.bmi && !c.bmi->isEmpty() && c.weight && !c.weight->isEmpty())
        throw usage_error{"give --bmi or --weight, not both"};
}

// The options of the other mode, which this command line may not use.
void refuse_other_mode(const QCommandLineParser& p, bool calc) {
    // Walks the table, so with several misplaced options the first in table order is named, not
    // the first typed: --calc bmi --open bmi --screen 410x640 gets a message about --screen.
    for (const option_row& row : option_table) {
        const QString name = row.names.last();
        if (row.mode == used_by::both || !p.isSet(name)) continue;
        if (calc && row.mode == used_by::window)
            throw usage_error{QString("--%1 does not apply to --calc").arg(name)};
        if (!calc && row.mode == used_by::calc)
            throw usage_error{QString("--%1 applies to --calc only").arg(name)};
    }
}

// What QCommandLineParser reports, in this app's words.
QString parse_error(const QCommandLineParser& p) {
    const QStringList unknown = p.unknownOptionNames();
    if (!unknown.isEmpty()) {
        // The parser lists unknown names without their dashes, so they are put back by length: x
        // becomes -x and colour becomes --colour.
        const QString dashes = unknown.first().size() == 1 ? "-" : "--";
        return QString("unknown option %1 (see --help)").arg(quoted(dashes + unknown.first()));
    }
    // "Missing value after '--language'."
    QString text = p.errorText();
    // Gives the parser's sentence the form of the other messages, lower case at the start and no
    // full stop: missing value after '--language'.
    if (text.endsWith('.')) text.chop(1);
    if (!text.isEmpty()) text[0] = text[0].toLower();
    return text;
}

} // namespace

command_line read_command_line(const QStringList& args) {
    QCommandLineParser p;
    for (const option_row& row : option_table)
        p.addOption(QCommandLineOption(row.names, row.help, row.value));
    command_line c;
    // parse() only reports, where process() would print the error and exit the program; here the
    // error has to come back to the caller. The mode keeps its initial value on this path.
    if (!p.parse(args)) {
        c.error = parse_error(p);
        return c;
    }
    c.verbose = p.isSet("verbose");
    // Asked before values and combinations are checked, so --help works beside options that would
    // be refused; an unknown option has already failed above. Help also wins over --version.
    if (p.isSet("help")) {
        c.mode = command_line::run::help;
        return c;
    }
    if (p.isSet("version")) {
        c.mode = command_line::run::version;
        return c;
    }
    try {
        if (!p.positionalArguments().isEmpty())
            throw usage_error{
                QString("unexpected argument %1").arg(quoted(p.positionalArguments().first()))};
        const bool calc = p.isSet("calc");
        // Runs before the readers, so a misplaced option is reported as such even when its value
        // is malformed too.
        refuse_other_mode(p, calc);
        if (calc) {
            c.mode = command_line::run::calc;
            read_calc(p, c.calc);
        } else {
            read_window(p, c.window);
            c.notice = unknown_language_notice(c.window);
        }
    } catch (const usage_error& e) {
        c.error = e.message;
    }
    return c;
}

namespace {

// One group of --help: each option with its value, then its line.
QString help_group(const char* title, used_by mode) {
    QString out = QString("\n%1:\n").arg(title);
    for (const option_row& row : option_table) {
        if (row.mode != mode) continue;
        // Four spaces take the place of a short form such as "-h, ", which keeps the long names in
        // one column.
        QString names = row.names.size() > 1 ? "-" + row.names.first() + ", " : QString("    ");
        names += "--" + row.names.last();
        if (*row.value) names += " " + QLatin1String(row.value);
        // The negative width pads on the right. --result-pane with its indent and values takes 32
        // characters, more than the 28, so it is printed whole and its help text starts further
        // right.
        out += QString("  %1 %2\n").arg(names, -28).arg(QLatin1String(row.help));
    }
    return out;
}

} // namespace

// The option lines come from the table, but the usage, activity levels, exit codes and examples
// are plain text and need changing by hand when the behaviour does.
QString help_text() {
    return QStringLiteral(
               "Usage: caldrano [options]                        the calculator in a window\n"
               "       caldrano --calc tdee|bmr|bmi [options]    one calculation, printed\n") +
           help_group("Options of both", used_by::both) + help_group("Window", used_by::window) +
           help_group("Calculation", used_by::calc) +
           QStringLiteral(
               "\n--language stands for the system's language: the window uses it only at its\n"
               "  first start (later, the one kept in the settings file); --calc always.\n"
               "Values (T) are typed as on the keypad: digits with at most one \".\".\n"
               "Activity levels: 0 little to no exercise, 1 light (1-3x a week), 2 moderate\n"
               "  (3-5x a week), 3 heavy (6-7x a week), 4 very heavy (2x a day).\n"
               "Exit codes: 0 a result (or the window closed), 1 a calculation failure or a\n"
               "  result that could not be written, 2 a usage error.\n"
               "\nExamples:\n"
               "  caldrano --calc bmi --weight 70 --height 175 --weight-unit kg --height-unit cm\n"
               "  caldrano --calc tdee --age 30 --weight 150 --height 5 --inches 10 --json\n"
               "  caldrano --screen 410x640 --language de --open bmi --press field_1_0\n");
}
