/*
 * Checks the three calculators as plain functions: a calc_input record goes in, a calc_outcome
 * comes back, and no window is opened. form() builds the input from field texts and units,
 * compute() picks the function under test, and the test slots compare the parts of the outcome:
 * text, shown and unrounded value, slots, copies, target field and history entry. A slot with a
 * partner ending in _data runs once per row of that partner's table. The tests share no state,
 * since each run builds its own input record.
 */
#include "calculators/calculation.h"

#include <QTest>

// The three calculations as functions of their input record, without a screen: the outcome
// of every failure kind, and what a result writes back.

namespace {

// Lets one data table name the function to run, so the failure rows for all three calculators
// share one test body.
enum class calculator { tdee, bmr, bmi };

// The failure tests reach the calculators through here; the tests of a single calculator call its
// compute function directly.
calc_outcome compute(calculator c, const calc_input& in) {
    switch (c) {
    case calculator::tdee:
        return compute_tdee(in);
    case calculator::bmr:
        return compute_bmr(in);
    case calculator::bmi:
        return compute_bmi(in);
    }
    // Reached only for a value that is none of the enumerators. Without it control could run off
    // the end of a function that must return a value.
    return {};
}

// A form in English with one decimal place: weight unit and height unit (0 lb/ft, 1 kg/cm).
calc_input form(const QStringList& fields, int weight_unit, int height_unit) {
    // Slots and last key keep their defaults here. A test that depends on them sets them
    // afterwards, as the BMI target tests do with selectable.
    calc_input in;
    in.fields = fields;
    // Positions 0 and 1 are the units and position 2 is the sex, 0 here and 1 for female in
    // places(). Tests that need another value overwrite the position after the call.
    in.format = {weight_unit, height_unit, 0, 2};
    in.numbers = number_rules::with_places(1);
    in.texts = texts_of(language::english);
    return in;
}

const int lb = 0, kg = 1, ft = 0, cm = 1;

} // namespace

// QFETCH can only carry types known to the meta-type system. The macro has to stand outside any
// namespace and before the first addColumn<calculator>.
Q_DECLARE_METATYPE(calculator)

