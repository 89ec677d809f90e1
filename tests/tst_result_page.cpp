/*
 * Compares the HTML page a document builds for a result with text written out here, character for
 * character. A page is the head with the theme's accent colour, the opening frame, the normalised
 * result text, a goals table or BMI scale where the result has one, and the foot. The tests set
 * the theme or type a form, call show_results or a calculate step, and then read
 * doc.result.ml_page. Each call replaces that page, so a page needed later is copied first.
 */
#include "calculator_form.h"
#include "calculators/result_lines.h"
#include "results/page_text.h"
#include "step_access.h"
#include "test_support.h"

#include <QTest>

namespace {

// The page head, written out in full, with the theme's accent colour.
QString expected_head(const QString& accent) {
    // The adjacent literals join into one string without line breaks, and the comparison is exact,
    // so a changed blank in the style sheet must be changed here too. The accent enters at one
    // place only, the text colour of div.style_green.
    return QString(
        R"(<!DOCTYPE HTML><head><style type="text/css">)"
        R"(.math{font-family: Helvetica,Verdana,Sans-serif,Geneva,Futura,Arial;})"
        R"(div.math{width: 100%; text-align: center; word-spacing: normal;})"
        R"(span.baseline{font-weight: normal; vertical-align: middle;})"
        R"(div.operator{display: inline-block; position: relative; vertical-align: baseline; font-weight: normal; font-size: 1.3em; color: #000000;})"
        R"(div.wholenumber{display: inline-block; position: relative; vertical-align: middle; font-weight: normal; top: -2px;font-family: Helvetica,Verdana,Sans-serif,Geneva,Futura,Arial; font-size: 1.1em; font-style: normal; font-variant: normal; text-decoration: none;})"
        R"(.wholenumber span.divider{position: absolute; top: 0px; display: none;})"
        R"(div.fraction{display: inline-block; position: relative; vertical-align: middle;})"
        R"(div.numerator{padding-top: 0px; padding-left: 5px; padding-right: 5px; padding-bottom: 0px; text-align: center; font-family: Helvetica,Verdana,Sans-serif,Geneva,Futura,Arial; font-weight: normal; font-size: 1.0em; font-style: normal; font-variant: normal; text-decoration: none;})"
        R"(div.divider{position: absolute; top: 0px; display: none;})"
        R"(div.denominator{margin-left: 2px; margin-right: 2px; border-top: 2px solid #111111; padding-top: 0px; padding-left: 3px; padding-right: 3px; padding-bottom: 0px; text-align: center; top:-2px; font-family: Helvetica,Verdana,Sans-serif,Geneva,Futura,Arial; font-weight: normal; font-size: 1.0em; font-style: normal; font-variant: normal; text-decoration: none;})"
        R"(div.sqrt{display: inline-block; position: relative; margin-left: 0px; margin-right: 2px; border-top: 3px solid #111111; padding-top: 0px; padding-left: 3px; padding-right: 3px; padding-bottom: 0px; text-align: center; top: 0px;})"
        R"(sup {display: inline-block; position: relative; font-weight: normal; font-size: 0.8em; text-align: left;})"
        R"(sub {display: inline-block; position: relative; font-weight: normal; font-size: 0.8em; text-align: left;})"
        R"(div.green{display: inline-block; position: relative;color: #3cc300; font-weight: bold;})"
        R"(div.style_green{display: block; position: relative; margin: 0px; padding-left: 5px; padding-right: 5px; font-size: 1.0em; color: )" +
        accent +
        R"(; background: #f0f0f0; line-height: 1.2; vertical-align: middle; top: 0px; left: 0px})"
        R"(div.style_grey{display: block; position: relative; margin: 0px; padding-left: 5px; padding-right: 5px; font-size: 0.8em; color: #111111; background: #f0f0f0; line-height: 1.0; text-align: left; vertical-align: middle; top: 0px; left: 0px})"
        R"(div.style_black{display: block; position: relative; margin: 0px; padding-left: 5px; padding-right: 5px; font-size: 1.0em; color: #111111; background: #f0f0f0; line-height: 1.2; text-align: left; vertical-align: middle; top: 0px; left: 0px})"
        R"(</style></head>)");
}

// Opens the body and one div around the whole result; both stay open until the foot closes them.
const QString frame =
    R"(<body style="color: #111111; background: #ffffff; margin: 10px; white-space: nowrap;">)"
    R"(<div style="width: 100%; position: relative; display: block; margin: 0px; border: 0px; )"
    R"(padding: 0px; color: #434343; background: #ffffff; font-family: Helvetica,Verdana,Sans-serif,)"
    R"(Geneva,Futura,Arial; font-weight: normal; font-size: 1.0em; font-style: normal; )"
    R"(font-variant: normal; text-decoration: none; text-align: left; vertical-align: baseline; )"
    R"(top: 0px; left: 0px; white-space: nowrap; line-height: 1.3;">)";
