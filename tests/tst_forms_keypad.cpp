/*
 * Simulates a user at the calculators: a token string such as "f1 7 0 =" is turned into clicks one
 * at a time, events are settled after each, and the document's fields, slots and widgets are then
 * compared with the expected state. The helpers look controls up at the moment of use, because a
 * new height unit rebuilds the form and old pointers would dangle. A calculator object holds the
 * app that its document comes from, so it must outlive any reference taken from it. Tests that
 * lean on calculations, history or Undo probe for them first and skip when the probe fails.
 */
#include "platform/display_field.h"
#include "platform/display_surface.h"
#include "platform/drop_list.h"
#include "platform/flat_button.h"
#include "platform/shapes.h"
#include "tests/test_support.h"

#include <QAbstractItemView>
#include <QPointer>
#include <QTest>

// The calculator forms, the keypad and the dispatcher, driven by real presses.

namespace {

// A calculator entered the way the start screen's entries do, with empty values.
struct calculator {
    // Leaves the form of the given scene open. Gender starts at entry 1 and activity at entry 2,
    // which is why the unit tests end with formats such as "1 0 1 2" when just the weight unit was
    // changed.
    explicit calculator(int scene, int weight_unit = 0, int height_unit = 0,
                        QSize screen = QSize(410, 640))
        : app("en", screen) {
        document_class& d = app.start();
        // Formats and values must be set before btn_ProductClick, as the form is filled from them
        // on entry: the height unit decides between three and four rows, and a value of 0 appears
        // as an empty field.
        d.mga_format = {weight_unit, height_unit, 1, 2};
        d.mg_age = 0;
        d.mg_weight = d.mg_height1 = d.mg_height2 = d.mg_bmi = 0;
        d.btn_ProductClick(QStringLiteral("btn_Product_%1").arg(scene));
        settle();
    }
    // The reference points into this object's app, so keep the calculator in a named variable for
    // as long as the document is used.
    document_class& doc() { return *app.doc; }
    app_fixture app;
};

display_field* field(document_class& doc, int row) {
    // The cast gives null when no control of that name exists or when it is of another type.
    // Callers test for null to tell a missing row, such as row 3 in cm.
    return qobject_cast<display_field*>(find_control(doc, QStringLiteral("field_%1_0").arg(row)));
}

QString text_of(document_class& doc, int row) {
    display_field* f = field(doc, row);
    // A missing row gives a text of its own, so a comparison with an expected empty string fails
    // when the field is not there at all.
    return f ? f->text() : QStringLiteral("<none>");
}

// The texts of rows 0.. joined by "|", as the user reads them.
QString texts(document_class& doc) {
    // An empty row still adds its separator, so the result shows the number of rows as well: "|||"
    // is four empty fields and "||" is three.
    QStringList out;
    for (int row = 0; row < doc.form_ui.ma_textFields.size(); ++row)
        out << text_of(doc, row);
    return out.join('|');
}

flat_button* key(document_class& doc, const QString& label) {
    const auto& keys = doc.mg_buttons_data[size_t(doc.mg_orientation)];
    // The key records and the buttons are parallel lists, and entry i of one describes entry i of
    // the other. The loop stops at the shorter one, so a keypad that is not fully built gives null
    // and not a read past the end.
    for (int i = 0; i < keys.size() && i < doc.calc_ui.ma_btns.size(); ++i)
        if (label == "=" ? keys[i].type == int(key_type::calculate) : keys[i].label == label)
            return doc.calc_ui.ma_btns[i];
    return nullptr;
}

drop_list* list(document_class& doc, int k) {
    return qobject_cast<drop_list*>(find_control(doc, QStringLiteral("btn_format_%1").arg(k)));
}

// Picks an entry the way a user does: opens the list with a tap and takes the entry in its popup.
bool choose(document_class& doc, int k, int item) {
    // Choosing a height unit deletes this list while the function still runs. QPointer turns null
    // at that moment, where a plain pointer would dangle and the last check would read freed
    // memory.
    QPointer<drop_list> l = list(doc, k);
    if (!l || !l->isVisible()) return false;
    QTest::mouseClick(l, Qt::LeftButton, {}, l->rect().center());
    // The view is used only once the tap has opened the popup; a list that stays shut makes the
    // token fail here.
    if (!l->is_open()) return false;
    QAbstractItemView* v = l->view();
    v->setCurrentIndex(v->model()->index(item, 0));
    QTest::keyClick(v, Qt::Key_Return);
    settle();
    // A new height unit rebuilds the form: the list is gone then.
    return !l || !l->is_open();
}

// Presses a sequence of space-separated tokens: key labels ("7", ".", "←", "C", "CE", "="),
// "fN" (tap field N), "U" Undo, "<" Back, ">" Forward, "H" History, "X" clear history,
// "S" the show/hide bar, "lK=I" (entry I of list K). A token whose control is not on screen
// fails the sequence.
bool run(document_class& doc, const QString& sequence, QString* failed = nullptr) {
    static const QHash<QString, QString> buttons = {{"U", "btn_undo"},         {"<", "btn_back"},
                                                    {">", "btn_forward"},      {"H", "btn_history"},
                                                    {"X", "btn_clearhistory"}, {"S", "show_hide"}};
    // Tokens are tried in a fixed order: field, list, named button, then key label. A key such as
    // "7" therefore reaches the last branch, and "C" and "CE" do too, as they are not in the table
    // of buttons.
    for (const QString& token : sequence.split(' ', Qt::SkipEmptyParts)) {
        bool ok = false;
        // The size test keeps one-character tokens out before token[1] is read.
        if (token.size() > 1 && token[0] == 'f' && token[1].isDigit()) {
            QWidget* w = field(doc, token.mid(1).toInt());
            ok = w && w->isVisible();
            if (ok) QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
        } else if (token.size() == 4 && token[0] == 'l' && token[2] == '=') {
            // The form is exactly four characters, so list and entry are one digit each: "l3=4"
            // takes entry 4 of list 3.
            ok = choose(doc, token.mid(1, 1).toInt(), token.mid(3).toInt());
        } else if (buttons.contains(token)) {
            QWidget* w = find_control(doc, buttons[token]);
            ok = w && w->isVisible();
            if (ok) QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
        } else if (flat_button* b = key(doc, token)) {
            // Only visibility decides, not whether the key is enabled. In "f1 1 . 2 ." the second
            // period is pressed while the key is disabled; the click does nothing and the sequence
            // goes on, which is how refused presses are tested.
            ok = b->isVisible();
            if (ok) QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
        }
        // Events are settled before the next token is looked up, so a form rebuilt by this press
        // is found in its new state.
        settle();
        // The sequence stops at the first token without a usable control, and the presses made
        // before it stay in effect. The caller learns which token it was if it passed a string.
        if (!ok) {
            if (failed) *failed = token;
            return false;
        }
    }
    return true;
}

// A macro and not a function, because QVERIFY2 leaves the function it stands in. In a helper it
// would end the helper alone and the test would go on after a failed press. It therefore fits only
// in functions that return void, and the do-while makes it one statement.
#define RUN(doc, seq)                                                                              \
    do {                                                                                           \
        QString failed_;                                                                           \
        QVERIFY2(run(doc, seq, &failed_), qPrintable("no control for " + failed_));                \
    } while (false)

bool enabled(document_class& doc, const char* name) {
    // The answer is false for a disabled control and for one that does not exist.
    QWidget* w = find_control(doc, name);
    return w && w->isEnabled();
}

// Whether the other engineers' parts that a test leans on have landed.
bool calculations_ready() {
    // The probe uses a calculator of its own, so nothing it does reaches the test that asked.
    // Calculating with empty fields is enough, since that already has to leave a message in
    // mg_result.
    calculator c(1);
    c.doc().calculate1(); // empty fields: a message
    return !c.doc().mg_result.isEmpty();
}
bool history_ready() {
    // The count must be exactly 1 after one record, which also requires that a new calculator
    // starts with an empty history for scene 1.
    calculator c(1);
    c.doc().record_calculation("x");
    return c.doc().mga_history_count[1] == 1;
}
bool undo_ready() {
    // take_undo() is called on empty fields here: the flag has to be set by the act of taking,
    // whatever the texts are.
    calculator c(1);
    c.doc().take_undo();
    return c.doc().mg_undo_full;
}

// The values a TDEE or BMR calculation accepts, typed (lb, ft and in).
const char* const tdee_values = "f0 3 0 f1 1 6 0 f2 5 f3 1 0";

} // namespace

