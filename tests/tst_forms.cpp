/*
 * Checks the calculator's entry forms by building a live document, pressing controls through short
 * token strings and then comparing the widgets with the model behind them. A test makes its own
 * calculator or app fixture for the data row at hand, so no input, focus or lock carries over from
 * one row to the next. Control runs from a press to a field or list and on to doc.input, and the
 * assertions read both ends: texts, frames and fonts on the widgets, slots and formats in the
 * model. The layout checks run on portrait and landscape screens.
 */
#include "colour.h"
#include "keypad_fixture.h"

// The calculator forms: rows, titles, focus and frames, fonts, the BMI lock and the lists.

class tst_forms : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // Qt Test calls these slots in the order of declaration and pairs a test with its rows by
    // name, so a slot and its _data partner must be renamed together.
    void rows_and_lists_data();
    void rows_and_lists();
    void titles_fit_in_every_language_data();
    void titles_fit_in_every_language();
    void focus_and_frames();
    void frames_start_as_a_key_press_leaves_them_data();
    void frames_start_as_a_key_press_leaves_them();
    void font_rule_data();
    void font_rule();
    void bmi_lock_data();
    void bmi_lock();
    void computed_value_lasts_until_the_next_edit();
    void unit_changes_data();
    void unit_changes();
    void list_opening_returns_to_the_keypad();
    void weight_unit_frees_the_period_key();
};

// The expected counts follow from the case. Feet need a second field for the inches, so height
// unit 0 gives 4 rows and cm gives 3. The lists number 5 - scene: 4 for scene 1, 3 for scene 2 and
// 2 for scene 3. Two screens, three scenes and two units make 12 data rows.
void tst_forms::rows_and_lists_data() {
    QTest::addColumn<int>("scene");
    QTest::addColumn<int>("height_unit");
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("lists");
    for (QSize screen : {QSize(410, 640), QSize(640, 410)}) {
        const char* o = screen.width() < screen.height() ? "portrait" : "landscape";
        for (int scene : {1, 2, 3}) {
            QTest::addRow("scene %d ft %s", scene, o) << scene << 0 << screen << 4 << 5 - scene;
            QTest::addRow("scene %d cm %s", scene, o) << scene << 1 << screen << 3 << 5 - scene;
        }
    }
}

