/*
 * Checks the text catalogue of a multilingual calculator: a table of message cells by language and
 * message number, plus the labels and addresses built from it. Qt Test runs initTestCase() once to
 * make the shared document, then calls a test's _data function for its rows, and then init()
 * before each row. Most tests read the cells straight from the document's table; others go through
 * texts_of(), msg() or maker, or call a naming step and look at the lists it fills. Language and
 * message numbers are positions in that table, so the expected values below depend on its order. A
 * failed QVERIFY or QCOMPARE leaves the test function, which is why sizes are compared before
 * anything is indexed.
 */
#include "calculators/bmi_categories.h"
#include "caldrano_version.h"
#include "device.h"
#include "step_access.h"
#include "test_support.h"
#include "texts/language_table.h"
#include "texts/maker.h"
#include "texts/messages/message_rows.h"
#include "texts/text_forms.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

// Held as int to match the loop counters and the int columns of the test rows.
constexpr int languages = language_count;
constexpr int messages = message_count;

// The maker's web address as the build sets it, without a trailing "/".
QString maker_url() {
    QString url = QStringLiteral(CALDRANO_MAKER_URL);
    // A loop and not a single test, so a value ending in two slashes loses both. The tests append
    // paths that begin with "/", and a slash left here would be doubled in the expected address.
    while (url.endsWith(u'/'))
        url.chop(1);
    return url;
}

// Trailing spaces a cell must end in: addresses, the failure texts and the rights notice none,
// Help, Our Apps and Appearance two, every other label one. -1: the cell must be empty.
int expected_trailing_spaces(int language, int n) {
    // The result is an exact count, not a minimum: cells() rejects one space too many as well as
    // one too few. A new message falls into the default and must end in one space unless it gets a
    // case here.
    switch (n) {
    case 0:
    case 1:
    case 6:
    case 7:
    case 8:
    // These two are named by role, so the case follows the message if its number moves. The bare
    // numbers around them do not and must be changed by hand.
    case int(message::fill_in_all_fields):
    case int(message::check_the_values):
        return 0;
    case 9:
    case 10:
    case 11:
        return 2;
    // Languages 0, 1 and 2 hold "TDEE " here, language 18 holds "TDEE" without the space, and the
    // others leave the cell empty. quoted_texts_data() expects the same split, so both places
    // change together.
    case 32:
        return language <= 2 ? 1 : language == 18 ? 0 : -1;
    default:
        return 1;
    }
}

// Counts U+0020 only and stops at the first other character, so "Help  " gives 2 and a tab at the
// end gives 0. The size test has to come first: it ends the loop on an empty or all-space text
// before at() would read below index 0.
int trailing_spaces(const QString& text) {
    int count = 0;
    while (count < text.size() && text.at(text.size() - 1 - count) == u' ')
        ++count;
    return count;
}

} // namespace

// The catalogue's languages, cells and spaces, the quoted texts, and the naming rules.
class tst_catalogue : public QObject {
    Q_OBJECT

    app_fixture app;
    // Stays null until initTestCase() runs. That comes before any _data function, so those may
    // read the language labels through it.
    document_class* doc = nullptr;

  private Q_SLOTS:
    void initTestCase() { doc = &app.make(); }
    // Back to English, portrait and iPhone before each row, because several tests change these and
    // do not put them back; lookup_stays_inside() ends with language 1000. Lists that a naming
    // step has filled are not reset, so a test that reads them calls the step itself first.
    void init() {
        doc->prefs.mg_language = 1;
        doc->layout.mg_orientation = 0;
        doc->device.mg_device = 0;
    }