class tst_forms_keypad : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // Qt Test finds the rows of a test by its name plus _data. A test without such a partner runs
    // once, and one with a partner runs once for each row.
    void key_table_data();
    void key_table();
    void typing_data();
    void typing();
    void period_key_follows_the_lock_data();
    void period_key_follows_the_lock();
    void command_buttons_are_routed_by_name();
    void rows_and_lists_data();
    void rows_and_lists();
    void titles_fit_in_every_language_data();
    void titles_fit_in_every_language();
    void focus_and_frames();
    void font_rule_data();
    void font_rule();
    void bmi_lock_data();
    void bmi_lock();
    void computed_value_lasts_until_the_next_edit();
    void unit_changes_data();
    void unit_changes();
    void list_opening_returns_to_the_keypad();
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

void tst_forms_keypad::key_table_data() {
    QTest::addColumn<int>("orientation");
    QTest::newRow("portrait") << 0;
    QTest::newRow("landscape") << 1;
}

void tst_forms_keypad::key_table() {
    QFETCH(int, orientation);
    calculator c(1);
    const auto& keys = c.doc().mg_buttons_data[size_t(orientation)];
    QCOMPARE(keys.size(), 16);
    QStringList labels;
    for (const key_record& k : keys)
        labels << k.label;
    // The joined text fixes the order of all sixteen keys at once. The two spaces between
    // "Calculate" and "." come from the empty label of key 14, so they must not be tidied away.
    QCOMPARE(labels.join(' '), QStringLiteral("7 8 9 \u2190 4 5 6 C 1 2 3 CE 0 Calculate  ."));
    QCOMPARE(keys[13].type, int(key_type::calculate));
    // Calculate is as wide as two standard keys plus 2: 2 * 101 + 2 = 204 in portrait and 2 * 158
    // + 2 = 318 in landscape. The placeholder after it has width 0 in return.
    QCOMPARE(keys[13].width, orientation == 0 ? 204 : 318);
    QCOMPARE(keys[14].width, 0);
    QCOMPARE(keys[15].type, int(key_type::period));
    QCOMPARE(keys[3].style, QStringLiteral("btn_style2"));
    QCOMPARE(c.doc().mg_buttons_standard[size_t(orientation)].width, orientation == 0 ? 101 : 158);
    QCOMPARE(c.doc().mga_buttons_number[size_t(orientation)].c_n, 4);
}

