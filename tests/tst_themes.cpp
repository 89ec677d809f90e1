/*
 * Checks how a theme index becomes colours: the index in doc.prefs.mg_bgcolor selects a theme,
 * whose colours are texts such as 0x94436b, and two functions turn such a text into a QColor or a
 * CSS colour. The documents are only made, never started, so no screen is needed. The tests set
 * the index directly or leave it at its initial value, then read current_theme().
 */
#include "colour.h"
#include "settings/themes.h"
#include "test_support.h"

#include <QTest>

// The seven colour themes, the current theme and the two colour conversions.
class tst_themes : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void table_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QStringList>("colours"); // in field order, screencolor to btnovercolor
        // clang-format off
        QTest::newRow("0") << 0 << QStringList{"0xffffff", "0x0f1596", "0x0c106d", "0x0c106d", "0x969696", "0x313131", "0xffffff", "0x1921d1"};
        QTest::newRow("1") << 1 << QStringList{"0xffffff", "0x0189cd", "0x005baf", "0x005baf", "0x969696", "0x313131", "0xffffff", "0x007ab7"};
        QTest::newRow("2") << 2 << QStringList{"0xffffff", "0x7bad0f", "0x247500", "0x247500", "0x969696", "0x313131", "0xffffff", "0x6a960c"};
        QTest::newRow("3") << 3 << QStringList{"0xffffff", "0xf27b03", "0xe16f00", "0xe16f00", "0x969696", "0x313131", "0xffffff", "0xdb6e02"};
        QTest::newRow("4") << 4 << QStringList{"0xffffff", "0xd51320", "0x931c22", "0x931c22", "0x969696", "0x313131", "0xffffff", "0xb92129"};
        QTest::newRow("5") << 5 << QStringList{"0xffffff", "0x871963", "0x54103e", "0x54103e", "0x969696", "0x313131", "0xffffff", "0x94436b"};
        QTest::newRow("6") << 6 << QStringList{"0xffffff", "0x555555", "0x313131", "0x313131", "0x969696", "0x313131", "0xffffff", "0x777777"};
        // clang-format on
    }
    void table() {
        QFETCH(int, index);
        QFETCH(QStringList, colours);
        app_fixture app;
        document_class& doc = app.make();
        // current_theme() looks at the preference when it is called, so setting the index is
        // enough and no refresh is needed.
        doc.prefs.mg_bgcolor = index;
        const theme& t = doc.current_theme();
        // The order must match the rows above. Note textcolor3 before textcolor2, with the
        // disabled colour between them; as these are all plain texts, a swap shows up only as a
        // wrong value.
        const QStringList actual{t.screencolor,       t.bgcolor,    t.textcolor, t.textcolor3,
                                 t.disabledtextcolor, t.textcolor2, t.btncolor,  t.btnovercolor};
        QCOMPARE(actual, colours);
    }

    void conversions_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QString>("css");
        // The digits are read in pairs as red, green and blue: 94, 43 and 6b are 148, 67 and 107.
        QTest::newRow("theme 5 pressed") << "0x94436b" << QColor(0x94, 0x43, 0x6b) << "#94436b";
        QTest::newRow("theme 0 pressed") << "0x1921d1" << QColor(0x19, 0x21, 0xd1) << "#1921d1";
        QTest::newRow("white") << "0xffffff" << QColor(255, 255, 255) << "#ffffff";
        QTest::newRow("black") << "0x000000" << QColor(0, 0, 0) << "#000000";
        QTest::newRow("leading zero digits") << "0x005baf" << QColor(0x00, 0x5b, 0xaf) << "#005baf";
        // The CSS text keeps the case of the digits, while the QColor is the same either way.
        QTest::newRow("upper-case digits") << "0xFF6FCD" << QColor(0xff, 0x6f, 0xcd) << "#FF6FCD";
        // From here on the texts are malformed: wrong prefix, too few digits, a letter outside a
        // to f, nothing at all. Both conversions answer with black, so a caller cannot tell these
        // from a real 0x000000.
        QTest::newRow("css text is not a colour text") << "#94436b" << QColor(0, 0, 0) << "#000000";
        QTest::newRow("too short") << "0x9443" << QColor(0, 0, 0) << "#000000";
        QTest::newRow("not hexadecimal") << "0x94436g" << QColor(0, 0, 0) << "#000000";
        QTest::newRow("empty") << "" << QColor(0, 0, 0) << "#000000";
    }
    void conversions() {
        QFETCH(QString, text);
        QFETCH(QColor, colour);
        QFETCH(QString, css);
        const QColor made = to_qcolor(text);
        // The fallback must be a real black: a default-constructed QColor is invalid and does not
        // equal QColor(0, 0, 0).
        QCOMPARE(made, colour);
        QCOMPARE(made.alpha(), 255);
        QCOMPARE(to_css(text), css);
    }

    void start_theme() {
        // Without a settings file the app starts in theme 5.
        app_fixture app;
        document_class& doc = app.make();
        QCOMPARE(doc.prefs.mg_bgcolor, 5);
        QCOMPARE(to_css(doc.current_theme().btnovercolor), QString("#94436b"));
        QCOMPARE(to_qcolor(doc.current_theme().btnovercolor), QColor(148, 67, 107));
    }

    void stray_index_data() {
        QTest::addColumn<int>("index");
        // The valid indexes are 0 to 6, so -1 and 7 are the nearest values outside on either side.
        QTest::newRow("-1") << -1;
        QTest::newRow("7") << 7;
        QTest::newRow("large") << 1000000;
    }
    void stray_index() {
        // An index from outside never reaches the table; the first theme stands in.
        QFETCH(int, index);
        app_fixture app;
        document_class& doc = app.make();
        doc.prefs.mg_bgcolor = index;
        // bgcolor identifies theme 0, as it differs in all seven; screencolor is white in each and
        // would prove nothing.
        QCOMPARE(doc.current_theme().bgcolor, QString("0x0f1596"));
    }
};

QTEST_MAIN(tst_themes)
#include "tst_themes.moc"
