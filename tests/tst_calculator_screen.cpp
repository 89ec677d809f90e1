/*
 * Drives a started application through its calculator screens and checks what is visible, where it
 * stands and what it repaints. The helpers enter a calculator, press controls by object name and
 * read the keypad and the result pane. Most tests start an app_fixture of their own, so they share
 * no state, but the steps inside one build on each other: values, then entering, then Calculate,
 * then the result view. The exceptions are grid_rule, which feeds key_grid bare numbers, and
 * fonts_are_embedded, which loads the fonts itself.
 */
#include "colour.h"
#include "display_field.h"
#include "display_surface.h"
#include "flat_button.h"
#include "fonts.h"
#include "result_pane_view.h"
#include "screens/key_grid.h"
#include "shapes.h"
#include "test_support.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QSet>
#include <QTest>

namespace {

// Controls that must be hidden in the keypad view. The first two come with a result, the last one
// only with the history.
const char* const result_buttons[] = {"email", "show_hide", "btn_clearhistory"};

// Enters calculator n the way the start screen's entries do.
void enter(document_class& doc, int n) {
    // Goes through the click handler with the button's name, so the start screen needs no real
    // mouse click.
    doc.btn_ProductClick(QStringLiteral("btn_Product_%1").arg(n));
    settle();
}

// A control that does not exist counts as not shown, so a negated check passes for both hidden and
// removed controls. QWidget::isVisible() is also false while a parent is hidden.
bool shown(document_class& doc, const QString& name) {
    QWidget* w = find_control(doc, name);
    return w && w->isVisible();
}

// Counts what can be seen, not what exists: in the keypad view 15 of the 16 widgets. After leaving
// a calculator the list is empty and the result is 0.
int visible_keys(document_class& doc) {
    int n = 0;
    for (auto* b : screen_access::calc_ui(doc).ma_btns)
        n += b->isVisible() ? 1 : 0;
    return n;
}

bool pane_shown(document_class& doc) {
    // The pointer is tested first, so the question may be asked before a pane has been created.
    return doc.result_webview && doc.result_webview->is_shown();
}

// The pane's rectangle: the band less its 2-pixel top line and the bottom strip.
QRect expected_pane(document_class& doc) {
    // Computed from the band and the layout table, independently of the pane itself. For a band
    // 260 high and a strip 40 high the pane would be 260 - 2 - 40 = 218 high.
    const QRect band = screen_access::calc_ui(doc).band;
    const int strip =
        doc.layout.mgla_scene[size_t(doc.nav.mg_scene)][size_t(doc.layout.mg_orientation)][6]
            .height;
    return QRect(band.left(), band.top() + 2, band.width(), band.height() - 2 - strip);
}

// Typed values that every calculator accepts (English: lb, ft with in).
void give_values(document_class& doc) {
    doc.input.mg_age = 30;
    doc.input.mg_weight = 160;
    doc.input.mg_height1 = 5;
    doc.input.mg_height2 = 10;
    // Zero stands for an empty BMI field, so calculator 3 computes the BMI from the weight.
    doc.input.mg_bmi = 0;
}

// Enters calculator n with those values and presses Calculate; false when the key is missing.
bool calculate_in(document_class& doc, int n) {
    // The input model is filled before the screen is entered, so the fields come up with these
    // values and nothing has to be typed.
    give_values(doc);
    enter(doc, n);
    return press(doc, "=");
}

// The widgets of a window that received a paint event since the last clear().
struct paint_log : QObject {
    // A filter on the application object sees the events of all widgets in this thread, so no
    // widget needs a filter of its own.
    explicit paint_log(QWidget* window) : window_(window) { qApp->installEventFilter(this); }
    // Ends the logging with the object's scope, so later paint events no longer reach it.
    ~paint_log() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* o, QEvent* e) override {
        auto* w = qobject_cast<QWidget*>(o);
        // Paint events of other top-level windows are left out.
        if (e->type() == QEvent::Paint && w && w->window() == window_) painted.insert(w);
        // Returning true would swallow the event and the widget would never be painted.
        return false;
    }
    QWidget* window_;
    // Holds bare pointers that are only compared, never owned. Several paints of one widget count
    // once.
    QSet<QWidget*> painted;
};

} // namespace