// The rows spell out what a field accepts. A number may have four digits without a period; after
// digits and a period one decimal fits, so 123.4 refuses the 5. With the period first, three
// digits fit, as in ".456". Feet and inches take two digits and no period.
void tst_forms_keypad::typing_data() {
    QTest::addColumn<int>("scene");
    QTest::addColumn<int>("height_unit"); // 0 ft, 1 cm
    QTest::addColumn<QString>("presses");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("expected");
    QTest::newRow("weight: three digits, period, one decimal")
        << 1 << 0 << "f1 1 2 3 . 4 5" << 1 << "123.4";
    QTest::newRow("weight: four digits refuse period and digit")
        << 1 << 0 << "f1 1 2 3 4 . 5" << 1 << "1234";
    QTest::newRow("weight: back removes the fourth digit")
        << 1 << 0 << "f1 1 2 3 4 \u2190" << 1 << "123";
    QTest::newRow("weight: period first takes one more digit")
        << 1 << 0 << "f1 . 4 5 6 7" << 1 << ".456";
    QTest::newRow("weight: a second period is impossible") << 1 << 0 << "f1 1 . 2 ." << 1 << "1.2";
    QTest::newRow("age: two digits, period, one digit") << 1 << 0 << "f0 2 5 . 5 1" << 0 << "25.5";
    QTest::newRow("age: four digits") << 2 << 0 << "f0 1 2 3 4 5" << 0 << "1234";
    QTest::newRow("age: a period after four digits is refused")
        << 2 << 0 << "f0 1 2 3 4 ." << 0 << "1234";
    QTest::newRow("bmi: one decimal after two digits, not two")
        << 3 << 0 << "f0 2 2 . 5 5" << 0 << "22.5";
    // The period is ignored and does not end the number: 5 is followed by 1, which fills the two
    // places, and the last 1 is refused.
    QTest::newRow("feet: two digits, no period") << 1 << 0 << "f2 5 . 1 1" << 2 << "51";
    QTest::newRow("inches: two digits, no period") << 1 << 0 << "f3 1 1 . 5" << 3 << "11";
    QTest::newRow("cm: four digits and one decimal") << 1 << 1 << "f2 1 7 5 . 5 5" << 2 << "175.5";
    QTest::newRow("cm: period first stops at four") << 3 << 1 << "f2 . 5 5 5 5" << 2 << ".555";
    QTest::newRow("back on an empty field") << 1 << 0 << "f0 \u2190 \u2190" << 0 << "";
    QTest::newRow("CE empties the focused field only")
        << 1 << 0 << "f0 3 0 f1 1 6 0 CE" << 0 << "30";
    QTest::newRow("C empties every field") << 1 << 0 << "f0 3 0 f1 1 6 0 f2 5 C" << 2 << "";
    // Seven digits are pressed and three of them are refused, and they must not spill over into
    // the next field.
    QTest::newRow("typing never moves the focus") << 2 << 0 << "f1 1 2 3 4 5 6 7" << 1 << "1234";
}

void tst_forms_keypad::typing() {
    QFETCH(int, scene);
    QFETCH(int, height_unit);
    QFETCH(QString, presses);
    QFETCH(int, row);
    QFETCH(QString, expected);
    calculator c(scene, 0, height_unit);
    RUN(c.doc(), presses);
    QCOMPARE(text_of(c.doc(), row), expected);
    // Every digit copies the fields into the model; a text shown is a text stored.
    if (!expected.isEmpty() && presses.back().isDigit())
        QCOMPARE(c.doc().ma_mg_Coefficients[c.doc().slot_of_row(row)][0].value, expected);
}

void tst_forms_keypad::period_key_follows_the_lock_data() {
    QTest::addColumn<int>("height_unit");
    QTest::addColumn<QString>("presses");
    QTest::addColumn<bool>("period_enabled");
    QTest::addColumn<int>("last_key");
    QTest::newRow("age, empty") << 0 << "f0" << true << 0;
    QTest::newRow("age after a digit") << 0 << "f0 3" << true << 1;
    QTest::newRow("weight after a period") << 0 << "f1 1 ." << false << 4;
    QTest::newRow("feet") << 0 << "f2" << false << 0;
    QTest::newRow("inches with a digit") << 0 << "f3 7" << false << 1;
    QTest::newRow("cm") << 1 << "f2 1" << true << 1;
    // The lock belongs to the focused field. The weight "1." locks the key, and the tap on the
    // empty age frees it again.
    QTest::newRow("back to a field without a period") << 0 << "f1 1 . f0" << true << 0;
    QTest::newRow("back removes the period") << 0 << "f1 1 . \u2190" << true << 1;
}

void tst_forms_keypad::period_key_follows_the_lock() {
    QFETCH(int, height_unit);
    QFETCH(QString, presses);
    QFETCH(bool, period_enabled);
    QFETCH(int, last_key);
    calculator c(1, 0, height_unit);
    RUN(c.doc(), presses);
    flat_button* period = key(c.doc(), ".");
    QVERIFY(period);
    QCOMPARE(period->isEnabled(), period_enabled);
    // mg_period is the lock and not the permission, so it is the opposite of the button's enabled
    // state.
    QCOMPARE(c.doc().mg_period, !period_enabled);
    QCOMPARE(c.doc().mg_LastKey, last_key);
    // A disabled key keeps its face and shows its label in red.
    QCOMPARE(period->current_faces().text_disabled, QColor(0xff, 0x00, 0x00));
    // A disabled face that is not set counts as the normal one, so the check passes if the colour
    // is absent or the same and fails only when the key would change its background.
    QCOMPARE(period->current_faces().disabled.isValid() ? period->current_faces().disabled
                                                        : period->current_faces().normal,
             period->current_faces().normal);
    // The lock concerns the period alone; the first, middle and last digit stand for the others
    // here.
    for (const char* digit : {"0", "5", "9"})
        QVERIFY(key(c.doc(), digit)->isEnabled());
}

void tst_forms_keypad::command_buttons_are_routed_by_name() {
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
    // Key 14 has an empty label, which must not be taken for a digit or a command.
    doc.process_button("14", ""); // the placeholder sends nothing
    QCOMPARE(text_of(doc, 0), QStringLiteral("13"));
    // A focus beyond the shown rows falls back to row 0.
    doc.mg_selected_index1 = 7;
    doc.process_button("12", "0");
    QCOMPARE(doc.mg_selected_index1, 0);
    QCOMPARE(text_of(doc, 0), QStringLiteral("130"));
}

void tst_forms_keypad::rows_and_lists_data() {
    QTest::addColumn<int>("scene");
    QTest::addColumn<int>("height_unit");
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("lists");
    // Orientation is taken from the screen's proportions and used only in the row's name. Height
    // unit 0 gives four rows and cm three, and 5 - scene gives four, three and two lists for
    // scenes 1, 2 and 3.
    for (QSize screen : {QSize(410, 640), QSize(640, 410)}) {
        const char* o = screen.width() < screen.height() ? "portrait" : "landscape";
        for (int scene : {1, 2, 3}) {
            QTest::addRow("scene %d ft %s", scene, o) << scene << 0 << screen << 4 << 5 - scene;
            QTest::addRow("scene %d cm %s", scene, o) << scene << 1 << screen << 3 << 5 - scene;
        }
    }
}

