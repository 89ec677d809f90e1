/*
 * Checks how the settings line survives the trip between the document's fields and
 * caldrano_dat.txt in the fixture's storage directory. A test usually puts a file, a link or
 * nothing there, builds the document with make() or start(), and then compares either the fields
 * that were read or the bytes and links that a save left behind. Whatever the start should read
 * has to be in place, and closed, before the document is made. The language given to app_fixture
 * plays the device's language, which decides the defaults for entries the file lacks. Cases with
 * several variants are rows of a _data() function, and each row runs with a fixture of its own.
 */
#include "numbers/number_text.h"
#include "settings/settings_format.h"
#include "step_access.h"
#include "storage.h"
#include "test_support.h"
#include "texts/languages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QRegularExpression>
#include <QTest>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

// Each entry is a key, "_", a value and ";", and btncolor alone carries two numbers. The text
// serves both as the exact bytes expected from a first save and as a valid old file in later
// tests, so a change to the order or the start values of the writer must be made here too.
const QString first_save =
    "btncolor_5_5;mg_language_1;mg_DP_max_1;mg_format0_0;mg_format1_0;mg_format2_1;mg_format3_2;"
    "mg_age_0;mg_weight_0;mg_height1_0;mg_height2_0;mg_bmi_0;mg_selectable0_1;mg_selectable1_1;"
    "mg_selectable2_1;";

