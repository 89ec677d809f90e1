/*
 * Checks how text typed on a form travels through the document. The in step reads the shown fields
 * into text slots and from those sets the numeric copies; the out step writes the numbers back to
 * the slots as text. Fields on screen differ by scene and height unit, so a test sets both, builds
 * the fields and only then runs a step. Slots with no shown field must keep what they held.
 */
#include "calculator_form.h"
#include "step_access.h"

#include <QTest>

namespace {

QStringList slot_values(const document_class& doc) {
    // Takes the first entry of each slot, in slot order, so one comparison covers the shown slots
    // and those that must stay untouched.
    QStringList v;
    for (const auto& slot : doc.input.ma_mg_Coefficients)
        v << slot[0].value;
    return v;
}

} // namespace

// Values moving between the shown fields, the input slots and the numeric copies.
class tst_input_model : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void construction() {
        app_fixture app("en");
        document_class& doc = app.make();
        QCOMPARE(doc.input.ma_mg_Coefficients.size(), 5);
        QCOMPARE(doc.input.mg_format_data.size(), 4);
        QCOMPARE(doc.input.mg_format_data[3].size(), 5);
        QCOMPARE(doc.input.mg_format_data[3][2].coef, QString("1.55"));
        QCOMPARE(doc.input.mg_format_data[1][1].data, QString("1"));
        for (const auto& slot : doc.input.ma_mg_Coefficients) {
            QVERIFY(slot[0].value.isEmpty());
            QVERIFY(slot[0].selectable);
        }
    }

    void round_trip_data() {
        QTest::addColumn<int>("scene");
        QTest::addColumn<int>("height_unit");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QStringList>("slots_in");  // after fields to model
        QTest::addColumn<QStringList>("slots_out"); // after model to slots on the next visit
        QTest::newRow("trailing point kept, then dropped")
            << 1 << 1 << QStringList{"30", "70.", "175"} << QStringList{"30", "70.", "175", "9", ""}
            << QStringList{"30", "70", "175", "9", ""};
        // The age copy is an integer, so the fraction survives the way in as text and is lost on
        // the way out.
        QTest::newRow("age 25.5 becomes 25") << 2 << 1 << QStringList{"25.5", "65", "172.5"}
                                             << QStringList{"25.5", "65", "172.5", "9", ""}
                                             << QStringList{"25", "65", "172.5", "9", ""};
        // A number of 0 is written back as empty text, while "0070" becomes 70 and loses its
        // leading zeros.
        QTest::newRow("zero shows empty")
            << 1 << 1 << QStringList{"0", "0070", "0"} << QStringList{"0", "0070", "0", "9", ""}
            << QStringList{"", "70", "", "9", ""};
        QTest::newRow("lone point empties its slot")
            << 1 << 0 << QStringList{"30", ".", "5", "10"} << QStringList{"30", "", "5", "10", ""}
            << QStringList{"30", "", "5", "10", ""};
        // Row 0 maps to slot 4 here instead of slot 0, so the age "41" must survive.
        QTest::newRow("bmi screen row 0 is the bmi slot")
            << 3 << 1 << QStringList{"22.5", "70", "175"}
            << QStringList{"41", "70", "175", "9", "22.5"}
            << QStringList{"41", "70", "175", "9", "22.5"};
        QTest::newRow("bmi lone point keeps the age")
            << 3 << 1 << QStringList{".", "70", "175"} << QStringList{"41", "70", "175", "9", ""}
            << QStringList{"41", "70", "175", "9", ""};
    }
    void round_trip() {
        QFETCH(int, scene);
        QFETCH(int, height_unit);
        QFETCH(QStringList, fields);
        QFETCH(QStringList, slots_in);
        QFETCH(QStringList, slots_out);
        app_fixture app("en");
        document_class& doc = app.make();
        // These seeds expose stray writes: "41" must survive on the BMI screen and "9" in cm,
        // where no fourth field is shown.
        doc.input.ma_mg_Coefficients[0][0].value = "41"; // typed on another calculator
        doc.input.ma_mg_Coefficients[3][0].value = "9";
        doc.nav.mg_scene = scene;
        doc.input.mga_format[1] = height_unit;
        make_form_fields(doc, fields);
        steps_of(doc).update_data_in();
        QCOMPARE(slot_values(doc), slots_in);
        // Runs on the slots just filled, so the expected text has been through the numbers and
        // back.
        steps_of(doc).update_data_out();
        QCOMPARE(slot_values(doc), slots_out);
    }

    void copies_are_read_from_slots() {
        app_fixture app("en");
        document_class& doc = app.make();
        doc.nav.mg_scene = 1;
        doc.input.mga_format[1] = 0;
        make_form_fields(doc, {"25.9", "150", "5", "10"});
        steps_of(doc).update_data_in();
        // 25.9 gives 25, so the fraction is cut off, not rounded to 26.
        QCOMPARE(doc.input.mg_age, 25);
        QCOMPARE(doc.input.mg_weight, 150.0);
        QCOMPARE(doc.input.mg_height1, 5.0);
        QCOMPARE(doc.input.mg_height2, 10.0);
        QCOMPARE(doc.input.mg_bmi, 0.0);
    }

    void nothing_happens_outside_a_calculator() {
        app_fixture app("en");
        document_class& doc = app.make();
        // A leak would show either way: the in step would turn the weight into 2, the out step
        // would put "70" in a slot.
        for (int scene : {0, 4}) {
            doc.nav.mg_scene = scene;
            doc.input.mg_weight = 70;
            make_form_fields(doc, {"1", "2", "3"});
            steps_of(doc).update_data_in();
            steps_of(doc).update_data_out();
            QCOMPARE(doc.input.mg_weight, 70.0);
            QCOMPARE(slot_values(doc), (QStringList{"", "", "", "", ""}));
        }
    }

    void clear_empties_every_slot() {
        app_fixture app("en");
        document_class& doc = app.make();
        for (auto& slot : doc.input.ma_mg_Coefficients) {
            slot[0].value = "12";
            slot[0].selectable = false;
        }
        doc.nav.mg_scene = 1;
        steps_of(doc).clear_data_in();
        QCOMPARE(slot_values(doc), (QStringList{"", "", "", "", ""}));
        QVERIFY(
            !doc.input.ma_mg_Coefficients[4][0].selectable); // flags matter on the BMI screen only
        // The same call on scene 3 also makes the slots selectable again, besides emptying them.
        doc.nav.mg_scene = 3;
        steps_of(doc).clear_data_in();
        for (const auto& slot : doc.input.ma_mg_Coefficients)
            QVERIFY(slot[0].selectable);
    }
};

QTEST_MAIN(tst_input_model)
#include "tst_input_model.moc"