void tst_forms_keypad::rows_and_lists() {
    QFETCH(int, scene);
    QFETCH(int, height_unit);
    QFETCH(QSize, screen);
    QFETCH(int, rows);
    QFETCH(int, lists);
    calculator c(scene, 0, height_unit, screen);
    document_class& doc = c.doc();
    QCOMPARE(doc.form_ui.ma_textFields.size(), rows);
    QCOMPARE(doc.form_ui.ma_Rect.size(), rows);
    QCOMPARE(doc.form_ui.ma_Titles.size(), rows);
    QCOMPARE(doc.form_ui.ma_btnFormats.size(), lists);
    QCOMPARE(doc.form_ui.m_Gender != nullptr, lists > 2);
    QCOMPARE(doc.form_ui.m_Activity != nullptr, lists > 3);
    // Fields and lists must stay between the top margin and the keypad band. The height is the
    // distance between the two, so a control that touches the band's first line is already
    // outside.
    const QRect usable(doc.mg_LEFT, doc.mg_TOP, doc.mg_screen_width,
                       doc.calc_ui.band.top() - doc.mg_TOP);
    for (int row = 0; row < rows; ++row) {
        display_field* f = field(doc, row);
        QVERIFY(f && f->isVisible());
        QVERIFY2(usable.contains(f->geometry()), qPrintable(QString::number(row)));
        QVERIFY(!f->accessibleName().isEmpty());
        // The frame stands one pixel outside the field on every side.
        QCOMPARE(doc.form_ui.ma_Rect[row]->geometry(), f->geometry().adjusted(-1, -1, 1, 1));
    }
    // The row count is the first index past the end, so this finds an "inches" field left over in
    // the cm layout.
    QVERIFY(!find_control(doc, QStringLiteral("field_%1_0").arg(rows)));
    for (int k = 0; k < lists; ++k) {
        drop_list* l = list(doc, k);
        QVERIFY(l && l->isVisible());
        QVERIFY2(usable.contains(l->geometry()), qPrintable(QString::number(k)));
        // An entry shown in a list must be the one stored in mga_format under the same index: 0
        // weight unit, 1 height unit, 2 gender, 3 activity.
        QCOMPARE(l->currentIndex(), doc.mga_format[size_t(k)]);
        QCOMPARE(l->maxVisibleItems(), k == 3 ? 5 : 2);
        QVERIFY(!l->accessibleName().isEmpty());
        const auto& markers = doc.form_ui.ma_Triangles[k];
        QVERIFY(markers[0]->isVisible() && !markers[1]->isVisible());
        QVERIFY(l->geometry().contains(markers[0]->geometry()));
    }
    // The third row in cm has no inches field and no "in" label, so this line is checked in the
    // feet layout alone.
    if (rows == 4) {
        // Feet, unit list, inches and the "in" label read left to right on one line.
        const QRect feet = field(doc, 2)->geometry(), unit = list(doc, 1)->geometry(),
                    inches = field(doc, 3)->geometry(), in = doc.form_ui.ma_Titles[3]->geometry();
        QVERIFY(feet.right() < unit.left() && unit.right() < inches.left() &&
                inches.right() < in.left());
        QCOMPARE(inches.top(), feet.top());
        QVERIFY(in.right() < doc.mg_LEFT + doc.mg_screen_width);
    }
    // No two pressable controls of the form overlap.
    QList<QWidget*> pressable;
    for (auto& r : doc.form_ui.ma_textFields)
        pressable << r[0];
    for (auto* l : doc.form_ui.ma_btnFormats)
        pressable << l;
    // Overlapping areas would let one control take a tap meant for the other. The inner loop
    // starts after i, so a control is not compared with itself.
    for (int i = 0; i < pressable.size(); ++i)
        for (int j = i + 1; j < pressable.size(); ++j)
            QVERIFY2(!pressable[i]->geometry().intersects(pressable[j]->geometry()),
                     qPrintable(pressable[i]->objectName() + " " + pressable[j]->objectName()));
}

void tst_forms_keypad::titles_fit_in_every_language_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QSize>("screen");
    // Nineteen languages on two screens give 38 data rows, and the test walks through all three
    // scenes in each.
    for (int language = 1; language <= 19; ++language) {
        QTest::addRow("language %d portrait", language) << language << QSize(410, 640);
        QTest::addRow("language %d landscape", language) << language << QSize(640, 410);
    }
}

void tst_forms_keypad::titles_fit_in_every_language() {
    QFETCH(int, language);
    QFETCH(QSize, screen);
    app_fixture app("en", screen);
    document_class& doc = app.start();
    // The language is changed after start() but before a form is entered, so the titles read below
    // belong to forms opened under the new language.
    doc.mg_language = language;
    doc.mga_format = {0, 0, 1, 2};
    for (int scene : {1, 2, 3}) {
        doc.btn_ProductClick(QStringLiteral("btn_Product_%1").arg(scene));
        settle();
        // The list is copied before gender and activity are added, so the form's own list keeps
        // its one title a row. Both pointers are null in scenes that lack the title, hence the
        // tests.
        QList<display_field*> titles = doc.form_ui.ma_Titles;
        if (doc.form_ui.m_Gender) titles << doc.form_ui.m_Gender;
        if (doc.form_ui.m_Activity) titles << doc.form_ui.m_Activity;
        QList<QWidget*> pressable;
        for (auto& r : doc.form_ui.ma_textFields)
            pressable << r[0];
        for (auto* l : doc.form_ui.ma_btnFormats)
            pressable << l;
        for (display_field* t : titles) {
            const QString what = QStringLiteral("scene %1 \"%2\"").arg(scene).arg(t->text());
            QVERIFY2(!t->text().isEmpty(), qPrintable(what));
            // Width is checked with the font the title really uses, and the margins are checked
            // separately: a text can fit its widget while the widget itself reaches past the
            // screen's usable width.
            QVERIFY2(QFontMetrics(t->font()).horizontalAdvance(t->text()) <= t->width(),
                     qPrintable(what));
            QVERIFY2(t->geometry().left() >= doc.mg_LEFT, qPrintable(what));
            QVERIFY2(t->geometry().right() < doc.mg_LEFT + doc.mg_screen_width, qPrintable(what));
            for (QWidget* w : pressable)
                QVERIFY2(!t->geometry().intersects(w->geometry()),
                         qPrintable(what + " " + w->objectName()));
        }
        // Going back to the main window closes this scene before the next is entered; titles and
        // controls collected above are not used after this point.
        QVERIFY(press(doc, "btn_main_window"));
        settle();
    }
}

