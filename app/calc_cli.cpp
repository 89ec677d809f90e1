#include "app/calc_cli.h"
#include "platform/display_surface.h"
#include "results/mail_text.h"
#include "shell/document.h"

#include <QApplication>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cstdio>
#include <optional>

namespace {

struct calc_request {
    int scene = 1; // 1 TDEE, 2 BMR, 3 BMI
    // Field texts by row; nullopt: the option was not given.
    std::optional<QString> age, weight, height, inches, bmi;
    std::optional<int> weight_unit, height_unit, gender, activity;
    int decimals = 1;
    QString language = "en";
    bool html = false;
};

struct usage_error {
    QString message;
};

QString calc_usage() {
    return QStringLiteral(
        "Usage: caldrano --calc tdee|bmr|bmi [--age T] [--weight T] [--height T] [--inches T]\n"
        "                [--bmi T] [--weight-unit lb|kg] [--height-unit ft|cm]\n"
        "                [--gender male|female] [--activity 0..4] [--decimals 0..8]\n"
        "                [--language CODE] [--html]\n");
}

int pick(const QString& option, const QString& value, const QStringList& choices) {
    const qsizetype i = choices.indexOf(value);
    if (i < 0)
        throw usage_error{QString("%1 wants %2, not \"%3\"").arg(option, choices.join("|"), value)};
    return int(i);
}

calc_request parse(const QStringList& args) {
    calc_request r;
    static const QRegularExpression typed("^[0-9]*\\.?[0-9]*$");
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString a = args[i];
        if (a == "--html") {
            r.html = true;
            continue;
        }
        if (!a.startsWith("--")) throw usage_error{QString("unexpected argument \"%1\"").arg(a)};
        if (i + 1 >= args.size()) throw usage_error{QString("option %1 needs a value").arg(a)};
        const QString v = args[++i];
        auto text = [&](std::optional<QString>& into) {
            if (!typed.match(v).hasMatch())
                throw usage_error{
                    QString("%1 takes digits with at most one \".\", not \"%2\"").arg(a, v)};
            into = v;
        };
        if (a == "--calc")
            r.scene = pick(a, v, {"tdee", "bmr", "bmi"}) + 1;
        else if (a == "--age")
            text(r.age);
        else if (a == "--weight")
            text(r.weight);
        else if (a == "--height")
            text(r.height);
        else if (a == "--inches")
            text(r.inches);
        else if (a == "--bmi")
            text(r.bmi);
        else if (a == "--weight-unit")
            r.weight_unit = pick(a, v, {"lb", "kg"});
        else if (a == "--height-unit")
            r.height_unit = pick(a, v, {"ft", "cm"});
        else if (a == "--gender")
            r.gender = pick(a, v, {"male", "female"});
        else if (a == "--activity")
            r.activity = pick(a, v, {"0", "1", "2", "3", "4"});
        else if (a == "--decimals")
            r.decimals = pick(a, v, {"0", "1", "2", "3", "4", "5", "6", "7", "8"});
        else if (a == "--language")
            r.language = v;
        else
            throw usage_error{QString("unknown option \"%1\"").arg(a)};
    }
    if (r.scene == 3 && r.age) throw usage_error{"--age does not apply to bmi"};
    if (r.scene != 3 && r.bmi) throw usage_error{"--bmi applies to bmi only"};
    if (r.scene != 1 && r.activity) throw usage_error{"--activity applies to tdee only"};
    if (r.scene == 3 && r.gender) throw usage_error{"--gender does not apply to bmi"};
    if (r.scene == 3 && r.bmi && !r.bmi->isEmpty() && r.weight && !r.weight->isEmpty())
        throw usage_error{"give --bmi or --weight, not both"};
    return r;
}

// The key that types character c, by its label.
QString key_name(const document_class& doc, QChar c) {
    const auto& keys = doc.mg_buttons_data[size_t(doc.mg_orientation)];
    for (qsizetype i = 0; i < keys.size(); ++i)
        if (keys[i].label == QString(c)) return QString::number(i);
    return {};
}

// Taps the field of row and types text key by key; throws when the keypad refuses a key.
void type_into(document_class& doc, int row, const QString& option, const QString& text) {
    doc.field_select(QString("field_%1_0").arg(row));
    for (const QChar c : text) {
        const QString before = doc.field_text(row);
        doc.process_button(key_name(doc, c), QString(c));
        if (!doc.has_field(row) || doc.field_text(row) != before + c)
            throw usage_error{QString("%1: the keypad refuses \"%2\" after \"%3\"")
                                  .arg(option, QString(c), before)};
    }
}

int run(const calc_request& r) {
    QTemporaryDir storage; // an empty private directory: no settings file is read or written
    device_facts facts;
    facts.os_text = "command line";
    facts.language_code = r.language;
    facts.screen = QSize(410, 640);
    facts.storage_dir = storage.path();
    document_class doc(facts);
    doc.m_web_engine = false;
    doc.mg_DP_max = r.decimals;

    doc.mg_scene = r.scene;
    doc.mg_screen_width = 410;
    doc.mg_screen_height = 640;
    doc.mg_orientation = 0;
    doc.resize_elements();
    doc.mg_selected_index1 = 0;
    doc.show_screen(r.scene);

    // Lists first: a new unit empties the values measured in it.
    if (r.weight_unit) doc.btn_formatChange(0, *r.weight_unit);
    if (r.height_unit) doc.btn_formatChange(1, *r.height_unit);
    if (r.gender) doc.btn_formatChange(2, *r.gender);
    if (r.activity) doc.btn_formatChange(3, *r.activity);
    const bool feet = doc.mga_format[1] == 0;
    if (r.inches && !r.inches->isEmpty() && !feet)
        throw usage_error{"--inches needs the height in ft (--height-unit ft)"};

    const std::optional<QString> row0 = r.scene == 3 ? r.bmi : r.age;
    const struct {
        const std::optional<QString>& value;
        const char* option;
    } rows[4] = {{row0, r.scene == 3 ? "--bmi" : "--age"},
                 {r.weight, "--weight"},
                 {r.height, "--height"},
                 {r.inches, "--inches"}};
    for (int row = 0; row < 4; ++row)
        if (rows[row].value && !rows[row].value->isEmpty())
            type_into(doc, row, rows[row].option, *rows[row].value);

    const int before = doc.mga_history_count[r.scene];
    doc.process_button("=", doc.msg(30));
    const bool solved = doc.mga_history_count[r.scene] > before;
    QString out = r.html ? doc.mg_result : result_plain_text(doc.mg_result);
    if (!out.endsWith('\n')) out += '\n';
    std::fputs(out.toUtf8().constData(), stdout);
    return solved ? 0 : 1;
}

} // namespace

bool is_calc_command(const QStringList& args) {
    return args.contains("--calc");
}

int run_calc_cli(int argc, char** argv) {
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    calc_request request;
    try {
        request = parse(args);
    } catch (const usage_error& e) {
        std::fprintf(stderr, "caldrano: %s\n", qPrintable(e.message));
        return 2;
    }
    // No window and no browser engine: the offscreen platform is enough.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    // The toolkit's own notes (a missing runtime directory, plugin hints) are not ours to
    // print: stderr carries only this front end's one-line messages.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    QApplication app(argc, argv);
    try {
        return run(request);
    } catch (const usage_error& e) {
        std::fprintf(stderr, "caldrano: %s\n", qPrintable(e.message));
        return 2;
    }
}

QString calc_usage_text() {
    return calc_usage();
}