    // The values streamed into a row must follow the order and types of the columns added here.
    void detection_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("name");
        QTest::newRow("fr-CA") << "fr-CA" << 4 << u"Français"_s;
        // Norwegian is listed under "no" alone, so "nb" takes the same fallback to English as an
        // unknown code.
        QTest::newRow("nb is not no") << "nb" << 1 << u"English"_s;
        // What follows the hyphen does not select a different table: the code for the traditional
        // script still gives the simplified Chinese row, just as "fr-CA" gives French.
        QTest::newRow("zh-Hant") << "zh-Hant" << 17 << u"简体中文"_s;
        // Both the language code "cs" and the form "cz" lead to language 0.
        QTest::newRow("cs-CZ") << "cs-CZ" << 0 << u"Čeština"_s;
        QTest::newRow("cz") << "cz" << 0 << u"Čeština"_s;
        QTest::newRow("pt-BR") << "pt-BR" << 6 << u"Português"_s;
        QTest::newRow("es-MX") << "es-MX" << 5 << u"Español"_s;
        QTest::newRow("en-GB") << "en-GB" << 1 << u"English"_s;
        QTest::newRow("de") << "de" << 3 << u"Deutsch"_s;
        QTest::newRow("ru") << "ru" << 2 << u"Русский"_s;
        QTest::newRow("da") << "da" << 7 << u"Dansk"_s;
        QTest::newRow("nl-BE") << "nl-BE" << 8 << u"Nederlands"_s;
        QTest::newRow("it") << "it" << 9 << u"Italiano"_s;
        QTest::newRow("fi") << "fi" << 10 << u"Suomi"_s;
        QTest::newRow("el") << "el" << 11 << u"Ελληνικά"_s;
        QTest::newRow("tr") << "tr" << 12 << u"Türkçe"_s;
        // The Japanese and Korean names are stored with a space at the end, and the comparison is
        // exact. Tests that use a name as a row title trim it first.
        QTest::newRow("ja keeps the space") << "ja" << 13 << u"日本語 "_s;
        QTest::newRow("ko keeps the space") << "ko" << 14 << u"한국어 "_s;
        QTest::newRow("no") << "no" << 15 << u"Norsk (bokmål)"_s;
        QTest::newRow("sv") << "sv" << 16 << u"Svenska"_s;
        QTest::newRow("pl") << "pl" << 18 << u"Polski"_s;
        // Matching is case-sensitive: "fr" with a region gives 4 above, while "FR" gives the
        // fallback 1.
        QTest::newRow("upper case is unknown") << "FR" << 1 << u"English"_s;
        QTest::newRow("unknown code") << "xx" << 1 << u"English"_s;
        QTest::newRow("empty code") << "" << 1 << u"English"_s;
    }
    void detection() {
        QFETCH(QString, code);
        QFETCH(int, language);
        QFETCH(QString, name);
        // The code is tested twice: here by the bare function, then through a document made for a
        // device that reports it, which shows that start-up really uses the result.
        QCOMPARE(language_from_code(code), language);
        // A fixture of its own, so the shared document keeps its language.
        app_fixture device(code);
        document_class& fresh = device.make();
        QCOMPARE(fresh.prefs.mg_language, language);
        QCOMPARE(fresh.texts.mg_lang_data.at(language).label, name);
    }

    void language_list() {
        QCOMPARE(doc->texts.mg_language_number, languages);
        QCOMPARE(doc->texts.mg_lang_data.size(), languages);
        // The data of an entry is its own position as decimal text, "0" for the first and "18" for
        // the last of the 19, so a chosen entry can be turned back into a language number.
        for (int n = 0; n < languages; ++n)
            QCOMPARE(doc->texts.mg_lang_data[n].data, QString::number(n));
    }

    void cells_data() {
        QTest::addColumn<int>("language");
        for (int n = 0; n < languages; ++n)
            QTest::newRow(qPrintable(doc->texts.mg_lang_data[n].label.trimmed())) << n;
    }
    // One row per language, walking through the whole row of cells. A failure ends that language's
    // row but the other languages are still checked.
    void cells() {
        QFETCH(int, language);
        QCOMPARE(doc->texts.ma_mg_message.size(), languages);
        const QStringList& row = doc->texts.ma_mg_message[language];
        QCOMPARE(row.size(), messages);
        for (int n = 0; n < messages; ++n) {
            const QString& text = row[n];
            // The number fills %1 first and the cell's text goes in last. Texts such as "Lose %1 a
            // week " carry markers of their own, and these stay readable because no further arg()
            // follows.
            const QString where = QString("message %1: \"%2\"").arg(n).arg(text);
            const int spaces = expected_trailing_spaces(language, n);
            // A cell that must be empty is done here; the checks below would fail on it.
            if (spaces < 0) {
                QVERIFY2(text.isEmpty(), qPrintable(where));
                continue;
            }
            // Must stay ahead of the next checks: front() and back() need at least one character,
            // and this proves that there is one that is not a space.
            QVERIFY2(!text.trimmed().isEmpty(), qPrintable(where));
            QVERIFY2(!text.front().isSpace(), qPrintable(where));
            QVERIFY2(trailing_spaces(text) == spaces, qPrintable(where));
            QVERIFY2(!text_form::without_trailing_space(text).back().isSpace(), qPrintable(where));
        }
    }

    // The texts with places for values keep each place once in every language: the rates'
    // amount, and the scale's BMI and category.
    void placeholders_data() {
        QTest::addColumn<int>("language");
        for (int n = 0; n < languages; ++n)
            QTest::newRow(qPrintable(doc->texts.mg_lang_data[n].label.trimmed())) << n;
    }
    void placeholders() {
        QFETCH(int, language);
        const language_texts t = texts_of(language);
        // The two counts work together. One "%1" shows that the marker is there, and one "%" in
        // total shows that nothing else looks like a marker, such as a stray "%2" or a plain
        // percent sign.
        for (const message m : {message::lose_per_week, message::gain_per_week}) {
            QCOMPARE(t[m].count("%1"), 1);
            QCOMPARE(t[m].count('%'), 1);
        }
        const QString scale = t[message::bmi_scale_text];
        QCOMPARE(scale.count("%1"), 1);
        QCOMPARE(scale.count("%2"), 1);
        // Two in total, so %1 and %2 above are the only ones. Their order is left free, since a
        // translation may need the category before the number.
        QCOMPARE(scale.count('%'), 2);
        // The scale's text names the bounds that the scale writes under it.
        for (const double bound : bmi_category_bounds)
            QVERIFY2(scale.contains(bound_text(bound)), qPrintable(scale));
        // The note takes no value, so a percent sign in it could only be a leftover marker.
        QVERIFY(!t[message::goals_note].contains('%'));
        // The metadata's count of languages, filled in when the metadata is written.
        QCOMPARE(t[message::metainfo_languages].count("%1"), 1);
        QCOMPARE(t[message::metainfo_languages].count('%'), 1);
    }

    // Each language's own table holds every message once (its table does not compile
    // otherwise), and the language table names the function of the language in its row.
    void tables_have_every_message() {
        // Listed by language number, not by alphabet: messages_cs is 0, messages_en is 1 and
        // messages_pl is 18. A new language needs its function here at its own number, and the
        // size check fails until it has one.
        const QList<QStringList (*)()> tables{messages_cs, messages_en, messages_ru, messages_de,
                                              messages_fr, messages_es, messages_pt, messages_da,
                                              messages_nl, messages_it, messages_fi, messages_el,
                                              messages_tr, messages_ja, messages_ko, messages_no,
                                              messages_sv, messages_zh, messages_pl};
        QCOMPARE(tables.size(), languages);
        for (int n = 0; n < languages; ++n) {
            QVERIFY2(tables[n]().size() == message_count,
                     qPrintable(QString("language %1: %2 texts").arg(n).arg(tables[n]().size())));
            // Compares the function pointers, not the texts. Two swapped rows would both have the
            // right number of messages and pass the check above, but not this one.
            QVERIFY2(language_rows()[size_t(n)].messages == tables[n],
                     qPrintable(QString("language %1: another language's messages").arg(n)));
        }
    }

    void error_text_data() {
        QTest::addColumn<int>("language");
        for (int n = 0; n < languages; ++n)
            QTest::newRow(qPrintable(doc->texts.mg_lang_data[n].label.trimmed())) << n;
    }
    void error_text() {
        // The same font element in every row; only French adds its size.
        QFETCH(int, language);
        const QString open =
            language == 4 ? u"<font color='#E51B16' size='14'>"_s : u"<font color='#E51B16'>"_s;
        // The opening tag is escaped so that it is matched letter by letter. Between the tags
        // there must be at least one character and no further markup, and the anchors leave no
        // room for a space before or after the element.
        const QRegularExpression form("^" + QRegularExpression::escape(open) + "[^<>]+</font>$");
        const QString text = doc->texts.ma_mg_message[language][1];
        QVERIFY2(form.match(text).hasMatch(), qPrintable(text));
    }

    void english_row_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("text");
        // Entry i is the text of message i + 1, as message 0 is left out: "Calculate " is entry 29
        // and so message 30. An entry put in or dropped in the middle shifts every later one. The
        // {} entries are null strings that only hold a place, for messages 2, 6, 7 and 8; the last
        // three are checked by rights_notice() and maker_addresses().
        const QStringList english{
            "<font color='#E51B16'>Incorrect value</font>",
            {},
            "Settings ",
            "Language ",
            "Terms of Use ",
            {},
            {},
            {},
            "Help  ",
            "Our Apps  ",
            "Appearance  ",
            "About ",
            "Age ",
            "Weight ",
            "Height ",
            "Gender ",
            "Activity level ",
            "lb ",
            "kg ",
            "ft ",
            "cm ",
            "Male ",
            "Female ",
            "Little to no exercise ",
            "Light (1-3x week) ",
            "Moderate (3-5x week) ",
            "Heavy (6-7x week) ",
            "Very heavy (2x day) ",
            "in ",
            "Calculate ",
            "Total daily energy expenditure ",
            "TDEE ",
            "Cal(kcal) ",
            "day ",
            "Basal metabolic rate ",
            "Body mass index ",
            "Underweight ",
            "Normal/Healthy Weight ",
            "Overweight ",
            "Obese ",
            "TDEE ",
            "BMR ",
            "BMI ",
            "Settings ",
            "About ",
            "Number of decimal places ",
            "Clear all ",
            "Clear entry ",
            "inches ",
            "Weight unit ",
            "Height unit ",
            "Blue ",
            "Light blue ",
            "Green ",
            "Orange ",
            "Red ",
            "Purple ",
            "Grey ",
            "Result ",
            "Please fill in all fields",
            "ERROR: Please check the values",
            "Goal ",
            "Daily calories ",
            "Keep your weight ",
            "Lose %1 a week ",
            "Gain %1 a week ",
            "Below the safe minimum ",
            "Estimates from the energy rule of thumb; loss slows over time. Ask a doctor before "
            "eating below 1,500 kcal a day (women 1,200). ",
            "BMI %1: %2; underweight below 18.5, overweight from 25, obese from 30 ",
            "Energy and Body Mass Calculator ",
            "Daily energy expenditure, basal metabolic rate and body mass index ",
            "TDEE;BMR;BMI;calories;energy;metabolism;weight;health;fitness;diet; ",
            "Calculate daily energy needs, basal metabolic rate and body mass index ",
            "Caldrano is a touch-screen calculator for personal energy and body-weight "
            "figures. It computes the total daily energy expenditure (TDEE) from age, weight,"
            " height, gender and activity level, the basal metabolic rate (BMR), and the body"
            " mass index (BMI) with its weight category and the healthy weight range for the "
            "height. ",
            "Values in pounds or kilograms, feet and inches or centimetres ",
            "Exact arithmetic: results are rounded only for display, to 0 to 8 decimals ",
            "A history of the last 25 calculations of each calculator, and an undo for clearing ",
            "Results sent by e-mail through the mail client ",
            "%1 languages and 7 colour themes ",
            "Calculations from a terminal or a script with --calc, as text, HTML or JSON ",
            "All fields cleared ",
            "%1 cleared ",
            "Restored ",
            "Calculation %1 of %2 ",
            "Worked out from weight and height. Clear the weight to type a BMI. ",
            "Worked out from BMI and height. Clear the BMI to type a weight. ",
            "Colour theme ",
            "Normal/Healthy Weight ",
            "Main menu ",
            "History ",
            "Back ",
            "Forward ",
            "Undo ",
            "E-mail ",
            "Show keypad ",
            "Clear history ",
            "Backspace ",
        };
        // Catches a message added to the catalogue without its English text here, and keeps the
        // index below inside the list.
        QCOMPARE(english.size(), messages - 1);
        // isNull() and not isEmpty(): a {} entry gives no row, while "" would still give one that
        // expects an empty text.
        for (int n = 1; n < messages; ++n)
            if (!english[n - 1].isNull())
                QTest::newRow(qPrintable(QString::number(n))) << n << english[n - 1];
    }
    // Each role reads its own English text, by its name as the calculations and screens look
    // it up, and through the controller in English.
    void english_row() {
        QFETCH(int, n);
        QFETCH(QString, text);
        // The cast takes the enumerator's value as the position in the row. An enumerator moved
        // without its text would therefore read a neighbour's text and fail.
        const message role = message(n);
        QCOMPARE(texts_of(language::english)[role], text);
        QCOMPARE(texts_of(language::english).trimmed(role), text.trimmed());
        // Depends on init() having set the document's language to 1, as msg() takes no language.
        QCOMPARE(doc->msg(role), text);
    }

    void quoted_texts_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("text");
        // Puts both numbers into the row's name, so a failure names its cell, for example
        // "language 4 message 20".
        const auto row = [](int language, int n, const QString& text) {
            QTest::addRow("language %d message %d", language, n) << language << n << text;
        };
        row(0, 1, u"<font color='#E51B16'>Nesprávná hodnota</font>"_s);
        for (int l = 0; l < languages; ++l) {
            // Message 32 is blank in most languages, but 41 below holds "TDEE " in each of them.
            // The QString() expected for the blank ones is null, and Qt treats a null and an empty
            // string as equal here.
            row(l, 32, l <= 2 ? u"TDEE "_s : l == 18 ? u"TDEE"_s : QString());
            row(l, 33, l == 1 ? u"Cal(kcal) "_s : l == 2 ? u"ккал "_s : u"kcal "_s);
            row(l, 41, u"TDEE "_s);
            row(l, 18, u"lb "_s);
            row(l, 19, l == 2 ? u"кг "_s : u"kg "_s);
            row(l, 20, l == 4 ? u"pi "_s : u"ft "_s);
            row(l, 21, l == 2 ? u"см "_s : u"cm "_s);
            row(l, 29, l == 4 ? u"po "_s : u"in "_s);
            // French, Spanish, Portuguese and Italian share one abbreviation for the body mass
            // index; Greek and Turkish have their own, and the rest use the English one.
            const QList<int> imc{4, 5, 6, 9};
            row(l, 43,
                imc.contains(l) ? u"IMC "_s
                : l == 11       ? u"ΔΜΣ "_s
                : l == 12       ? u"VKI "_s
                                : u"BMI "_s);
        }
        // One pair for each language from 0 to 18. No size check guards this list, so a new
        // language has to be added by hand.
        const QList<QPair<int, QString>> bmr{
            {0, u"BMR "_s},  {1, u"BMR "_s},         {2, u"ОО "_s},          {3, u"Gm "_s},
            {4, u"MB "_s},   {5, u"BMR "_s},         {6, u"TMB "_s},         {7, u"BMR "_s},
            {8, u"BMR "_s},  {9, u"MB "_s},          {10, u"BMR "_s},        {11, u"BMR "_s},
            {12, u"BMR "_s}, {13, u"基礎代謝 "_s},   {14, u"기초대사율 "_s}, {15, u"BMR "_s},
            {16, u"BMR "_s}, {17, u"基础代谢率 "_s}, {18, u"PPM "_s},
        };
        for (const auto& [l, text] : bmr)
            row(l, 42, text);
    }
    void quoted_texts() {
        QFETCH(int, language);
        QFETCH(int, n);
        QFETCH(QString, text);
        // Reads the table by language directly, so the document's current language plays no part.
        QCOMPARE(doc->texts.ma_mg_message[language][n], text);
    }

    void maker_addresses() {
        const QString url = maker_url();
        QVERIFY(!url.endsWith(u'/'));
        QCOMPARE(maker::web_address(), url);
        QSet<QString> home_pages;
        for (int l = 0; l < languages; ++l) {
            const QStringList& row = doc->texts.ma_mg_message[l];
            QCOMPARE(row[0], url);
            // Czech alone has its own terms page; the other languages point to the English one.
            QCOMPARE(row[7], url + (l == 0 ? u"/cz/eula.html"_s : u"/en/eula.html"_s));
            // The added slash matters: without it, a longer host name that merely starts with the
            // same letters would pass.
            QVERIFY2(row[8].startsWith(url + u'/'), qPrintable(row[8]));
            // Strict parsing reports a malformed address, where Qt's default mode would try to
            // repair it.
            QVERIFY(QUrl(row[8], QUrl::StrictMode).isValid());
            // A set drops duplicates, so two languages with the same page leave it smaller than
            // the number of languages, which the check after the loop catches.
            home_pages << row[8];
        }
        QCOMPARE(home_pages.size(), languages); // one home page per language
        QCOMPARE(maker::help_address(), url + u"/en/support/"_s);
        // The signature shows the host alone, without scheme or path.
        QCOMPARE(maker::signature_address(), QUrl(url).host());
        QVERIFY(!maker::signature_slogan().trimmed().isEmpty());
        // A language outside the table answers for English.
        QCOMPARE(maker::home_page(language_count), maker::home_page(1));
        // The other end of the range: the line above asks for the first number past the table,
        // this one for a negative number.
        QCOMPARE(maker::terms_address(-1), url + u"/en/eula.html"_s);
    }

    void rights_notice_data() {
        QTest::addColumn<int>("language");
        for (int n = 0; n < languages; ++n)
            QTest::newRow(qPrintable(doc->texts.mg_lang_data[n].label.trimmed())) << n;
    }
    void rights_notice() {
        // Two lines: the same ownership line, then the reservation in the row's language.
        QFETCH(int, language);
        const QString notice = doc->texts.ma_mg_message[language][6];
        // Exactly one break is allowed; a second one would give three parts and fail the size
        // check before lines[1] is read.
        const QStringList lines = notice.split(u"<br>"_s);
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines[0], doc->texts.ma_mg_message[1][6].split(u"<br>"_s)[0]);
        QVERIFY(!lines[1].trimmed().isEmpty());
        const bool english_reservation = lines[1] == u"All rights reserved."_s;
        // Works in both directions. Languages 1 and 13 must have the English reservation, and any
        // other language that has it fails as untranslated.
        QCOMPARE(english_reservation, language == 1 || language == 13);
    }

    // The two kinds of bad index end differently: a message number outside the row gives an empty
    // text, while a language outside the table gives the English text.
    void lookup_stays_inside() {
        doc->prefs.mg_language = 4;
        QCOMPARE(doc->msg(30), u"Calculer "_s);
        QCOMPARE(doc->msg(-1), QString());
        // The count itself is the first number past the last message, the usual off-by-one case.
        QCOMPARE(doc->msg(messages), QString());
        for (int stray : {-1, languages, 1000}) {
            doc->prefs.mg_language = stray;
            QCOMPARE(doc->msg(30), u"Calculate "_s);
        }
    }

    // The rows show when the abbreviation is added: not in portrait on an iPhone (0) or Android
    // (3), but in landscape (1), and on an iPad (2) even in portrait. "Settings " and "About "
    // never get one.
    void start_screen_labels_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("orientation");
        QTest::addColumn<int>("device");
        QTest::addColumn<QStringList>("labels");
        QTest::newRow("English portrait iPhone")
            << 1 << 0 << 0
            << QStringList{"Total daily energy expenditure ", "Basal metabolic rate ",
                           "Body mass index ", "Settings ", "About "};
        QTest::newRow("English portrait Android")
            << 1 << 0 << 3
            << QStringList{"Total daily energy expenditure ", "Basal metabolic rate ",
                           "Body mass index ", "Settings ", "About "};
        QTest::newRow("English landscape iPhone")
            << 1 << 1 << 0
            << QStringList{"Total daily energy expenditure  (TDEE)", "Basal metabolic rate  (BMR)",
                           "Body mass index  (BMI)", "Settings ", "About "};
        QTest::newRow("English portrait iPad")
            << 1 << 0 << 2
            << QStringList{"Total daily energy expenditure  (TDEE)", "Basal metabolic rate  (BMR)",
                           "Body mass index  (BMI)", "Settings ", "About "};
        // The two spaces before the bracket are intended: the name keeps the space its cell ends
        // in, and the abbreviation loses its own. "TDEE" cannot come from message 32, which is
        // empty in Korean; message 41 has it.
        QTest::newRow("Korean portrait iPad")
            << 14 << 0 << 2
            << QStringList{u"일일 총 에너지 소비량  (TDEE)"_s, u"기초대사량  (기초대사율)"_s,
                           u"체질량지수  (BMI)"_s, u"설정 "_s, u"정보 "_s};
        QTest::newRow("Greek landscape Android")
            << 11 << 1 << 3
            << QStringList{u"Ημερήσια ενεργειακή δαπάνη  (TDEE)"_s,
                           u"Βασικός μεταβολικός ρυθμός  (BMR)"_s,
                           u"Δείκτης μάζας σώματος  (ΔΜΣ)"_s, u"Ρυθμίσεις "_s, u"Πληροφορίες "_s};
    }
    void start_screen_labels() {
        QFETCH(int, language);
        QFETCH(int, orientation);
        QFETCH(int, device);
        QFETCH(QStringList, labels);
        doc->prefs.mg_language = language;
        doc->layout.mg_orientation = orientation;
        doc->device.mg_device = device;
        // Has to follow the three assignments, as the step builds the labels from the settings in
        // force when it is called.
        steps_of(*doc).name_products();
        QCOMPARE(doc->texts.mga_products.size(), 5);
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(doc->texts.mga_products[i].label, labels[i]);
            // Like the language list, each entry carries its position as text, "0" to "4".
            QCOMPARE(doc->texts.mga_products[i].data, QString::number(i));
        }
    }

    // Each row gives four lists in the order of the document's lists: weight units, height units,
    // gender and activity level. Together they are the eleven messages 18 to 28.
    void choice_labels_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QList<QStringList>>("lists");
        QTest::newRow("Russian") << 2
                                 << QList<QStringList>{
                                        {u"lb "_s, u"кг "_s},
                                        {u"ft "_s, u"см "_s},
                                        {u"Мужской "_s, u"Женский "_s},
                                        {u"Почти без нагрузок "_s, u"Лёгкая (1-3 раза/нед.) "_s,
                                         u"Умеренная (3-5 раз/нед.) "_s,
                                         u"Высокая (6-7 раз/нед.) "_s,
                                         u"Очень высокая (2 р./сут.) "_s},
                                    };
        QTest::newRow("French") << 4
                                << QList<QStringList>{
                                       {u"lb "_s, u"kg "_s},
                                       {u"pi "_s, u"cm "_s},
                                       {u"Homme "_s, u"Femme "_s},
                                       {u"Peu ou pas d’exercice "_s, u"Léger (1-3x/semaine) "_s,
                                        u"Modéré (3-5x/semaine) "_s, u"Intense (6-7x/semaine) "_s,
                                        u"Très intense (2x/jour) "_s},
                                   };
        QTest::newRow("English") << 1
                                 << QList<QStringList>{
                                        {"lb ", "kg "},
                                        {"ft ", "cm "},
                                        {"Male ", "Female "},
                                        {"Little to no exercise ", "Light (1-3x week) ",
                                         "Moderate (3-5x week) ", "Heavy (6-7x week) ",
                                         "Very heavy (2x day) "},
                                    };
    }
    void choice_labels() {
        QFETCH(int, language);
        QFETCH(QList<QStringList>, lists);
        doc->prefs.mg_language = language;
        steps_of(*doc).name_choice_lists();
        // Both this size and the inner one are compared before indexing, so a missing or extra
        // choice fails as a count.
        QCOMPARE(doc->input.mg_format_data.size(), lists.size());
        for (int i = 0; i < lists.size(); ++i) {
            QCOMPARE(doc->input.mg_format_data[i].size(), lists[i].size());
            for (int k = 0; k < lists[i].size(); ++k)
                QCOMPARE(doc->input.mg_format_data[i][k].label, lists[i][k]);
        }
        // A second naming on the same document. The Russian row is the telling one: its second
        // weight unit was "кг " and must now read "kg ".
        doc->prefs.mg_language = 1;
        steps_of(*doc).name_choice_lists(); // the next language replaces every label
        QCOMPARE(doc->input.mg_format_data[0][1].label, u"kg "_s);
    }

    // Each row gives one stored text and its two derived forms: trimmed loses white space at the
    // end only, squeezed loses it everywhere.
    void text_forms_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("trimmed");
        QTest::addColumn<QString>("squeezed");
        QTest::newRow("one trailing space") << "Age "
                                            << "Age"
                                            << "Age";
        QTest::newRow("two trailing spaces") << "Help  "
                                             << "Help"
                                             << "Help";
        QTest::newRow("inner spaces") << "Body mass index "
                                      << "Body mass index"
                                      << "Bodymassindex";
        QTest::newRow("no space") << "TDEE"
                                  << "TDEE"
                                  << "TDEE";
        QTest::newRow("empty") << ""
                               << ""
                               << "";
        QTest::newRow("only spaces") << "   "
                                     << ""
                                     << "";
        // Sets the two forms apart: trimming leaves the space in front, squeezing removes it.
        QTest::newRow("leading space stays") << " kg "
                                             << " kg"
                                             << "kg";
        QTest::newRow("tab and line end") << "kcal\t\n"
                                          << "kcal"
                                          << "kcal";
        // The no-break space U+00A0 counts as white space too, so comparing with u' ' alone would
        // not be enough for these forms.
        QTest::newRow("no-break space") << u"ккал\u00a0"_s << u"ккал"_s << u"ккал"_s;
        QTest::newRow("Korean") << u"기초대사율 "_s << u"기초대사율"_s << u"기초대사율"_s;
        QTest::newRow("Norwegian name")
            << u"Norsk (bokmål)"_s << u"Norsk (bokmål)"_s << u"Norsk(bokmål)"_s;
    }
    void text_forms() {
        QFETCH(QString, stored);
        QFETCH(QString, trimmed);
        QFETCH(QString, squeezed);
        QCOMPARE(text_form::as_stored(stored), stored);
        QCOMPARE(text_form::without_trailing_space(stored), trimmed);
        QCOMPARE(text_form::without_spaces(stored), squeezed);
    }
};

// Provides main(), which creates the Qt application object before the test object and its
// app_fixture member. The .moc include after it is needed because the Q_OBJECT class is defined in
// a .cpp file; without it the class's meta-object code would be missing at link time.
QTEST_MAIN(tst_catalogue)
#include "tst_catalogue.moc"