void tst_forms_keypad::focus_and_frames() {
    calculator c(1);
    document_class& doc = c.doc();
    RUN(doc, "f1");
    QCOMPARE(doc.mg_selected_index1, 1);
    // Both widths pass through the document's own scaling with the same arguments, so thick and
    // thin follow the fixture's screen and no pixel count has to be kept here.
    const int thick = doc.recalculate(4, 1, true), thin = doc.recalculate(2, 1, true);
    QCOMPARE(doc.form_ui.ma_Rect[1]->outline_width(), thick);
    QCOMPARE(doc.form_ui.ma_Rect[0]->outline_width(), thin);
    QCOMPARE(doc.form_ui.ma_Rect[1]->outline(), to_qcolor(doc.current_theme().btnovercolor));
    QCOMPARE(doc.form_ui.ma_Rect[1]->fill(), to_qcolor(doc.current_theme().btncolor));
    // Opening the height-unit list focuses the height row, the weight-unit list the weight.
    drop_list* height = list(doc, 1);
    QTest::mouseClick(height, Qt::LeftButton, {}, height->rect().center());
    QVERIFY(height->is_open());
    // Opening a list counts as choosing its row, so the focus moves from the weight in row 1 to
    // the height in row 2 before any entry is picked.
    QCOMPARE(doc.mg_selected_index1, 2);
    QVERIFY(!doc.form_ui.ma_Triangles[1][0]->isVisible());
    QVERIFY(doc.form_ui.ma_Triangles[1][1]->isVisible());
    height->close();
    QVERIFY(doc.form_ui.ma_Triangles[1][0]->isVisible());
    QVERIFY(!doc.form_ui.ma_Triangles[1][1]->isVisible());
    // The downward marker opens its list too.
    QTest::mouseClick(doc.form_ui.ma_Triangles[0][0], Qt::LeftButton);
    QVERIFY(list(doc, 0)->is_open());
    QCOMPARE(doc.mg_selected_index1, 1);
    list(doc, 0)->close();
    QCOMPARE(doc.form_ui.ma_Rect[1]->outline_width(), thick);
}

void tst_forms_keypad::font_rule_data() {
    QTest::addColumn<double>("weight");
    QTest::addColumn<bool>("large");
    QTest::newRow("seven characters") << 123.456 << true;
    QTest::newRow("eight characters") << 12.34567 << false;
}

void tst_forms_keypad::font_rule() {
    QFETCH(double, weight);
    QFETCH(bool, large);
    app_fixture app;
    document_class& doc = app.start();
    doc.mga_format = {1, 1, 1, 2};
    // A weight of eight characters cannot be typed, since the keypad takes one decimal after a
    // digit and a period. It is therefore set in the model before the form opens.
    doc.mg_weight = weight;
    doc.btn_ProductClick("btn_Product_2");
    const int base = doc.mgla_scene[2][0][9].font;
    const int larger = base + doc.recalculate(6, 2, false);
    QCOMPARE(field(doc, 1)->font().pixelSize(), large ? larger : base);
    // Every edit refits: one character less brings an eight-character value to the larger size.
    RUN(doc, "f1 \u2190");
    // One character fewer gives 12.3456, seven characters, which crosses to the larger size;
    // 123.456 becomes 123.45 and stays there.
    QCOMPARE(field(doc, 1)->font().pixelSize(), larger);
    QCOMPARE(field(doc, 0)->font().family(), QStringLiteral("Helvetica"));
}

// The flags tell which of the two fields can take a tap. A refused tap leaves the focus where it
// was, as in "f1 7 0 f0", which ends in row 1. The locks fall as soon as the typed field is empty,
// be it by back, CE or C.
void tst_forms_keypad::bmi_lock_data() {
    QTest::addColumn<QString>("presses");
    QTest::addColumn<bool>("bmi_selectable");
    QTest::addColumn<bool>("weight_selectable");
    QTest::addColumn<int>("focus");
    QTest::newRow("a typed weight locks the BMI") << "f1 7 0" << false << true << 1;
    QTest::newRow("a tap on the locked BMI is ignored") << "f1 7 0 f0" << false << true << 1;
    QTest::newRow("emptying the weight unlocks both") << "f1 7 \u2190" << true << true << 1;
    QTest::newRow("CE on the weight unlocks both") << "f1 7 0 CE" << true << true << 1;
    QTest::newRow("a typed BMI locks the weight") << "f0 2 2" << true << false << 0;
    QTest::newRow("a tap on the locked weight is ignored") << "f0 2 2 f1" << true << false << 0;
    QTest::newRow("the height does not lock") << "f2 5 f3 1 0" << true << true << 3;
    QTest::newRow("C unlocks everything") << "f0 2 2 C" << true << true << 0;
    QTest::newRow("the weight list focuses a locked weight") << "f0 2 2 l0=0" << true << false << 1;
}

void tst_forms_keypad::bmi_lock() {
    QFETCH(QString, presses);
    QFETCH(bool, bmi_selectable);
    QFETCH(bool, weight_selectable);
    QFETCH(int, focus);
    calculator c(3);
    document_class& doc = c.doc();
    RUN(doc, presses);
    QCOMPARE(field(doc, 0)->selectable(), bmi_selectable);
    QCOMPARE(field(doc, 1)->selectable(), weight_selectable);
    // The lock lives in the slots too, so it outlives the form.
    QCOMPARE(doc.ma_mg_Coefficients[4][0].selectable, bmi_selectable);
    // Rows 0 and 1 of scene 3 are stored in slots 4 and 1. Widget and slot must agree, since the
    // slot is what a later form is built from.
    QCOMPARE(doc.ma_mg_Coefficients[1][0].selectable, weight_selectable);
    QCOMPARE(doc.mg_selected_index1, focus);
    const QColor grey(0xcc, 0xcc, 0xcc), normal = to_qcolor(doc.current_theme().btnovercolor);
    QCOMPARE(doc.form_ui.ma_Rect[0]->outline(), bmi_selectable ? normal : grey);
    QCOMPARE(doc.form_ui.ma_Rect[1]->outline(), weight_selectable ? normal : grey);
    // Leaving and entering again keeps the lock.
    QVERIFY(press(doc, "btn_main_window"));
    settle();
    doc.btn_ProductClick("btn_Product_3");
    settle();
    // The widgets are looked up anew here, so the lock seen now was rebuilt from the slots on
    // entry.
    QCOMPARE(field(doc, 0)->selectable(), bmi_selectable);
    QCOMPARE(field(doc, 1)->selectable(), weight_selectable);
}