// QtTest runs the slots in the order declared here. Those ending in _data are not tests but supply
// the rows for the slot of the same name.
class tst_calculator_screen : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void grid_rule_data();
    void grid_rule();
    void fonts_are_embedded();
    void a_started_app_has_its_key_and_layout_tables_data();
    void a_started_app_has_its_key_and_layout_tables();
    void entering_shows_the_keypad_view_data();
    void entering_shows_the_keypad_view();
    void keys_stand_on_the_grid_data();
    void keys_stand_on_the_grid();
    void calculate_opens_the_result_view();
    void history_adds_clear_button_and_toggles();
    void bar_returns_to_the_keypad();
    void resize_in_result_view_keeps_pane_over_band();
    void leaving_takes_everything_down();
    void keyboard_types_through_the_dispatcher_data();
    void keyboard_types_through_the_dispatcher();
    void icon_buttons_are_named_in_the_language();
    void theme_colours_the_screen();
    void a_key_press_repaints_what_changed();
};

// The expected rectangles follow one rule with 2-pixel gaps: x = left + column * (W + 2) and y =
// band top + 2 + row * (H + 2). For column 3, row 1 in portrait that is 3 * 103 = 309 and 380 + 2
// + 67 = 449.
void tst_calculator_screen::grid_rule_data() {
    QTest::addColumn<QRect>("grid");  // x: left, y: band top, w: usable width, h: unused
    QTest::addColumn<QSize>("pitch"); // W, H
    QTest::addColumn<QPoint>("cell"); // column, row
    QTest::addColumn<QSize>("key");   // the key's scaled table size
    QTest::addColumn<QRect>("expected");
    // Portrait 410 wide: W 101, H 65; the last column takes 410 - 3 * 103 = 101.
    QTest::newRow("portrait digit") << QRect(0, 380, 410, 0) << QSize(101, 65) << QPoint(0, 0)
                                    << QSize(101, 65) << QRect(0, 382, 101, 65);
    QTest::newRow("portrait last column") << QRect(0, 380, 410, 0) << QSize(101, 65) << QPoint(3, 1)
                                          << QSize(101, 65) << QRect(309, 449, 101, 65);
    // Two columns and the gap between them: 2 * 101 + 2 = 204.
    QTest::newRow("portrait calculate spans two")
        << QRect(0, 380, 410, 0) << QSize(101, 65) << QPoint(1, 3) << QSize(204, 65)
        << QRect(103, 583, 204, 65);
    // A key of size zero has no place on the grid and yields an empty rectangle.
    QTest::newRow("placeholder") << QRect(0, 380, 410, 0) << QSize(101, 65) << QPoint(2, 3)
                                 << QSize(0, 0) << QRect();
    // Landscape 640 wide: W 158; the last column is 640 - 480 = 160, wider than the others.
    QTest::newRow("landscape last column wider")
        << QRect(0, 214, 640, 0) << QSize(158, 47) << QPoint(3, 0) << QSize(160, 45)
        << QRect(480, 216, 160, 47);
    // The table height is 45 but the expected height is 47: keys take their height from the pitch.
    QTest::newRow("landscape calculate") << QRect(0, 214, 640, 0) << QSize(158, 47) << QPoint(1, 3)
                                         << QSize(318, 45) << QRect(160, 363, 318, 47);
    // A left margin (notched phone in landscape): the last column still ends at the usable edge.
    QTest::newRow("left margin last column")
        << QRect(132, 500, 2172, 0) << QSize(536, 120) << QPoint(3, 2) << QSize(541, 115)
        << QRect(1746, 746, 558, 120);
    QTest::newRow("wide key in second-last column stretches")
        << QRect(0, 0, 410, 0) << QSize(101, 65) << QPoint(2, 0) << QSize(204, 65)
        << QRect(206, 2, 204, 65);
    // The height is 2 * 65 + 2 = 132, not the 130 of the table, because the gap between the two
    // rows belongs to the key.
    QTest::newRow("tall key spans two rows")
        << QRect(0, 0, 410, 0) << QSize(101, 65) << QPoint(0, 1) << QSize(101, 130)
        << QRect(0, 69, 101, 132);
}

