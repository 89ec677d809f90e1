/*
 * Runs one calculation from the argument list and ends in an exit code: 0 for a solved result, 1
 * for an outcome that is not solved, 2 for a bad command line. run_calc_cli has parse turn the
 * arguments into a calc_request; run then has form_of type that request into a calc_input and
 * hands it to the chosen calculator. Parsing judges the shape of the values and which options go
 * together, while the keypad rule judges the typed values later, once the units are settled. Both
 * stages throw usage_error, so calls to them belong inside the try blocks of run_calc_cli.
 */
#include "app/calc_cli.h"
#include "calculators/calculation.h"
#include "calculators/keypad_rule.h"
#include "results/mail_text.h"
#include "shell/catalogue.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <cstdio>
#include <optional>

namespace {

struct calc_request {
    int scene = 1; // 1 TDEE, 2 BMR, 3 BMI
    // Field texts by row; nullopt: the option was not given.
    std::optional<QString> age, weight, height, inches, bmi;
    // Positions in the choice lists of parse, so --weight-unit kg is 1; nullopt keeps what
    // start_format gives.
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

// Matches the whole value, case included, and returns its position, which callers use as the value
// itself. Reordering a list changes meaning: "ft" must stay 0, as form_of takes height unit 0 for
// feet.
int pick(const QString& option, const QString& value, const QStringList& choices) {
    const qsizetype i = choices.indexOf(value);
    if (i < 0)
        throw usage_error{QString("%1 wants %2, not \"%3\"").arg(option, choices.join("|"), value)};
    return int(i);
}

calc_request parse(const QStringList& args) {
    calc_request r;
    // Both runs of digits may be empty, so "", ".5", "5." and a lone "." pass here; the keypad
    // rule has its say later, in type_into.
    static const QRegularExpression typed("^[0-9]*\\.?[0-9]*$");
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString a = args[i];
        if (a == "--html") {
            r.html = true;
            continue;
        }
        if (!a.startsWith("--")) throw usage_error{QString("unexpected argument \"%1\"").arg(a)};
        // Tested before the step to the next argument, which would otherwise read past the end of
        // the list.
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
    // Empty texts count as not given here: --bmi 22 with --weight "" goes through, and only the
    // BMI is typed. The checks above refuse an option even when its text is empty.
    if (r.scene == 3 && r.bmi && !r.bmi->isEmpty() && r.weight && !r.weight->isEmpty())
        throw usage_error{"give --bmi or --weight, not both"};
    return r;
}

// The units a language starts in: English and Spanish in lb and ft with in, every other
// language in kg and cm.
std::array<int, 4> start_format(int language) {
    const int unit = language == language::english || language == language::spanish ? 0 : 1;
    // The order is that of the choices in form_of: weight unit, height unit, gender, activity.
    // Gender 1 is female, and activity starts at level 2.
    return {unit, unit, 1, 2};
}

// Types text into a field key by key through the keypad rule; throws when it refuses a key.
void type_into(QString& field, field_kind kind, const QString& option, const QString& text) {
    for (const QChar c : text) {
        const key_result typed = press_key(kind, field, QString(c));
        if (typed.effect != key_effect::edited)
            throw usage_error{QString("%1: the keypad refuses \"%2\" after \"%3\"")
                                  .arg(option, QString(c), field)};
        // The rule hands back the whole field text, not just the new key, so it replaces the
        // field.
        field = typed.text;
    }
}

// The calculator's form as the request fills it on a fresh start: lists first (a new unit
// empties the values measured in it), then the rows in order.
calc_input form_of(const calc_request& r) {
    calc_input in;
    in.texts = texts_of(language_from_code(r.language));
    in.numbers = number_rules::with_places(r.decimals);
    in.format = start_format(in.texts.language_number);
    const std::optional<int> choices[4] = {r.weight_unit, r.height_unit, r.gender, r.activity};
    for (size_t list = 0; list < in.format.size(); ++list)
        if (choices[list]) in.format[list] = *choices[list];
    // Read after the request's own choices are in: in a language that starts in cm, --inches works
    // only together with --height-unit ft.
    const bool feet = in.format[choice::height_unit] == 0;
    if (r.inches && !r.inches->isEmpty() && !feet)
        throw usage_error{"--inches needs the height in ft (--height-unit ft)"};

    const bool bmi = r.scene == 3;
    // Row 0 is the BMI for bmi and the age otherwise. The members refer into r, so the table must
    // not outlive it, and it has to cover as many rows as form_rows can return.
    const struct {
        const std::optional<QString>& value;
        const char* option;
    } rows[4] = {{bmi ? r.bmi : r.age, bmi ? "--bmi" : "--age"},
                 {r.weight, "--weight"},
                 {r.height, "--height"},
                 {r.inches, "--inches"}};
    for (int row = 0; row < form_rows(in.format); ++row) {
        // Added even when nothing is typed, so that an index into fields stays the row number.
        in.fields << QString();
        if (rows[row].value && !rows[row].value->isEmpty())
            type_into(in.fields[row], field_kind_of(row, feet), rows[row].option, *rows[row].value);
    }
    if (bmi) {
        // Of BMI and weight, the one typed is the input and the other is locked.
        const bmi_locks locks = bmi_lock_rule(!in.fields[0].isEmpty(), !in.fields[1].isEmpty(), {});
        in.slots[slot_index::bmi].selectable = locks.bmi;
        in.slots[slot_index::weight].selectable = locks.weight;
    }
    return in;
}

// The text of an unsolved outcome goes to stdout as well; the exit code tells a script which it
// was.
int run(const calc_request& r) {
    const calc_input in = form_of(r);
    const calc_outcome out = r.scene == 1   ? compute_tdee(in)
                             : r.scene == 2 ? compute_bmr(in)
                                            : compute_bmi(in);
    QString text = r.html ? out.text : result_plain_text(out.text);
    if (!text.endsWith('\n')) text += '\n';
    std::fputs(text.toUtf8().constData(), stdout);
    return out.solved() ? 0 : 1;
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
    // The toolkit's own notes are not ours to print: stderr carries only this front end's
    // one-line messages. No window, no display and no settings file: the core alone.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    // Built after the message handler is in place, so that messages from its own start are dropped
    // too.
    QCoreApplication app(argc, argv);
    try {
        // Typing can still fail after a good parse, when the keypad refuses a key, so usage_error
        // is caught here again.
        return run(request);
    } catch (const usage_error& e) {
        std::fprintf(stderr, "caldrano: %s\n", qPrintable(e.message));
        return 2;
    }
}

QString calc_usage_text() {
    return calc_usage();
}