void tst_forms_keypad::computed_value_lasts_until_the_next_edit() {
    calculator c(3);
    document_class& doc = c.doc();
    RUN(doc, "f1 1 5 4 f2 5 f3 1 0");
    // Typing 154 locked the BMI, which makes it the value to compute. For 154 lb and 70 in it is
    // 703 * 154 / 4900, about 22.1.
    QVERIFY(!field(doc, 0)->selectable());
    // The BMI calculation writes its value into the locked field without announcing a change.
    field(doc, 0)->setText("22.1");
    doc.ma_mg_Coefficients[4][0].value = "22.1";
    // A new weight unit leaves the computed value and its lock in place.
    RUN(doc, "l0=1");
    QCOMPARE(text_of(doc, 1), QString());
    QCOMPARE(text_of(doc, 0), QStringLiteral("22.1"));
    // A unit change empties the weight but is not an edit of the fields, so the result and the
    // lock stay. Deleting the weight by key would have released both.
    QVERIFY(!field(doc, 0)->selectable());
    QCOMPARE(doc.ma_mg_Coefficients[4][0].value, QStringLiteral("22.1"));
    // The next edit of any field empties it; the BMI holds text again only once typed.
    RUN(doc, "f2 \u2190");
    QCOMPARE(text_of(doc, 0), QString());
    QCOMPARE(doc.ma_mg_Coefficients[4][0].value, QString());
    // Back took the 5 from the feet field, and this edit also dropped the computed BMI. With
    // weight and BMI both empty there is no reason for a lock on either side.
    QVERIFY(field(doc, 0)->selectable()); // both empty now
    QVERIFY(field(doc, 1)->selectable());
}

void tst_forms_keypad::unit_changes_data() {
    QTest::addColumn<int>("scene");
    QTest::addColumn<QString>("presses");
    QTest::addColumn<QString>("expected"); // field texts after the presses
    QTest::addColumn<QString>("formats");  // mga_format afterwards
    // Entry 1 of list 0 is kg. Formats list weight unit, height unit, gender and activity in that
    // order.
    QTest::newRow("kg empties only the weight") << 1 << QString(tdee_values) + " l0=1"
                                                << "30||5|10"
                                                << "1 0 1 2";
    // Picking the entry that is already chosen must not empty anything, although the popup was
    // opened and confirmed as for a real change.
    QTest::newRow("the same unit again changes nothing") << 1 << QString(tdee_values) + " l0=0"
                                                         << "30|160|5|10"
                                                         << "0 0 1 2";
    QTest::newRow("cm empties both height values, three rows")
        << 1 << QString(tdee_values) + " l1=1"
        << "30|160|"
        << "0 1 1 2";
    // 305 loses its last digit to back and becomes 30, the weight is emptied by CE, and feet and
    // inches give way to one empty cm field.
    QTest::newRow("cm keeps edited text as shown")
        << 2 << "f0 3 0 5 \u2190 f1 1 6 0 CE f2 5 f3 1 l1=1"
        << "30||"
        << "0 1 1 2";
    // Two rebuilds in a row: four rows become three, 170 is typed in cm, then four rows return
    // with empty heights. The 160 in the weight is untouched, and the BMI it locked stays empty.
    QTest::newRow("ft again brings four rows back empty")
        << 3 << "f1 1 6 0 f2 5 f3 1 0 l1=1 f2 1 7 0 l1=0"
        << "|160||"
        << "0 0 1 2";
    QTest::newRow("gender keeps every value") << 2 << QString(tdee_values) + " l2=0"
                                              << "30|160|5|10"
                                              << "0 0 0 2";
    QTest::newRow("activity keeps every value") << 1 << QString(tdee_values) + " l3=4"
                                                << "30|160|5|10"
                                                << "0 0 1 4";
}

void tst_forms_keypad::unit_changes() {
    QFETCH(int, scene);
    QFETCH(QString, presses);
    QFETCH(QString, expected);
    QFETCH(QString, formats);
    calculator c(scene);
    document_class& doc = c.doc();
    RUN(doc, presses);
    QCOMPARE(texts(doc), expected);
    // The reference is taken after the presses and read at once, so it shows the final choice.
    const auto& f = doc.mga_format;
    QCOMPARE(QStringLiteral("%1 %2 %3 %4").arg(f[0]).arg(f[1]).arg(f[2]).arg(f[3]), formats);
    QVERIFY(!doc.mg_undo_full);
    // The slots follow what is shown: a unit change never converts.
    const QStringList shown = expected.split('|');
    // Slots 1 and 2 hold the weight and the first height field, the same numbers as their rows.
    // Comparing them with the shown text proves that emptied fields are emptied in the model too.
    QCOMPARE(doc.ma_mg_Coefficients[1][0].value, shown[1]);
    QCOMPARE(doc.ma_mg_Coefficients[2][0].value, shown[2]);
    if (shown.size() == 3) {
        QVERIFY(!find_control(doc, "field_3_0"));
        QCOMPARE(doc.form_ui.ma_Titles.size(), 3); // the "in" label went with the row
    }
}

void tst_forms_keypad::list_opening_returns_to_the_keypad() {
    calculator c(1);
    document_class& doc = c.doc();
    // Called directly so that no press is involved in hiding; whatever brings the keypad back
    // below is then due to the tap under test.
    doc.button_hide();
    QVERIFY(!doc.mg_keyboard);
    QVERIFY(!key(doc, "7")->isVisible());
    QTest::mouseClick(list(doc, 2), Qt::LeftButton, {}, list(doc, 2)->rect().center());
    QVERIFY(doc.mg_keyboard);
    QVERIFY(key(doc, "7")->isVisible());
    list(doc, 2)->close();
    // A tap on a field returns to the keypad as well.
    doc.button_hide();
    RUN(doc, "f0");
    QVERIFY(doc.mg_keyboard);
}