void tst_calculator_screen::grid_rule() {
    QFETCH(QRect, grid);
    QFETCH(QSize, pitch);
    QFETCH(QPoint, cell);
    QFETCH(QSize, key);
    QFETCH(QRect, expected);
    // The grid is filled by hand, so the rule is tested without a screen, a font or a layout
    // table.
    key_grid g;
    g.pitch_width = pitch.width();
    g.pitch_height = pitch.height();
    g.left = grid.x();
    g.band_top = grid.y();
    g.usable_width = grid.width();
    QCOMPARE(g.key_rect(cell.x(), cell.y(), key.width(), key.height()), expected);
}

void tst_calculator_screen::fonts_are_embedded() {
    QVERIFY(load_app_fonts());
    const QString family = icon_font_family();
    // The family name must be registered. Otherwise Qt would silently substitute another font, and
    // the icons would appear as wrong or empty glyphs.
    QVERIFY(QFontDatabase::families().contains(family));
    QFont icons(family);
    icons.setPixelSize(24);
    const QFontMetrics fm(icons);
    for (icon_role r : {icon_role::main_menu, icon_role::history, icon_role::back,
                        icon_role::forward, icon_role::undo, icon_role::email,
                        icon_role::show_keypad, icon_role::clear_history, icon_role::indicator})
        QVERIFY2(fm.inFontUcs4(icon_code_point(r)), qPrintable(QString::number(int(r))));
    QFont text("Helvetica");
    text.setPixelSize(20);
    // QFont keeps the requested name even when that font is absent, so QFontInfo is asked which
    // family was really matched.
    QCOMPARE(QFontInfo(text).family(), QStringLiteral("Liberation Sans"));
}

void tst_calculator_screen::a_started_app_has_its_key_and_layout_tables_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QString>("os");
    // Runs the test for each of the shared screen shapes. The German row adds a second language at
    // the plain portrait size.
    for (const screen_shape& shape : layout_shapes)
        QTest::newRow(shape.name) << "en" << shape.size << shape.os;
    QTest::newRow("german") << "de" << QSize(410, 640) << "Linux";
}

// What every calculator screen is built from: the key table, the layout tables and the keys'
// standard size.
void tst_calculator_screen::a_started_app_has_its_key_and_layout_tables() {
    QFETCH(QString, language);
    QFETCH(QSize, screen);
    QFETCH(QString, os);
    app_fixture app(language, screen, os);
    document_class& doc = app.start();
    QCOMPARE(doc.keypad.mg_buttons_data[0].size(), 16);
    // More than 14 entries, so index 14 is valid. The first index is the scene and the second the
    // orientation, 0 for portrait.
    QVERIFY(doc.layout.mgla_scene[1][0].size() > 14);
    QVERIFY(doc.layout.mg_buttons_standard[0].width > 0);
}

void tst_calculator_screen::entering_shows_the_keypad_view_data() {
    QTest::addColumn<int>("scene");
    QTest::addColumn<QSize>("screen");
    // Each calculator is entered in both orientations, which gives six rows.
    for (int scene : {1, 2, 3}) {
        QTest::addRow("scene %d portrait", scene) << scene << QSize(410, 640);
        QTest::addRow("scene %d landscape", scene) << scene << QSize(640, 410);
    }
}

void tst_calculator_screen::entering_shows_the_keypad_view() {
    QFETCH(int, scene);
    QFETCH(QSize, screen);
    app_fixture app("en", screen);
    document_class& doc = app.start();
    enter(doc, scene);
    QVERIFY(doc.result.mg_keyboard);
    // The 16 widgets are the full 4 by 4 grid. The one under the second half of Calculate exists
    // but stays hidden, so list positions still map to rows and columns.
    QCOMPARE(screen_access::calc_ui(doc).ma_btns.size(), 16);
    QCOMPARE(visible_keys(doc), 15); // all but the placeholder under Calculate
    QVERIFY(shown(doc, "="));
    QVERIFY(!pane_shown(doc));
    for (const char* name : result_buttons)
        QVERIFY2(!shown(doc, name), name);
    for (const char* name :
         {"btn_main_window", "btn_info", "btn_history", "btn_back", "btn_forward", "btn_undo"})
        QVERIFY2(shown(doc, name), name);
    // A fresh calculator has no history: History, Back, Forward and Undo are off.
    for (const char* name : {"btn_history", "btn_back", "btn_forward", "btn_undo"})
        QVERIFY2(!find_control(doc, name)->isEnabled(), name);
    // Leaving and the information button do not depend on a history, so they stay usable from the
    // start.
    QVERIFY(find_control(doc, "btn_main_window")->isEnabled());
    QVERIFY(find_control(doc, "btn_info")->isEnabled());
}

