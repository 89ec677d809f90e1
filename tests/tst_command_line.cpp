/*
 * Runs argument lists through read_command_line and compares what comes back with plain text. An
 * accepted line is flattened by facts_of into one string of words, so a row can state its whole
 * outcome; a rejected line is judged by its error text alone. Qt Test calls a slot such as forms
 * once for each row that its partner forms_data adds. The remaining slots hold the notice, the
 * bash completion script and the help text to the wording and the language table they must agree
 * with.
 */
#include "cli/command_line.h"
#include "texts/language_table.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
// Puts a program name in front, as in argv, so that the rows list just what a user types after it.
// Without it the first real argument would stand in the program's place.
command_line read(const QStringList& args) {
    return read_command_line(QStringList{"caldrano"} + args);
}
} // namespace

// Both modes' command line: the forms it takes and the usage errors it gives.
class tst_command_line : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // What each form sets, written as "name=value" facts of the result.
    void forms_data() {
        // The column names and types have to match the QFETCH lines in forms: a QStringList column
        // needs QStringList values in the rows, even for an empty list.
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("facts");
        QTest::newRow("no option") << QStringList{} << "window";
        QTest::newRow("value after =") << QStringList{"--language=de"} << "window language=de";
        QTest::newRow("value apart") << QStringList{"--language", "de"} << "window language=de";
        // An empty value after = counts as given, so language= appears among the facts, and the
        // notice follows because no language has an empty code. This differs from --language with
        // nothing after it, which is a usage error.
        QTest::newRow("empty value") << QStringList{"--language="} << "window language= notice";
        QTest::newRow("unknown language")
            << QStringList{"--language=xx"} << "window language=xx notice";
        QTest::newRow("screen") << QStringList{"--screen=410x640"} << "window screen=410x640";
        // Scenes count from 1 in the order tdee, bmr, bmi, so BMI gives 3 whatever its case. Zero
        // is left to mean that no scene was asked for, which is how facts_of reads it.
        QTest::newRow("open in capitals") << QStringList{"--open", "BMI"} << "window open=3";
        QTest::newRow("presses in order") << QStringList{"--press", "btn_info", "--press=btn_about"}
                                          << "window presses=btn_info,btn_about";
        // An option that wants a value takes the next argument whatever it looks like. Here --calc
        // becomes the text of --os, and the mode stays window; a search for --calc anywhere in the
        // list would choose the wrong mode.
        QTest::newRow("calc as a value is no calc")
            << QStringList{"--os", "--calc"} << "window os=--calc";
        QTest::newRow("end of options") << QStringList{"--verbose", "--"} << "window verbose";
        QTest::newRow("short help") << QStringList{"-h"} << "help";
        // Help outranks the stray argument, which would be an error by itself. It does not outrank
        // a missing value: see "missing value after help" among the usage errors.
        QTest::newRow("long help wins over an error") << QStringList{"--help", "tdee"} << "help";
        QTest::newRow("short version") << QStringList{"-v"} << "version";
        QTest::newRow("long version") << QStringList{"--version"} << "version";
        QTest::newRow("calc after =") << QStringList{"--calc=bmi"} << "calc scene=3";
        QTest::newRow("calc in capitals") << QStringList{"--calc", "TDEE"} << "calc scene=1";
        QTest::newRow("calc mixed case") << QStringList{"--calc", "Bmr"} << "calc scene=2";
        QTest::newRow("calc values both ways")
            << QStringList{"--calc", "bmi", "--weight=70", "--height", "175", "--json"}
            << "calc scene=3 weight=70 height=175 json";
        // Choices arrive as indexes into their lists: male is 0, and kg and cm are both 1, hence
        // units=1,1. Decimals show up because 0 differs from the default of 1. The language stands
        // after the units since it comes from the calculator's options; one stored in the window's
        // options would be printed before scene=1.
        QTest::newRow("calc choices")
            << QStringList{"--calc",     "tdee", "--gender",      "male", "--activity=4",
                           "--decimals", "0",    "--weight-unit", "kg",   "--height-unit=cm",
                           "--language", "fr"}
            << "calc scene=1 gender=0 activity=4 decimals=0 units=1,1 language=fr";
        QTest::newRow("calc goals")
            << QStringList{"--calc", "tdee", "--goals"} << "calc scene=1 goals";
        QTest::newRow("calc verbose")
            << QStringList{"--verbose", "--calc", "bmr"} << "calc scene=2 verbose";
        QTest::newRow("help wins over version")
            << QStringList{"--help", "--version", "--print-interactive"} << "help";
        QTest::newRow("interactive") << QStringList{"--print-interactive"} << "window interactive";
        // Facts come out in the fixed order of facts_of, not in the order typed: --os is given
        // first here, yet language leads the expected string.
        QTest::newRow("texts")
            << QStringList{"--os",           "iPhone OS 13.3 iPhone10,3",
                           "--manufacturer", "Apple",
                           "--language",     "de",
                           "--storage",      "/tmp/s"}
            << "window language=de os=iPhone OS 13.3 iPhone10,3 manufacturer=Apple storage=/tmp/s";
        QTest::newRow("inline texts")
            << QStringList{"--os=Linux", "--language=pt-BR"} << "window language=pt-BR os=Linux";
        QTest::newRow("visible height")
            << QStringList{"--visible-height=600"} << "window visible=600";
        // The first = ends the word presses and the second is the pressed button itself, so the
        // double sign is intended.
        QTest::newRow("presses keep their order")
            << QStringList{"--press", "=", "--press=btn_back"} << "window presses==,btn_back";
        QTest::newRow("a value may look like an option")
            << QStringList{"--press", "--help"} << "window presses=--help";
        QTest::newRow("screenshot") << QStringList{"--open", "tdee", "--screenshot", "a.png"}
                                    << "window open=1 screenshot=a.png";
        QTest::newRow("screenshot of the page's end")
            << QStringList{"--screenshot", "a.png", "--scroll-result"}
            << "window screenshot=a.png scrolled";
    }
    void forms() {
        QFETCH(QStringList, args);
        QFETCH(QString, facts);
        const command_line c = read(args);
        // Compared before the facts: QCOMPARE leaves the slot when it fails, so a line that is
        // wrongly rejected reports its error message instead of a puzzling difference in facts.
        QCOMPARE(c.error, QString());
        QCOMPARE(facts_of(c), facts);
    }

    void usage_errors_data() {
        // Holds the complete message, so a change of wording in the reader has to be made here
        // too.
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("error");
        QTest::newRow("unknown option")
            << QStringList{"--colour"} << "unknown option \"--colour\" (see --help)";
        QTest::newRow("unknown short option")
            << QStringList{"-x"} << "unknown option \"-x\" (see --help)";
        QTest::newRow("unknown option of calc")
            << QStringList{"--calc", "tdee", "--foo"} << "unknown option \"--foo\" (see --help)";
        QTest::newRow("missing value")
            << QStringList{"--language"} << "missing value after '--language'";
        QTest::newRow("missing value of calc")
            << QStringList{"--calc", "bmi", "--weight"} << "missing value after '--weight'";
        // The message quotes the name up to the = and drops the value, so it reads the same as for
        // --colour alone.
        QTest::newRow("unknown, named without its value")
            << QStringList{"--colour=red"} << "unknown option \"--colour\" (see --help)";
        // Two faults in one line: --colour is unknown and --os lacks its value. The one further
        // left is reported.
        QTest::newRow("the first error wins")
            << QStringList{"--colour", "--os"} << "unknown option \"--colour\" (see --help)";
        QTest::newRow("a switch takes no value")
            << QStringList{"--version=2"} << "unexpected value after '--version'";
        QTest::newRow("missing value after help")
            << QStringList{"--help", "--press"} << "missing value after '--press'";
        QTest::newRow("stray argument") << QStringList{"tdee"} << "unexpected argument \"tdee\"";
        // After -- even a known option is a plain argument, and the program takes none, so --calc
        // is refused as a stray argument instead of starting a calculation.
        QTest::newRow("argument after --")
            << QStringList{"--", "--calc"} << "unexpected argument \"--calc\"";
        QTest::newRow("malformed screen") << QStringList{"--screen", "410by640"}
                                          << "--screen wants WxH in pixels, not \"410by640\"";
        QTest::newRow("zero screen")
            << QStringList{"--screen", "0x640"} << "--screen wants WxH in pixels, not \"0x640\"";
        QTest::newRow("zero screen inline")
            << QStringList{"--screen=0x640"} << "--screen wants WxH in pixels, not \"0x640\"";
        // A final newline has to be refused as well. A pattern that ends in $ would let it pass,
        // because $ also matches just before a newline at the end of the text.
        QTest::newRow("screen with a line break")
            << QStringList{"--screen", "410x640\n"}
            << "--screen wants WxH in pixels, not \"410x640\\n\"";
        QTest::newRow("visible height") << QStringList{"--visible-height", "-3"}
                                        << "--visible-height wants a height in pixels, not \"-3\"";
        QTest::newRow("visible height in words")
            << QStringList{"--visible-height", "tall"}
            << "--visible-height wants a height in pixels, not \"tall\"";
        QTest::newRow("unknown calculator to open")
            << QStringList{"--open", "bmx"} << "--open wants tdee|bmr|bmi, not \"bmx\"";
        QTest::newRow("empty screenshot")
            << QStringList{"--screenshot="} << "--screenshot wants a file name";
        QTest::newRow("unknown calculator")
            << QStringList{"--calc", "bmx"} << "--calc wants tdee|bmr|bmi, not \"bmx\"";
        // Controls a terminal would act on, and invisible characters, are shown escaped.
        QTest::newRow("escape in a value")
            << QStringList{"--screen", "\x1b[2J\x1b]0;x\a"}
            << "--screen wants WxH in pixels, not \"\\x1b[2J\\x1b]0;x\\x07\"";
        // The escaped form applies to option names as well as to values, since both are echoed to
        // the terminal.
        QTest::newRow("escape in an option's name")
            << QStringList{"--\x1b[31mred"} << "unknown option \"--\\x1b[31mred\" (see --help)";
        QTest::newRow("delete and a C1 control")
            << QStringList{"--open", u"a\x7f\u009b1m"_s}
            << "--open wants tdee|bmr|bmi, not \"a\\x7f\\x9b1m\"";
        QTest::newRow("right-to-left override and line separator")
            << QStringList{u"stray\u202e\u2028"_s} << "unexpected argument \"stray\\u202e\\u2028\"";
        // The NUL is appended as a QChar because a conversion from a C string would stop at it. A
        // backslash in the input is doubled in the message, so that a typed \x00 cannot be
        // mistaken for an escaped NUL.
        QTest::newRow("NUL and backslash") << QStringList{"--os", "x", QString("a\\") + QChar(0)}
                                           << "unexpected argument \"a\\\\\\x00\"";
        // With --calc an unknown language is an error, while the window accepts the same code with
        // a notice; compare the row "unknown language" in forms_data.
        QTest::newRow("unknown language of calc")
            << QStringList{"--calc", "bmi", "--language", "xx"}
            << "--language wants a code that starts with "
               "cs|cz|en|ru|de|fr|es|pt|da|nl|it|fi|el|tr|ja|ko|no|sv|zh|pl, not \"xx\"";
        QTest::newRow("empty language of calc")
            << QStringList{"--calc", "bmi", "--language="}
            << "--language wants a code that starts with "
               "cs|cz|en|ru|de|fr|es|pt|da|nl|it|fi|el|tr|ja|ko|no|sv|zh|pl, not \"\"";
        QTest::newRow("value with a line break")
            << QStringList{"--calc", "bmi", "--weight", "70\n"}
            << "--weight wants digits with at most one \".\", not \"70\\n\"";
        // Quotes are cut to 40 characters and marked with three dots: the 50 typed here come back
        // as 40 and the dots.
        QTest::newRow("long value quoted short")
            << QStringList{"--calc", "bmr", "--age", QString(50, 'x')}
            << "--age wants digits with at most one \".\", not \"" + QString(40, 'x') + "...\"";
        QTest::newRow("activity out of range") << QStringList{"--calc", "tdee", "--activity", "5"}
                                               << "--activity wants 0|1|2|3|4, not \"5\"";
        QTest::newRow("decimals out of range") << QStringList{"--calc", "tdee", "--decimals=9"}
                                               << "--decimals wants 0|1|2|3|4|5|6|7|8, not \"9\"";
        // Unit names must match in case, unlike the calculator names, where TDEE and Bmr are
        // accepted.
        QTest::newRow("unit in capitals") << QStringList{"--calc", "bmi", "--weight-unit", "KG"}
                                          << "--weight-unit wants lb|kg, not \"KG\"";
        // The value 1x1 is well formed, so what is refused is the pairing of a window option with
        // --calc. The next row holds the opposite case, a calculator option in window mode.
        QTest::newRow("window option with calc") << QStringList{"--calc", "tdee", "--screen", "1x1"}
                                                 << "--screen does not apply to --calc";
        QTest::newRow("calc option without calc")
            << QStringList{"--age", "30"} << "--age applies to --calc only";
        QTest::newRow("html and json") << QStringList{"--calc", "bmi", "--html", "--json"}
                                       << "give --html or --json, not both";
        QTest::newRow("goals on bmr")
            << QStringList{"--calc", "bmr", "--goals"} << "--goals applies to tdee only";
        QTest::newRow("goals on bmi")
            << QStringList{"--calc", "bmi", "--goals"} << "--goals applies to tdee only";
        QTest::newRow("age on bmi")
            << QStringList{"--calc", "bmi", "--age", "30"} << "--age does not apply to bmi";
        QTest::newRow("bmi and weight together")
            << QStringList{"--calc", "bmi", "--bmi", "22", "--weight", "70"}
            << "give --bmi or --weight, not both";
    }
    void usage_errors() {
        QFETCH(QStringList, args);
        QFETCH(QString, error);
        // Looks at the error alone; what the other fields hold after a rejected line is left open.
        QCOMPARE(read(args).error, error);
    }

    // The window takes a code it does not know as English, and says so in one line.
    void unknown_language_notice() {
        QCOMPARE(read({"--language", "x\x1b"}).notice,
                 QString("no language for --language \"x\\x1b\" (codes start with "
                         "cs|cz|en|ru|de|fr|es|pt|da|nl|it|fi|el|tr|ja|ko|no|sv|zh|pl); taken as "
                         "English"));
        // The code needs only to start with a known one, so pt-BR counts as Portuguese and brings
        // no notice. Neither does leaving the option out, as the next line checks.
        QCOMPARE(read({"--language", "pt-BR"}).notice, QString());
        QCOMPARE(read({}).notice, QString());
    }

    // The bash completion offers each language under its first code, and no other code.
    void completion_offers_every_language() {
        // CALDRANO_COMPLETION has to expand to a string literal: QStringLiteral puts a prefix on
        // it, and the failure message prints it as a C string.
        QFile file(QStringLiteral(CALDRANO_COMPLETION));
        QVERIFY2(file.open(QIODevice::ReadOnly | QIODevice::Text), CALDRANO_COMPLETION);
        const QString completion = QString::fromUtf8(file.readAll());
        // Finds the case label --language) followed by a compgen word list, and captures what
        // stands between the single quotes. The script has to keep this shape: a list in double
        // quotes, or another command between the label and COMPREPLY, makes the match fail.
        static const QRegularExpression words(
            R"(--language\)\s+COMPREPLY=\(\$\(compgen -W '([^']*)')");
        const QRegularExpressionMatch found = words.match(completion);
        QVERIFY2(found.hasMatch(), "no word list after --language)");
        const QStringList offered = found.captured(1).split(' ', Qt::SkipEmptyParts);
        QSet<QString> codes;
        for (const language_row& language : language_rows())
            codes << QLatin1String(language.code);
        // The sets ignore order, so the script may list the codes as it likes. They also hide
        // repeats, which is why the length of the list is checked next: a code offered twice
        // leaves the sets equal but makes the list longer than language_count.
        QCOMPARE(QSet<QString>(offered.begin(), offered.end()), codes);
        QCOMPARE(offered.size(), language_count);
    }

    void help_names_defaults_levels_and_exit_codes() {
        const QString help = help_text();
        // Looks for fragments, so the sentences around them can be reworded. A failure prints the
        // fragment that was not found.
        for (const char* part :
             {"-h, --help", "-v, --version", "--storage DIR", "--calc tdee|bmr|bmi",
              "default: female", "default: 2", "default: 1", "lb in English and Spanish",
              "4 very heavy", "Exit codes: 0", "2 a usage error"})
            QVERIFY2(help.contains(QLatin1String(part)), part);
    }

  private:
    // Writes a field only when it was given or differs from its default. A field set by mistake
    // therefore adds a word and fails the comparison, and a new option stays unnoticed by these
    // rows until it gets a line here.
    static QString facts_of(const command_line& c) {
        QStringList f;
        // Help and version return at once, so other fields set on the same line, such as
        // print_interactive, do not count in those rows.
        switch (c.mode) {
        case command_line::run::help:
            return "help";
        case command_line::run::version:
            return "version";
        case command_line::run::window:
            f << "window";
            break;
        case command_line::run::calc:
            f << "calc";
            break;
        }
        // Read in calc mode too, so a window field set by a calculator line would show up as an
        // extra word.
        const app_options& w = c.window;
        // The flag tells an empty value from one never given; testing the text for emptiness would
        // lose the "empty value" row.
        if (w.has_language) f << "language=" + w.language;
        if (w.has_os) f << "os=" + w.os;
        if (w.has_manufacturer) f << "manufacturer=" + w.manufacturer;
        if (w.has_storage) f << "storage=" + w.storage;
        if (w.print_interactive) f << "interactive";
        if (w.visible_height > 0) f << QString("visible=%1").arg(w.visible_height);
        if (w.screen.isValid())
            f << QString("screen=%1x%2").arg(w.screen.width()).arg(w.screen.height());
        if (w.open_scene) f << QString("open=%1").arg(w.open_scene);
        if (!w.presses.isEmpty()) f << "presses=" + w.presses.join(',');
        if (!w.screenshot.isEmpty()) f << "screenshot=" + w.screenshot;
        if (w.scroll_result) f << "scrolled";
        const calc_options& k = c.calc;
        // The calculator's form counts from 0 and the window's scene from 1. Adding 1 lets both
        // modes use the same numbers: bmi is form 2 and prints as scene=3.
        if (c.mode == command_line::run::calc) f << QString("scene=%1").arg(int(k.form) + 1);
        if (k.weight) f << "weight=" + *k.weight;
        if (k.height) f << "height=" + *k.height;
        if (k.gender) f << QString("gender=%1").arg(*k.gender);
        if (k.activity) f << QString("activity=%1").arg(*k.activity);
        // Decimals hold a plain number with 1 as default, so --decimals=1 leaves no trace in the
        // facts.
        if (c.mode == command_line::run::calc && k.decimals != 1)
            f << QString("decimals=%1").arg(k.decimals);
        // Prints both units as soon as one is given, with -1 for the other: --weight-unit kg alone
        // would read units=1,-1.
        if (k.weight_unit || k.height_unit)
            f << QString("units=%1,%2")
                     .arg(k.weight_unit.value_or(-1))
                     .arg(k.height_unit.value_or(-1));
        if (k.language) f << "language=" + *k.language;
        if (k.json) f << "json";
        if (k.goals) f << "goals";
        if (c.verbose) f << "verbose";
        // Records just that there is a notice; its wording is checked in unknown_language_notice.
        if (!c.notice.isEmpty()) f << "notice";
        return f.join(' ');
    }
};

// Creates a QCoreApplication, so the test needs no display. The moc file is included below because
// the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(tst_command_line)
#include "tst_command_line.moc"
