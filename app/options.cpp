#include "app/options.h"

#include <QRegularExpression>

QString usage_text() {
    return QStringLiteral(
        "Usage: caldrano [options]\n"
        "  --os TEXT            operating-system text to report (e.g. \"iPhone OS 13.3 iPhone10,3\")\n"
        "  --manufacturer TEXT  manufacturer text to report\n"
        "  --language CODE      user-interface language code (e.g. de, pt-BR)\n"
        "  --screen WxH         window size, reported as the screen's\n"
        "  --visible-height N   visible-bounds height to report (Android system bars)\n"
        "  --storage DIR        private storage directory (holds caldrano_dat.txt)\n"
        "  --print-interactive  print \"interactive MS\" once the start screen takes presses\n"
        "  --open tdee|bmr|bmi  open a calculator from the start screen\n"
        "  --press NAME         press the control NAME once the screen is up (repeatable)\n"
        "  --screenshot FILE    save a PNG of the window once its page is shown, then quit\n"
        "  --help               show this help\n"
        "  --version            show the version\n");
}

app_options parse_options(const QStringList& args) {
    app_options o;
    for (qsizetype i = 1; i < args.size(); ++i) {
        QString a = args[i];
        QString value;
        bool inline_value = false;
        if (a.startsWith("--") && a.contains('=')) {
            value = a.mid(a.indexOf('=') + 1);
            a = a.left(a.indexOf('='));
            inline_value = true;
        }
        auto take = [&](QString& into, bool& has) {
            if (!inline_value) {
                if (i + 1 >= args.size()) {
                    o.error = QString("option %1 needs a value").arg(a);
                    return;
                }
                value = args[++i];
            }
            into = value;
            has = true;
        };
        if (a == "--help" || a == "-h") o.help = true;
        else if (a == "--version") o.version = true;
        else if (a == "--print-interactive") o.print_interactive = true;
        else if (a == "--os") take(o.os, o.has_os);
        else if (a == "--manufacturer") take(o.manufacturer, o.has_manufacturer);
        else if (a == "--language") take(o.language, o.has_language);
        else if (a == "--storage") take(o.storage, o.has_storage);
        else if (a == "--screen") {
            QString s;
            bool has = false;
            take(s, has);
            if (!o.error.isEmpty()) return o;
            static const QRegularExpression re("^(\\d{1,5})x(\\d{1,5})$");
            const auto m = re.match(s);
            if (!m.hasMatch() || m.captured(1).toInt() <= 0 || m.captured(2).toInt() <= 0) {
                o.error = QString("--screen wants WxH in pixels, not \"%1\"").arg(s);
                return o;
            }
            o.screen = QSize(m.captured(1).toInt(), m.captured(2).toInt());
        } else if (a == "--visible-height") {
            QString s;
            bool has = false;
            take(s, has);
            if (!o.error.isEmpty()) return o;
            static const QRegularExpression re("^\\d{1,5}$");
            if (!re.match(s).hasMatch() || s.toInt() <= 0) {
                o.error = QString("--visible-height wants a height in pixels, not \"%1\"").arg(s);
                return o;
            }
            o.visible_height = s.toInt();
        } else if (a == "--open") {
            QString s;
            bool has = false;
            take(s, has);
            if (!o.error.isEmpty()) return o;
            static const QStringList calculators{"tdee", "bmr", "bmi"};
            o.open_scene = int(calculators.indexOf(s.toLower())) + 1;
            if (o.open_scene == 0) {
                o.error = QString("--open wants tdee, bmr or bmi, not \"%1\"").arg(s);
                return o;
            }
        } else if (a == "--press") {
            QString s;
            bool has = false;
            take(s, has);
            if (!o.error.isEmpty()) return o;
            o.presses << s;
        } else if (a == "--screenshot") {
            bool has = false;
            take(o.screenshot, has);
            if (!o.error.isEmpty()) return o;
            if (o.screenshot.isEmpty()) {
                o.error = "--screenshot wants a file name";
                return o;
            }
        } else {
            o.error = QString("unknown option \"%1\" (see --help)").arg(args[i]);
        }
        if (!o.error.isEmpty()) return o;
    }
    return o;
}

void apply_overrides(const app_options& o, device_facts& facts) {
    if (o.has_os) facts.os_text = o.os;
    if (o.has_manufacturer) facts.manufacturer = o.manufacturer;
    if (o.has_language) facts.language_code = o.language;
    if (o.has_storage) facts.storage_dir = o.storage;
    if (o.screen.isValid()) facts.screen = o.screen;
    if (o.visible_height > 0) facts.visible_height = o.visible_height;
}