void tst_calculator_screen::keys_stand_on_the_grid_data() {
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QString>("os");
    QTest::newRow("portrait") << QSize(410, 640) << "Linux";
    QTest::newRow("landscape") << QSize(640, 410) << "Linux";
    // 433 and 701 do not divide evenly into four columns or rows, so rounding remainders show up
    // here.
    QTest::newRow("odd portrait") << QSize(433, 701) << "Linux";
    // The notched shapes can bring margins, so the checks use mg_LEFT and mg_TOP and do not assume
    // that the usable area starts at 0.
    QTest::newRow("notched landscape") << QSize(2436, 1125) << "iPhone OS 13.3 iPhone10,3";
    QTest::newRow("notched portrait") << QSize(1125, 2436) << "iPhone OS 13.3 iPhone10,3";
}

void tst_calculator_screen::keys_stand_on_the_grid() {
    QFETCH(QSize, screen);
    QFETCH(QString, os);
    app_fixture app("en", screen, os);
    document_class& doc = app.start();
    enter(doc, 1);
    const auto& keys = screen_access::calc_ui(doc).ma_btns;
    QCOMPARE(keys.size(), 16);
    const int right = doc.layout.mg_LEFT + doc.layout.mg_screen_width;
    const int bottom = doc.layout.mg_TOP + doc.layout.mg_screen_height;
    for (int row = 0; row < 4; ++row) {
        // Keys are stored row by row, four to a row, so row * 4 + 3 is the last column.
        const QRect last = keys[row * 4 + 3]->geometry();
        // Uses left() + width() because QRect::right() is one pixel less, for historical reasons
        // in Qt.
        QCOMPARE(last.left() + last.width(), right);
        const QRect first = keys[row * 4]->geometry();
        QCOMPARE(first.left(), doc.layout.mg_LEFT);
    }
    // Positions 12 to 15 are the bottom row, with 14 as the placeholder. Positions 9 and 10 are
    // columns 1 and 2 of the row above and serve as a ruler for Calculate.
    const QRect zero = keys[12]->geometry(), calc = keys[13]->geometry(), one = keys[9]->geometry(),
                two = keys[10]->geometry(), dot = keys[15]->geometry();
    QCOMPARE(keys[13]->objectName(), QStringLiteral("="));
    QCOMPARE(calc.left(), one.left()); // columns 1 and 2
    QCOMPARE(calc.left() + calc.width(), two.left() + two.width());
    QCOMPARE(calc.top(), zero.top());
    // The last column starts one 2-pixel gap after column 2. Its width may differ, but its left
    // edge keeps to the grid.
    QCOMPARE(dot.left(), two.left() + two.width() + 2);
    QCOMPARE(zero.top() + zero.height(), bottom); // the band ends at the bottom of the usable area
    QVERIFY(!keys[14]->isVisible());
    QCOMPARE(screen_access::calc_ui(doc).band.top() + screen_access::calc_ui(doc).band.height(),
             bottom);
}

