/*
 * Compares whole settings lines as text, so a key that disturbs another one fails too.
 * settings_line() turns values into a line, and read_settings_line() applies a line to values that
 * already hold their start values. Each table row gives its expected result as a change to the
 * start line, and keys() puts it through the same read and write.
 */
#include "settings/settings_format.h"
#include "texts/languages.h"

#include <QTest>

// The settings file's line: the exact text the writer puts down, and what the reader makes
// of each key's values, ranges and fallbacks.

class tst_settings_format : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void line_of_start_values() {
        QCOMPARE(settings_line({}),
                 QString("btncolor_5_5;mg_language_1;mg_DP_max_1;mg_format0_0;mg_format1_0;"
                         "mg_format2_1;mg_format3_2;mg_age_0;mg_weight_0;mg_height1_0;"
                         "mg_height2_0;mg_bmi_0;mg_selectable0_1;mg_selectable1_1;"
                         "mg_selectable2_1;"));
    }

    void round_trip() {
        settings_values v;
        v.bgcolor = 2;
        v.textcolor = 4;
        v.language = 11;
        v.places = 3;
        v.format = {1, 1, 0, 4};
        v.age = 41;
        v.weight = 72.5;
        v.height1 = 181;
        v.height2 = 0;
        v.bmi = 3e-9;
        v.selectable = {false, true, false};
        settings_values back;
        read_settings_line(settings_line(v), back);
        // The reader leaves textcolor at its start value 5, so back gives btncolor_2_5 where v
        // gives btncolor_2_4. The replace evens out that one difference.
        QCOMPARE(settings_line(back).replace("btncolor_2_5", "btncolor_2_4"), settings_line(v));
        QCOMPARE(back.bmi, 3e-9);
        QCOMPARE(back.textcolor, 5); // the text colour is written, never read
    }

    // One key at a time, on top of the start values.
    void keys_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("expected"); // the line the values then give
        const auto row = [](const char* name, const char* line, const char* changed_from,
                            const char* changed_to) {
            // replace() does nothing when changed_from does not occur, and it swaps one unbroken
            // piece of text. Changes at two distant keys therefore need a changed_from that spans
            // the keys between them.
            QString expected = settings_line({});
            expected.replace(changed_from, changed_to);
            QTest::newRow(name) << QString(line) << expected;
        };
        row("a theme", "btncolor_3_0;", "btncolor_5_5", "btncolor_3_5");
        // A missing key keeps its start value, here theme 5, unlike the fallbacks below, which put
        // in a value of their own.
        row("a theme out of range is missing", "btncolor_7_1;", "btncolor_5_5", "btncolor_5_5");
        row("a language", "mg_language_17;", "mg_language_1", "mg_language_17");
        // Languages count from 0, so language_count itself is the first number out of range.
        const QByteArray past_last = "mg_language_" + QByteArray::number(language_count) + ";";
        row("a language out of range is missing", past_last.constData(), "mg_language_1",
            "mg_language_1");
        // The value becomes neither 10 nor the leading 1: the letter turns all of it into 0.
        row("a language with a letter reads as 0", "mg_language_1e1;", "mg_language_1",
            "mg_language_0");
        row("places truncated", "mg_DP_max_2.9;", "mg_DP_max_1", "mg_DP_max_2");
        row("a unit out of range falls back to the first", "mg_format3_5;", "mg_format3_2",
            "mg_format3_0");
        // Text and out-of-range numbers have separate fallbacks for the age, 35 and 32.
        row("an age that is no number", "mg_age_x;", "mg_age_0", "mg_age_35");
        row("an age out of range", "mg_age_1000;", "mg_age_0", "mg_age_32");
        row("a weight with a letter reads as 0", "mg_weight_1e2;", "mg_weight_0", "mg_weight_0");
        row("a weight out of range in lb", "mg_weight_1000;", "mg_weight_0", "mg_weight_143");
        // Format 0 at 1 means kg, so the fallback is 65 instead of the 143 for lb.
        row("a weight out of range in kg", "mg_format0_1;mg_weight_-1;",
            "mg_format0_0;mg_format1_0;mg_format2_1;mg_format3_2;mg_age_0;mg_weight_0",
            "mg_format0_1;mg_format1_0;mg_format2_1;mg_format3_2;mg_age_0;mg_weight_65");
        row("heights out of range in ft", "mg_height1_1000;mg_height2_1000;",
            "mg_height1_0;mg_height2_0", "mg_height1_5;mg_height2_7");
        // In cm height2 falls back to 0, which the start line already holds, so just format1 and
        // height1 differ.
        row("heights out of range in cm", "mg_format1_1;mg_height1_1000;mg_height2_1000;",
            "mg_format1_0;mg_format2_1;mg_format3_2;mg_age_0;mg_weight_0;mg_height1_0",
            "mg_format1_1;mg_format2_1;mg_format3_2;mg_age_0;mg_weight_0;mg_height1_172");
        row("a BMI out of range", "mg_bmi_300.5;", "mg_bmi_0", "mg_bmi_21");
        // The BMI accepts an exponent, while the weight row above turns 1e2 into 0.
        row("the writer's own exponent form reads", "mg_bmi_3e-9;", "mg_bmi_0", "mg_bmi_3e-9");
        row("a lock flag", "mg_selectable1_0;", "mg_selectable1_1", "mg_selectable1_0");
        row("a lock flag that is not 1 is off", "mg_selectable2_2;", "mg_selectable2_1",
            "mg_selectable2_0");
        row("a key without its ; is missing", "mg_age_40", "mg_age_0", "mg_age_0");
        row("the first of two keys counts", "mg_age_40;mg_age_50;", "mg_age_0", "mg_age_40");
    }
    void keys() {
        QFETCH(QString, line);
        QFETCH(QString, expected);
        settings_values v;
        read_settings_line(line, v);
        QCOMPARE(settings_line(v), expected);
    }
};

QTEST_GUILESS_MAIN(tst_settings_format)
#include "tst_settings_format.moc"