class tst_calculation : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // Each failure kind with its text; a failure writes no value, copy or history entry.
    void failures_data() {
        // The column names and types must match the QFETCH lines of failures() exactly, because
        // QtTest looks them up by name at run time.
        QTest::addColumn<calculator>("calc");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<int>("weight_unit");
        QTest::addColumn<int>("height_unit");
        QTest::addColumn<int>("failure");
        // Cast to int to fit the int column. The letters match the A, B and C that begin the row
        // names.
        const int a = int(calc_failure::incorrect_value), b = int(calc_failure::missing_field),
                  c = int(calc_failure::out_of_range);
        const auto tdee = calculator::tdee, bmr = calculator::bmr, bmi = calculator::bmi;
        QTest::newRow("A tdee: a lone point")
            << tdee << QStringList{"30", ".", "175"} << kg << cm << a;
        QTest::newRow("A bmr: a point in feet")
            << bmr << QStringList{"30", "70", ".", ""} << kg << ft << a;
        // The empty age comes first, yet the lone point decides the outcome: an unreadable text is
        // reported ahead of an empty field whatever their order.
        QTest::newRow("A bmr: unread text wins over an empty field before it")
            << bmr << QStringList{"", ".", "175"} << kg << cm << a;
        // The text is all digits, but 9999999999999 is far above the 2147483647 a 32-bit int can
        // hold, so it counts as incorrect, not as out of range.
        QTest::newRow("A tdee: an age beyond the arithmetic")
            << tdee << QStringList{"9999999999999", "70", "175"} << kg << cm << a;
        QTest::newRow("A bmi: a lone point in the height")
            << bmi << QStringList{"", "70", "."} << kg << cm << a;
        QTest::newRow("B tdee: no weight") << tdee << QStringList{"30", "", "175"} << kg << cm << b;
        QTest::newRow("B bmr: nothing at all")
            << bmr << QStringList{"", "", "", ""} << lb << ft << b;
        // Only the age is in the list. The rows beyond its end must count as empty and must not be
        // read past the end.
        QTest::newRow("B bmr: rows not shown read as empty")
            << bmr << QStringList{"30"} << kg << cm << b;
        QTest::newRow("B bmi: neither BMI nor weight")
            << bmi << QStringList{"", "", "175"} << kg << cm << b;
        QTest::newRow("B bmi: no height") << bmi << QStringList{"", "70", ""} << kg << cm << b;
        QTest::newRow("C tdee: age 2") << tdee << QStringList{"2", "70", "175"} << kg << cm << c;
        // 44 lb is about 19.96 kg, so the limit is checked after conversion to kilograms, not on
        // the typed number.
        QTest::newRow("C bmr: 44 lb is under 20 kg")
            << bmr << QStringList{"30", "44", "175"} << lb << cm << c;
        QTest::newRow("C tdee: 1000.1 kg")
            << tdee << QStringList{"30", "1000.1", "175"} << kg << cm << c;
        // 1 ft 7 in is 19 inches or 48.26 cm. As with the weight, feet and inches are converted
        // before the limit is applied.
        QTest::newRow("C bmr: 1 ft 7 in")
            << bmr << QStringList{"30", "70", "1", "7"} << kg << ft << c;
        QTest::newRow("C bmr: 500.1 cm")
            << bmr << QStringList{"30", "70", "500.1"} << kg << cm << c;
        QTest::newRow("C bmi: 19 kg") << bmi << QStringList{"", "19", "175"} << kg << cm << c;
        // The weight is empty here, so the typed BMI is the input and is itself checked against a
        // range.
        QTest::newRow("C bmi: BMI 4.9") << bmi << QStringList{"4.9", "", "175"} << kg << cm << c;
        QTest::newRow("C bmi: 49 cm") << bmi << QStringList{"", "70", "49"} << kg << cm << c;
    }
    void failures() {
        QFETCH(calculator, calc);
        QFETCH(QStringList, fields);
        QFETCH(int, weight_unit);
        QFETCH(int, height_unit);
        QFETCH(int, failure);
        const calc_outcome out = compute(calc, form(fields, weight_unit, height_unit));
        QVERIFY(!out.solved());
        QCOMPARE(int(*out.failure), failure);
        // Indexed by the failure number, so the order must follow the enumerators: incorrect
        // value, missing field, out of range.
        const QString texts[] = {"<font color='#E51B16'>Incorrect value</font>",
                                 "Please fill in all fields", "ERROR: Please check the values"};
        QCOMPARE(out.text, texts[failure]);
        QVERIFY(out.value.isEmpty());
        QVERIFY(out.shown.isEmpty());
        QVERIFY(!out.entry);
        QVERIFY(!out.copies.age && !out.copies.weight && !out.copies.height1 && !out.copies.bmi);
        // The outcome carries all five slots even on failure, so a caller can index them without
        // checking the size.
        QCOMPARE(out.slots.size(), 5);
        // The BMI screen's target row is emptied even when the calculation fails.
        if (calc == calculator::bmi) {
            // A present field with empty text means "clear this row", while an absent field, as
            // for the other two calculators, means no row is touched.
            QVERIFY(out.field);
            QVERIFY(out.field->text.isEmpty());
        } else {
            QVERIFY(!out.field);
        }
    }

    // Every failure text is the language's own: incorrect value, an empty field, a value out
    // of range.
    void failure_texts_follow_the_language_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QString>("text");
        const QStringList point{"30", ".", "175"}, empty{"30", "", "175"}, old{"2", "70", "175"};
        // The expected text comes from the message table, so this row checks which message is
        // chosen. The rows with literal texts also pin the wording.
        QTest::newRow("German, incorrect value")
            << int(language::german) << point
            << texts_of(language::german)[message::incorrect_value];
        QTest::newRow("German, an empty field")
            << int(language::german) << empty << "Bitte alle Felder ausfüllen";
        QTest::newRow("German, out of range")
            << int(language::german) << old << "FEHLER: Bitte die Werte prüfen";
        QTest::newRow("Japanese, an empty field")
            << int(language::japanese) << empty << "すべての項目を入力してください";
        QTest::newRow("Greek, out of range")
            << int(language::greek) << old << "ΣΦΑΛΜΑ: Ελέγξτε τις τιμές";
    }
    void failure_texts_follow_the_language() {
        QFETCH(int, language);
        QFETCH(QStringList, fields);
        QFETCH(QString, text);
        calc_input in = form(fields, kg, cm);
        in.texts = texts_of(language);
        // Only the TDEE function is run. The three field lists differ in one value each, so each
        // triggers exactly one kind of failure.
        QCOMPARE(compute_tdee(in).text, text);
    }

    // A failure still leaves the rows read before it in the input model.
    void failure_keeps_what_was_read() {
        // Age and weight are readable and the height is a lone point, so reading stops being
        // possible at the third row.
        calc_input in = form({"30", "70", "."}, kg, cm);
        // A marker: if the unreadable height were stored, "old" would be replaced by "." or by an
        // empty text.
        in.slots[2].value = "old";
        const calc_outcome out = compute_bmr(in);
        QCOMPARE(out.slots[0].value, QString("30"));
        QCOMPARE(out.slots[1].value, QString("70"));
        QCOMPARE(out.slots[2].value, QString("old"));
    }

    void energy_result() {
        // The expected value can be redone with the Mifflin-St Jeor equation: 150 lb is 68.0388555
        // kg and 5 ft 10 in is 177.8 cm, so 680.388555 + 1111.25 - 150 + 5 = 1646.638555, and
        // times 1.55 this gives 2552.28976025.
        calc_input in = form({"30", "150", "5", "10"}, lb, ft);
        in.last_key = 1;
        const calc_outcome out = compute_tdee(in);
        QVERIFY(out.solved());
        QCOMPARE(out.value, QString("2552.28976025"));
        QCOMPARE(out.shown, QString("2552.3"));
        QVERIFY(out.text.startsWith("Total daily energy expenditure <br>TDEE = <b>2552.3</b>"));
        QCOMPARE(*out.copies.age, 30);
        // The copies keep the typed units: 150 lb stays 150 and is not turned into 68.04 kg.
        QCOMPARE(*out.copies.weight, 150.0);
        QCOMPARE(*out.copies.height1, 5.0);
        QCOMPARE(*out.copies.height2, 10.0);
        QVERIFY(!out.copies.bmi);
        QVERIFY(!out.field);
        QVERIFY(out.entry);
        QCOMPARE(out.entry->mg_age, QString("30"));
        QCOMPARE(out.entry->mg_height2, QString("10"));
        QCOMPARE(out.entry->mg_LastKey, 1);
        // The entry keeps the units and choices next to the values, as numbers alone would not say
        // whether 150 means pounds or kilograms.
        QCOMPARE(out.entry->mga_format, in.format);
    }

    // The decimal places change the shown value and nothing of the unrounded one.
    void places_data() {
        QTest::addColumn<int>("places");
        QTest::addColumn<QString>("shown");
        QTest::newRow("0") << 0 << "1483";
        QTest::newRow("1") << 1 << "1482.8";
        QTest::newRow("2") << 2 << "1482.75";
        // Eight places add no trailing zeros: the number of places is an upper limit, not a fixed
        // width.
        QTest::newRow("8") << 8 << "1482.75";
    }
    void places() {
        QFETCH(int, places);
        QFETCH(QString, shown);
        // For a woman of 30 with 70 kg and 175 cm the sum is 700 + 1093.75 - 150 - 161 = 1482.75.
        // Its final 5 also shows that one place rounds up to 1482.8.
        calc_input in = form({"30", "70", "175"}, kg, cm);
        in.format[2] = 1; // female
        in.numbers = number_rules::with_places(places);
        const calc_outcome out = compute_bmr(in);
        QCOMPARE(out.shown, shown);
        QCOMPARE(out.value, QString("1482.75"));
    }

    // BMI: the computed row gets the shown value; the typed side is the input.
    void bmi_targets_data() {
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<bool>("bmi_selectable");
        QTest::addColumn<int>("target_row");
        QTest::addColumn<QString>("shown");
        // 70 / 1.75² = 22.857, shown as 22.9. In the opposite direction 22 * 1.75² = 67.375, shown
        // as 67.4.
        QTest::newRow("weight gives the BMI")
            << QStringList{"", "70", "175"} << false << 0 << "22.9";
        QTest::newRow("a typed BMI gives the weight")
            << QStringList{"22", "", "175"} << true << 1 << "67.4";
        // The 30 in the BMI row is an earlier result, marked as not selectable. It must be
        // ignored, otherwise it would be taken for input.
        QTest::newRow("a locked BMI is recomputed")
            << QStringList{"30", "70", "175"} << false << 0 << "22.9";
    }
    void bmi_targets() {
        QFETCH(QStringList, fields);
        QFETCH(bool, bmi_selectable);
        QFETCH(int, target_row);
        QFETCH(QString, shown);
        calc_input in = form(fields, kg, cm);
        // Slot 4 belongs to the BMI and slot 1 to the weight. Exactly one of them is selectable,
        // and that one is the typed side.
        in.slots[4].selectable = bmi_selectable;
        in.slots[1].selectable = !bmi_selectable;
        const calc_outcome out = compute_bmi(in);
        QVERIFY2(out.solved(), qPrintable(out.text));
        QCOMPARE(out.shown, shown);
        QVERIFY(out.field);
        QCOMPARE(out.field->row, target_row);
        QCOMPARE(out.field->text, shown);
        // Rows and slots are numbered differently: the BMI is row 0 on the screen but slot 4,
        // while the weight is 1 in both.
        QCOMPARE(out.slots[target_row == 0 ? 4 : 1].value, shown);
        // Only the typed side is copied back as a number, so the computed side has no copy.
        QCOMPARE(out.copies.bmi.has_value(), target_row == 1);
        QCOMPARE(out.copies.weight.has_value(), target_row == 0);
        QVERIFY(out.entry);
        QCOMPARE(out.entry->mga_selectable[0], bmi_selectable);
    }

    // Languages without the table of category bounds end after the healthy weights.
    void category_table_by_language_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("table");
        QTest::newRow("English") << language::english << true;
        QTest::newRow("German") << language::german << true;
        QTest::newRow("Turkish") << language::turkish << false;
        QTest::newRow("Japanese") << language::japanese << false;
        QTest::newRow("Korean") << language::korean << false;
        QTest::newRow("Chinese") << language::chinese << false;
    }
    void category_table_by_language() {
        QFETCH(int, language);
        QFETCH(bool, table);
        calc_input in = form({"", "70", "175"}, kg, cm);
        in.texts = texts_of(language);
        const calc_outcome out = compute_bmi(in);
        QVERIFY(out.solved());
        // Without the table the page ends in the blank line after the healthy weights. The "30 ≤ "
        // looked for next occurs only in the table.
        QCOMPARE(out.text.endsWith("<br><br>"), !table);
        QCOMPARE(out.text.contains(QString::fromUtf8("30 ≤ ")), table);
    }

    // The category follows the unrounded BMI, each bound belonging to the category above it;
    // the healthy weights depend on the height alone.
    void bmi_reading_data() {
        QTest::addColumn<QString>("bmi");
        QTest::addColumn<int>("category");
        QTest::addColumn<QString>("text");
        const int under = int(bmi_category::underweight), healthy = int(bmi_category::healthy),
                  over = int(bmi_category::overweight), obese = int(bmi_category::obese);
        // The pairs stand on both sides of each bound: 18.49 and 18.5, 24.99 and 25, 29.99 and 30.
        // Rounded to one place, 24.99 would read 25.0 and land in the wrong category.
        QTest::newRow("18.49") << "18.49" << under << "Underweight";
        QTest::newRow("18.5") << "18.5" << healthy << "Normal/Healthy Weight";
        QTest::newRow("24.99") << "24.99" << healthy << "Normal/Healthy Weight";
        QTest::newRow("25") << "25" << over << "Overweight";
        QTest::newRow("29.99") << "29.99" << over << "Overweight";
        QTest::newRow("30") << "30" << obese << "Obese";
    }
    void bmi_reading() {
        QFETCH(QString, bmi);
        QFETCH(int, category);
        QFETCH(QString, text);
        calc_input in = form({bmi, "", "175"}, kg, cm);
        // Makes the BMI the typed side, so the exact bound reaches the category choice without
        // passing through a weight.
        in.slots[4].selectable = true;
        in.slots[1].selectable = false;
        const calc_outcome out = compute_bmi(in);
        QVERIFY2(out.bmi, qPrintable(out.text));
        QCOMPARE(int(out.bmi->category), category);
        QCOMPARE(out.bmi->category_text, text);
        // The lower weight is 18.5 * 1.75² = 56.65625. The upper one uses 24.99, not 25: 24.99 *
        // 3.0625 = 76.531875.
        QCOMPARE(out.bmi->healthy_low, 56.65625);
        QCOMPARE(out.bmi->healthy_high, 76.531875);
        QCOMPARE(out.bmi->healthy_low_shown, QString("56.7"));
        QCOMPARE(out.bmi->healthy_high_shown, QString("76.5"));
        QVERIFY(out.text.contains(text + " <br>"));
    }
    // The healthy category and the heading of the healthy weights read the same today, but
    // each place shows its own message, so that either can be reworded alone.
    void healthy_category_and_range_heading_are_apart() {
        calc_input in = form({"", "70", "175"}, kg, cm);
        // The two messages get different words, so a mix-up would show. The trailing blank matters
        // too: category_text drops it, while the page keeps it before the line break.
        in.texts.row[int(message::healthy_weight)] = "Category ";
        in.texts.row[int(message::healthy_range)] = "Range ";
        const calc_outcome out = compute_bmi(in);
        QVERIFY2(out.bmi, qPrintable(out.text));
        QCOMPARE(out.bmi->category_text, QString("Category"));
        QVERIFY2(out.text.contains("</div> - Category <br>Range: <b>56.7(kg) - 76.5(kg)</b>"),
                 qPrintable(out.text));
        // The table of bounds repeats the category's name, so it must use the category message and
        // not the heading.
        QVERIFY2(out.text.contains("< 25 - Category <br>"), qPrintable(out.text));
    }
    void no_bmi_reading_without_a_result() {
        QVERIFY(!compute_bmi(form({"", "", "175"}, kg, cm)).bmi);
        // This calculation succeeds, so the missing reading is due to the calculator and not to a
        // failure.
        QVERIFY(!compute_bmr(form({"30", "70", "175"}, kg, cm)).bmi);
    }
};

// Runs with a QCoreApplication only, so no display is needed. The moc file is included because the
// Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(tst_calculation)
#include "tst_calculation.moc"
