/*
 * Fills a calculator form with units and field texts, runs calculate3() and checks what it leaves
 * behind: result text, shown field, stored slot, value with more decimals, history count and the
 * flags that tell inputs from the computed value. Of BMI and weight, the one that is not an input
 * is worked out from the other and the height. The selectable flags of slot 4 (BMI) and slot 1
 * (weight) carry that choice into the next calculation, so tests that set them by hand do so after
 * typing. The last tests check how the language shapes the category table and lower case.
 */
#include "calculator_form.h"
#include "calculators/result_lines.h"
#include "step_access.h"

#include <QSignalSpy>
#include <QTest>

namespace {
// Wraps the BMI only when it is in the healthy range; the other categories stay plain, as in "BMI
// = 25.1 - Overweight ".
const QString green_open = "<div class=\"green\">";
const QString english_table =
    QString::fromUtf8("BMI < 18.5 - Underweight <br>18.5 ≤ BMI < 25 - Normal/Healthy Weight <br>"
                      "25 ≤ BMI < 30 - Overweight <br>30 ≤ BMI  - Obese <br>");
} // namespace

// BMI: which value is solved for, checks, exact values, the write-back and the result text.
class tst_bmi : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void example_text() {
        // Language 1 is English and 3 is the BMI calculator, which is also its index in the
        // history. With the last argument at 1, results show one decimal.
        calculator_form form(1, 3, 1);
        form.choose(1, 1);
        // The empty first text makes the BMI the value to solve for: 70 / 1.75² = 70 / 3.0625 =
        // 22.857, shown as 22.9.
        form.type({"", "70", "175"});
        QSignalSpy announced(screen_access::form_ui(form.doc).ma_textFields[0][0],
                             &display_field::changed);
        steps_of(form.doc).calculate3();
        QCOMPARE(
            form.doc.result.mg_result,
            "Calculate body mass index:<br>Height: 175(cm), Weight: 70(kg)<br>BMI = " + green_open +
                "22.9</div> - Normal/Healthy Weight <br>Normal/Healthy Weight: "
                "<b>56.7(kg) - 76.5(kg)</b><br><br>" +
                english_table);
        QCOMPARE(form.field(0), QString("22.9"));
        QCOMPARE(form.slot(4), QString("22.9"));
        // mg_value keeps eight decimals, while the field and its slot hold the rounded text.
        QCOMPARE(form.doc.result.mg_value, QString("22.85714286"));
        QCOMPARE(announced.count(), 0); // the computed value is not an edit
        // The computed value ends up not selectable and the typed weight selectable. The next
        // Calculate reads from this pair which of the two to solve for.
        QVERIFY(!form.doc.input.ma_mg_Coefficients[4][0].selectable);
        QVERIFY(form.doc.input.ma_mg_Coefficients[1][0].selectable);
        QCOMPARE(form.doc.hist.mga_history_count[3], 1);
        QVERIFY(!form.doc.result.mg_keyboard);
    }

    void solving_for_weight_text() {
        calculator_form form(1, 3, 1);
        form.choose(0, 0);
        // Here the weight is empty. 5 ft 10 in is 70 in or 1.778 m, so the weight is 22 × 3.161284
        // = 69.548 kg, and divided by 0.45359237 that is 153.3276 lb.
        form.type({"22", "", "5", "10"});
        steps_of(form.doc).calculate3();
        QCOMPARE(
            form.doc.result.mg_result,
            "Calculate weight:<br>Height: 5(ft) 10(in), Weight: 153.3(lb)<br>BMI = " + green_open +
                "22</div> - Normal/Healthy Weight <br>Normal/Healthy Weight: "
                "<b>128.9(lb) - 174.2(lb)</b><br><br>" +
                english_table);
        QCOMPARE(form.field(1), QString("153.3"));
        QCOMPARE(form.slot(1), QString("153.3"));
        QCOMPARE(form.doc.result.mg_value, QString("153.32764085"));
        QCOMPARE(form.doc.input.mg_bmi, 22.0);
    }

    // Inputs against the computed value (or failure A, B, C), the BMI line and the range line.
    void values_data() {
        QTest::addColumn<QStringList>("fields"); // BMI, weight, height (ft or cm), inches
        QTest::addColumn<int>("weight_unit");    // 0 lb, 1 kg
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<QString>("bmi_line");
        QTest::addColumn<QString>("range_line");
        const int lb = 0, kg = 1;
        const QString normal = " - Normal/Healthy Weight ";
        // The range depends on the height alone, so rows at 175 cm share it whatever the weight.
        // Its lower end is 18.5 × 3.0625 = 56.66, shown as 56.7.
        const QString range_175 = "Normal/Healthy Weight: <b>56.7(kg) - 76.5(kg)</b>";
        QTest::newRow("70 kg 175 cm") << QStringList{"", "70", "175"} << kg << "22.9"
                                      << "BMI = " + green_open + "22.9</div>" + normal << range_175;
        QTest::newRow("150 lb 5 ft 10 in") << QStringList{"", "150", "5", "10"} << lb << "21.5"
                                           << "BMI = " + green_open + "21.5</div>" + normal
                                           << "Normal/Healthy Weight: <b>128.9(lb) - 174.2(lb)</b>";
        QTest::newRow("bmi 22 at 175 cm")
            << QStringList{"22", "", "175"} << kg << "67.4"
            << "BMI = " + green_open + "22</div>" + normal << range_175;
        // 76.5 / 3.0625 = 24.98 is shown as 25, with no trailing zero, but the category is taken
        // from the value before rounding, which is still under 25.
        QTest::newRow("shown 25 but healthy")
            << QStringList{"", "76.5", "175"} << kg << "25"
            << "BMI = " + green_open + "25</div>" + normal << range_175;
        QTest::newRow("77 kg overweight") << QStringList{"", "77", "175"} << kg << "25.1"
                                          << "BMI = 25.1 - Overweight " << range_175;
        // The lower limit belongs to the healthy range: a BMI of exactly 18.5 is not underweight.
        QTest::newRow("bmi 18.5 typed is healthy")
            << QStringList{"18.5", "", "175"} << kg << "56.7"
            << "BMI = " + green_open + "18.5</div>" + normal << range_175;
        QTest::newRow("20 kg underweight") << QStringList{"", "20", "175"} << kg << "6.5"
                                           << "BMI = 6.5 - Underweight " << range_175;
        QTest::newRow("bmi 300 gives a weight over the weight range")
            << QStringList{"300", "", "175"} << kg << "918.8"
            << "BMI = 300 - Obese " << range_175;
        // 5 × 3.0625 = 15.3 kg, less than the 19.9 kg refused below as an input. The weight limits
        // hold for a typed weight, not for a computed one.
        QTest::newRow("bmi 5 accepted") << QStringList{"5", "", "175"} << kg << "15.3"
                                        << "BMI = 5 - Underweight " << range_175;
        QTest::newRow("height 50 cm accepted") << QStringList{"", "70", "50"} << kg << "280"
                                               << "BMI = 280 - Obese "
                                               << "Normal/Healthy Weight: <b>4.6(kg) - 6.2(kg)</b>";
        // 16 ft 4 in is 4.9784 m, squared 24.784. The upper end of 619.4 fits a limit of 24.99,
        // since 25 would give 619.6; at ordinary heights the difference hardly shows.
        QTest::newRow("16 ft 4 in accepted")
            << QStringList{"", "70", "16", "4"} << kg << "2.8"
            << "BMI = 2.8 - Underweight "
            << "Normal/Healthy Weight: <b>458.5(kg) - 619.4(kg)</b>";
        // A letter in place of a number names the failure: C for a value out of range, B for a
        // missing one, A for text that is no number. 19.9 lies just under the 20 kg accepted
        // above.
        QTest::newRow("19.9 kg too light") << QStringList{"", "19.9", "175"} << kg << "C"
                                           << ""
                                           << "";
        QTest::newRow("bmi 4.9 too low") << QStringList{"4.9", "", "175"} << kg << "C"
                                         << ""
                                         << "";
        QTest::newRow("bmi 300.1 too high") << QStringList{"300.1", "", "175"} << kg << "C"
                                            << ""
                                            << "";
        QTest::newRow("49 cm too short") << QStringList{"", "70", "49"} << kg << "C"
                                         << ""
                                         << "";
        // 16 ft 5 in is 500.38 cm and refused, while 16 ft 4 in, 497.84 cm, was accepted: feet and
        // inches are checked as one height.
        QTest::newRow("16 ft 5 in too tall") << QStringList{"", "70", "16", "5"} << kg << "C"
                                             << ""
                                             << "";
        QTest::newRow("only a height") << QStringList{"", "", "175"} << kg << "B"
                                       << ""
                                       << "";
        QTest::newRow("no height") << QStringList{"", "70", ""} << kg << "B"
                                   << ""
                                   << "";
        QTest::newRow("lone point weight") << QStringList{"", ".", "175"} << kg << "A"
                                           << ""
                                           << "";
        QTest::newRow("lone point inches") << QStringList{"", "70", "5", "."} << kg << "A"
                                           << ""
                                           << "";
    }
    void values() {
        QFETCH(QStringList, fields);
        QFETCH(int, weight_unit);
        QFETCH(QString, outcome);
        QFETCH(QString, bmi_line);
        QFETCH(QString, range_line);
        calculator_form form(1, 3, 1);
        // The length of the row picks the height unit: four texts mean feet and inches, three mean
        // centimetres.
        form.choose(weight_unit, fields.size() == 4 ? 0 : 1);
        form.type(fields);
        const int target = fields[0].isEmpty() ? 0 : 1;
        steps_of(form.doc).calculate3();
        // Empty when the outcome is a number. For a letter it is the whole result text, and the
        // target field must then be empty.
        const QString failure = expected_failure(outcome);
        if (!failure.isEmpty()) {
            QCOMPARE(form.doc.result.mg_result, failure);
            QCOMPARE(form.field(target), QString());
            return;
        }
        QCOMPARE(form.field(target), outcome);
        const QStringList lines = form.lines();
        // Index 3 is read below, so the title, the inputs, the BMI and the range have to be there
        // as separate lines.
        QVERIFY2(lines.size() > 3, qPrintable(form.doc.result.mg_result));
        QCOMPARE(lines[2], bmi_line);
        QCOMPARE(lines[3], range_line);
    }

    // The target is emptied before any check, so a failure leaves it empty; nothing else moves.
    void failure_leaves_target_empty_data() {
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<bool>("bmi_is_input");
        QTest::addColumn<int>("target_row");
        QTest::addColumn<QString>("outcome");
        QTest::newRow("old bmi next to a weight too light")
            << QStringList{"22.9", "19.9", "175"} << false << 0 << "C";
        QTest::newRow("old weight next to a bmi too low")
            << QStringList{"4.9", "67.4", "175"} << true << 1 << "C";
        QTest::newRow("old bmi, height missing")
            << QStringList{"22.9", "70", ""} << false << 0 << "B";
        QTest::newRow("old weight, lone point bmi")
            << QStringList{".", "67.4", "175"} << true << 1 << "A";
    }
    void failure_leaves_target_empty() {
        QFETCH(QStringList, fields);
        QFETCH(bool, bmi_is_input);
        QFETCH(int, target_row);
        QFETCH(QString, outcome);
        calculator_form form(1, 3, 1);
        form.choose(1, 1);
        document_class& doc = form.doc;
        // None of the rows types these numbers, so a refused Calculate that stored even one of its
        // inputs would be noticed.
        doc.input.mg_weight = 81;
        doc.input.mg_bmi = 27;
        doc.input.mg_height1 = 190;
        doc.result.mg_value = "before";
        form.type(fields); // both filled: the flags stay as set below
        // One of the two flags is true and names the input; the other value is the target, even
        // though its field still shows an old number.
        doc.input.ma_mg_Coefficients[4][0].selectable = bmi_is_input;
        doc.input.ma_mg_Coefficients[1][0].selectable = !bmi_is_input;
        steps_of(doc).calculate3();
        QCOMPARE(doc.result.mg_result, expected_failure(outcome));
        QCOMPARE(form.field(target_row), QString());
        // Field row 0 is kept in slot 4 and row 1 in slot 1. Both the shown and the stored text
        // must go, or the old result could come back.
        QCOMPARE(form.slot(target_row == 0 ? 4 : 1), QString());
        QCOMPARE(doc.hist.mga_history_count[3], 0);
        QVERIFY(doc.hist.mg_history[3].isEmpty());
        QCOMPARE(doc.input.mg_weight, 81.0);
        QCOMPARE(doc.input.mg_bmi, 27.0);
        QCOMPARE(doc.input.mg_height1, 190.0);
        QCOMPARE(doc.result.mg_value, QString("before"));
        QVERIFY(doc.result.mg_keyboard);
    }

    // A restored calculation shows its computed, locked BMI next to its inputs: Calculate
    // solves for the BMI again instead of taking the old value as an input.
    void restored_bmi_is_computed_again() {
        calculator_form form(1, 3, 1);
        form.choose(1, 1);
        document_class& doc = form.doc;
        form.type({"", "70", "175"});
        steps_of(doc).calculate3();
        QCOMPARE(form.field(0), QString("22.9"));
        // Slots 4, 1 and 2 are BMI, weight and height, put in the order in which type() takes
        // them.
        const QStringList restored{form.slot(4), form.slot(1), form.slot(2)};
        const bool bmi_input = doc.input.ma_mg_Coefficients[4][0].selectable;
        QVERIFY(!bmi_input);

        // Restore into a fresh form, with two places now.
        form.type(restored);
        // Set after typing, so these values hold whatever the typing did to the flags. With the
        // BMI marked as computed, its old text is not used as an input.
        doc.input.ma_mg_Coefficients[4][0].selectable = bmi_input;
        doc.input.ma_mg_Coefficients[1][0].selectable = true;
        doc.prefs.mg_DP_max = 2;
        // Places and scale are two separate settings, and this test writes to both directly, so
        // they have to be changed together.
        doc.result.mg_DP_round = int(display_scale_of(2));
        steps_of(doc).calculate3();
        QVERIFY2(doc.result.mg_result.startsWith("Calculate body mass index:<br>"),
                 qPrintable(doc.result.mg_result));
        QCOMPARE(form.field(0), QString("22.86"));
        QCOMPARE(form.slot(4), QString("22.86"));
        // Had the old 22.9 been taken as the input, the weight would have become 22.9 × 3.0625 =
        // 70.13.
        QCOMPARE(form.field(1), QString("70"));
        QCOMPARE(doc.hist.mga_history_count[3], 2);
    }

    void turkish_has_no_category_table() {
        calculator_form form(12, 3, 1);
        form.choose(1, 1);
        form.type({"", "70", "175"});
        steps_of(form.doc).calculate3();
        const QString text = form.doc.result.mg_result;
        // Without the table the text stops after the range line. 18.5 is looked for because the
        // table prints that limit, while no other line of this result does.
        QVERIFY2(text.endsWith("(kg)</b><br><br>"), qPrintable(text));
        QVERIFY2(!text.contains("18.5"), qPrintable(text));
        QCOMPARE(form.field(0), QString("22.9"));
    }

    void category_table_by_language_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("table");
        for (int language = 0; language < language_count; ++language) {
            // Languages 12, 13, 14 and 17 are shown without the table; a language added to
            // language_count is expected to have one.
            const bool omitted =
                language == 12 || language == 13 || language == 14 || language == 17;
            QTest::addRow("language %d", language) << language << !omitted;
        }
    }
    void category_table_by_language() {
        QFETCH(int, language);
        QFETCH(bool, table);
        calculator_form form(language, 3, 1);
        form.choose(1, 1);
        form.type({"", "70", "175"});
        steps_of(form.doc).calculate3();
        // The marker is made of digits and a sign only, so it finds the table's last row whatever
        // the language of the words.
        QCOMPARE(form.doc.result.mg_result.contains(QString::fromUtf8("30 ≤ ")), table);
        QVERIFY2(form.doc.result.mg_result.endsWith("<br>"), qPrintable(form.doc.result.mg_result));
    }

    // The title's lower case follows the rules of the language.
    void lower_case_by_language_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("lower");
        QTest::newRow("english I") << 1 << "BODY MASS INDEX"
                                   << "body mass index";
        QTest::newRow("turkish dotless i") << 12 << "VKI" << QString::fromUtf8("vkı");
        QTest::newRow("turkish dotted I")
            << 12 << QString::fromUtf8("İndeks") << QString::fromUtf8("indeks");
        QTest::newRow("russian") << 2 << QString::fromUtf8("Индекс массы тела")
                                 << QString::fromUtf8("индекс массы тела");
        // A sigma that closes a word becomes ς and not σ, and both words here end in one.
        QTest::newRow("greek final sigma")
            << 11 << QString::fromUtf8("ΔΕΊΚΤΗΣ ΜΆΖΑΣ") << QString::fromUtf8("δείκτης μάζας");
    }
    void lower_case_by_language() {
        QFETCH(int, language);
        QFETCH(QString, text);
        QFETCH(QString, lower);
        QCOMPARE(lower_case_in(language, text), lower);
    }
};

QTEST_MAIN(tst_bmi)
#include "tst_bmi.moc"