void tst_forms::rows_and_lists() {
    QFETCH(int, scene);
    QFETCH(int, height_unit);
    QFETCH(QSize, screen);
    QFETCH(int, rows);
    QFETCH(int, lists);
    calculator c(scene, 0, height_unit, screen);
    document_class& doc = c.doc();
    // Fields, frames and titles are parallel lists, one entry a row. The sizes are compared first
    // because a failed QCOMPARE leaves the test, which keeps ma_Rect[row] below within range.
    QCOMPARE(screen_access::form_ui(doc).ma_textFields.size(), rows);
    QCOMPARE(screen_access::form_ui(doc).ma_Rect.size(), rows);
    QCOMPARE(screen_access::form_ui(doc).ma_Titles.size(), rows);
    QCOMPARE(screen_access::form_ui(doc).ma_btnFormats.size(), lists);
    // The gender title comes with the third list and the activity title with the fourth, so scene
    // 1 has both, scene 2 has gender alone, and in scene 3 both pointers must be null.
    QCOMPARE(screen_access::form_ui(doc).m_Gender != nullptr, lists > 2);
    QCOMPARE(screen_access::form_ui(doc).m_Activity != nullptr, lists > 3);
    // The height is a difference of two y values, so the area stops one pixel above the keypad
    // band: with mg_TOP at 20 and the band at 300 it is 280 high and its last line is 299.
    const QRect usable(doc.layout.mg_LEFT, doc.layout.mg_TOP, doc.layout.mg_screen_width,
                       screen_access::calc_ui(doc).band.top() - doc.layout.mg_TOP);
    for (int row = 0; row < rows; ++row) {
        display_field* f = field(doc, row);
        QVERIFY(f && f->isVisible());
        QVERIFY2(usable.contains(f->geometry()), qPrintable(QString::number(row)));
        QVERIFY(!f->accessibleName().isEmpty());
        // The frame stands one pixel outside the field on every side.
        QCOMPARE(screen_access::form_ui(doc).ma_Rect[row]->geometry(),
                 f->geometry().adjusted(-1, -1, 1, 1));
    }
    // Rows count from 0, so the number of rows is also the first index that must not exist: with 3
    // rows, field_3_0 has to be absent.
    QVERIFY(!find_control(doc, QStringLiteral("field_%1_0").arg(rows)));
    for (int k = 0; k < lists; ++k) {
        drop_list* l = list(doc, k);
        QVERIFY(l && l->isVisible());
        QVERIFY2(usable.contains(l->geometry()), qPrintable(QString::number(k)));
        QCOMPARE(l->currentIndex(), doc.input.mga_format[size_t(k)]);
        // List 3, the activity, shows five entries at once; the two unit lists and the gender list
        // show two.
        QCOMPARE(l->maxVisibleItems(), k == 3 ? 5 : 2);
        QVERIFY(!l->accessibleName().isEmpty());
        // Marker 0 stands for a closed list and marker 1 for an open one. No list has been opened
        // yet, so the first must be the visible one, inside its list's own area.
        const auto& markers = screen_access::form_ui(doc).ma_Triangles[k];
        QVERIFY(markers[0]->isVisible() && !markers[1]->isVisible());
        QVERIFY(l->geometry().contains(markers[0]->geometry()));
    }
    if (rows == 4) {
        // Feet, unit list, inches and the "in" label read left to right on one line.
        const QRect feet = field(doc, 2)->geometry(), unit = list(doc, 1)->geometry(),
                    inches = field(doc, 3)->geometry(),
                    in = screen_access::form_ui(doc).ma_Titles[3]->geometry();
        // QRect::right() is the last column inside the rectangle, so a strict comparison means
        // that neighbours share no pixel column.
        QVERIFY(feet.right() < unit.left() && unit.right() < inches.left() &&
                inches.right() < in.left());
        QCOMPARE(inches.top(), feet.top());
        QVERIFY(in.right() < doc.layout.mg_LEFT + doc.layout.mg_screen_width);
    }
    // No two pressable controls of the form overlap.
    QList<QWidget*> pressable;
    for (auto& r : screen_access::form_ui(doc).ma_textFields)
        pressable << r[0];
    for (auto* l : screen_access::form_ui(doc).ma_btnFormats)
        pressable << l;
    // Starting j above i compares a pair once and keeps a control from being tested against
    // itself. Scene 1 in feet has 4 fields and 4 lists, which makes 28 pairs.
    for (int i = 0; i < pressable.size(); ++i)
        for (int j = i + 1; j < pressable.size(); ++j)
            QVERIFY2(!pressable[i]->geometry().intersects(pressable[j]->geometry()),
                     qPrintable(pressable[i]->objectName() + " " + pressable[j]->objectName()));
}

void tst_forms::titles_fit_in_every_language_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QSize>("screen");
    // Every row of the catalogue, Czech (0) included.
    for (int language = language::czech; language < language_count; ++language) {
        QTest::addRow("language %d portrait", language) << language << QSize(410, 640);
        QTest::addRow("language %d landscape", language) << language << QSize(640, 410);
    }
}

void tst_forms::titles_fit_in_every_language() {
    QFETCH(int, language);
    QFETCH(QSize, screen);
    app_fixture app("en", screen);
    document_class& doc = app.start();
    // The language and the formats have to be in place before btn_ProductClick enters a form,
    // since the checks read the titles shown from then on. Height unit 0, the second format, gives
    // four rows and so brings the "in" label into the test.
    doc.prefs.mg_language = language;
    doc.input.mga_format = {0, 0, 1, 2};
    for (int scene : {1, 2, 3}) {
        doc.btn_ProductClick(QStringLiteral("btn_Product_%1").arg(scene));
        settle();
        // This is a copy of the form's list. Adding the gender and activity titles to it leaves
        // ma_Titles itself as it was, with one title a row.
        QList<display_field*> titles = screen_access::form_ui(doc).ma_Titles;
        if (screen_access::form_ui(doc).m_Gender) titles << screen_access::form_ui(doc).m_Gender;
        if (screen_access::form_ui(doc).m_Activity)
            titles << screen_access::form_ui(doc).m_Activity;
        QList<QWidget*> pressable;
        for (auto& r : screen_access::form_ui(doc).ma_textFields)
            pressable << r[0];
        for (auto* l : screen_access::form_ui(doc).ma_btnFormats)
            pressable << l;
        for (display_field* t : titles) {
            const QString what = QStringLiteral("scene %1 \"%2\"").arg(scene).arg(t->text());
            QVERIFY2(!t->text().isEmpty(), qPrintable(what));
            // The text is measured in the title's own font, so a title set in a smaller size is
            // judged at that size. A text exactly as wide as its field still passes.
            QVERIFY2(QFontMetrics(t->font()).horizontalAdvance(t->text()) <= t->width(),
                     qPrintable(what));
            QVERIFY2(t->geometry().left() >= doc.layout.mg_LEFT, qPrintable(what));
            QVERIFY2(t->geometry().right() < doc.layout.mg_LEFT + doc.layout.mg_screen_width,
                     qPrintable(what));
            for (QWidget* w : pressable)
                QVERIFY2(!t->geometry().intersects(w->geometry()),
                         qPrintable(what + " " + w->objectName()));
        }
        // The form is left through its own button before the loop enters the next scene, so each
        // pass starts from the main window.
        QVERIFY(press(doc, "btn_main_window"));
        settle();
    }
}

