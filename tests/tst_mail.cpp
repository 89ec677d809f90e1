/*
 * Checks how a result or the history becomes a mail draft: HTML is turned into plain text, the
 * text is percent-encoded, and the mail button puts it into a mailto link. Two data-driven tests
 * call mail_text and mail_encoded directly, so a failing row points at one conversion rule. The
 * later tests call btn_emailClick() on a whole document and read the link that reaches capture()
 * in place of a mail program. init() and cleanup() set and remove that handler around each test,
 * so opened holds just the current test's links.
 */
#include "calculator_form.h"
#include "results/mail_text.h"
#include "step_access.h"
#include "test_support.h"
#include "texts/maker.h"

#include <QDesktopServices>
#include <QTest>
#include <QUrl>

namespace {

// The conversion tests pass these to mail_text instead of the app's own maker texts, so the
// expected strings don't depend on those. signature spells both out again and has to change along
// with them.
const QString address = "caldrano.example";
const QString slogan = "Count on it";
const QString signature = "\r\n\r\ncaldrano.example\r\nCount on it\r\n";
// Numerator, slash and denominator each sit in a div of their own; in a mail they have to close up
// to kcal/day on one line.
const QString unit = R"(<div class="fraction"><div class="numerator">kcal</div>)"
                     R"(<div class="divider">/</div><div class="denominator">day</div></div>)";
const QString dashes = "--------------------------";

} // namespace

// Qt Test runs private slots as tests. capture() is a public slot so that it can be invoked by
// name without being run as one.
class tst_mail : public QObject {
    Q_OBJECT
  public Q_SLOTS:
    void capture(const QUrl& url) { opened << url; }

