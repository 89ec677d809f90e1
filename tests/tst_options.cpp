/*
 * Feeds argument lists to parse_options and compares what comes back with tables. Accepted lists
 * must leave the error empty and give the expected one-line summary of the options; refused lists
 * must give the exact error text. Because the summary leaves out whatever was not set, one string
 * comparison also catches an option that was set by mistake.
 */
#include "app/options.h"

#include <QTest>

namespace {

// What a parse gave, as one line: the options that were set, in a fixed order.
QString summary(const app_options& o) {
    // The order of these checks fixes the order of the words, whatever order the arguments came
    // in.
    QStringList parts;
    if (o.help) parts << "help";
    if (o.version) parts << "version";
    if (o.print_interactive) parts << "interactive";
    // The has_ flags, not the texts, decide here, so an option given with an empty text still
    // shows, as in "language=".
    if (o.has_os) parts << "os=" + o.os;
    if (o.has_manufacturer) parts << "manufacturer=" + o.manufacturer;
    if (o.has_language) parts << "language=" + o.language;
    if (o.has_storage) parts << "storage=" + o.storage;
    // A default QSize is -1 by -1 and not valid, which marks a screen that was not given.
    if (o.screen.isValid())
        parts << QString("screen=%1x%2").arg(o.screen.width()).arg(o.screen.height());
    if (o.visible_height > 0) parts << QString("visible=%1").arg(o.visible_height);
    if (o.open_scene > 0) parts << QString("open=%1").arg(o.open_scene);
    // The presses are joined by commas, so "=" and "btn_back" appear as "press==,btn_back", the
    // first "=" being the summary's own.
    if (!o.presses.isEmpty()) parts << "press=" + o.presses.join(',');
    if (!o.screenshot.isEmpty()) parts << "screenshot=" + o.screenshot;
    return parts.join(' ');
}

} // namespace

// The app's own command line: what each option sets, and the one-line usage errors.
class tst_options : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void accepted_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("expected");
        QTest::newRow("nothing") << QStringList{} << "";
        QTest::newRow("flags") << QStringList{"--help", "--version", "--print-interactive"}
                               << "help version interactive";
        QTest::newRow("short help") << QStringList{"-h"} << "help";
        // The "=2" is dropped without an error.
        QTest::newRow("a flag ignores an inline value") << QStringList{"--version=2"} << "version";
        // One argument is one value, spaces and commas included; nothing splits it further.
        QTest::newRow("texts")
            << QStringList{"--os",           "iPhone OS 13.3 iPhone10,3",
                           "--manufacturer", "Apple",
                           "--language",     "de",
                           "--storage",      "/tmp/s"}
            << "os=iPhone OS 13.3 iPhone10,3 manufacturer=Apple language=de storage=/tmp/s";
        QTest::newRow("inline texts")
            << QStringList{"--os=Linux", "--language=pt-BR"} << "os=Linux language=pt-BR";
        QTest::newRow("an empty inline text is given") << QStringList{"--language="} << "language=";
        QTest::newRow("screen") << QStringList{"--screen", "410x640"} << "screen=410x640";
        QTest::newRow("visible height") << QStringList{"--visible-height=600"} << "visible=600";
        // The calculator's name is stored as a number: bmi is 3 here, tdee is 1 in the screenshot
        // row.
        QTest::newRow("open ignores case") << QStringList{"--open", "BMI"} << "open=3";
        // The separate and the inline form add to the same list.
        QTest::newRow("presses keep their order")
            << QStringList{"--press", "=", "--press=btn_back"} << "press==,btn_back";
        // An option that needs a value takes the next argument whatever it looks like, so help
        // stays unset here.
        QTest::newRow("a value may look like an option")
            << QStringList{"--press", "--help"} << "press=--help";
        QTest::newRow("screenshot")
            << QStringList{"--open", "tdee", "--screenshot", "a.png"} << "open=1 screenshot=a.png";
    }
    void accepted() {
        QFETCH(QStringList, args);
        QFETCH(QString, expected);
        // The first element stands for the program name, as in argv, and must not be read as an
        // option.
        const app_options o = parse_options(QStringList{"caldrano"} + args);
        // Checked before the summary, so a list refused by mistake fails with its error message
        // shown.
        QCOMPARE(o.error, QString());
        QCOMPARE(summary(o), expected);
    }

    void refused_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("error");
        QTest::newRow("unknown") << QStringList{"--colour"}
                                 << "unknown option \"--colour\" (see --help)";
        // The message quotes the argument as typed, inline value included.
        QTest::newRow("unknown, named whole")
            << QStringList{"--colour=red"} << "unknown option \"--colour=red\" (see --help)";
        QTest::newRow("stray argument")
            << QStringList{"tdee"} << "unknown option \"tdee\" (see --help)";
        QTest::newRow("missing value") << QStringList{"--os"} << "option --os needs a value";
        // A valid option earlier in the list does not hide the later error.
        QTest::newRow("missing press")
            << QStringList{"--help", "--press"} << "option --press needs a value";
        QTest::newRow("malformed screen") << QStringList{"--screen", "410by640"}
                                          << "--screen wants WxH in pixels, not \"410by640\"";
        // The form is right but a width of 0 is refused, with the same message as a malformed
        // size.
        QTest::newRow("zero screen")
            << QStringList{"--screen=0x640"} << "--screen wants WxH in pixels, not \"0x640\"";
        QTest::newRow("visible height in words")
            << QStringList{"--visible-height", "tall"}
            << "--visible-height wants a height in pixels, not \"tall\"";
        QTest::newRow("no such calculator")
            << QStringList{"--open", "bmx"} << "--open wants tdee, bmr or bmi, not \"bmx\"";
        // Unlike --language=, which accepts an empty text, a screenshot needs a name.
        QTest::newRow("empty screenshot")
            << QStringList{"--screenshot="} << "--screenshot wants a file name";
        // Both arguments are wrong, as --os lacks its value, but only the leftmost is reported.
        QTest::newRow("the first error wins")
            << QStringList{"--colour", "--os"} << "unknown option \"--colour\" (see --help)";
    }
    void refused() {
        QFETCH(QStringList, args);
        QFETCH(QString, error);
        // Only the error is compared; the other fields of a refused parse are left unchecked.
        QCOMPARE(parse_options(QStringList{"caldrano"} + args).error, error);
    }
};

QTEST_GUILESS_MAIN(tst_options)
#include "tst_options.moc"