void tst_forms::focus_and_frames() {
    calculator c(1);
    document_class& doc = c.doc();
    RUN(doc, "f1");
    QCOMPARE(doc.nav.mg_selected_index1, 1);
    // The expected widths go through the document's scaling too. The test thus fixes the nominal
    // widths, 4 for the focused frame and 2 for the others, and not the pixels of one screen.
    const int thick = doc.scale_x(4), thin = doc.scale_x(2);
    QCOMPARE(screen_access::form_ui(doc).ma_Rect[1]->outline_width(), thick);
    QCOMPARE(screen_access::form_ui(doc).ma_Rect[0]->outline_width(), thin);
    QCOMPARE(screen_access::form_ui(doc).ma_Rect[1]->outline(),
             to_qcolor(doc.current_theme().btnovercolor));
    QCOMPARE(screen_access::form_ui(doc).ma_Rect[1]->fill(),
             to_qcolor(doc.current_theme().btncolor));
    // Opening the height-unit list focuses the height row, the weight-unit list the weight.
    drop_list* height = list(doc, 1);
    QTest::mouseClick(height, Qt::LeftButton, {}, height->rect().center());
    QVERIFY(height->is_open());
    // List 1 belongs to the height, whose first field is row 2, so the focus has moved there from
    // the weight in row 1.
    QCOMPARE(doc.nav.mg_selected_index1, 2);
    QVERIFY(!screen_access::form_ui(doc).ma_Triangles[1][0]->isVisible());
    QVERIFY(screen_access::form_ui(doc).ma_Triangles[1][1]->isVisible());
    height->close();
    QVERIFY(screen_access::form_ui(doc).ma_Triangles[1][0]->isVisible());
    QVERIFY(!screen_access::form_ui(doc).ma_Triangles[1][1]->isVisible());
    // The downward marker opens its list too.
    QTest::mouseClick(screen_access::form_ui(doc).ma_Triangles[0][0], Qt::LeftButton);
    QVERIFY(list(doc, 0)->is_open());
    QCOMPARE(doc.nav.mg_selected_index1, 1);
    list(doc, 0)->close();
    // Closing a list gives the focus back to nobody: the row that the list belongs to keeps it,
    // and with it the thick frame.
    QCOMPARE(screen_access::form_ui(doc).ma_Rect[1]->outline_width(), thick);
}

void tst_forms::frames_start_as_a_key_press_leaves_them_data() {
    QTest::addColumn<int>("scene");
    QTest::addColumn<QSize>("screen");
    // Frame widths are scaled to the screen, so a large screen is tried beside the two small ones.
    for (QSize screen : {QSize(410, 640), QSize(1080, 2400), QSize(640, 410)})
        for (int scene : {1, 2, 3})
            QTest::addRow("scene %d %dx%d", scene, screen.width(), screen.height())
                << scene << screen;
}

// Every form opens with the frames it has after the first key press: no width jumps.
void tst_forms::frames_start_as_a_key_press_leaves_them() {
    QFETCH(int, scene);
    QFETCH(QSize, screen);
    calculator c(scene, 0, 0, screen);
    document_class& doc = c.doc();
    // A frame is written down as text, width and colour together, such as "4 px #cccccc". The
    // snapshot must be values and not pointers, or the later press would change both sides of the
    // comparison.
    const auto frames = [&doc] {
        QStringList out;
        for (const filled_rect* frame : screen_access::form_ui(doc).ma_Rect)
            out << QString("%1 px %2").arg(frame->outline_width()).arg(frame->outline().name());
        return out;
    };
    const QStringList opened = frames();
    // Height unit 0 gives four rows and so four frames. Without this check two empty lists would
    // compare equal and the test would prove nothing.
    QCOMPARE(opened.size(), 4);
    // No field is tapped first, so the digit goes wherever the form put the focus when it opened.
    // A tap would redraw the frames and hide a wrong start.
    RUN(doc, "7");
    QCOMPARE(opened, frames());
}

