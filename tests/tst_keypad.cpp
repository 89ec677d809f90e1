/*
 * Drives the calculator the way a user does: a string of presses runs against a fresh document,
 * then field texts, button states, the undo flag and the history counters are compared. An edit
 * clears the solved state, and that state decides whether Calculate computes and records again or
 * just shows the old result. Undo, history and results depend on each other, so tests that need
 * them first probe that those parts work.
 */
#include "keypad_fixture.h"
#include "step_access.h"

// The keypad, the dispatcher, clearing and undo, and the toolbar, driven by real presses.

namespace {

// Whether the other engineers' parts that a test leans on have landed.
bool calculations_ready() {
    calculator c(1);
    steps_of(c.doc()).calculate1(); // empty fields: a message
    return !c.doc().result.mg_result.isEmpty();
}
// Counts are indexed by scene, so a record made on calculator 1 must raise entry 1.
bool history_ready() {
    calculator c(1);
    c.doc().record_calculation("x");
    return c.doc().hist.mga_history_count[1] == 1;
}
bool undo_ready() {
    calculator c(1);
    steps_of(c.doc()).take_undo();
    return c.doc().hist.mg_undo_full;
}

} // namespace

// QtTest runs the private slots as tests, except that a slot ending in _data fills the table for
// the slot whose name it extends, which then runs once per row.
class tst_keypad : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void key_table_data();
    void key_table();
    void typing_data();
    void typing();
    void period_key_follows_the_lock_data();
    void period_key_follows_the_lock();
    void command_buttons_are_routed_by_name();
    void clears_and_undo_data();
    void clears_and_undo();
    void calculate_twice_shows_the_same_text();
    void refused_digit_still_clears_solved();
    void back_on_empty_field_is_an_edit();
    void new_choice_calculates_again();
    void toolbar_steps_through_three_calculations();
    void toolbar_with_one_calculation();
    void clearing_history_disables_the_bar();
    void histories_are_per_calculator();
};

void tst_keypad::key_table_data() {
    QTest::addColumn<int>("orientation");
    QTest::newRow("portrait") << 0;
    QTest::newRow("landscape") << 1;
}

void tst_keypad::key_table() {
    QFETCH(int, orientation);
    calculator c(1);
    const auto& keys = c.doc().keypad.mg_buttons_data[size_t(orientation)];
    QCOMPARE(keys.size(), 16);
    QStringList labels;
    for (const key_record& k : keys)
        labels << k.label;
    // The two spaces before the period come from the empty label at index 14. Positions matter
    // because other code can name a key by its index, as the routing test below does.
    QCOMPARE(labels.join(' '), QStringLiteral("7 8 9 \u2190 4 5 6 C 1 2 3 CE 0 Calculate  ."));
    QCOMPARE(keys[13].type, int(key_type::calculate));
    // Calculate spans two standard keys plus 2: 2 x 101 + 2 = 204 in portrait and 2 x 158 + 2 =
    // 318 in landscape. The placeholder after it has width 0.
    QCOMPARE(keys[13].width, orientation == 0 ? 204 : 318);
    QCOMPARE(keys[14].width, 0);
    QCOMPARE(keys[15].type, int(key_type::period));
    QCOMPARE(keys[3].style, QStringLiteral("btn_style2"));
    QCOMPARE(c.doc().layout.mg_buttons_standard[size_t(orientation)].width,
             orientation == 0 ? 101 : 158);
    QCOMPARE(c.doc().layout.mga_buttons_number[size_t(orientation)].c_n, 4);
}