void tst_calculator_screen::calculate_opens_the_result_view() {
    app_fixture app;
    document_class& doc = app.start();
    QVERIFY(calculate_in(doc, 1));
    settle();
    // If the calculation fails the keypad stays, and the message printed here is the error text
    // from the result.
    QVERIFY2(!doc.result.mg_keyboard, qPrintable(doc.result.mg_result));
    QCOMPARE(visible_keys(doc), 0);
    QVERIFY(pane_shown(doc));
    // The pane must cover the place of the keys exactly and leave the bottom strip free for the
    // buttons.
    QCOMPARE(doc.result_webview->rect(), expected_pane(doc));
    QVERIFY(shown(doc, "email"));
    QVERIFY(shown(doc, "show_hide"));
    QVERIFY(!shown(doc, "btn_clearhistory"));
    QVERIFY(shown(doc, "btn_history")); // the toolbar stays
    // E-mail at the left end of the strip, the bar from 2 pixels right of it to the right edge.
    const QRect email = find_control(doc, "email")->geometry();
    const QRect bar = find_control(doc, "show_hide")->geometry();
    QCOMPARE(email.left(), doc.layout.mg_LEFT);
    QCOMPARE(bar.left(), email.left() + email.width() + 2);
    QCOMPARE(bar.left() + bar.width(), doc.layout.mg_LEFT + doc.layout.mg_screen_width);
    // QRect::bottom() is the last row inside the rectangle, so adding 1 gives the first row below
    // it: the bar starts with no gap.
    QCOMPARE(bar.top(), doc.result_webview->rect().bottom() + 1);
}

void tst_calculator_screen::history_adds_clear_button_and_toggles() {
    app_fixture app;
    document_class& doc = app.start();
    QVERIFY(calculate_in(doc, 2));
    // One finished calculation is enough to switch the History button on.
    QVERIFY(find_control(doc, "btn_history")->isEnabled());
    QVERIFY(press(doc, "btn_history"));
    settle();
    QVERIFY(doc.hist.mg_ishistory);
    QVERIFY(!doc.result.mg_keyboard);
    QVERIFY(pane_shown(doc));
    QVERIFY(shown(doc, "btn_clearhistory"));
    const QRect clear = find_control(doc, "btn_clearhistory")->geometry();
    const QRect bar = find_control(doc, "show_hide")->geometry();
    // With the clear button at the right edge the bar has to give way: it now ends 2 pixels left
    // of that button, where it otherwise reaches the edge.
    QCOMPARE(clear.left() + clear.width(), doc.layout.mg_LEFT + doc.layout.mg_screen_width);
    QCOMPARE(bar.left() + bar.width(), clear.left() - 2);
    // A second press closes the history and leads to the keypad, although the history was opened
    // from a result.
    QVERIFY(press(doc, "btn_history"));
    settle();
    QVERIFY(doc.result.mg_keyboard);
    QVERIFY(!doc.hist.mg_ishistory);
    QVERIFY(!pane_shown(doc));
    QCOMPARE(visible_keys(doc), 15);
    for (const char* name : result_buttons)
        QVERIFY2(!shown(doc, name), name);
}

void tst_calculator_screen::bar_returns_to_the_keypad() {
    app_fixture app;
    document_class& doc = app.start();
    QVERIFY(calculate_in(doc, 1));
    QVERIFY(!doc.result.mg_keyboard);
    QVERIFY(press(doc, "show_hide"));
    QVERIFY(doc.result.mg_keyboard);
    QVERIFY(!pane_shown(doc));
    QCOMPARE(visible_keys(doc), 15);
    QVERIFY(!shown(doc, "email"));
    // Calculate again with nothing changed shows the same page again.
    const QString page = doc.result_webview->html();
    QVERIFY(press(doc, "="));
    QVERIFY(!doc.result.mg_keyboard);
    QCOMPARE(doc.result_webview->html(), page);
}

void tst_calculator_screen::resize_in_result_view_keeps_pane_over_band() {
    app_fixture app;
    document_class& doc = app.start();
    QVERIFY(calculate_in(doc, 1));
    QVERIFY(!doc.result.mg_keyboard);
    const QRect before = doc.result_webview->rect();
    doc.m_display->resize(640, 410);
    // The new size arrives through the event loop, so the check is retried until the layout has
    // turned to landscape (1).
    QTRY_COMPARE(doc.layout.mg_orientation, 1);
    settle(20);
    QVERIFY(!doc.result.mg_keyboard);
    QVERIFY(pane_shown(doc));
    // Makes sure the pane has moved at all. Without this, a band that stayed the same would pass
    // the next check too.
    QVERIFY(doc.result_webview->rect() != before);
    QCOMPARE(doc.result_webview->rect(), expected_pane(doc));
    // The new window is 410 high, so the band has to end there.
    QCOMPARE(screen_access::calc_ui(doc).band.top() + screen_access::calc_ui(doc).band.height(),
             410);
    QCOMPARE(visible_keys(doc), 0);
    QVERIFY(shown(doc, "show_hide"));
}