// Written out rather than taken from result_page_foot, so that a change to the page's own foot
// shows up as a failure.
const QString foot = "<br><br><br></div></body>";

} // namespace

class tst_result_page : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // Each row holds a raw text and what must stand between frame and foot. White space goes at
    // both ends and after a break, but stays before a written break. A less-than or greater-than
    // sign becomes an entity only with white space on both sides, which is how it is told from a
    // tag.
    void normalises_the_text_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("blanks around the text and after a break") << "  Total<br>   TDEE = 5  "
                                                                  << "Total<br>TDEE = 5";
        QTest::newRow("free-standing less-than, blank before a break kept")
            << "BMI < 18.5 - Underweight <br>"
            << "BMI &#60; 18.5 - Underweight <br>";
        QTest::newRow("free-standing greater-than") << "BMI > 30 - Obese"
                                                    << "BMI &#62; 30 - Obese";
        QTest::newRow("tags untouched")
            << R"(<b>56.7(kg)</b><br>BMI = <div class="green">22.9</div> - Normal)"
            << R"(<b>56.7(kg)</b><br>BMI = <div class="green">22.9</div> - Normal)";
        // A blank before the sign is not enough: a letter follows it, so this is a tag.
        QTest::newRow("tag after a blank untouched") << "Range: <b>1</b>"
                                                     << "Range: <b>1</b>";
        QTest::newRow("break in capitals") << "A<BR>B"
                                           << "A<br>B";
        // Unlike a written break, a line feed also loses the blank before it.
        QTest::newRow("line feeds become breaks, lines trimmed") << " a \n  b "
                                                                 << "a<br>b";
        // Line feeds that follow a break add no further breaks, so the two here do not open empty
        // lines.
        QTest::newRow("line feeds after a break dropped") << "A<br>\n\n  B"
                                                          << "A<br>B";
        QTest::newRow("end marker removed in any case") << R"(x<DIV class="end"></END>y)"
                                                        << "xy";
        QTest::newRow("empty text") << ""
                                    << "";
        // One notion of white space in every step; U+180E is none.
        QTest::newRow("ideographic spaces trimmed and around a less-than")
            << QString::fromUtf8("\u3000BMI\u3000<\u300018.5\u3000<br>\u3000x")
            << QString::fromUtf8("BMI &#60; 18.5\u3000<br>x");
        // U+180E is neither trimmed nor counted as a blank beside the sign, so this less-than
        // stays as it is.
        QTest::newRow("mongolian vowel separator is no space")
            << QString::fromUtf8("\u180Ea\u180E<\u180Eb\u180E")
            << QString::fromUtf8("\u180Ea\u180E<\u180Eb\u180E");
        // A lone surrogate becomes U+FFFD and every step still runs.
        QTest::newRow("lone surrogate")
            << "  BMI < 18.5 " + QString(QChar(0xD800)) + "<BR>  x"
            << "BMI &#60; 18.5 " + QString(QChar::ReplacementCharacter) + "<br>x";
        // Only the half without a partner is replaced; the two halves of the emoji belong together
        // and survive.
        QTest::newRow("lone low surrogate, pair kept")
            << QString(QChar(0xDC00)) + " a > b " + QString::fromUtf8("\U0001F600")
            << QString(QChar::ReplacementCharacter) + " a &#62; b " +
                   QString::fromUtf8("\U0001F600");
    }
    // Head and frame are taken from the document itself, so a failure here points to the text.
    // Their exact content is checked in page_for_theme.
    void normalises_the_text() {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        app_fixture app;
        document_class& doc = app.make();
        doc.show_results(text, 0);
        QCOMPARE(doc.result.ml_page, doc.result.m_header + doc.result.m_header1 + shown + foot);
    }

    void page_for_theme_data() {
        QTest::addColumn<int>("theme");
        QTest::addColumn<QString>("accent");
        QTest::newRow("theme 5, the default") << 5 << "#94436b";
        QTest::newRow("theme 0") << 0 << "#1921d1";
    }
    void page_for_theme() {
        QFETCH(int, theme);
        QFETCH(QString, accent);
        app_fixture app;
        document_class& doc = app.make();
        doc.prefs.mg_bgcolor = theme;
        // With an empty text nothing stands between frame and foot, so the whole page can be
        // compared with the three fixed parts. The theme is set first because the head is checked
        // as this call leaves it.
        doc.show_results("", 0);
        QCOMPARE(doc.result.m_header, expected_head(accent));
        QCOMPARE(doc.result.m_header1, frame);
        QCOMPARE(doc.result.m_footter1, foot);
        QCOMPARE(doc.result.ml_page, expected_head(accent) + frame + foot);
    }

    // Shows the same text twice in one document, so only the theme differs. A head kept from the
    // first call would fail here.
    void a_new_theme_shows_on_the_next_page() {
        app_fixture app;
        document_class& doc = app.make();
        doc.show_results("x", 0);
        // No theme was set, so this also relies on the default accent.
        QVERIFY(doc.result.ml_page.contains("color: #94436b;"));
        doc.prefs.mg_bgcolor = 0;
        doc.show_results("x", 0);
        QVERIFY(doc.result.ml_page.contains("color: #1921d1;"));
        QVERIFY(!doc.result.ml_page.contains("#94436b"));
    }

    // The stacked unit of the energy results, in the format the controller composes with.
    // A result's goals table or BMI scale follows its text on the page, also when the text is
    // shown again after a rebuild; the history's page holds the texts alone, and a BMR adds
    // nothing.
    void additions_follow_the_result_text_data() {
        // The scene number also selects the calculate step run below: 1 for the TDEE, 2 for the
        // BMR, 3 for the BMI.
        QTest::addColumn<int>("scene");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QString>("added"); // how the additions start; empty: none
        QTest::newRow("tdee") << 1 << QStringList{"30", "70", "175"} << R"(<table class="goals")";
        QTest::newRow("bmr") << 2 << QStringList{"30", "70", "175"} << "";
        // The first field is the BMI itself; left empty, it is the value to be computed from 70
        // and 175.
        QTest::newRow("bmi") << 3 << QStringList{"", "70", "175"} << R"(<div class="bmi_scale")";
    }
    // Runs one calculation, then shows its text again and finally the history's text. The order
    // matters: the history is shown right after a page with additions, so leftovers from that page
    // would be noticed.
    void additions_follow_the_result_text() {
        QFETCH(int, scene);
        QFETCH(QStringList, fields);
        QFETCH(QString, added);
        calculator_form form(language::english, scene, 1);
        form.choose(1, 1);
        form.type(fields);
        document_class& doc = form.doc;
        if (scene == 1) steps_of(doc).calculate1();
        if (scene == 2) steps_of(doc).calculate2();
        if (scene == 3) steps_of(doc).calculate3();
        // Copied, because the show_results calls below overwrite ml_page.
        const QString page = doc.result.ml_page;
        // The page up to the end of the result text. Whatever the result adds must begin directly
        // after it.
        const QString text_page = doc.result.m_header + doc.result.m_header1 +
                                  normalised_result_text(doc.result.mg_result);
        QVERIFY(page.startsWith(text_page + added));
        QVERIFY(page.endsWith(result_page_foot));
        // Both sides must agree. For the BMR nothing is added and the page is exactly text and
        // foot; for the other two the page must differ from that. The startsWith check alone would
        // pass for a BMR with unwanted additions, as its expected start is empty.
        QCOMPARE(page == text_page + result_page_foot, added.isEmpty());
        // Only the text is handed over, yet the same page must come back, so the additions have to
        // be found again from what the document holds.
        doc.show_results(doc.result.mg_result, 0);
        QCOMPARE(doc.result.ml_page, page);
        doc.show_results(doc.hist.mg_history[scene], 2);
        QVERIFY(!doc.result.ml_page.contains("<table"));
        QVERIFY(!doc.result.ml_page.contains("bmi_scale"));
    }

    // The stacked form keeps a slash between the two units although the style sheet hides
    // div.divider; the line seen between them is the top border of div.denominator. The format is
    // the one a newly made document starts with, so that default is checked as well.
    void stacked_unit_markup() {
        app_fixture app;
        document_class& doc = app.make();
        QCOMPARE(
            unit_fraction(doc.result.mg_resFormat, "kcal", "day"),
            QString(R"(<div class="fraction"><div class="numerator">kcal</div>)"
                    R"(<div class="divider">/</div><div class="denominator">day</div></div>)"));
        // Formats without the stacked markup put the slash in the text itself; count is the
        // exception and joins the units with nothing between.
        QCOMPARE(unit_fraction(result_format::plain, "kcal", "day"), QString("kcal/day"));
        QCOMPARE(unit_fraction(result_format::simple_html, "kcal", "day"), QString("kcal/day"));
        QCOMPARE(unit_fraction(result_format::count, "kcal", "day"), QString("kcalday"));
    }
};

// Creates the application object before any test runs, so the fixtures are built inside the tests.
// The strings at file scope are made earlier still and need no application.
QTEST_MAIN(tst_result_page)
#include "tst_result_page.moc"