void tst_forms::font_rule_data() {
    QTest::addColumn<double>("weight");
    QTest::addColumn<bool>("large");
    QTest::newRow("seven characters") << 123.456 << true;
    QTest::newRow("eight characters") << 12.34567 << false;
}

void tst_forms::font_rule() {
    QFETCH(double, weight);
    QFETCH(bool, large);
    app_fixture app;
    document_class& doc = app.start();
    doc.input.mga_format = {1, 1, 1, 2};
    // The weight is written to the model before the form is entered, so the field opens with this
    // text and its first font size can be checked before any edit.
    doc.input.mg_weight = weight;
    doc.btn_ProductClick("btn_Product_2");
    // The base size is read from the scene table, so the test holds the rule, up to seven
    // characters get the larger font, and not one fixed pixel size.
    const int base = doc.layout.mgla_scene[2][0][9].font;
    const int larger = base + doc.scale_font(6);
    QCOMPARE(field(doc, 1)->font().pixelSize(), large ? larger : base);
    // Every edit refits: one character less brings an eight-character value to the larger size.
    RUN(doc, "f1 \u2190");
    // Back turns 12.34567 into 12.3456, which has seven characters, and 123.456 into 123.45, which
    // has six. Both are now within the limit, so the larger size is expected in either case.
    QCOMPARE(field(doc, 1)->font().pixelSize(), larger);
    QCOMPARE(field(doc, 0)->font().family(), QStringLiteral("Helvetica"));
}

