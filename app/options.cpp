/*
 * Turns the argument list into an app_options and later lays its values over the device facts.
 * parse_options walks the arguments once, trying each name first as a flag and then in the
 * value_options table, whose functions check the text and store it. Errors travel as strings: an
 * empty one means success, and the first non-empty one lands in the error field and ends the walk.
 */
#include "app/options.h"

#include <QRegularExpression>
#include <optional>

QString usage_text() {
    return QStringLiteral(
        "Usage: caldrano [options]\n"
        "  --os TEXT            operating-system text to report (e.g. \"iPhone OS 13.3 "
        "iPhone10,3\")\n"
        "  --manufacturer TEXT  manufacturer text to report\n"
        "  --language CODE      user-interface language code (e.g. de, pt-BR)\n"
        "  --screen WxH         window size, reported as the screen's\n"
        "  --visible-height N   visible-bounds height to report (Android system bars)\n"
        "  --storage DIR        private storage directory (holds caldrano_dat.txt)\n"
        "  --print-interactive  print \"interactive MS\" once the start screen takes presses\n"
        "  --open tdee|bmr|bmi  open a calculator from the start screen\n"
        "  --press NAME         press the control NAME once the screen is up (repeatable)\n"
        "  --screenshot FILE    save a PNG of the window once its page is shown, then quit\n"
        "  --verbose            show every message of the toolkit and the browser engine\n"
        "  --help               show this help\n"
        "  --version            show the version\n");
}

namespace {

// Each option that takes a value stores it, or answers with a one-line usage error.
using value_rule = QString (*)(const QString& value, app_options& o);

// A text option, remembered together with the fact that it was given.
template <QString app_options::*text, bool app_options::*given>
QString take_text(const QString& value, app_options& o) {
    // The flag keeps an empty text apart from an absent option: "--os=" stores "" and sets has_os,
    // so apply_overrides still replaces the fact.
    o.*text = value;
    o.*given = true;
    return {};
}

QString take_screen(const QString& value, app_options& o) {
    // Five digits at most keep both numbers within int, so toInt cannot overflow; "0x600" matches
    // the pattern and is refused by the zero check below.
    static const QRegularExpression re("^(\\d{1,5})x(\\d{1,5})$");
    const auto m = re.match(value);
    if (!m.hasMatch() || m.captured(1).toInt() <= 0 || m.captured(2).toInt() <= 0)
        return QString("--screen wants WxH in pixels, not \"%1\"").arg(value);
    o.screen = QSize(m.captured(1).toInt(), m.captured(2).toInt());
    return {};
}

QString take_visible_height(const QString& value, app_options& o) {
    static const QRegularExpression re("^\\d{1,5}$");
    if (!re.match(value).hasMatch() || value.toInt() <= 0)
        return QString("--visible-height wants a height in pixels, not \"%1\"").arg(value);
    o.visible_height = value.toInt();
    return {};
}

QString take_open(const QString& value, app_options& o) {
    static const QStringList calculators{"tdee", "bmr", "bmi"};
    // indexOf gives -1 for an unknown name, which becomes 0, the error case; "BMR" is found at 1
    // and becomes scene 2. The order of the list therefore fixes the scene numbers.
    o.open_scene = int(calculators.indexOf(value.toLower())) + 1;
    if (o.open_scene == 0) return QString("--open wants tdee, bmr or bmi, not \"%1\"").arg(value);
    return {};
}

QString take_press(const QString& value, app_options& o) {
    // Repeated options add up in the order given, while the other options keep their last value.
    o.presses << value;
    return {};
}

QString take_screenshot(const QString& value, app_options& o) {
    o.screenshot = value;
    // An empty name is refused because an empty screenshot elsewhere means that no picture was
    // asked for.
    return value.isEmpty() ? QStringLiteral("--screenshot wants a file name") : QString();
}

struct value_option {
    const char* name;
    value_rule take;
};

// clang-format off
constexpr value_option value_options[] = {
    {"--os",             take_text<&app_options::os, &app_options::has_os>},
    {"--manufacturer",   take_text<&app_options::manufacturer, &app_options::has_manufacturer>},
    {"--language",       take_text<&app_options::language, &app_options::has_language>},
    {"--storage",        take_text<&app_options::storage, &app_options::has_storage>},
    {"--screen",         take_screen},
    {"--visible-height", take_visible_height},
    {"--open",           take_open},
    {"--press",          take_press},
    {"--screenshot",     take_screenshot},
};
// clang-format on

const value_option* value_option_named(const QString& name) {
    for (const value_option& option : value_options)
        if (name == QLatin1String(option.name)) return &option;
    return nullptr;
}

// An option without a value; a value given with "=" is ignored.
bool set_flag(const QString& name, app_options& o) {
    if (name == "--help" || name == "-h")
        o.help = true;
    else if (name == "--version")
        o.version = true;
    else if (name == "--print-interactive")
        o.print_interactive = true;
    else if (name == "--verbose")
        o.verbose = true;
    else
        return false;
    return true;
}

} // namespace

app_options parse_options(const QStringList& args) {
    app_options o;
    // The walk starts at 1, past the program's name.
    for (qsizetype i = 1; i < args.size() && o.error.isEmpty(); ++i) {
        QString name = args[i];
        std::optional<QString> value; // "--name=value" carries its value inline
        // The split is at the first "=", so "--storage=/a=b" gives the name "--storage" and the
        // value "/a=b".
        if (name.startsWith("--") && name.contains('=')) {
            value = name.mid(name.indexOf('=') + 1);
            name = name.left(name.indexOf('='));
        }
        if (set_flag(name, o)) continue;
        const value_option* option = value_option_named(name);
        if (!option) {
            o.error = QString("unknown option \"%1\" (see --help)").arg(args[i]);
        } else if (!value && i + 1 >= args.size()) {
            o.error = QString("option %1 needs a value").arg(name);
        } else {
            // Without an inline value the next argument is taken as it stands, even one that
            // starts with dashes, and ++i keeps the loop from reading it again as an option.
            if (!value) value = args[++i];
            o.error = option->take(*value, o);
        }
    }
    return o;
}

void apply_overrides(const app_options& o, device_facts& facts) {
    if (o.has_os) facts.os_text = o.os;
    if (o.has_manufacturer) facts.manufacturer = o.manufacturer;
    if (o.has_language) facts.language_code = o.language;
    if (o.has_storage) facts.storage_dir = o.storage;
    // A default QSize is invalid and a parsed one has positive sides, so validity alone tells
    // whether a size was given.
    if (o.screen.isValid()) facts.screen = o.screen;
    if (o.visible_height > 0) facts.visible_height = o.visible_height;
}
