/*
 * Checks how a calculator records its calculations and steps back and forward through them, and
 * how undo brings back cleared input. The helpers enter a calculator, store numbered calculations
 * and describe the toolbar as a short string, so one comparison covers the position and the
 * enabled buttons. For each scene doc.hist holds a display text, a count and a list of entries,
 * which have to agree. Steps go through process_button where the toolbar matters and through
 * steps_of where a single step is tested.
 */
#include "display_field.h"
#include "flat_button.h"
#include "step_access.h"
#include "test_support.h"

#include <QTest>

namespace {

const QString dashes = "<br>--------------------------";

// A calculator screen of a fresh app, entered from the start screen.
document_class& enter(app_fixture& app, int scene) {
    document_class& doc = app.start();
    doc.btn_ProductClick(QString("btn_Product_%1").arg(scene));
    settle();
    return doc;
}

// Records a calculation whose inputs carry its number n.
void calculate(document_class& doc, int n, const QString& text) {
    // The inputs are written before record_calculation because the entry is taken from them.
    // Calculation 3 stores 3 and 53, so a restored field tells which entry it came from.
    doc.input.ma_mg_Coefficients[doc.slot_of_row(0)][0].value = QString::number(n);
    doc.input.ma_mg_Coefficients[doc.slot_of_row(1)][0].value = QString::number(50 + n);
    doc.record_calculation(text);
    // The solved flag is set by hand, since no solver runs here, and the toolbar is refreshed last
    // so that it sees both the entry and the flag.
    doc.result.mg_is_solved = true;
    steps_of(doc).update_toolbar();
}

// The toolbar as a user sees it: position, then the enabled buttons.
QString toolbar(document_class& doc) {
    QString s = QString("p%1").arg(doc.hist.mg_h_postion);
    // A button that was not built counts as disabled.
    const auto on = [](flat_button* b) { return b && b->isEnabled(); };
    if (on(screen_access::calc_ui(doc).btn_history)) s += " history";
    if (on(screen_access::calc_ui(doc).btn_back)) s += " back";
    if (on(screen_access::calc_ui(doc).btn_forward)) s += " forward";
    if (on(screen_access::calc_ui(doc).btn_undo)) s += " undo";
    return s;
}

// The value() lookups give an empty row or a null pointer when the index is out of range, so a
// missing field becomes a readable text and not a crash.
QString field_text(document_class& doc, int row) {
    display_field* f = screen_access::form_ui(doc).ma_textFields.value(row).value(0);
    return f ? f->text() : "(no field)";
}

// A history step as the dispatcher runs it.
QString step(document_class& doc, const QString& command) {
    doc.process_button(command, "");
    return toolbar(doc);
}

// The row is selected first because digits go to the selected field, one process_button call per
// character.
void type(document_class& doc, int row, const QString& digits) {
    doc.nav.mg_selected_index1 = row;
    for (const QChar c : digits)
        doc.process_button(QString(c), QString(c));
}

} // namespace