void tst_keypad::typing_data() {
    QTest::addColumn<int>("scene");
    QTest::addColumn<int>("height_unit"); // 0 ft, 1 cm
    QTest::addColumn<QString>("presses");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("expected");
    // A weight holds four characters, and a fifth only when a period follows a digit: "123." takes
    // the 4 and then refuses the 5.
    QTest::newRow("weight: three digits, period, one decimal")
        << 1 << 0 << "f1 1 2 3 . 4 5" << 1 << "123.4";
    QTest::newRow("weight: four digits refuse period and digit")
        << 1 << 0 << "f1 1 2 3 4 . 5" << 1 << "1234";
    QTest::newRow("weight: back removes the fourth digit")
        << 1 << 0 << "f1 1 2 3 4 \u2190" << 1 << "123";
    // With the period in front there is no fifth character, so ".456" is full and the 7 is
    // refused.
    QTest::newRow("weight: period first takes one more digit")
        << 1 << 0 << "f1 . 4 5 6 7" << 1 << ".456";
    QTest::newRow("weight: a second period is impossible") << 1 << 0 << "f1 1 . 2 ." << 1 << "1.2";
    // The first row gets no extra character after a period, so "25.5" is already full at four.
    QTest::newRow("age: two digits, period, one digit") << 1 << 0 << "f0 2 5 . 5 1" << 0 << "25.5";
    QTest::newRow("age: four digits") << 2 << 0 << "f0 1 2 3 4 5" << 0 << "1234";
    QTest::newRow("age: a period after four digits is refused")
        << 2 << 0 << "f0 1 2 3 4 ." << 0 << "1234";
    QTest::newRow("bmi: one decimal after two digits, not two")
        << 3 << 0 << "f0 2 2 . 5 5" << 0 << "22.5";
    // The period is refused without ending the entry, so the 1 after it still lands and gives
    // "51"; the last 1 exceeds two digits.
    QTest::newRow("feet: two digits, no period") << 1 << 0 << "f2 5 . 1 1" << 2 << "51";
    QTest::newRow("inches: two digits, no period") << 1 << 0 << "f3 1 1 . 5" << 3 << "11";
    QTest::newRow("cm: four digits and one decimal") << 1 << 1 << "f2 1 7 5 . 5 5" << 2 << "175.5";
    QTest::newRow("cm: period first stops at four") << 3 << 1 << "f2 . 5 5 5 5" << 2 << ".555";
    QTest::newRow("back on an empty field") << 1 << 0 << "f0 \u2190 \u2190" << 0 << "";
    // Looks at row 0 while the clear happens in row 1, to show that the neighbour keeps its text.
    QTest::newRow("CE empties the focused field only")
        << 1 << 0 << "f0 3 0 f1 1 6 0 CE" << 0 << "30";
    QTest::newRow("C empties every field") << 1 << 0 << "f0 3 0 f1 1 6 0 f2 5 C" << 2 << "";
    QTest::newRow("typing never moves the focus") << 2 << 0 << "f1 1 2 3 4 5 6 7" << 1 << "1234";
}

void tst_keypad::typing() {
    QFETCH(int, scene);
    QFETCH(int, height_unit);
    QFETCH(QString, presses);
    QFETCH(int, row);
    QFETCH(QString, expected);
    calculator c(scene, 0, height_unit);
    RUN(c.doc(), presses);
    // The model check below is skipped for empty results and for runs whose last press is not a
    // digit. slot_of_row is needed because the BMI screen keeps row 0 in another slot than the
    // other calculators.
    QCOMPARE(text_of(c.doc(), row), expected);
    // Every digit copies the fields into the model; a text shown is a text stored.
    if (!expected.isEmpty() && presses.back().isDigit())
        QCOMPARE(c.doc().input.ma_mg_Coefficients[c.doc().slot_of_row(row)][0].value, expected);
}

void tst_keypad::period_key_follows_the_lock_data() {
    QTest::addColumn<int>("height_unit");
    QTest::addColumn<QString>("presses");
    QTest::addColumn<bool>("period_enabled");
    // The expected code is 0 right after a field is focused, 1 after a digit or a backspace and 4
    // after a period.
    QTest::addColumn<int>("last_key");
    QTest::newRow("age, empty") << 0 << "f0" << true << 0;
    QTest::newRow("age after a digit") << 0 << "f0 3" << true << 1;
    QTest::newRow("weight after a period") << 0 << "f1 1 ." << false << 4;
    QTest::newRow("feet") << 0 << "f2" << false << 0;
    QTest::newRow("inches with a digit") << 0 << "f3 7" << false << 1;
    QTest::newRow("cm") << 1 << "f2 1" << true << 1;
    // The lock belongs to the focused field: moving from "1." to the empty age frees the key and
    // resets the last key to 0.
    QTest::newRow("back to a field without a period") << 0 << "f1 1 . f0" << true << 0;
    QTest::newRow("back removes the period") << 0 << "f1 1 . \u2190" << true << 1;
}