// A file that cannot be opened gives an empty array, just like an empty file, so callers look for
// expected content and never for mere absence. Opening follows links, so behind a link these are
// the target's bytes.
QByteArray file_bytes(const app_fixture& app) {
    QFile f(QDir(app.storage.path()).filePath("caldrano_dat.txt"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// What the reader made of one field, as text.
QString field_text(const document_class& doc, const QString& field) {
    // The names are the short ones of the "field" column in reading_data(), not the keys of the
    // file. A name that matches nothing ends in "?", which no row expects, so a mistyped row fails
    // instead of passing unnoticed.
    if (field == "theme") return QString::number(doc.prefs.mg_bgcolor);
    if (field == "language") return QString::number(doc.prefs.mg_language);
    if (field == "places") return QString::number(doc.prefs.mg_DP_max);
    // The last character is the index: "format3" reads mga_format[3].
    if (field.startsWith("format"))
        return QString::number(doc.input.mga_format[field.back().digitValue()]);
    if (field == "age") return QString::number(doc.input.mg_age);
    // The decimal values are compared as number_text writes them, so a row can expect a form such
    // as "3e-9" without a tolerance.
    if (field == "weight") return number_text(doc.input.mg_weight);
    if (field == "height1") return number_text(doc.input.mg_height1);
    if (field == "height2") return number_text(doc.input.mg_height2);
    if (field == "bmi") return number_text(doc.input.mg_bmi);
    // mid(10) skips the ten letters of "selectable", so "selectable4" looks at row 4. These are
    // indexes of the table, not of the file's keys: the key mg_selectable0 belongs to row 4, while
    // 1 and 2 have the same number in both.
    if (field.startsWith("selectable"))
        return doc.input.ma_mg_Coefficients[field.mid(10).toInt()][0].selectable ? "1" : "0";
    return "?";
}

} // namespace

// The one-line settings file: writing, reading, and every replacement of a bad value.
class tst_settings_file : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // No file is put in place first, so the line consists of start values and the device's
    // defaults. The whole content is compared, which also fixes the order of the entries.
    void first_save_on_an_english_device() {
        app_fixture app("en");
        steps_of(app.make()).save_dat();
        QCOMPARE(file_bytes(app), first_save.toUtf8());
    }

    // Writes with one fixture and reads with another whose device language differs, so the
    // language and units found by the reader must come from the file and not from its device's
    // defaults.
    void written_values_read_back() {
        app_fixture writer("en");
        document_class& w = writer.make();
        w.prefs.mg_bgcolor = 3;
        w.prefs.mg_language = 11;
        w.prefs.mg_DP_max = 4;
        w.input.mga_format = {1, 1, 0, 4};
        w.input.mg_age = 41;
        w.input.mg_weight = 70.25;
        w.input.mg_height1 = 172.5;
        w.input.mg_height2 = 0;
        // This value needs 17 significant digits to come back as the same double; a writer that
        // rounded to fewer would fail both the text check and the comparison after reading.
        w.input.mg_bmi = 22.857142857142858;
        // Row 4 is stored under mg_selectable0, so this also tests the one flag whose key and row
        // have different numbers.
        w.input.ma_mg_Coefficients[4][0].selectable = false;
        steps_of(w).save_dat();
        const QByteArray line = file_bytes(writer);
        QVERIFY(line.contains("mg_weight_70.25;"));
        QVERIFY(line.contains("mg_bmi_22.857142857142858;"));

        app_fixture reader("ja");
        reader.write_settings(QString::fromUtf8(line));
        document_class& r = reader.make();
        QCOMPARE(r.prefs.mg_bgcolor, 3);
        QCOMPARE(r.prefs.mg_language, 11);
        QCOMPARE(r.prefs.mg_DP_max, 4);
        QCOMPARE(r.input.mga_format, (std::array<int, 4>{1, 1, 0, 4}));
        QCOMPARE(r.input.mg_age, 41);
        QCOMPARE(r.input.mg_weight, 70.25);
        QCOMPARE(r.input.mg_height1, 172.5);
        QCOMPARE(r.input.mg_bmi, 22.857142857142858);
        QCOMPARE(r.input.ma_mg_Coefficients[4][0].selectable, false);
        QCOMPARE(r.input.ma_mg_Coefficients[1][0].selectable, true);
        // The text colour is 5 although the theme is 3: the two do not move together.
        QCOMPARE(r.prefs.mg_textcolor, 5);
        // Saving what was just read must give the same bytes, so a start followed by a save does
        // not alter the file.
        steps_of(r).save_dat();
        QCOMPARE(file_bytes(reader), line);
    }

    // A run that shows one calculator keeps, in the model and in the file, the values that only
    // the others show: the next visit to them shows what was typed before.
    void values_a_calculator_does_not_show_are_kept_data() {
        // "shown" is the calculator opened in the first run, "later" the one opened in the second,
        // and "kept" the text its first field must then show.
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("later");
        QTest::addColumn<QString>("kept");
        QTest::newRow("the age through a BMI run") << "btn_Product_3"
                                                   << "btn_Product_1"
                                                   << "30";
        QTest::newRow("the BMI through a TDEE run") << "btn_Product_1"
                                                    << "btn_Product_3"
                                                    << "22";
        QTest::newRow("the BMI through a BMR run") << "btn_Product_2"
                                                   << "btn_Product_3"
                                                   << "22";
    }
    void values_a_calculator_does_not_show_are_kept() {
        QFETCH(QString, shown);
        QFETCH(QString, later);
        QFETCH(QString, kept);
        const QString typed = "btncolor_5_5;mg_language_1;mg_DP_max_1;mg_format0_0;mg_format1_0;"
                              "mg_format2_1;mg_format3_2;mg_age_30;mg_weight_150;mg_height1_5;"
                              "mg_height2_10;mg_bmi_22;";
        // Only these bytes pass from the first run to the second. The block ends the first fixture
        // before the next one is made, so nothing held in memory can carry a value over.
        QByteArray saved;
        {
            app_fixture app("en");
            app.write_settings(typed);
            document_class& doc = app.start();
            QVERIFY(press(doc, shown));
            settle();
            // The save under test is the one made on exit, so the file is read right after it,
            // while the fixture's directory still exists.
            doc.onAppExit();
            saved = file_bytes(app);
        }
        // Checked before the second run, so that a value lost in saving is told apart from one
        // that is saved but not shown.
        QVERIFY2(saved.contains("mg_age_30;") && saved.contains("mg_bmi_22;"), saved.constData());
        app_fixture app("en");
        app.write_settings(QString::fromUtf8(saved));
        document_class& doc = app.start();
        QVERIFY(press(doc, later));
        settle();
        // Field 0_0 is the age in the TDEE calculator and the BMI in the BMI calculator, which is
        // why one lookup serves all the rows.
        auto* first = qobject_cast<QLabel*>(find_control(doc, "field_0_0"));
        QVERIFY(first);
        QCOMPARE(first->text(), kept);
    }

    // Most rows hold just the entries they test, so everything else stays at its start value.
    // Watch the three different outcomes of a bad value: unreadable text, a number out of range
    // and an empty value may each be replaced by something else.
    void reading_data() {
        QTest::addColumn<QString>("language"); // device language, for the default units
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("expected");
        // clang-format off
        // Weight and heights: out-of-range values take the default of the unit just read.
        QTest::newRow("weight 1200 in lb") << "en" << QByteArray("mg_format0_0;mg_weight_1200;") << "weight" << "143";
        QTest::newRow("weight 1200 in kg") << "en" << QByteArray("mg_format0_1;mg_weight_1200;") << "weight" << "65";
        QTest::newRow("weight -3 in lb") << "en" << QByteArray("mg_format0_0;mg_weight_-3;") << "weight" << "143";
        QTest::newRow("weight -3 in kg") << "en" << QByteArray("mg_format0_1;mg_weight_-3;") << "weight" << "65";
        QTest::newRow("weight abc") << "en" << QByteArray("mg_weight_abc;") << "weight" << "0";
        // Without mg_format0 the unit comes from the device: German gives 65, the replacement for
        // kg, where the English rows in lb give 143.
        QTest::newRow("weight default from language") << "de" << QByteArray("mg_weight_1200;") << "weight" << "65";
        QTest::newRow("weight 999 kept") << "en" << QByteArray("mg_weight_999;") << "weight" << "999";
        // A number is a sign, digits and at most one "."; with a letter it is not a number,
        // but for the exponent forms the writer itself produces.
        QTest::newRow("weight 1e999") << "en" << QByteArray("mg_weight_1e999;") << "weight" << "0";
        QTest::newRow("weight 1e2") << "en" << QByteArray("mg_weight_1e2;") << "weight" << "0";
        QTest::newRow("weight 0x10") << "en" << QByteArray("mg_weight_0x10;") << "weight" << "0";
        QTest::newRow("weight 3e-9 as written") << "en" << QByteArray("mg_weight_3e-9;") << "weight" << "3e-9";
        // Here 143 shows that the text was accepted as a number and then found out of range. Had
        // it been refused as a number, the result would be 0, as for 1e999 above.
        QTest::newRow("weight 1e+21 as written") << "en" << QByteArray("mg_format0_0;mg_weight_1e+21;") << "weight" << "143";
        QTest::newRow("weight 3E-9") << "en" << QByteArray("mg_weight_3E-9;") << "weight" << "0";
        // The age is neither 40 nor 4: the text is refused as a whole and takes 35, the same as
        // "abc".
        QTest::newRow("age 4e1") << "en" << QByteArray("mg_age_4e1;") << "age" << "35";
        // An unreadable language becomes 0 and not the device's 3, unlike a number past the last
        // language, which is taken as missing. The places below differ in the same way: 5e0 gives
        // 0, while 9 leaves the start value 1.
        QTest::newRow("language 1e1") << "de" << QByteArray("mg_language_1e1;") << "language" << "0";
        QTest::newRow("places 5e0") << "en" << QByteArray("mg_DP_max_5e0;") << "places" << "0";
        QTest::newRow("selectable1 1e0") << "en" << QByteArray("mg_selectable1_1e0;") << "selectable1" << "0";
        QTest::newRow("height1 empty") << "en" << QByteArray("mg_height1_;") << "height1" << "0";
        QTest::newRow("height1 1000 in ft") << "en" << QByteArray("mg_format1_0;mg_height1_1000;") << "height1" << "5";
        QTest::newRow("height1 1000 in cm") << "en" << QByteArray("mg_format1_1;mg_height1_1000;") << "height1" << "172";
        // The two replacements belong together: 5 and 7 for feet and inches, 172 and 0 for
        // centimetres, where the second field has no use.
        QTest::newRow("height2 1000 in ft") << "en" << QByteArray("mg_format1_0;mg_height2_1000;") << "height2" << "7";
        QTest::newRow("height2 1000 in cm") << "en" << QByteArray("mg_format1_1;mg_height2_1000;") << "height2" << "0";
        QTest::newRow("bmi 301") << "en" << QByteArray("mg_bmi_301;") << "bmi" << "21";
        // The upper bound is inclusive: 300 is kept, and 301 above becomes 21.
        QTest::newRow("bmi 300") << "en" << QByteArray("mg_bmi_300;") << "bmi" << "300";
        QTest::newRow("bmi NaN") << "en" << QByteArray("mg_bmi_NaN;") << "bmi" << "0";
        // Age: integer reading, with its own replacements.
        QTest::newRow("age 1000") << "en" << QByteArray("mg_age_1000;") << "age" << "32";
        QTest::newRow("age abc") << "en" << QByteArray("mg_age_abc;") << "age" << "35";
        // The fraction is cut off, not rounded, so 40.9 gives 40 and not 41.
        QTest::newRow("age 40.9") << "en" << QByteArray("mg_age_40.9;") << "age" << "40";
        QTest::newRow("age -1") << "en" << QByteArray("mg_age_-1;") << "age" << "32";
        // The number is too large for any integer type in use, and must end as out of range (32)
        // rather than wrap round to some age that looks valid.
        QTest::newRow("age huge") << "en" << QByteArray("mg_age_99999999999999999999;") << "age" << "32";
        QTest::newRow("age empty") << "en" << QByteArray("mg_age_;") << "age" << "0";
        // Choices.
        QTest::newRow("activity 5") << "en" << QByteArray("mg_format3_5;") << "format3" << "0";
        // The last valid choice is 4; 5 in the row above falls back to 0.
        QTest::newRow("activity 4") << "en" << QByteArray("mg_format3_4;") << "format3" << "4";
        QTest::newRow("gender 2") << "en" << QByteArray("mg_format2_2;") << "format2" << "0";
        // A bad unit becomes 0 even on a German device, whose own default is kg. The device's
        // default applies only if the entry is missing.
        QTest::newRow("weight unit -1") << "de" << QByteArray("mg_format0_-1;") << "format0" << "0";
        // Selectable flags: exactly 1 means selectable.
        QTest::newRow("selectable1 2") << "en" << QByteArray("mg_selectable1_2;") << "selectable1" << "0";
        QTest::newRow("selectable1 1") << "en" << QByteArray("mg_selectable1_1;") << "selectable1" << "1";
        QTest::newRow("selectable0 0") << "en" << QByteArray("mg_selectable0_0;") << "selectable4" << "0";
        QTest::newRow("selectable2 abc") << "en" << QByteArray("mg_selectable2_abc;") << "selectable2" << "0";
        // Theme: the value before the second colour index, which is ignored.
        QTest::newRow("theme 3 then 5") << "en" << QByteArray("btncolor_3_5;") << "theme" << "3";
        QTest::newRow("theme 3 then 0") << "en" << QByteArray("btncolor_3_0;") << "theme" << "3";
        // Theme, language and places outside their range are taken as missing.
        QTest::newRow("theme 9 ignored") << "en" << QByteArray("btncolor_9_5;") << "theme" << "5";
        QTest::newRow("theme -1 ignored") << "en" << QByteArray("btncolor_-1_5;") << "theme" << "5";
        // Both limits are taken from language_count, so these two rows stay right when a language
        // is added.
        const QByteArray past_last = QByteArray::number(language_count);
        const QByteArray last = QByteArray::number(language_count - 1);
        QTest::newRow("language past the last ignored")
            << "de" << "mg_language_" + past_last + ";" << "language" << "3";
        QTest::newRow("the last language") << "de" << "mg_language_" + last + ";" << "language"
                                           << QString(last);
        QTest::newRow("places 9 ignored") << "en" << QByteArray("mg_DP_max_9;") << "places" << "1";
        QTest::newRow("places 8") << "en" << QByteArray("mg_DP_max_8;") << "places" << "8";
        // Structure of the line.
        QTest::newRow("entry without closing semicolon") << "en" << QByteArray("mg_bmi_22;mg_age_40") << "age" << "0";
        QTest::newRow("only the cut entry is lost") << "en" << QByteArray("mg_bmi_22;mg_age_40") << "bmi" << "22";
        QTest::newRow("first occurrence counts") << "en" << QByteArray("mg_age_40;mg_age_50;") << "age" << "40";
        QTest::newRow("other order") << "en" << QByteArray("mg_bmi_23;btncolor_2_5;mg_age_33;") << "theme" << "2";
        // A key is found wherever it stands, even straight after other text as in
        // "junk_mg_bmi_24;".
        QTest::newRow("stray text between entries") << "en" << QByteArray("xx;mg_age_33;junk_mg_bmi_24;") << "bmi" << "24";
        // The start weight is 0. The 143 of the rows above replaces only a value that was read and
        // found out of range.
        QTest::newRow("missing key keeps the start value") << "en" << QByteArray("mg_age_33;") << "weight" << "0";
        // The escape \x01 ends at the "m" because that is no hex digit; a key beginning with a
        // letter from a to f would be drawn into the escape.
        QTest::newRow("binary bytes") << "en" << QByteArray("\xff\xfe\x01mg_age_44;\x80") << "age" << "44";
        // clang-format on
    }
    void reading() {
        QFETCH(QString, language);
        QFETCH(QByteArray, file);
        QFETCH(QString, field);
        QFETCH(QString, expected);
        app_fixture app(language);
        // The bytes are written directly, because 0xff and 0x80 are not valid UTF-8 and would not
        // survive a conversion to QString.
        QFile f(QDir(app.storage.path()).filePath("caldrano_dat.txt"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(file);
        f.close();
        document_class& doc = app.make();
        QCOMPARE(field_text(doc, field), expected);
    }

    // Files that cannot be a settings line are broken files: nothing is read from them, the
    // theme is set to 0, the start waits for nothing and holds no more than the bound in
    // memory, and the file stays as it is until the next save.
    void broken_file_gives_theme_zero_data() {
        // The kind is only a word that broken_file_gives_theme_zero() turns into a real file, link
        // or directory, as each has to be made inside that row's own storage directory.
        QTest::addColumn<QString>("kind");
        QTest::newRow("directory") << "directory";
        QTest::newRow("FIFO") << "fifo";
        QTest::newRow("link to /dev/zero") << "dev zero";
        QTest::newRow("one byte over the bound") << "over bound";
        QTest::newRow("4 MiB") << "huge";
    }
    void broken_file_gives_theme_zero() {
        QFETCH(QString, kind);
        app_fixture app("de");
        const QString path = QDir(app.storage.path()).filePath("caldrano_dat.txt");
        const QByteArray entries = "btncolor_3_5;mg_age_44;";
        if (kind == "directory") QVERIFY(QDir(app.storage.path()).mkdir("caldrano_dat.txt"));
        // Nobody writes to this FIFO, so an ordinary blocking open for reading would wait forever:
        // a regression here shows as a hanging test, not as a failed comparison.
        if (kind == "fifo") QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        if (kind == "dev zero") QVERIFY(QFile::link("/dev/zero", path));
        if (kind == "over bound" || kind == "huge") {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // Valid entries come first, so a reader that took just the beginning of an oversized
            // file would give theme 3 and age 44 and fail the checks below.
            f.write(entries);
            // The filler brings the total to exactly one byte over: the 23 bytes of entries plus
            // (limit - 23 + 1) make limit + 1. For "huge" the limit is 4194304, so the file has
            // 4194305 bytes.
            f.write(QByteArray((kind == "huge" ? 4 * 1024 * 1024 : settings_file_bound) -
                                   entries.size() + 1,
                               'x'));
        }
        const QFileInfo before(path);
        document_class& doc = app.make();
        QCOMPARE(doc.prefs.mg_bgcolor, 0);
        QCOMPARE(doc.input.mg_age, 0);
        QCOMPARE(doc.prefs.mg_language, 3); // the device's, as without a file
        const QFileInfo after(path);
        QCOMPARE(after.size(), before.size());
        QCOMPARE(after.lastModified(), before.lastModified());
        QFile::remove(path); // /dev/zero stays out of any later save's reach, whatever it does
    }

    // A save through a link that leads to anything but a regular file replaces the link, and
    // leaves what it led to as it was: a FIFO here, /dev/zero or any device alike.
    void save_replaces_a_link_to_a_special_file_data() {
        // "gone" is never created, so its link leads nowhere; the save must then not create the
        // target through the link.
        QTest::addColumn<QString>("target");
        QTest::newRow("FIFO") << "fifo";
        QTest::newRow("nothing") << "gone";
    }
    void save_replaces_a_link_to_a_special_file() {
        QFETCH(QString, target);
        app_fixture app("en");
        const QDir dir(app.storage.path());
        QVERIFY(dir.mkdir("elsewhere"));
        const QString aim = dir.filePath("elsewhere/" + target);
        if (target == "fifo") QCOMPARE(::mkfifo(QFile::encodeName(aim).constData(), 0600), 0);
        const QString path = dir.filePath("caldrano_dat.txt");
        QVERIFY(QFile::link(aim, path));
        document_class& doc = app.make();
        doc.input.mg_age = 41;
        steps_of(doc).save_dat();
        // This has to be checked before file_bytes(): if the link still led to the FIFO, opening
        // it would wait for a writer.
        QVERIFY(!QFileInfo(path).isSymLink());
        QVERIFY(file_bytes(app).contains("mg_age_41;"));
        // QDir::System is needed for a FIFO to be listed at all. The exact list also shows that no
        // temporary file was left beside the target, and that "gone" did not come into being.
        QCOMPARE(QDir(dir.filePath("elsewhere"))
                     .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
                 target == "fifo" ? QStringList{"fifo"} : QStringList{});
        // The name alone proves too little, since a regular file could have taken its place; the
        // type must still be FIFO.
        struct stat st = {};
        if (target == "fifo")
            QVERIFY(::stat(QFile::encodeName(aim).constData(), &st) == 0 && S_ISFIFO(st.st_mode));
    }

    // A link to a regular file is followed: the file it leads to takes the save.
    void save_follows_a_link_to_a_regular_file() {
        app_fixture app("en");
        const QDir dir(app.storage.path());
        const QString aim = dir.filePath("kept.txt");
        QFile f(aim);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        QVERIFY(QFile::link(aim, dir.filePath("caldrano_dat.txt")));
        document_class& doc = app.make();
        doc.input.mg_age = 41;
        steps_of(doc).save_dat();
        // The link itself must survive: a save that renamed a new file over the path would leave
        // kept.txt empty and turn the link into a file.
        QVERIFY(QFileInfo(dir.filePath("caldrano_dat.txt")).isSymLink());
        // f names the target and not the link, so this reads what really arrived there.
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.readAll().contains("mg_age_41;"));
    }

    // A file at the bound, or a link to a regular file, is read; the save replaces an
    // oversized file with the one line.
    void file_at_the_bound_is_read() {
        app_fixture app("en");
        const QString path = QDir(app.storage.path()).filePath("caldrano_dat.txt");
        const QByteArray entries = "mg_age_44;mg_bmi_30;";
        QFile f(QDir(app.storage.path()).filePath("target.txt"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The entries come last, so both values are found only if the file is read up to its final
        // byte. The total is exactly the bound, which makes this the counterpart of the "one byte
        // over the bound" row.
        f.write(QByteArray(settings_file_bound - entries.size(), 'x') + entries);
        f.close();
        QVERIFY(QFile::link(f.fileName(), path));
        document_class& doc = app.make();
        QCOMPARE(doc.input.mg_age, 44);
        QCOMPARE(doc.input.mg_bmi, 30.0);
    }

    void oversized_file_is_replaced_by_the_next_save() {
        app_fixture app("en");
        const QString path = QDir(app.storage.path()).filePath("caldrano_dat.txt");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(1024 * 1024, 'x'));
        f.close();
        document_class& doc = app.make();
        doc.input.mg_age = 41;
        steps_of(doc).save_dat();
        QVERIFY(file_bytes(app).contains("mg_age_41;"));
        // A full line takes about 200 bytes (first_save has 198), so 400 leaves room for longer
        // values while ruling out any remains of the old megabyte.
        QVERIFY(file_bytes(app).size() < 400);
    }

    // A link that leads nowhere is no file: the start values stay, theme and all.
    void dangling_link_is_no_file() {
        app_fixture app("de");
        const QString path = QDir(app.storage.path()).filePath("caldrano_dat.txt");
        QVERIFY(QFile::link(QDir(app.storage.path()).filePath("gone.txt"), path));
        document_class& doc = app.make();
        // Theme 5 is the start value; a file taken as broken would give 0, so this tells the two
        // cases apart.
        QCOMPARE(doc.prefs.mg_bgcolor, 5);
        QCOMPARE(doc.prefs.mg_language, 3);
    }

    // The temporary file of a save cut short by a kill is removed at the next start; files
    // that merely look alike are not.
    void stale_temporary_file_is_removed() {
        app_fixture app("en");
        app.write_settings(first_save);
        // What is removed has the settings file's name, a dot and exactly six letters or digits.
        // Each name in the other list breaks one part of that: three characters, seven characters,
        // a hyphen among the six, a different name, and a letter before the name.
        const QStringList ours{"caldrano_dat.txt.aBc123", "caldrano_dat.txt.XyZqWe"};
        const QStringList others{"caldrano_dat.txt.bak", "caldrano_dat.txt.abcdefg",
                                 "caldrano_dat.txt.ab-cde", "notes.txt.abcdef",
                                 "xcaldrano_dat.txt.abcdef"};
        QDir dir(app.storage.path());
        for (const QString& name : ours + others) {
            QFile f(dir.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        // Making the document is enough to clean up; no save takes part.
        app.make();
        QStringList expected = others + QStringList{"caldrano_dat.txt"};
        // Both lists are sorted the same way, because the order entryList() gives need not be that
        // of QStringList::sort().
        expected.sort();
        QStringList left = dir.entryList(QDir::Files);
        left.sort();
        QCOMPARE(left, expected);
    }

    void failed_write_keeps_the_old_file() {
        app_fixture app("en");
        app.write_settings(first_save);
        document_class& doc = app.make();
        doc.input.mg_age = 77;
        // Root ignores permissions, so make the write fail by a file size limit.
        rlimit old{};
        getrlimit(RLIMIT_FSIZE, &old);
        // By default this signal ends the process when a write passes the limit. Ignored, it lets
        // the write return an error that the save can handle.
        auto* old_handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = old;
        // 16 bytes are far less than the line, so the save fails in the writing. Only the soft
        // limit is lowered, which lets the process raise it again afterwards without special
        // rights.
        small.rlim_cur = 16;
        setrlimit(RLIMIT_FSIZE, &small);
        // One line on stderr says so.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("^caldrano: cannot save the settings to "
                                                ".*/caldrano_dat.txt: .+$"));
        // The warning announced above must really come, since QTest fails a test whose expected
        // message never arrives.
        steps_of(doc).save_dat();
        // The limit and the signal handler hold for the whole process, so both are restored before
        // the first check: a failing QCOMPARE returns at once and would leave them in force for
        // the tests that follow.
        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, old_handler);
        QCOMPARE(file_bytes(app), first_save.toUtf8());
        // The failed save must also clear away its own temporary file.
        const QStringList left = QDir(app.storage.path()).entryList(QDir::Files);
        QCOMPARE(left, QStringList{"caldrano_dat.txt"});
        steps_of(doc).save_dat(); // and a later write works again
        QVERIFY(file_bytes(app).contains("mg_age_77;"));
    }

    void missing_storage_directory_is_created() {
        app_fixture app("en");
        // Two levels are missing, so creating just the last directory would not do. The path is
        // set before make(), so that the document is built with it.
        app.facts.storage_dir = QDir(app.storage.path()).filePath("new/deeper");
        steps_of(app.make()).save_dat();
        QVERIFY(QFile::exists(app.facts.storage_dir + "/caldrano_dat.txt"));
    }
};

// The test class is defined in a .cpp file, so the code moc generates for its Q_OBJECT must be
// included here, after the class, or the program does not link.
QTEST_MAIN(tst_settings_file)
#include "tst_settings_file.moc"