// BMI and weight exclude each other: text in one locks the other, and with both empty neither is
// locked. The last row differs from a tap: the weight list takes the focus to row 1 even though
// that field is locked.
void tst_forms::bmi_lock_data() {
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

void tst_forms::bmi_lock() {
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
    QCOMPARE(doc.input.ma_mg_Coefficients[4][0].selectable, bmi_selectable);
    // Slot 4 holds the BMI of row 0 and slot 1 the weight of row 1, so row and slot numbers must
    // not be mixed up here.
    QCOMPARE(doc.input.ma_mg_Coefficients[1][0].selectable, weight_selectable);
    QCOMPARE(doc.nav.mg_selected_index1, focus);
    const QColor grey(0xcc, 0xcc, 0xcc), normal = to_qcolor(doc.current_theme().btnovercolor);
    // Grey marks a locked field whether or not it has the focus. In the last data row the weight
    // is focused and locked, and its frame must still be grey.
    QCOMPARE(screen_access::form_ui(doc).ma_Rect[0]->outline(), bmi_selectable ? normal : grey);
    QCOMPARE(screen_access::form_ui(doc).ma_Rect[1]->outline(), weight_selectable ? normal : grey);
    // Leaving and entering again keeps the lock.
    QVERIFY(press(doc, "btn_main_window"));
    settle();
    doc.btn_ProductClick("btn_Product_3");
    settle();
    // field() looks the widgets up again after the form was entered anew, so these flags show what
    // was restored and not what an earlier pointer still held.
    QCOMPARE(field(doc, 0)->selectable(), bmi_selectable);
    QCOMPARE(field(doc, 1)->selectable(), weight_selectable);
}

void tst_forms::computed_value_lasts_until_the_next_edit() {
    calculator c(3);
    document_class& doc = c.doc();
    // 154 lb at 5 ft 10 in, which is 70 in, gives 703 * 154 / 4900, about 22.1, the value set
    // below.
    RUN(doc, "f1 1 5 4 f2 5 f3 1 0");
    QVERIFY(!field(doc, 0)->selectable());
    // The BMI calculation writes its value into the locked field without announcing a change.
    field(doc, 0)->setText("22.1");
    doc.input.ma_mg_Coefficients[4][0].value = "22.1";
    // A new weight unit leaves the computed value and its lock in place.
    RUN(doc, "l0=1");
    // The weight is empty now, yet the BMI stays locked. Emptying the weight with a key would have
    // unlocked it; a change of unit does not count as such an edit.
    QCOMPARE(text_of(doc, 1), QString());
    QCOMPARE(text_of(doc, 0), QStringLiteral("22.1"));
    QVERIFY(!field(doc, 0)->selectable());
    QCOMPARE(doc.input.ma_mg_Coefficients[4][0].value, QStringLiteral("22.1"));
    // The next edit of any field empties it; the BMI holds text again only once typed.
    RUN(doc, "f2 \u2190");
    QCOMPARE(text_of(doc, 0), QString());
    QCOMPARE(doc.input.ma_mg_Coefficients[4][0].value, QString());
    QVERIFY(field(doc, 0)->selectable()); // both empty now
    QVERIFY(field(doc, 1)->selectable());
}

// The expected texts are joined by "|", one part a row, so "30|160|" means three rows with an
// empty height. tdee_values is wrapped in QString because two C strings cannot be added.
void tst_forms::unit_changes_data() {
    QTest::addColumn<int>("scene");
    QTest::addColumn<QString>("presses");
    QTest::addColumn<QString>("expected"); // field texts after the presses
    QTest::addColumn<QString>("formats");  // mga_format afterwards
    QTest::newRow("kg empties only the weight") << 1 << QString(tdee_values) + " l0=1"
                                                << "30||5|10"
                                                << "1 0 1 2";
    QTest::newRow("the same unit again changes nothing") << 1 << QString(tdee_values) + " l0=0"
                                                         << "30|160|5|10"
                                                         << "0 0 1 2";
    QTest::newRow("cm empties both height values, three rows")
        << 1 << QString(tdee_values) + " l1=1"
        << "30|160|"
        << "0 1 1 2";
    // Typing 305 and pressing back leaves 30, CE empties 160, and the change to cm drops 5 and 1,
    // which leaves "30||".
    QTest::newRow("cm keeps edited text as shown")
        << 2 << "f0 3 0 5 \u2190 f1 1 6 0 CE f2 5 f3 1 l1=1"
        << "30||"
        << "0 1 1 2";
    // The 170 typed in cm is not turned into feet and inches; it is emptied like the 5 and 10
    // before it, while the weight of 160 stays through both changes.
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

void tst_forms::unit_changes() {
    QFETCH(int, scene);
    QFETCH(QString, presses);
    QFETCH(QString, expected);
    QFETCH(QString, formats);
    calculator c(scene);
    document_class& doc = c.doc();
    RUN(doc, presses);
    QCOMPARE(texts(doc), expected);
    const auto& f = doc.input.mga_format;
    QCOMPARE(QStringLiteral("%1 %2 %3 %4").arg(f[0]).arg(f[1]).arg(f[2]).arg(f[3]), formats);
    // A change of unit empties fields without filling the Undo buffer, so nothing is offered to
    // bring them back.
    QVERIFY(!doc.hist.mg_undo_full);
    // The slots follow what is shown: a unit change never converts.
    const QStringList shown = expected.split('|');
    QCOMPARE(doc.input.ma_mg_Coefficients[1][0].value, shown[1]);
    QCOMPARE(doc.input.ma_mg_Coefficients[2][0].value, shown[2]);
    if (shown.size() == 3) {
        QVERIFY(!find_control(doc, "field_3_0"));
        QCOMPARE(screen_access::form_ui(doc).ma_Titles.size(),
                 3); // the "in" label went with the row
    }
}

void tst_forms::list_opening_returns_to_the_keypad() {
    calculator c(1);
    document_class& doc = c.doc();
    // The keypad is hidden by a direct call, so the tap on the list is the one press that can
    // bring it back. Key "7" still exists while hidden, which is why visibility is tested.
    doc.button_hide();
    QVERIFY(!doc.result.mg_keyboard);
    QVERIFY(!key(doc, "7")->isVisible());
    QTest::mouseClick(list(doc, 2), Qt::LeftButton, {}, list(doc, 2)->rect().center());
    QVERIFY(doc.result.mg_keyboard);
    QVERIFY(key(doc, "7")->isVisible());
    list(doc, 2)->close();
    // A tap on a field returns to the keypad as well.
    doc.button_hide();
    RUN(doc, "f0");
    QVERIFY(doc.result.mg_keyboard);
}

// A new weight unit empties the weight; the focused weight field may take a "." again.
void tst_forms::weight_unit_frees_the_period_key() {
    calculator c(1);
    document_class& doc = c.doc();
    RUN(doc, "f1 7 .");
    // The weight reads "7." and a number takes one period, so the key is locked until the text
    // goes.
    QVERIFY(!key(doc, ".")->isEnabled());
    RUN(doc, "l0=1");
    QCOMPARE(field(doc, 1)->text(), QString());
    QVERIFY(key(doc, ".")->isEnabled());
}

// The class with Q_OBJECT is defined in a .cpp, so the moc output has to be included here, after
// the complete class.
QTEST_MAIN(tst_forms)
#include "tst_forms.moc"