void tst_keypad::period_key_follows_the_lock() {
    QFETCH(int, height_unit);
    QFETCH(QString, presses);
    QFETCH(bool, period_enabled);
    QFETCH(int, last_key);
    calculator c(1, 0, height_unit);
    RUN(c.doc(), presses);
    flat_button* period = key(c.doc(), ".");
    // QVERIFY leaves the test on failure, so the pointer is not used when no such key is found.
    QVERIFY(period);
    QCOMPARE(period->isEnabled(), period_enabled);
    // The flag is the inverse of the button state: true means that a period is locked out.
    QCOMPARE(c.doc().keypad.mg_period, !period_enabled);
    QCOMPARE(c.doc().keypad.mg_LastKey, last_key);
    // A disabled key keeps its face and shows its label in red.
    QCOMPARE(period->current_faces().text_disabled, QColor(0xff, 0x00, 0x00));
    // An invalid disabled colour counts as no separate face, so the normal one stands in for it
    // and the comparison holds.
    QCOMPARE(period->current_faces().disabled.isValid() ? period->current_faces().disabled
                                                        : period->current_faces().normal,
             period->current_faces().normal);
    // Locking the period must leave the digits usable, even in a field that is already full.
    for (const char* digit : {"0", "5", "9"})
        QVERIFY(key(c.doc(), digit)->isEnabled());
}

void tst_keypad::command_buttons_are_routed_by_name() {
    calculator c(1);
    document_class& doc = c.doc();
    RUN(doc, "f0 1");
    // Command buttons whose labels are digits do not type them.
    doc.process_button("btn_back", "3");
    doc.process_button("btn_forward", "4");
    QCOMPARE(text_of(doc, 0), QStringLiteral("1"));
    // A key is routed by its label, Calculate by its name.
    doc.process_button("10", "3");
    QCOMPARE(text_of(doc, 0), QStringLiteral("13"));
    doc.process_button("14", ""); // the placeholder sends nothing
    QCOMPARE(text_of(doc, 0), QStringLiteral("13"));
    // A focus beyond the shown rows falls back to row 0.
    doc.nav.mg_selected_index1 = 7;
    doc.process_button("12", "0");
    QCOMPARE(doc.nav.mg_selected_index1, 0);
    QCOMPARE(text_of(doc, 0), QStringLiteral("130"));
}

void tst_keypad::clears_and_undo_data() {
    QTest::addColumn<int>("scene");
    QTest::addColumn<QString>("presses");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("undo_enabled");
    QTest::newRow("C then Undo puts every text back") << 1 << QString(tdee_values) + " C U"
                                                      << "30|160|5|10" << false;
    QTest::newRow("C offers Undo") << 1 << QString(tdee_values) + " C"
                                   << "|||" << true;
    // A clear that changes nothing must not take a new snapshot. Otherwise the blank fields would
    // replace the saved values, and the Undo in the next row would restore nothing.
    QTest::newRow("CE on an empty field keeps Undo") << 1 << QString(tdee_values) + " C CE"
                                                     << "|||" << true;
    QTest::newRow("C, CE on an empty field, Undo") << 1 << QString(tdee_values) + " C CE U"
                                                   << "30|160|5|10" << false;
    QTest::newRow("CE then Undo") << 2 << QString(tdee_values) + " f1 CE U"
                                  << "30|160|5|10" << false;
    QTest::newRow("a digit empties Undo") << 1 << QString(tdee_values) + " C f0 5"
                                          << "5|||" << false;
    // Backspace drops the saved state even though the field is empty, because it counts as an edit
    // whatever the text.
    QTest::newRow("back empties Undo") << 1 << QString(tdee_values) + " C \u2190"
                                       << "|||" << false;
    // Clearing on this screen makes the fields selectable, so Undo has to bring back the flag of
    // row 0 along with the texts.
    QTest::newRow("BMI: Undo restores the lock") << 3 << "f1 1 5 4 f2 5 f3 1 0 C U"
                                                 << "|154|5|10" << false;
    QTest::newRow("Undo works at the length limit") << 1 << "f0 1 2 3 4 C U"
                                                    << "1234|||" << false;
    // "160.5" is full, so the 9 changes nothing and the state saved by CE must stay available. The
    // next row then uses it to get the 30 back.
    QTest::newRow("a refused digit keeps Undo") << 1 << "f0 3 0 f1 1 6 0 . 5 f0 CE f1 9"
                                                << "|160.5||" << true;
    QTest::newRow("a refused digit, then Undo") << 1 << "f0 3 0 f1 1 6 0 . 5 f0 CE f1 9 U"
                                                << "30|160.5||" << false;
}