void tst_calculator_screen::leaving_takes_everything_down() {
    app_fixture app;
    document_class& doc = app.start();
    QVERIFY(calculate_in(doc, 1));
    QVERIFY(press(doc, "btn_main_window"));
    settle();
    QCOMPARE(doc.nav.mg_scene, 0);
    QVERIFY(doc.result.mg_keyboard); // every calculator is entered in the keypad view
    QVERIFY(!pane_shown(doc));
    // The keys are taken away, not just hidden, so that the next calculator can build its own.
    QVERIFY(screen_access::calc_ui(doc).ma_btns.isEmpty());
    for (const char* name : {"=", "7", "btn_history", "email", "show_hide", "btn_info_text"})
        QVERIFY2(!shown(doc, name), name);
    // Entering a different calculator afterwards must give one full set of keys, with no pane left
    // over from the first.
    enter(doc, 3);
    QCOMPARE(visible_keys(doc), 15);
    QVERIFY(!pane_shown(doc));
}

void tst_calculator_screen::keyboard_types_through_the_dispatcher_data() {
    QTest::addColumn<QString>("keys"); // typed characters; B Backspace, D Delete, E Escape
    QTest::addColumn<QString>("expected");
    QTest::newRow("digits") << "27"
                            << "27";
    QTest::newRow("period") << "2.5"
                            << "2.5";
    QTest::newRow("backspace is the arrow key") << "275B"
                                                << "27";
    QTest::newRow("delete is CE") << "27D"
                                  << "";
    QTest::newRow("escape is C") << "27E"
                                 << "";
    // The age field takes four characters. Further digits are dropped and do not push out the
    // earlier ones.
    QTest::newRow("length limit holds") << "123456"
                                        << "1234";
}

void tst_calculator_screen::keyboard_types_through_the_dispatcher() {
    QFETCH(QString, keys);
    QFETCH(QString, expected);
    app_fixture app;
    document_class& doc = app.start();
    // Zero is set before entering, so the age field should come up empty.
    doc.input.mg_age = 0;
    enter(doc, 2);
    auto* field = qobject_cast<QLabel*>(find_control(doc, "field_0_0"));
    QVERIFY(field);
    // Start from an empty age field whatever the model held.
    for (int i = 0; i < 8 && !field->text().isEmpty(); ++i)
        QTest::keyClick(doc.m_display, Qt::Key_Backspace);
    // The clearing loop above stops after eight presses, so a Backspace that does nothing fails
    // here and does not hang the test.
    QCOMPARE(field->text(), QString());
    // Keys are sent to the display surface, not to the field, so the text can only arrive by way
    // of the key handling under test.
    for (QChar c : keys) {
        if (c == 'B')
            QTest::keyClick(doc.m_display, Qt::Key_Backspace);
        else if (c == 'D')
            QTest::keyClick(doc.m_display, Qt::Key_Delete);
        else if (c == 'E')
            QTest::keyClick(doc.m_display, Qt::Key_Escape);
        else
            QTest::keyClicks(doc.m_display, QString(c));
    }
    QCOMPARE(field->text(), expected);
}

void tst_calculator_screen::icon_buttons_are_named_in_the_language() {
    app_fixture app("de");
    document_class& doc = app.start();
    enter(doc, 1);
    for (const char* name :
         {"btn_main_window", "btn_history", "btn_back", "btn_forward", "btn_undo", "email",
          "show_hide", "btn_clearhistory", "btn_info", "=", "3"}) {
        // Casting to the common base class covers icon buttons and keypad keys in one loop.
        // Buttons hidden in the keypad view, such as email, must exist as well.
        auto* b = qobject_cast<QAbstractButton*>(find_control(doc, name));
        QVERIFY2(b, name);
        // The icons are glyphs of a font, and a screen reader cannot make words of them. The
        // accessible name does that, and the tool tip must say the same.
        QVERIFY2(!b->accessibleName().isEmpty(), name);
        QCOMPARE(b->toolTip(), b->accessibleName());
    }
    QCOMPARE(find_control(doc, "btn_history")->accessibleName(), QStringLiteral("Verlauf"));
    // Messages can carry blanks at their ends, so they are trimmed before they are compared with a
    // button's text.
    QCOMPARE(find_control(doc, "btn_info")->accessibleName(), doc.msg(3).trimmed());
    QCOMPARE(qobject_cast<QAbstractButton*>(find_control(doc, "="))->text(), doc.msg(30).trimmed());
}

