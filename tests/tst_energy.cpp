/*
 * Runs the two energy calculators through a filled-in form and compares the result text, the
 * stored value and the state left behind. Each test builds its own calculator_form, makes the
 * choices, types the fields and then calls calculate1 for scene 1 (TDEE) or calculate2 for scene 2
 * (BMR), so nothing carries over between tests. The expected numbers follow 10 x kg + 6.25 x cm -
 * 5 x age, plus 5 for male or minus 161 for female, and TDEE multiplies that by an activity
 * factor. A calculation ends either in a result, which updates the inputs and the history, or in
 * one of three failures, which leave those alone.
 */
#include "calculator_form.h"
#include "step_access.h"

#include <QTest>

// TDEE and BMR: reading the fields, checks, exact values and the result texts.
class tst_energy : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void tdee_example_text() {
        calculator_form form(1, 1, 1);
        // The choices are weight unit, height unit, gender and activity, in that order: here lb,
        // ft, male and moderate.
        form.choose(0, 0, 0, 2);
        form.type({"30", "150", "5", "10"});
        steps_of(form.doc).calculate1();
        // The value is rounded to the one place asked for, while the inputs are repeated as typed,
        // with their units. The whole markup is compared, so a changed tag or space fails here
        // too.
        QCOMPARE(form.doc.result.mg_result,
                 QString("Total daily energy expenditure <br>TDEE = <b>2552.3</b> "
                         "<div class=\"fraction\"><div class=\"numerator\">Cal(kcal)</div>"
                         "<div class=\"divider\">/</div><div class=\"denominator\">day</div>"
                         "</div><br>Gender: Male<br>Age: 30<br>Height: 5(ft) 10(in)<br>"
                         "Weight: 150(lb)<br>Activity level: Moderate (3-5x week)<br>"));
        // The stored value keeps all its digits: 150 lb is 68.0388555 kg and 5 ft 10 in is 177.8
        // cm, so 680.388555 + 1111.25 - 150 + 5 = 1646.638555, and times 1.55 that is
        // 2552.28976025.
        QCOMPARE(form.doc.result.mg_value, QString("2552.28976025"));
    }

    void bmr_example_text() {
        calculator_form form(1, 2, 1);
        form.choose(0, 0, 0);
        form.type({"30", "150", "5", "10"});
        steps_of(form.doc).calculate2();
        // Unlike the TDEE text, this one puts the gender last and ends without a line break.
        QCOMPARE(form.doc.result.mg_result,
                 QString("Basal metabolic rate <br>BMR = <b>1646.6</b> "
                         "<div class=\"fraction\"><div class=\"numerator\">Cal(kcal)</div>"
                         "<div class=\"divider\">/</div><div class=\"denominator\">day</div>"
                         "</div><br>Age: 30<br>Height: 5(ft) 10(in)<br>Weight: 150(lb)<br>"
                         "Gender: Male"));
        // The same person as in the TDEE example, before the activity factor.
        QCOMPARE(form.doc.result.mg_value, QString("1646.638555"));
    }

    void tdee_in_german() {
        calculator_form form(3, 1, 1);
        form.choose(1, 1, 0, 2);
        form.type({"30", "70", "175"});
        steps_of(form.doc).calculate1();
        const QStringList lines = form.lines();
        // This check must come before lines[1], which would be out of bounds in a shorter text; on
        // failure it prints the whole result.
        QVERIFY2(lines.size() > 1, qPrintable(form.doc.result.mg_result));
        // The German value line starts at the number, with no "TDEE =" before it, and the unit is
        // translated as well.
        QCOMPARE(lines[1], QString("<b>2555.6</b> <div class=\"fraction\">"
                                   "<div class=\"numerator\">kcal</div>"
                                   "<div class=\"divider\">/</div>"
                                   "<div class=\"denominator\">Tag</div></div>"));
    }

    // Inputs, units and places against the shown value, or the failure A, B or C.
    void values_data() {
        QTest::addColumn<int>("scene");
        // The number of entries also picks the height unit: three mean centimetres, four mean feet
        // and inches.
        QTest::addColumn<QStringList>("fields"); // age, weight, height (ft or cm), inches
        QTest::addColumn<int>("weight_unit");    // 0 lb, 1 kg
        QTest::addColumn<int>("gender");         // 0 male, 1 female
        QTest::addColumn<int>("activity");
        QTest::addColumn<int>("places");
        // Either the number as shown in bold or a failure letter: A for text that is no number or
        // arithmetic out of range, B for a missing field, C for a value outside its limits.
        QTest::addColumn<QString>("outcome");
        const int tdee = 1, bmr = 2, lb = 0, kg = 1, male = 0, female = 1;
        const QStringList person{"30", "70", "175"};
        // 700 + 1093.75 - 150 + 5 = 1648.75, and times 1.55 that is 2555.5625, shown as 2555.6.
        QTest::newRow("tdee 70 kg 175 cm male moderate")
            << tdee << person << kg << male << 2 << 1 << "2555.6";
        QTest::newRow("tdee 65.5 kg 172.5 cm female little, 2 places")
            << tdee << QStringList{"25", "65.5", "172.5"} << kg << female << 0 << 2 << "1736.55";
        // The value is about 6035.0000008. Rounded to one place it would be 6035.0, and the
        // closing zero is dropped.
        QTest::newRow("tdee just above a whole number shows it whole")
            << tdee << QStringList{"30", "898.2", "176"} << lb << male << 0 << 1 << "6035";
        // The exact value is 700 + 1093.75 - 150 - 161 = 1482.75, so one place tests a half, which
        // goes up to 1482.8.
        QTest::newRow("bmr female 1 place") << bmr << person << kg << female << 0 << 1 << "1482.8";
        QTest::newRow("bmr female 0 places") << bmr << person << kg << female << 0 << 0 << "1483";
        QTest::newRow("bmr female 2 places")
            << bmr << person << kg << female << 0 << 2 << "1482.75";
        // The weight limit is checked in kilograms after conversion: 44 lb is 19.96 kg and fails,
        // 44.1 lb is 20.003 kg and passes.
        QTest::newRow("44 lb is under 20 kg")
            << tdee << QStringList{"30", "44", "175"} << lb << male << 2 << 1 << "C";
        QTest::newRow("44.1 lb is over 20 kg")
            << tdee << QStringList{"30", "44.1", "175"} << lb << male << 2 << 1 << "1780.6";
        QTest::newRow("1000 kg accepted")
            << tdee << QStringList{"30", "1000", "175"} << kg << male << 2 << 1 << "16970.6";
        QTest::newRow("1000.1 kg too heavy")
            << tdee << QStringList{"30", "1000.1", "175"} << kg << male << 2 << 1 << "C";
        // Height is checked in centimetres: 19 inches are 48.26 cm and fail, 20 inches are 50.8 cm
        // and pass.
        QTest::newRow("1 ft 7 in too short")
            << tdee << QStringList{"30", "70", "1", "7"} << kg << male << 2 << 1 << "C";
        QTest::newRow("1 ft 8 in accepted")
            << tdee << QStringList{"30", "70", "1", "8"} << kg << male << 2 << 1 << "1352.4";
        QTest::newRow("500 cm accepted")
            << tdee << QStringList{"30", "70", "500"} << kg << male << 2 << 1 << "5704";
        QTest::newRow("500.1 cm too tall")
            << tdee << QStringList{"30", "70", "500.1"} << kg << male << 2 << 1 << "C";
        // The age is checked before its fraction is dropped, and 3 itself is accepted.
        QTest::newRow("age 2.9 too young")
            << bmr << QStringList{"2.9", "70", "175"} << kg << female << 0 << 1 << "C";
        QTest::newRow("age 3 accepted")
            << bmr << QStringList{"3", "70", "175"} << kg << female << 0 << 1 << "1617.8";
        // 20 kg and 50 cm are both accepted, so the lower limits are inclusive. A negative result
        // is shown and not refused: 200 + 312.5 - 4995 - 161 = -4643.5.
        QTest::newRow("age 999 gives a negative rate")
            << bmr << QStringList{"999", "20", "50"} << kg << female << 0 << 1 << "-4643.5";
        // One more year lowers the result by 5 x 1.725 = 8.625, from about -24995.97 to -25004.60,
        // and that step turns a value into failure A. It is not failure C, so the age itself is
        // not what is refused.
        QTest::newRow("age 3028 still in range")
            << tdee << QStringList{"3028", "54.61", "2", "1"} << lb << male << 3 << 1 << "-24996";
        QTest::newRow("age 3029 leaves the arithmetic range")
            << tdee << QStringList{"3029", "54.61", "2", "1"} << lb << male << 3 << 1 << "A";
        // The age is missing and the weight is unreadable, yet A wins over B: missing fields are
        // looked for only after the reading.
        QTest::newRow("lone point before a missing age is read first")
            << tdee << QStringList{"", ".", "175"} << kg << male << 2 << 1 << "A";
        QTest::newRow("lone point in the inches")
            << bmr << QStringList{"30", "70", "5", "."} << kg << male << 0 << 1 << "A";
        // Inches can't stand in for the feet: an empty feet field counts as missing.
        QTest::newRow("inches without feet")
            << bmr << QStringList{"30", "70", "", "10"} << kg << male << 0 << 1 << "B";
        QTest::newRow("nothing typed")
            << tdee << QStringList{"", "", ""} << kg << male << 2 << 1 << "B";
        // Age 2 is out of range, but the empty weight is reported first, so the order is A while
        // reading, then B, then C.
        QTest::newRow("missing field before a range fault")
            << tdee << QStringList{"2", "", "175"} << kg << male << 2 << 1 << "B";
    }
    void values() {
        QFETCH(int, scene);
        QFETCH(QStringList, fields);
        QFETCH(int, weight_unit);
        QFETCH(int, gender);
        QFETCH(int, activity);
        QFETCH(int, places);
        QFETCH(QString, outcome);
        calculator_form form(1, scene, places);
        // Four fields select feet (0), three select centimetres (1). This has to match the row,
        // since the inches are a field of their own.
        form.choose(weight_unit, fields.size() == 4 ? 0 : 1, gender, activity);
        form.type(fields);
        scene == 1 ? steps_of(form.doc).calculate1() : steps_of(form.doc).calculate2();
        // The helper turns a failure letter into the full message and returns an empty string for
        // a number, which selects the comparison below.
        const QString failure = expected_failure(outcome);
        if (!failure.isEmpty())
            QCOMPARE(form.doc.result.mg_result, failure);
        else
            QCOMPARE(form.bold_value(), outcome);
    }

    // The height line shows what was typed, and inches only when there are some.
    void height_line_data() {
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QString>("line");
        QTest::newRow("feet and inches")
            << QStringList{"30", "70", "5", "10"} << "Height: 5(ft) 10(in)";
        // An empty inches field drops the inches part, while a typed 0 in the next row keeps it:
        // the text decides, not the value.
        QTest::newRow("inches empty") << QStringList{"30", "70", "5", ""} << "Height: 5(ft)";
        QTest::newRow("inches zero") << QStringList{"30", "70", "5", "0"} << "Height: 5(ft) 0(in)";
        QTest::newRow("centimetres") << QStringList{"30", "70", "175"} << "Height: 175(cm)";
        // The leading zero of 0175 stays in the line, since the text is not rebuilt from the
        // parsed number.
        QTest::newRow("typed as it stands")
            << QStringList{"30", "70.", "0175"} << "Height: 0175(cm)";
    }
    void height_line() {
        QFETCH(QStringList, fields);
        QFETCH(QString, line);
        calculator_form form(1, 2, 1);
        form.choose(1, fields.size() == 4 ? 0 : 1);
        form.type(fields);
        steps_of(form.doc).calculate2();
        QVERIFY2(form.lines().contains(line), qPrintable(form.doc.result.mg_result));
    }

    void weight_keeps_its_trailing_point() {
        calculator_form form(1, 2, 1);
        form.choose(1, 1);
        form.type({"30", "70.", "175"});
        steps_of(form.doc).calculate2();
        QVERIFY2(form.lines().contains("Weight: 70.(kg)"), qPrintable(form.doc.result.mg_result));
        // The point stays in the shown text only; the number kept for the weight is plain 70.
        QCOMPARE(form.doc.input.mg_weight, 70.0);
    }

    // A result sets slots, copies and history; the view opens only for a result.
    void success_writes_back() {
        calculator_form form(1, 1, 1);
        form.choose(1, 0);
        form.type({"25.5", "70", "5", "10"});
        steps_of(form.doc).calculate1();
        QCOMPARE(form.slot(0), QString("25.5"));
        QCOMPARE(form.slot(3), QString("10"));
        // The slot keeps the text 25.5, but the whole-number copy of the age is cut to 25, where
        // rounding would give 26.
        QCOMPARE(form.doc.input.mg_age, 25);
        QCOMPARE(form.doc.input.mg_weight, 70.0);
        QCOMPARE(form.doc.input.mg_height1, 5.0);
        QCOMPARE(form.doc.input.mg_height2, 10.0);
        QCOMPARE(form.doc.hist.mga_history_count[1], 1);
        // The history entry begins with the result text and may carry more after it, so only the
        // start is compared.
        QVERIFY(form.doc.hist.mg_history[1].startsWith(form.doc.result.mg_result));
        QVERIFY(!form.doc.result.mg_keyboard);
    }

    void failure_changes_nothing_else_data() {
        QTest::addColumn<int>("scene");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QStringList>("slots"); // slots 0 to 3 afterwards
        QTest::newRow("A overflow after every row was read")
            << 1 << QStringList{"3029", "54.61", "2", "1"}
            << QStringList{"3029", "54.61", "2", "1"};
        // Each row is stored once it has been read. The empty age replaces slot 0, the lone point
        // ends the reading, and slots 1 to 3 keep their old texts.
        QTest::newRow("A stops the reading")
            << 2 << QStringList{"", ".", "5", "1"} << QStringList{"", "old1", "old2", "old3"};
        // An empty field does not stop the reading, so all four slots take the new texts before
        // the failure is found.
        QTest::newRow("B") << 1 << QStringList{"30", "", "5", ""} << QStringList{"30", "", "5", ""};
        QTest::newRow("C") << 2 << QStringList{"30", "44", "5", "1"}
                           << QStringList{"30", "44", "5", "1"};
    }
    void failure_changes_nothing_else() {
        QFETCH(int, scene);
        QFETCH(QStringList, fields);
        // A variable named slots compiles only with Qt's lower-case keywords turned off, which is
        // why the classes here must say Q_SLOTS.
        QFETCH(QStringList, slots);
        calculator_form form(1, scene, 1);
        form.choose(0, 0, 0, 3);
        document_class& doc = form.doc;
        // Recognisable old texts show which slots were written. Slot 0 needs none, as the age is
        // read first in each row.
        for (int i = 1; i < 4; ++i)
            doc.input.ma_mg_Coefficients[i][0].value = QString("old%1").arg(i);
        // These values differ from what the rows type into the same fields, so a copy made despite
        // the failure would show.
        doc.input.mg_age = 41;
        doc.input.mg_weight = 81;
        doc.input.mg_height1 = 6;
        doc.input.mg_height2 = 2;
        doc.result.mg_value = "before";
        form.type(fields);
        scene == 1 ? steps_of(doc).calculate1() : steps_of(doc).calculate2();
        // A failure still has to leave its message; without this check a calculation that did
        // nothing would pass most of what follows.
        QVERIFY(!doc.result.mg_result.isEmpty());
        QCOMPARE(doc.hist.mga_history_count[scene], 0);
        QVERIFY(doc.hist.mg_history[scene].isEmpty());
        QCOMPARE(doc.input.mg_age, 41);
        QCOMPARE(doc.input.mg_weight, 81.0);
        QCOMPARE(doc.input.mg_height1, 6.0);
        QCOMPARE(doc.input.mg_height2, 2.0);
        QCOMPARE(doc.result.mg_value, QString("before"));
        QCOMPARE((QStringList{form.slot(0), form.slot(1), form.slot(2), form.slot(3)}), slots);
        QVERIFY(doc.result.mg_keyboard); // the keypad view stays
    }
};

QTEST_MAIN(tst_energy)
#include "tst_energy.moc"