void tst_keypad::clears_and_undo() {
    QFETCH(int, scene);
    QFETCH(QString, presses);
    QFETCH(QString, expected);
    QFETCH(bool, undo_enabled);
    QVERIFY2(undo_ready(), "undo buffer missing");
    calculator c(scene);
    document_class& doc = c.doc();
    RUN(doc, presses);
    QCOMPARE(texts(doc), expected);
    QCOMPARE(enabled(doc, "btn_undo"), undo_enabled);
    // The flag and the button are set apart from each other, so both are compared to catch a
    // toolbar that was not refreshed.
    QCOMPARE(doc.hist.mg_undo_full, undo_enabled);
    if (scene == 3) {
        QVERIFY(!field(doc, 0)->selectable()); // the BMI is still the value to compute
        QVERIFY(field(doc, 1)->selectable());
    }
}

void tst_keypad::calculate_twice_shows_the_same_text() {
    QVERIFY2(calculations_ready() && history_ready(), "calculations or history missing");
    calculator c(1);
    document_class& doc = c.doc();
    RUN(doc, QString(tdee_values) + " =");
    QCOMPARE(doc.hist.mga_history_count[1], 1);
    QVERIFY(!doc.result.mg_keyboard);
    // Copies are kept because the second press must reproduce the text and the page without
    // computing again.
    const QString result = doc.result.mg_result, page = doc.result.ml_page;
    QVERIFY(!result.isEmpty());
    // Nothing is edited between the two calculations, so the solved state holds and the history
    // count stays at 1.
    RUN(doc, "S =");
    QVERIFY(!doc.result.mg_keyboard);
    QCOMPARE(doc.hist.mga_history_count[1], 1);
    QCOMPARE(doc.result.mg_result, result);
    QCOMPARE(doc.result.ml_page, page);
    // A failed calculation is shown again the same way.
    RUN(doc, "f0 CE = =");
    // With the age emptied the result is only a message, which is shown but not recorded.
    QCOMPARE(doc.hist.mga_history_count[1], 1);
    QVERIFY(!doc.result.mg_result.isEmpty());
    QVERIFY(!doc.result.mg_keyboard);
}

void tst_keypad::refused_digit_still_clears_solved() {
    QVERIFY2(calculations_ready() && history_ready(), "calculations or history missing");
    calculator c(1);
    document_class& doc = c.doc();
    RUN(doc, "f0 3 0 f1 1 6 0 . 5 f2 5 f3 1 0 =");
    QCOMPARE(doc.hist.mga_history_count[1], 1);
    // The 7 is refused since "160.5" is full, yet the press still ends the solved state. The next
    // Calculate therefore records the same inputs a second time.
    RUN(doc, "f1 7");
    QCOMPARE(text_of(doc, 1), QStringLiteral("160.5"));
    QVERIFY(!doc.result.mg_is_solved);
    RUN(doc, "=");
    QCOMPARE(doc.hist.mga_history_count[1], 2); // calculated again
}

void tst_keypad::back_on_empty_field_is_an_edit() {
    QVERIFY2(calculations_ready(), "calculations missing");
    calculator c(2);
    document_class& doc = c.doc();
    RUN(doc, "=");
    QVERIFY(!doc.result.mg_result.isEmpty()); // "Please fill in all fields"
    // A message about empty fields counts as solved too, so there is a state for the backspace to
    // clear.
    QVERIFY(doc.result.mg_is_solved);
    RUN(doc, "f0 \u2190");
    QCOMPARE(text_of(doc, 0), QString());
    QVERIFY(doc.result.mg_result.isEmpty());
    QVERIFY(!doc.result.mg_is_solved);
}

void tst_keypad::new_choice_calculates_again() {
    QVERIFY2(calculations_ready() && history_ready(), "calculations or history missing");
    calculator c(1);
    document_class& doc = c.doc();
    // No field text changes between the two calculations; the changed choice alone must end the
    // solved state.
    RUN(doc, QString(tdee_values) + " = l2=0 =");
    QCOMPARE(doc.hist.mga_history_count[1], 2);
}