// Undo holds one set of texts. C and CE fill it, using it empties it, and so do a digit that is
// accepted and back. CE on an empty field takes nothing new, so "C CE U" still brings back what C
// removed.
void tst_forms_keypad::clears_and_undo_data() {
    QTest::addColumn<int>("scene");
    QTest::addColumn<QString>("presses");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("undo_enabled");
    QTest::newRow("C then Undo puts every text back") << 1 << QString(tdee_values) + " C U"
                                                      << "30|160|5|10" << false;
    QTest::newRow("C offers Undo") << 1 << QString(tdee_values) + " C"
                                   << "|||" << true;
    QTest::newRow("CE on an empty field keeps Undo") << 1 << QString(tdee_values) + " C CE"
                                                     << "|||" << true;
    QTest::newRow("C, CE on an empty field, Undo") << 1 << QString(tdee_values) + " C CE U"
                                                   << "30|160|5|10" << false;
    QTest::newRow("CE then Undo") << 2 << QString(tdee_values) + " f1 CE U"
                                  << "30|160|5|10" << false;
    QTest::newRow("a digit empties Undo") << 1 << QString(tdee_values) + " C f0 5"
                                          << "5|||" << false;
    QTest::newRow("back empties Undo") << 1 << QString(tdee_values) + " C \u2190"
                                       << "|||" << false;
    QTest::newRow("BMI: Undo restores the lock") << 3 << "f1 1 5 4 f2 5 f3 1 0 C U"
                                                 << "|154|5|10" << false;
    // The limit of four digits applies to typing; putting "1234" back must not be refused by it.
    QTest::newRow("Undo works at the length limit") << 1 << "f0 1 2 3 4 C U"
                                                    << "1234|||" << false;
    // The weight 160.5 already has its decimal, so the 9 changes no text and the age emptied by CE
    // can still be restored.
    QTest::newRow("a refused digit keeps Undo") << 1 << "f0 3 0 f1 1 6 0 . 5 f0 CE f1 9"
                                                << "|160.5||" << true;
    QTest::newRow("a refused digit, then Undo") << 1 << "f0 3 0 f1 1 6 0 . 5 f0 CE f1 9 U"
                                                << "30|160.5||" << false;
}

void tst_forms_keypad::clears_and_undo() {
    QFETCH(int, scene);
    QFETCH(QString, presses);
    QFETCH(QString, expected);
    QFETCH(bool, undo_enabled);
    // The probe runs before this test builds its own calculator, so the two do not exist at the
    // same time.
    if (!undo_ready()) QSKIP("undo buffer not there yet");
    calculator c(scene);
    document_class& doc = c.doc();
    RUN(doc, presses);
    QCOMPARE(texts(doc), expected);
    QCOMPARE(enabled(doc, "btn_undo"), undo_enabled);
    // The button follows the flag, and a test of both finds a toolbar that was not refreshed after
    // the buffer changed.
    QCOMPARE(doc.mg_undo_full, undo_enabled);
    if (scene == 3) {
        // In the rows where Undo was used, the weight is back and its lock on the BMI with it. The
        // texts alone would not show this.
        QVERIFY(!field(doc, 0)->selectable()); // the BMI is still the value to compute
        QVERIFY(field(doc, 1)->selectable());
    }
}

void tst_forms_keypad::calculate_twice_shows_the_same_text() {
    if (!calculations_ready() || !history_ready()) QSKIP("calculations or history not there yet");
    calculator c(1);
    document_class& doc = c.doc();
    RUN(doc, QString(tdee_values) + " =");
    QCOMPARE(doc.mga_history_count[1], 1);
    QVERIFY(!doc.mg_keyboard);
    // Copies are taken here because the second press may write the same members again; comparing
    // them later shows that the text is the same and not merely present.
    const QString result = doc.mg_result, page = doc.ml_page;
    QVERIFY(!result.isEmpty());
    RUN(doc, "S =");
    QVERIFY(!doc.mg_keyboard);
    // Nothing was edited between the two presses, so the second one shows the result again and
    // must not add a second entry to the history.
    QCOMPARE(doc.mga_history_count[1], 1);
    QCOMPARE(doc.mg_result, result);
    QCOMPARE(doc.ml_page, page);
    // A failed calculation is shown again the same way.
    RUN(doc, "f0 CE = =");
    // The age is empty now, so both presses end in a message. A failed calculation is not
    // recorded, and the count stays at 1.
    QCOMPARE(doc.mga_history_count[1], 1);
    QVERIFY(!doc.mg_result.isEmpty());
    QVERIFY(!doc.mg_keyboard);
}

void tst_forms_keypad::refused_digit_still_clears_solved() {
    if (!calculations_ready() || !history_ready()) QSKIP("calculations or history not there yet");
    calculator c(1);
    document_class& doc = c.doc();
    RUN(doc, "f0 3 0 f1 1 6 0 . 5 f2 5 f3 1 0 =");
    QCOMPARE(doc.mga_history_count[1], 1);
    RUN(doc, "f1 7");
    QCOMPARE(text_of(doc, 1), QStringLiteral("160.5"));
    // The 7 is refused because 160.5 is full, but the press still counts as an edit: the solved
    // flag falls though the text is unchanged. The next "=" therefore records a second entry with
    // the same inputs.
    QVERIFY(!doc.mg_is_solved);
    RUN(doc, "=");
    QCOMPARE(doc.mga_history_count[1], 2); // calculated again
}