void tst_calculator_screen::theme_colours_the_screen() {
    app_fixture app;
    document_class& doc = app.start();
    for (int theme : {0, 4}) {
        // The theme is set before the calculator is entered, and each pass returns to the start
        // screen, so the second pass enters afresh with the other colours.
        doc.prefs.mg_bgcolor = theme;
        enter(doc, 1);
        const auto& t = doc.texts.mga_color[size_t(theme)];
        auto face = [&](const char* name) {
            return qobject_cast<flat_button*>(find_control(doc, name))->current_faces().normal;
        };
        // Calculate takes the theme's background colour, while the toolbar buttons take the screen
        // colour and so match the panel behind them.
        QCOMPARE(face("="), to_qcolor(t.bgcolor));
        QCOMPARE(face("btn_history"), to_qcolor(t.screencolor));
        QCOMPARE(qobject_cast<flat_button*>(find_control(doc, "btn_history"))->current_faces().text,
                 to_qcolor(t.textcolor));
        QCOMPARE(face("0"), QColor(0xfb, 0xfb, 0xfb)); // digits keep their fixed faces
        // The names "0" and "3" are not labels: the key named "0" is the one labelled 7. Both
        // themes must give the same two greys.
        QCOMPARE(face("3"), QColor(0xe9, 0xe9, 0xe9));
        QCOMPARE(screen_access::calc_ui(doc).r_panel->fill(), to_qcolor(t.screencolor));
        QVERIFY(press(doc, "btn_main_window"));
        settle();
    }
}

void tst_calculator_screen::a_key_press_repaints_what_changed() {
    app_fixture app;
    document_class& doc = app.start();
    enter(doc, 1);
    // Lets the paints caused by entering finish, so they do not end up in the log later.
    settle(50);
    const auto& frames = screen_access::form_ui(doc).ma_Rect;
    // Looks the field up on every call and keeps no pointer.
    const auto field = [&](int row) { return screen_access::form_ui(doc).ma_textFields[row][0]; };
    // Three rows are needed, because the last loop starts at row 2 and would otherwise check
    // nothing.
    QVERIFY(frames.size() >= 3);
    QVERIFY(press(doc, "0")); // the key labelled 7 types into the focused row 0
    settle(50);               // (the first press also activates the window, which repaints all)
    // Created only after the first press has settled, so the log starts with the second one.
    paint_log log(doc.m_display);
    QVERIFY(press(doc, "0"));
    settle(50);
    QCOMPARE(field(0)->text(), QString("77"));
    // The changed field must be painted, which also proves that the log works. Only then do the
    // negative checks on the other rows mean something.
    QVERIFY(log.painted.contains(field(0)));
    for (int row = 1; row < frames.size(); ++row) {
        QVERIFY2(!log.painted.contains(frames[row]), qPrintable(QString("frame %1").arg(row)));
        QVERIFY2(!log.painted.contains(field(row)), qPrintable(QString("field %1").arg(row)));
    }

    // Focus moving to row 1 redraws the two frames whose outline changed, no other.
    log.painted.clear();
    // Clicking the field in row 1 moves the focus: frame 0 loses its outline and frame 1 gains it.
    QVERIFY(press(doc, "field_1_0"));
    settle(50);
    QVERIFY(log.painted.contains(frames[0]));
    QVERIFY(log.painted.contains(frames[1]));
    for (int row = 2; row < frames.size(); ++row)
        QVERIFY2(!log.painted.contains(frames[row]), qPrintable(QString("frame %1").arg(row)));
}

// Needs a full QApplication because real widgets are shown and clicked, unlike the tests of the
// bare calculations.
QTEST_MAIN(tst_calculator_screen)
#include "tst_calculator_screen.moc"