  private Q_SLOTS:
    // Each expected text opens with one line break and ends with the signature, even when the
    // source is empty.
    void converts_to_plain_text_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("text");
        QTest::newRow("no result yet") << ""
                                       << "\r\n" + signature;
        QTest::newRow("two words on two lines") << "Total<br>TDEE"
                                                << "\r\nTotal\r\nTDEE" + signature;
        QTest::newRow("break in capitals") << "A<BR>B"
                                           << "\r\nA\r\nB" + signature;
        QTest::newRow("validation message in a font tag")
            << "<font color='#E51B16'>Incorrect value</font>"
            << "\r\nIncorrect value" + signature;
        QTest::newRow("stacked unit keeps its slash")
            << "TDEE = 2000 " + unit << "\r\nTDEE = 2000 kcal/day" + signature;
        QTest::newRow("healthy BMI highlight") << R"(BMI = <div class="green">22.9</div> - Normal)"
                                               << "\r\nBMI = 22.9 - Normal" + signature;
        QTest::newRow("history with delimiters, newest first")
            << "B<br>" + dashes + "<br><br>A<br>" + dashes
            << "\r\nB\r\n" + dashes + "\r\n\r\nA\r\n" + dashes + signature;
        // A less-than followed by a blank is text, so "BMI < 18.5" survives while the div around
        // 22.9 goes. Read as a tag, it would swallow the text up to the next greater-than sign.
        QTest::newRow("BMI history keeps its category lines")
            << "BMI < 18.5 - Underweight <br>" + dashes +
                   R"(<br><br>BMI = <div class="green">22.9</div>)"
            << "\r\nBMI < 18.5 - Underweight \r\n" + dashes + "\r\n\r\nBMI = 22.9" + signature;
        // The non-breaking hyphen and blank become plain ones, and the name nbsp counts in
        // capitals too. The two blanks at the end are the one typed before &NBSP; and the one it
        // turns into.
        QTest::newRow("character references")
            << "1&#8209;2&nbsp;3 &#177;&#8734;&#8746; a &#60; b &#62; c &NBSP;"
            << "\r\n1-2 3 ±∞∪ a < b > c  " + signature;
        QTest::newRow("percent, semicolon and hash unchanged") << "100% ; #1"
                                                               << "\r\n100% ; #1" + signature;
        // The second font2 div joins on without a break. Of the two breaks expected, one opens the
        // mail and the other comes from the first div.
        QTest::newRow("first font2 opening is a break")
            << R"(<div class="font2">A</div><div class="font2">B</div>)"
            << "\r\n\r\nAB" + signature;
        // Without the added blank, 3 and 1/2 would run together as 31/2.
        QTest::newRow("whole number followed by a blank")
            << R"(<div class="wholenumber">3</div>1/2)"
            << "\r\n3 1/2" + signature;
        // Here the content goes along with the tags: 1+2 and its nested markup disappear, up to
        // and including the end marker.
        QTest::newRow("calculation block removed with its end marker")
            << R"(x<div class="calculation">1+<b>2</b></div><div class="end"></end>y)"
            << "\r\nxy" + signature;
        QTest::newRow("end marker removed") << R"(a<div class="end"></end>b)"
                                            << "\r\nab" + signature;
        QTest::newRow("tag across a line feed") << "a<b\nclass='x'>b"
                                                << "\r\nab" + signature;
        QTest::newRow("arrow becomes caret") << "10↑2"
                                             << "\r\n10^2" + signature;
        // The same white space as the page: a less-than before any of it is a character.
        QTest::newRow("less-than before an ideographic space")
            << QString::fromUtf8("a <\u3000b <b>c</b>")
            << QString::fromUtf8("\r\na <\u3000b c") + signature;
        // Unicode no longer counts U+180E as white space, so this less-than starts a tag, unlike
        // the one before U+3000 in the row above.
        QTest::newRow("mongolian vowel separator opens a tag")
            << QString::fromUtf8("a<\u180Eb>c") << "\r\nac" + signature;
        // Half a surrogate pair is no valid character. It comes out as U+FFFD, and the tags and
        // the reference around it are still converted.
        QTest::newRow("lone surrogate")
            << "A<br>B" + QString(QChar(0xD800)) + "<b>C</b>&nbsp;"
            << "\r\nA\r\nB" + QString(QChar::ReplacementCharacter) + "C " + signature;
    }
    void converts_to_plain_text() {
        QFETCH(QString, source);
        QFETCH(QString, text);
        QCOMPARE(mail_text(source, address, slogan), text);
    }

    void encodes_the_body_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("encoded");
        QTest::newRow("blank") << "a b"
                               << "a%20b";
        QTest::newRow("line break") << "\r\n"
                                    << "%0D%0A";
        QTest::newRow("slash, percent, semicolon, hash") << "/%;#"
                                                         << "%2F%25%3B%23";
        // Left bare, & would end the body and start another query field.
        QTest::newRow("query delimiters") << "&=?+"
                                          << "%26%3D%3F%2B";
        // The same marks that JavaScript's encodeURIComponent leaves alone.
        QTest::newRow("characters kept") << "Az09-_.!~*'()"
                                         << "Az09-_.!~*'()";
        // Escapes are made from UTF-8 bytes: ≤ is three of them (E2 89 A4) and ± two (C2 B1), with
        // %20 for the blank between.
        QTest::newRow("UTF-8 bytes in upper case") << "≤ ±"
                                                   << "%E2%89%A4%20%C2%B1";
    }
    void encodes_the_body() {
        QFETCH(QString, text);
        QFETCH(QString, encoded);
        QCOMPARE(QString::fromLatin1(mail_encoded(text)), encoded);
    }

    void init() {
        opened.clear();
        // Qt finds the slot by its name when a link is opened, so renaming capture() would still
        // compile and fail only at run time.
        QDesktopServices::setUrlHandler("mailto", this, "capture");
    }
    void cleanup() { QDesktopServices::unsetUrlHandler("mailto"); }

    void mails_the_result() {
        app_fixture app;
        document_class& doc = app.make();
        doc.nav.mg_scene = 1;
        doc.result.mg_result = "TDEE = 2000 " + unit;
        // A history entry for the same screen. The exact comparison below shows that it stays out
        // of a mail of the result.
        doc.hist.mg_history[1] = "older";
        doc.btn_emailClick();
        QCOMPARE(opened.size(), 1);
        const QString tail =
            QString::fromLatin1(QUrl::toPercentEncoding(maker::signature_address()) + "%0D%0A" +
                                QUrl::toPercentEncoding(maker::signature_slogan()) + "%0D%0A");
        QCOMPARE(
            opened[0].toString(QUrl::FullyEncoded),
            "mailto:%20?subject=Caldrano%20Calculator&body=%0D%0ATDEE%20%3D%202000%20kcal%2Fday"
            "%0D%0A%0D%0A" +
                tail);
        QCOMPARE(doc.result.mg_result, "TDEE = 2000 " + unit); // nothing in the app changes
    }

    void mails_the_history_while_it_is_shown() {
        app_fixture app;
        document_class& doc = app.make();
        doc.nav.mg_scene = 2;
        doc.result.mg_result = "latest";
        doc.hist.mg_history[2] = "B<br>" + dashes + "<br><br>A<br>" + dashes;
        doc.hist.mg_ishistory = true;
        doc.btn_emailClick();
        QCOMPARE(opened.size(), 1);
        // Still percent-encoded here. Dashes need no escape, so they can be compared as they
        // stand.
        const QString body = opened[0].toString(QUrl::FullyEncoded).section("&body=", 1);
        QVERIFY(body.startsWith("%0D%0AB%0D%0A" + dashes + "%0D%0A%0D%0AA%0D%0A" + dashes +
                                "%0D%0A%0D%0A"));
    }

    // A TDEE result's goals follow it as plain lines, before the signature; the history is
    // mailed as it is kept, and a BMI result without its scale.
    void mails_the_goals_with_a_tdee_result() {
        calculator_form form(language::english, 1, 1);
        form.choose(0, 0, 0, 2);
        form.type({"30", "160", "5", "10"});
        steps_of(form.doc).calculate1();
        form.doc.btn_emailClick();
        // Nothing but this flag changes between the two mails, so the missing goals in the second
        // come from mailing the history.
        form.doc.hist.mg_ishistory = true;
        form.doc.btn_emailClick();
        QCOMPARE(opened.size(), 2);
        const QString result = mail_body(opened[0]);
        // The goals move by 250 for each half pound a week: 2622.6 - 250 = 2372.6, - 500 = 2122.6,
        // - 1000 = 1622.6, and upwards 2872.6 and 3122.6. Of the three breaks before the address,
        // one ends the note and two open the signature.
        QVERIFY2(result.contains("Activity level: Moderate (3-5x week)\r\n\r\n"
                                 "Goal - Daily calories\r\n"
                                 "Keep your weight - 2622.6\r\n"
                                 "Lose 0.5 lb a week - 2372.6\r\n"
                                 "Lose 1 lb a week - 2122.6\r\n"
                                 "Lose 2 lb a week - 1622.6\r\n"
                                 "Gain 0.5 lb a week - 2872.6\r\n"
                                 "Gain 1 lb a week - 3122.6\r\n"
                                 "Estimates from the energy rule of thumb; loss slows over time. "
                                 "Ask a doctor before eating below 1,500 kcal a day (women "
                                 "1,200).\r\n\r\n\r\n" +
                                 maker::signature_address()),
                 qPrintable(result));
        QVERIFY2(!mail_body(opened[1]).contains("Goal"), qPrintable(mail_body(opened[1])));
    }
    void mails_a_bmi_result_without_its_scale() {
        calculator_form form(language::english, 3, 1);
        form.choose(1, 1);
        form.type({"", "70", "175"});
        steps_of(form.doc).calculate3();
        form.doc.btn_emailClick();
        QCOMPARE(opened.size(), 1);
        const QString body = mail_body(opened[0]);
        // Pins the last category as the line right before the breaks; a scale printed after it
        // would come between them.
        QVERIFY2(body.contains(QString::fromUtf8("30 ≤ BMI  - Obese \r\n\r\n\r\n")),
                 qPrintable(body));
        QVERIFY(!body.contains("underweight below"));
    }

  private:
    // Cuts the link while it is still encoded: an ampersand in the text is %26 there and can't be
    // taken for a delimiter. Decoding comes last and restores the UTF-8 characters.
    static QString mail_body(const QUrl& url) {
        return QUrl::fromPercentEncoding(
            url.toString(QUrl::FullyEncoded).section("&body=", 1).toLatin1());
    }
    // Links in the order they were opened, added by capture() and emptied by init().
    QList<QUrl> opened;
};

QTEST_MAIN(tst_mail)
#include "tst_mail.moc"