void tst_keypad::toolbar_steps_through_three_calculations() {
    QVERIFY2(calculations_ready() && history_ready(), "calculations or history missing");
    calculator c(1);
    document_class& doc = c.doc();
    // Backspace and a digit turn 30 into 31 and then 32, which gives three records with different
    // ages.
    RUN(doc, QString(tdee_values) + " = f0 \u2190 1 = f0 \u2190 2 =");
    QCOMPARE(doc.hist.mga_history_count[1], 3);
    // After a calculation the position is one past the newest record: the records are 0 to 2 and
    // the position is 3.
    QCOMPARE(doc.hist.mg_h_postion, 3);
    struct step {
        const char* press;
        int position;
        bool back, forward;
        const char* age;
    };
    // The first step back goes from 3 to 2 and shows the newest record, age 32, so Forward is off
    // there. Back goes off at position 0, and both are on only at 1.
    const step steps[] = {
        {"<", 2, true, false, "32"}, {"<", 1, true, true, "31"},  {"<", 0, false, true, "30"},
        {">", 1, true, true, "31"},  {">", 2, true, false, "32"},
    };
    for (const step& s : steps) {
        RUN(doc, s.press);
        QCOMPARE(doc.hist.mg_h_postion, s.position);
        QCOMPARE(enabled(doc, "btn_back"), s.back);
        QCOMPARE(enabled(doc, "btn_forward"), s.forward);
        QVERIFY(enabled(doc, "btn_history"));
        QCOMPARE(text_of(doc, 0), QString(s.age));
        // Stepping restores the inputs and returns to the keypad; the old result is not shown
        // again.
        QVERIFY(doc.result.mg_keyboard);
        QVERIFY(doc.result.mg_result.isEmpty());
    }
}

void tst_keypad::toolbar_with_one_calculation() {
    QVERIFY2(calculations_ready() && history_ready(), "calculations or history missing");
    calculator c(1);
    document_class& doc = c.doc();
    RUN(doc, QString(tdee_values) + " =");
    // The only record is the one on screen, so there is nothing to go back to until an edit, here
    // 30 to 305, makes the fields differ from it.
    QVERIFY(!enabled(doc, "btn_back")); // position 1 and solved
    QVERIFY(enabled(doc, "btn_history"));
    RUN(doc, "f0 5");
    QVERIFY(enabled(doc, "btn_back"));
    for (int i = 0; i < 2; ++i) {
        RUN(doc, "<");
        QCOMPARE(text_of(doc, 0), QStringLiteral("30")); // the same inputs each time
        // With a single record Back stays enabled after use, unlike at position 0 of a longer
        // history.
        QVERIFY(enabled(doc, "btn_back"));
        QVERIFY(!enabled(doc, "btn_forward"));
    }
}

void tst_keypad::clearing_history_disables_the_bar() {
    QVERIFY2(calculations_ready() && history_ready(), "calculations or history missing");
    calculator c(2);
    document_class& doc = c.doc();
    // H and X open the history and clear it, so the checks cover the return to the keypad as well
    // as the emptied count.
    RUN(doc, QString(tdee_values) + " = f0 \u2190 1 = H X");
    QVERIFY(doc.result.mg_keyboard);
    QVERIFY(!doc.hist.mg_ishistory);
    QCOMPARE(doc.hist.mga_history_count[2], 0);
    for (const char* name : {"btn_history", "btn_back", "btn_forward"})
        QVERIFY2(!enabled(doc, name), name);
    RUN(doc, "f0 \u2190 5 =");
    // The new record is counted from zero, so no old entry is left behind.
    QCOMPARE(doc.hist.mga_history_count[2], 1);
}

void tst_keypad::histories_are_per_calculator() {
    QVERIFY2(calculations_ready() && history_ready(), "calculations or history missing");
    calculator c(1);
    document_class& doc = c.doc();
    RUN(doc, QString(tdee_values) + " = f0 \u2190 1 = f0 \u2190 2 =");
    // Shows that Back was on before the switch; without this, the disabled buttons below could
    // pass for the wrong reason.
    QVERIFY(enabled(doc, "btn_back"));
    QVERIFY(press(doc, "btn_main_window"));
    settle();
    doc.btn_ProductClick("btn_Product_2");
    settle();
    QCOMPARE(doc.nav.mg_scene, 2);
    for (const char* name : {"btn_history", "btn_back", "btn_forward", "btn_undo"})
        QVERIFY2(!enabled(doc, name), name);
    // Field values are shared between calculators while records are kept by scene, so the last
    // age, 32, appears beside an empty history.
    QCOMPARE(text_of(doc, 0), QStringLiteral("32")); // the values came along
}

QTEST_MAIN(tst_keypad)
#include "tst_keypad.moc"