// The position is the index of the entry on show. Right after a calculation it equals the number
// of entries, one past the last, which means that none has been stepped to yet.
class tst_history : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void keeps_the_last_25_whole_entries_data() {
        QTest::addColumn<int>("scene");
        QTest::addColumn<int>("calculations");
        QTest::addColumn<QString>("entry"); // %1 is the calculation's number
        QTest::addColumn<int>("oldest");
        // With a limit of 25 the oldest entry left is calculations - 24: 26 leaves 2 and 30 leaves
        // 6.
        QTest::newRow("TDEE after 26") << 1 << 26 << "TDEE %1" << 2;
        QTest::newRow("TDEE after 30") << 1 << 30 << "TDEE %1" << 6;
        // These entries contain the same double break that separates entries in the text. Trimming
        // at the last separator would cut an entry in half, so whole entries must be dropped.
        QTest::newRow("BMI entries holding empty lines, after 26")
            << 3 << 26 << "BMI %1<br>Range<br><br>BMI < 18.5 - Underweight <br>" << 2;
        QTest::newRow("BMI entries holding empty lines, after 30")
            << 3 << 30 << "BMI %1<br>Range<br><br>BMI < 18.5 - Underweight <br>" << 6;
    }
    void keeps_the_last_25_whole_entries() {
        QFETCH(int, scene);
        QFETCH(int, calculations);
        QFETCH(QString, entry);
        QFETCH(int, oldest);
        app_fixture app;
        document_class& doc = enter(app, scene);
        for (int n = 1; n <= calculations; ++n)
            calculate(doc, n, entry.arg(n));

        QStringList expected;
        // The text runs from newest to oldest, while the entry list is in order of recording, so
        // its first element is the oldest.
        for (int n = calculations; n >= oldest; --n)
            expected << entry.arg(n) + dashes;
        QCOMPARE(doc.hist.mg_history[scene], expected.join("<br><br>"));
        QCOMPARE(doc.hist.mga_history_count[scene], 25);
        QCOMPARE(doc.hist.ma_mg_history[scene].size(), 25);
        const history& first = doc.hist.ma_mg_history[scene].first();
        // The first row of scene 3 is the BMI field, so the calculation's number is stored there
        // and not in the age.
        QCOMPARE(scene == 3 ? first.mg_bmi : first.mg_age, QString::number(oldest));
        QCOMPARE(doc.hist.mg_h_postion, 25);
    }

    void back_and_forward_over_three_calculations() {
        app_fixture app;
        document_class& doc = enter(app, 1);
        for (int n = 1; n <= 3; ++n)
            calculate(doc, n, QString("TDEE %1").arg(n));
        QCOMPARE(toolbar(doc), QString("p3 history back"));
        // The first step back goes from 3 to 2 and shows the latest entry, which is why forward is
        // still disabled. It turns on at 1 and back turns off at 0.
        QCOMPARE(step(doc, "btn_back"), QString("p2 history back"));
        QCOMPARE(field_text(doc, 0), QString("3")); // the latest inputs
        QCOMPARE(step(doc, "btn_back"), QString("p1 history back forward"));
        QCOMPARE(field_text(doc, 0), QString("2"));
        QCOMPARE(step(doc, "btn_back"), QString("p0 history forward"));
        QCOMPARE(field_text(doc, 0), QString("1"));
        QCOMPARE(field_text(doc, 1), QString("51"));
        QCOMPARE(step(doc, "btn_forward"), QString("p1 history back forward"));
        QCOMPARE(step(doc, "btn_forward"), QString("p2 history back"));
        QCOMPARE(field_text(doc, 0), QString("3"));
    }

    void one_calculation_back_after_an_edit() {
        app_fixture app;
        document_class& doc = enter(app, 1);
        calculate(doc, 7, "TDEE 7");
        // One step back would bring the inputs already on the screen, so back is disabled until
        // one of them is edited.
        QCOMPARE(toolbar(doc), QString("p1 history"));
        type(doc, 0, "4");
        QCOMPARE(toolbar(doc), QString("p1 history back"));
        QCOMPARE(step(doc, "btn_back"), QString("p0 history back"));
        QCOMPARE(field_text(doc, 0), QString("7"));
        type(doc, 0, "9");
        // The position cannot go below 0, but with a single entry back stays enabled and loads it
        // again over the edit.
        QCOMPARE(step(doc, "btn_back"), QString("p0 history back"));
        QCOMPARE(field_text(doc, 0), QString("7")); // the same inputs again
    }

    void a_step_restores_the_selections_of_its_moment() {
        app_fixture app;
        document_class& doc = enter(app, 2);
        doc.input.mga_format = {1, 1, 0, 4}; // kg, cm, the other gender, the last activity level
        calculate(doc, 1, "BMR 1");
        doc.input.mga_format = {1, 1, 1, 0};
        calculate(doc, 2, "BMR 2");
        // From position 1 a step back lands on entry 0, the first calculation. From 2 it would
        // land on the second, whose selections are already in place.
        doc.hist.mg_h_postion = 1;
        steps_of(doc).history_back();
        QCOMPARE(doc.input.mga_format, (std::array<int, 4>{1, 1, 0, 4}));
    }

    void a_computed_bmi_comes_back_locked_with_the_weight_focused() {
        app_fixture app;
        document_class& doc = enter(app, 3);
        doc.input.ma_mg_Coefficients[4][0] = {"22.9", false}; // computed
        doc.input.ma_mg_Coefficients[1][0] = {"70", true};
        doc.input.ma_mg_Coefficients[2][0] = {"175", true};
        doc.input.mga_format = {1, 1, 1, 3};
        doc.record_calculation("BMI");
        // The value, its lock and the selections are overwritten after recording, so what the step
        // brings back can have come from the entry alone.
        doc.input.ma_mg_Coefficients[4][0] = {"", true};
        doc.input.mga_format = {0, 0, 1, 2};
        doc.hist.mg_h_postion = 1;
        steps_of(doc).history_back();
        QCOMPARE(doc.nav.mg_selected_index1, 1);
        QCOMPARE(doc.input.ma_mg_Coefficients[4][0].value, QString("22.9"));
        QVERIFY(!doc.input.ma_mg_Coefficients[4][0].selectable);
        QCOMPARE(doc.input.mga_format, (std::array<int, 4>{1, 1, 1, 3}));
        QCOMPARE(field_text(doc, 0), QString("22.9"));
    }

    void an_out_of_range_selection_comes_back_as_the_first() {
        app_fixture app;
        document_class& doc = enter(app, 1);
        // The entry is built by hand, so the count and the text are filled in as well to keep the
        // three in step.
        doc.hist.ma_mg_history[1] << history{};
        doc.hist.ma_mg_history[1].last().mga_format = {1, 7, -1, 9};
        doc.hist.mga_history_count[1] = 1;
        doc.hist.mg_history[1] = "x" + dashes;
        doc.hist.mg_h_postion = 0;
        steps_of(doc).show_instance();
        // Each selection is checked on its own: the valid 1 is kept, while 7, -1 and 9 fall back
        // to 0.
        QCOMPARE(doc.input.mga_format, (std::array<int, 4>{1, 0, 0, 0}));
    }

    void undo_after_a_clear_data() {
        QTest::addColumn<QStringList>("commands"); // after typing 3 values
        QTest::addColumn<QString>("after");        // toolbar, then the field texts
        QTest::newRow("C, Undo") << QStringList{"C", "btn_undo"} << "p0 | 35 70 175";
        // Clearing an empty field must not replace the saved state, or undo would bring back three
        // empty fields.
        QTest::newRow("C, CE on an empty field, Undo")
            << QStringList{"C", "CE", "btn_undo"} << "p0 | 35 70 175";
        // The two trailing spaces belong to the expected text: they separate the two fields that
        // are still empty.
        QTest::newRow("C, a digit: nothing to undo") << QStringList{"C", "8"} << "p0 | 8  ";
        QTest::newRow("CE on a field, Undo") << QStringList{"CE", "btn_undo"} << "p0 | 35 70 175";
    }
    void undo_after_a_clear() {
        QFETCH(QStringList, commands);
        QFETCH(QString, after);
        app_fixture app;
        document_class& doc = enter(app, 1);
        doc.btn_formatChange(1, 1); // cm: three fields
        type(doc, 0, "35");
        type(doc, 1, "70");
        type(doc, 2, "175");
        doc.nav.mg_selected_index1 = 0;
        for (const QString& c : commands) {
            doc.process_button(c, c == "btn_undo" ? QString() : c);
            // Undo is offered straight after a clear. The final comparison then shows it gone
            // again, after it was used or after a digit was typed.
            if (c == "C" || c == "CE") QCOMPARE(toolbar(doc), QString("p0 undo"));
        }
        QCOMPARE(toolbar(doc) + " | " + field_text(doc, 0) + " " + field_text(doc, 1) + " " +
                     field_text(doc, 2),
                 after);
    }

    void clearing_the_history_starts_anew() {
        app_fixture app;
        document_class& doc = enter(app, 1);
        for (int n = 1; n <= 3; ++n)
            calculate(doc, n, QString("TDEE %1").arg(n));
        steps_of(doc).clear_history();
        steps_of(doc).update_toolbar();
        QCOMPARE(toolbar(doc), QString("p0"));
        calculate(doc, 4, "TDEE 4");
        QCOMPARE(doc.hist.mga_history_count[1], 1);
        // The text holds the new entry alone with no separator, so nothing of the three earlier
        // ones is left in it.
        QCOMPARE(doc.hist.mg_history[1], "TDEE 4" + dashes);
    }

    void histories_are_per_calculator() {
        app_fixture app;
        document_class& doc = enter(app, 1);
        for (int n = 1; n <= 3; ++n)
            calculate(doc, n, QString("TDEE %1").arg(n));
        doc.btn_mainClick();
        settle();
        doc.btn_ProductClick("btn_Product_2");
        settle();
        QCOMPARE(doc.nav.mg_scene, 2);
        // The second calculator starts at position 0 with no button enabled, although the first
        // one still holds three entries.
        steps_of(doc).update_toolbar();
        QCOMPARE(toolbar(doc), QString("p0"));
        QCOMPARE(doc.hist.mga_history_count[1], 3);
    }
};

QTEST_MAIN(tst_history)
#include "tst_history.moc"