void tst_forms_keypad::back_on_empty_field_is_an_edit() {
    // Only the calculation is probed, since no history count is read here.
    if (!calculations_ready()) QSKIP("calculations not there yet");
    calculator c(2);
    document_class& doc = c.doc();
    RUN(doc, "=");
    QVERIFY(!doc.mg_result.isEmpty()); // "Please fill in all fields"
    // The flag is set by any finished press of "=", also when the outcome is a message and not a
    // number.
    QVERIFY(doc.mg_is_solved);
    RUN(doc, "f0 \u2190");
    QCOMPARE(text_of(doc, 0), QString());
    // Back found nothing to delete, yet it clears the message and the flag, so an edit is defined
    // by the key and not by a changed text.
    QVERIFY(doc.mg_result.isEmpty());
    QVERIFY(!doc.mg_is_solved);
}

void tst_forms_keypad::new_choice_calculates_again() {
    if (!calculations_ready() || !history_ready()) QSKIP("calculations or history not there yet");
    calculator c(1);
    document_class& doc = c.doc();
    // Gender starts at entry 1, so "l2=0" is a real change. It has to clear the solved state, or
    // the second "=" would show the old result and the count would stay at 1.
    RUN(doc, QString(tdee_values) + " = l2=0 =");
    QCOMPARE(doc.mga_history_count[1], 2);
}

void tst_forms_keypad::toolbar_steps_through_three_calculations() {
    if (!calculations_ready() || !history_ready()) QSKIP("calculations or history not there yet");
    calculator c(1);
    document_class& doc = c.doc();
    // The age changes by one digit each time: back turns 30 into 3, then 1 makes 31, and the same
    // way 31 becomes 32. Entries 0, 1 and 2 of the history thus hold 30, 31 and 32.
    RUN(doc, QString(tdee_values) + " = f0 \u2190 1 = f0 \u2190 2 =");
    QCOMPARE(doc.mga_history_count[1], 3);
    // With three entries, 3 is one past the last index: it stands for the screen as just
    // calculated, not for an entry that was stepped to.
    QCOMPARE(doc.mg_h_postion, 3);
    struct step {
        const char* press;
        int position;
        bool back, forward;
        const char* age;
    };
    // The first "<" goes to index 2 and shows 32, the same inputs as on screen. Back is disabled
    // at index 0 and Forward at index 2, the two ends, and the age tells which entry was loaded.
    const step steps[] = {
        {"<", 2, true, false, "32"}, {"<", 1, true, true, "31"},  {"<", 0, false, true, "30"},
        {">", 1, true, true, "31"},  {">", 2, true, false, "32"},
    };
    for (const step& s : steps) {
        RUN(doc, s.press);
        QCOMPARE(doc.mg_h_postion, s.position);
        QCOMPARE(enabled(doc, "btn_back"), s.back);
        QCOMPARE(enabled(doc, "btn_forward"), s.forward);
        QVERIFY(enabled(doc, "btn_history"));
        QCOMPARE(text_of(doc, 0), QString(s.age));
        // A step loads inputs and not the old answer, so the keypad is shown and the result is
        // empty.
        QVERIFY(doc.mg_keyboard);
        QVERIFY(doc.mg_result.isEmpty());
    }
}

void tst_forms_keypad::toolbar_with_one_calculation() {
    if (!calculations_ready() || !history_ready()) QSKIP("calculations or history not there yet");
    calculator c(1);
    document_class& doc = c.doc();
    RUN(doc, QString(tdee_values) + " =");
    // The only entry is what the screen already shows, so there is nothing to go back to until the
    // inputs are edited.
    QVERIFY(!enabled(doc, "btn_back")); // position 1 and solved
    QVERIFY(enabled(doc, "btn_history"));
    RUN(doc, "f0 5");
    QVERIFY(enabled(doc, "btn_back"));
    // With a single entry, Back stays enabled after it was used and loads the same inputs again;
    // the second pass makes sure that the first did not run off the start of the history.
    for (int i = 0; i < 2; ++i) {
        RUN(doc, "<");
        QCOMPARE(text_of(doc, 0), QStringLiteral("30")); // the same inputs each time
        QVERIFY(enabled(doc, "btn_back"));
        QVERIFY(!enabled(doc, "btn_forward"));
    }
}

void tst_forms_keypad::clearing_history_disables_the_bar() {
    if (!calculations_ready() || !history_ready()) QSKIP("calculations or history not there yet");
    calculator c(2);
    document_class& doc = c.doc();
    // Two entries are made before History is opened, as the clear button belongs to that page;
    // clearing then has to close the page as well.
    RUN(doc, QString(tdee_values) + " = f0 \u2190 1 = H X");
    QVERIFY(doc.mg_keyboard);
    QVERIFY(!doc.mg_ishistory);
    QCOMPARE(doc.mga_history_count[2], 0);
    for (const char* name : {"btn_history", "btn_back", "btn_forward"})
        QVERIFY2(!enabled(doc, name), name);
    RUN(doc, "f0 \u2190 5 =");
    // A failed calculation would not be counted, so the 1 also shows that the other inputs
    // survived the clearing.
    QCOMPARE(doc.mga_history_count[2], 1);
}

void tst_forms_keypad::histories_are_per_calculator() {
    if (!calculations_ready() || !history_ready()) QSKIP("calculations or history not there yet");
    calculator c(1);
    document_class& doc = c.doc();
    RUN(doc, QString(tdee_values) + " = f0 \u2190 1 = f0 \u2190 2 =");
    // With three entries Back is enabled right after a calculation. It is checked here so that the
    // disabled state in the second calculator is known to be a difference.
    QVERIFY(enabled(doc, "btn_back"));
    QVERIFY(press(doc, "btn_main_window"));
    settle();
    doc.btn_ProductClick("btn_Product_2");
    settle();
    QCOMPARE(doc.mg_scene, 2);
    // Scene 2 has no entries of its own, so the history buttons are off although scene 1 has
    // three. Undo is empty there as well.
    for (const char* name : {"btn_history", "btn_back", "btn_forward", "btn_undo"})
        QVERIFY2(!enabled(doc, name), name);
    // The history is kept per scene but the inputs are shared: the age last typed in scene 1 is
    // shown in scene 2.
    QCOMPARE(text_of(doc, 0), QStringLiteral("32")); // the values came along
}

// The moc output has to follow the class because the class is defined in this .cpp and not in a
// header.
QTEST_MAIN(tst_forms_keypad)
#include "tst_forms_keypad.moc"
