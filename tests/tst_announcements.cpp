/*
 * Drives the app by button presses and key clicks, then reads back what a screen reader or
 * keyboard user would get: the announcer's last message, accessible names, roles and states, the
 * window title and the focused widget. Tests that need the app call start(), which puts the
 * fixture into app and hands out its document; cleanup() drops it, so one test's presses do not
 * reach the next. The _data slots supply rows to the test of the same name. Focus checks need an
 * active window, and the contrast test compares pixels of two grabs of the display.
 */
#include "accessibility.h"
#include "announcer.h"
#include "display_field.h"
#include "display_surface.h"
#include "drop_list.h"
#include "flat_button.h"
#include "focus_frame.h"
#include "keypad_fixture.h"
#include "pane_caret.h"
#include "test_support.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QLocale>
#include <QTest>

// What a screen reader is told without the focus moving (announcements), where the focus
// goes when the control holding it turns off, and what says where the user is: the window's
// title, the language's locale, one focused node, one Tab stop for a radio group.
namespace {

QWidget* focused() {
    return QApplication::focusWidget();
}

// The nodes under node that claim the focused state.
int focused_nodes(QAccessibleInterface* node) {
    // Counts descendants only; node's own state is left out. The search goes on below a focused
    // child, so a list and a row in it that both claim the focus count as two.
    int count = 0;
    for (int i = 0; i < node->childCount(); ++i)
        if (QAccessibleInterface* child = node->child(i)) {
            if (child->state().focused) ++count;
            count += focused_nodes(child);
        }
    return count;
}

} // namespace

// Holds the app fixture of the running test. QTest calls cleanup() after each test function and
// each data row, also after a failed check.
class tst_announcements : public QObject {
    Q_OBJECT
    std::unique_ptr<app_fixture> app;

    // The expected texts lean on both defaults: English wording, and fields already filled in,
    // such as the age of 30 that undo must bring back.
    document_class& start(const QString& language = "en",
                          const QString& settings = filled_in_settings) {
        return start_active(app, language, settings);
    }
    static QString said(document_class& doc) {
        return doc.m_announcer ? doc.m_announcer->last() : QString();
    }

  private Q_SLOTS:
    void cleanup() { app.reset(); }

    void changes_are_announced_data();
    void changes_are_announced();
    void failure_shows_nothing_yet();
    void focus_stays_in_the_toolbar();
    void digit_on_a_list_types_nothing();
    void window_says_the_screen();
    void locale_follows_the_language();
    void one_node_has_the_focus();
    void colours_are_one_stop();
    void settings_opens_on_its_tab();
    void locked_field_says_why();
    void reading_point_moves_by_line();
    void focus_marks_stand_out_data();
    void focus_marks_stand_out();
    void focus_mark_from_the_start_data();
    void focus_mark_from_the_start();
    void focus_mark_after_another_window();
};

// A row holds a calculator number, the presses and the message expected last. Only the last one is
// compared, so "C =" checks what = says, not what C said before it.
void tst_announcements::changes_are_announced_data() {
    QTest::addColumn<int>("screen");
    QTest::addColumn<QString>("presses"); // as run() takes them
    QTest::addColumn<QString>("announced");
    QTest::newRow("clear all") << 1 << "C"
                               << "All fields cleared";
    QTest::newRow("clear entry names the field") << 1 << "CE"
                                                 << "Age cleared";
    QTest::newRow("a missing field is named") << 1 << "C ="
                                              << "Please fill in all fields: Age";
    QTest::newRow("the first missing field") << 2 << "f1 CE ="
                                             << "Please fill in all fields: Weight";
    QTest::newRow("inches may stay empty") << 1 << "f3 CE f2 CE ="
                                           << "Please fill in all fields: Height";
    // A lone point counts as something typed, so the field is reported as wrong rather than as
    // missing.
    QTest::newRow("a wrong value") << 1 << "f1 CE . ="
                                   << "Incorrect value";
    QTest::newRow("undo says what came back")
        << 1 << "C U"
        << "Restored: Age 30, Weight 160, Height 5, inches 10";
    // Two calculations are made, with ages 30 and 4. The message must describe the second by
    // position, count and values.
    QTest::newRow("back says which calculation")
        << 1 << "= S f0 CE 4 = S <"
        << "Calculation 2 of 2: Age 4, Weight 160, Height 5, inches 10";
    // C leaves the weight empty, which makes it the value to solve for: a BMI of 22 at 5 ft 10 in
    // gives 153.3 lb, and the announcement names that field.
    QTest::newRow("the worked-out weight") << 3 << "C f0 2 2 f2 5 f3 1 0 ="
                                           << "Weight 153.3";
}

void tst_announcements::changes_are_announced() {
    QFETCH(int, screen);
    QFETCH(QString, presses);
    QFETCH(QString, announced);
    document_class& doc = start();
    // The number completes a button name: screen 3 presses btn_Product_3. It has to come first,
    // since the app opens on the start screen and the row's keys belong to a calculator.
    press_each(doc, {QStringLiteral("btn_Product_%1").arg(screen)});
    RUN(doc, presses);
    QCOMPARE(said(doc), announced);
    QVERIFY(doc.m_announcer->isVisible()); // shown: the notification is what the reader speaks
    // Orca speaks a notification that shows; an alert only as a dialog's.
    QCOMPARE(QAccessible::queryAccessibleInterface(doc.m_announcer)->role(),
             QAccessible::Notification);
}

// The failure waits for the second press on screen; only the screen reader hears it at once.
void tst_announcements::failure_shows_nothing_yet() {
    document_class& doc = start();
    press_each(doc, {"btn_Product_1"});
    RUN(doc, "C =");
    // A refused Calculate leaves mg_keyboard true, so the fields stay up, and the focus is in the
    // first empty one, ready for typing.
    QVERIFY(doc.result.mg_keyboard);
    QCOMPARE(focused(), find_control(doc, "field_0_0"));
    QVERIFY(!doc.m_announcer->hasFocus());
    QVERIFY(doc.m_announcer->testAttribute(Qt::WA_TransparentForMouseEvents));
}

// Undo turns itself off: the focus goes to the nearest toolbar button still on, not away.
void tst_announcements::focus_stays_in_the_toolbar() {
    document_class& doc = start();
    press_each(doc, {"btn_Product_1"});
    RUN(doc, "C");
    // The C before this gives undo something to restore. The button has to be on here, because a
    // disabled widget cannot take the focus.
    QWidget* undo = find_control(doc, "btn_undo");
    QVERIFY(undo && undo->isEnabled());
    undo->setFocus(Qt::TabFocusReason);
    QTest::keyClick(undo, Qt::Key_Return);
    settle();
    QVERIFY(!undo->isEnabled());
    QCOMPARE(focused()->objectName(), "btn_info");
    // The cast relies on the name check just before it. The frame has to move along with the
    // focus, or a keyboard user would lose sight of it.
    QCOMPARE(static_cast<flat_button*>(focused())->shows_focus_frame(), true);
}

void tst_announcements::digit_on_a_list_types_nothing() {
    document_class& doc = start();
    press_each(doc, {"btn_Product_1"});
    QWidget* list = find_control(doc, "btn_format_3");
    list->setFocus(Qt::TabFocusReason);
    // The key goes to the list itself. If the list passed digits on to the fields, the age would
    // no longer read 30.
    QTest::keyClick(list, Qt::Key_7);
    settle();
    QCOMPARE(doc.field_text(0), "30");
    QCOMPARE(focused(), list);
}

void tst_announcements::window_says_the_screen() {
    document_class& doc = start();
    QCOMPARE(doc.m_display->windowTitle(), "Caldrano");
    // The order is part of the test, as each press is made on the screen left by the one before.
    // The last btn_ok must return to BMI, where the settings were opened, although About was
    // visited in between.
    const QList<std::pair<QString, QString>> visits = {
        {"btn_Product_1", "TDEE — Caldrano"}, {"btn_main_window", "Caldrano"},
        {"btn_Product_3", "BMI — Caldrano"},  {"btn_info", "Settings — Caldrano"},
        {"btn_about", "About — Caldrano"},    {"btn_settings", "Settings — Caldrano"},
        {"btn_ok", "BMI — Caldrano"},
    };
    for (const auto& [name, title] : visits) {
        press_each(doc, {name});
        QCOMPARE(doc.m_display->windowTitle(), title);
        QCOMPARE(QAccessible::queryAccessibleInterface(doc.m_display)->text(QAccessible::Name),
                 title);
    }
}

void tst_announcements::locale_follows_the_language() {
    document_class& doc = start("de");
    // QLocale() without arguments is the default locale of the process, so this checks that the
    // app set that default and did not only translate its own texts.
    QCOMPARE(QLocale().language(), QLocale::German);
    press_each(doc, {"btn_info"});
    auto* languages = qobject_cast<drop_list*>(find_control(doc, "btn_language"));
    QVERIFY(languages);
    // The choice must work at once: the locale is compared while the settings are still open,
    // before btn_ok.
    languages->setCurrentIndex(1); // English
    QCOMPARE(QLocale().language(), QLocale::English);
    press_each(doc, {"btn_ok"});
    QCOMPARE(doc.m_display->windowTitle(), "Caldrano");
}

// Closed lists' rows do not claim the focus: only the focused control does.
void tst_announcements::one_node_has_the_focus() {
    document_class& doc = start();
    // Starting from the application's node takes in its top-level windows, not just the display.
    QAccessibleInterface* app_node = QAccessible::queryAccessibleInterface(qApp);
    for (const char* name :
         {"btn_Product_1", "btn_info", "btn_ok", "btn_main_window", "btn_Product_3"}) {
        press_each(doc, {QString::fromLatin1(name)});
        QCOMPARE(focused_nodes(app_node), 1);
    }
    auto* list = qobject_cast<drop_list*>(find_control(doc, "btn_format_0"));
    list->setFocus(Qt::TabFocusReason);
    // Choosing a row by keyboard is the case in which that row could keep its focused state once
    // the list has closed.
    list->open();
    settle();
    QTest::keyClick(list->view(), Qt::Key_Down);
    QTest::keyClick(list->view(), Qt::Key_Return);
    settle();
    QCOMPARE(focused_nodes(app_node), 1);
}

void tst_announcements::colours_are_one_stop() {
    document_class& doc = start();
    press_each(doc, {"btn_info"});
    const QList<QWidget*> chain = focus_chain(doc.m_display);
    int swatches = 0;
    for (QWidget* w : chain)
        if (w->objectName().startsWith("btncolor_")) ++swatches;
    QCOMPARE(swatches, 1);
    QWidget* current = find_control(doc, QStringLiteral("btncolor_%1_0").arg(doc.prefs.mg_bgcolor));
    QAccessibleInterface* group = QAccessible::queryAccessibleInterface(current)->parent();
    QCOMPARE(group->role(), QAccessible::Grouping);
    QCOMPARE(group->text(QAccessible::Name), "Colour theme");
    // Read before the key press, because the arrow changes mg_bgcolor itself. Right from theme 6
    // comes round to (6 + 1) % 7 = 0, and Left must lead back from there too.
    const int theme = doc.prefs.mg_bgcolor;
    current->setFocus(Qt::TabFocusReason);
    QTest::keyClick(current, Qt::Key_Right);
    settle();
    QCOMPARE(doc.prefs.mg_bgcolor, (theme + 1) % 7);
    QCOMPARE(focused()->objectName(), QStringLiteral("btncolor_%1_0").arg((theme + 1) % 7));
    QTest::keyClick(focused(), Qt::Key_Left);
    settle();
    QCOMPARE(doc.prefs.mg_bgcolor, theme);
}

void tst_announcements::settings_opens_on_its_tab() {
    document_class& doc = start();
    press_each(doc, {"btn_Product_1", "btn_info"});
    QCOMPARE(focused()->objectName(), "btn_settings");
    press_each(doc, {"btn_ok", "btn_main_window", "btn_about"}); // About from the start screen
    QCOMPARE(focused()->objectName(), "btn_about");
    press_each(doc, {"btn_ok", "btn_Product_2", "btn_info"}); // nothing kept from the last visit
    QCOMPARE(focused()->objectName(), "btn_settings");
}

void tst_announcements::locked_field_says_why() {
    document_class& doc = start();
    press_each(doc, {"btn_Product_3"}); // a weight and no BMI: the BMI is worked out
    QWidget* bmi = find_control(doc, "field_0_0");
    QCOMPARE(QAccessible::queryAccessibleInterface(bmi)->text(QAccessible::Description),
             "Worked out from weight and height. Clear the weight to type a BMI.");
    // The computed BMI is no Tab stop while it is locked; the weight, which can be typed, carries
    // no such description.
    QVERIFY(!focus_chain(doc.m_display).contains(bmi));
    QVERIFY(QAccessible::queryAccessibleInterface(find_control(doc, "field_1_0"))
                ->text(QAccessible::Description)
                .isEmpty());
}

void tst_announcements::reading_point_moves_by_line() {
    // The lines start at 0, 6, 13 and 14. The one at 13 is empty, and the text is 20 characters
    // long.
    const QString text = "first\nsecond\n\nfourth";
    QCOMPARE(line_start_after(text, 0, 1), 6);
    QCOMPARE(line_start_after(text, 8, 1), 13);
    QCOMPARE(line_start_after(text, 13, 1), 14);
    QCOMPARE(line_start_after(text, 14, 1), 14); // the last line stays
    QCOMPARE(line_start_after(text, 14, -1), 13);
    QCOMPARE(line_start_after(text, 13, -1), 6);
    QCOMPARE(line_start_after(text, 3, -1), 0); // the first line stays
    // A step of 0 gives the start of the line holding the position; 20, the end of the text,
    // belongs to the line at 14.
    QCOMPARE(line_start_after(text, int(text.size()), 0), 14);
}

void tst_announcements::focus_marks_stand_out_data() {
    QTest::addColumn<int>("theme");
    QTest::addColumn<QStringList>("presses");
    // Seven themes on four screens make 28 rows, named like "theme 3 about", so a failure points
    // to one drawing.
    for (int theme = 0; theme < 7; ++theme)
        for (const auto& [screen, presses] :
             QList<std::pair<const char*, QStringList>>{{"start", {}},
                                                        {"tdee", {"btn_Product_1"}},
                                                        {"settings", {"btn_info"}},
                                                        {"about", {"btn_about"}}})
            QTest::addRow("theme %d %s", theme, screen) << theme << presses;
}

// Every control Tab reaches, taken by Tab and let go: the pixels its focus mark changes
// differ at least 3:1 between the two, in every theme.
void tst_announcements::focus_marks_stand_out() {
    QFETCH(int, theme);
    QFETCH(QStringList, presses);
    // arg() fills both places marked %1, so theme 3 adds "btncolor_3_3;". The comparison that
    // follows makes sure the setting was taken; otherwise the rows could all be testing one theme.
    document_class& doc =
        start("en", filled_in_settings + QStringLiteral("btncolor_%1_%1;").arg(theme));
    QCOMPARE(doc.prefs.mg_bgcolor, theme);
    press_each(doc, presses);
    // Weak marks are collected instead of checked one by one, so a single run names each control
    // that falls short.
    QStringList faults;
    for (QWidget* w : focus_chain(doc.m_display)) {
        // A value field's mark is its frame, drawn apart from it (the calculator's own test).
        if (qobject_cast<display_field*>(w) && w->objectName().startsWith("field_")) continue;
        // The focus is moved away first: setFocus() on a widget that already has it sends no new
        // focus event, and the Tab reason would be lost.
        doc.m_display->setFocus(Qt::OtherFocusReason);
        w->setFocus(Qt::TabFocusReason);
        // Drawn on the screen as it is, with what lies behind the control.
        const QRect place(w->mapTo(doc.m_display, QPoint(0, 0)), w->size());
        const QImage marked = doc.m_display->grab(place).toImage();
        doc.m_display->setFocus(Qt::OtherFocusReason);
        const QImage plain = doc.m_display->grab(place).toImage();
        int changed = 0;
        // 21:1, black against white, is the highest contrast ratio possible, so a changed pixel
        // can only lower it.
        double least = 21;
        for (int y = 0; y < plain.height(); ++y)
            for (int x = 0; x < plain.width(); ++x)
                if (const QColor a = plain.pixelColor(x, y), b = marked.pixelColor(x, y); a != b) {
                    ++changed;
                    // The weakest changed pixel decides, not an average: one soft edge pixel below
                    // 3:1 fails the control.
                    least = std::min(least, contrast_ratio(a, b));
                }
        // Without a changed pixel least is still 21 and would pass, so a missing mark has to be
        // caught by the count.
        if (changed == 0 || least < 3)
            faults << QStringLiteral("%1 (%2 pixels, %3:1)")
                          .arg(w->objectName())
                          .arg(changed)
                          .arg(least, 0, 'f', 2);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(", ")));
}

void tst_announcements::focus_mark_from_the_start_data() {
    QTest::addColumn<QStringList>("presses");
    QTest::addColumn<QString>("holder");
    QTest::newRow("start") << QStringList{} << "btn_Product_1";
    QTest::newRow("settings") << QStringList{"btn_info"} << "btn_settings";
    QTest::newRow("about") << QStringList{"btn_about"} << "btn_about";
    QTest::newRow("start again") << QStringList{"btn_Product_1", "btn_main_window"}
                                 << "btn_Product_1";
    QTest::newRow("settings after about")
        << QStringList{"btn_about", "btn_ok", "btn_info"} << "btn_settings";
}

// A screen shows where the keyboard is before the first Tab: its first control's frame.
void tst_announcements::focus_mark_from_the_start() {
    QFETCH(QStringList, presses);
    QFETCH(QString, holder);
    document_class& doc = start();
    press_each(doc, presses);
    QCOMPARE(focused()->objectName(), holder);
    QVERIFY(static_cast<flat_button*>(focused())->shows_focus_frame());
}

// Another window takes the keyboard and gives it back: the frame is where the focus was.
void tst_announcements::focus_mark_after_another_window() {
    document_class& doc = start();
    QWidget other;
    other.show();
    other.activateWindow();
    // Activation is completed by the window system later on, so each switch is waited for before
    // the focus is read.
    QVERIFY(QTest::qWaitForWindowActive(&other));
    doc.m_display->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(doc.m_display));
    QCOMPARE(focused()->objectName(), "btn_Product_1");
    QVERIFY(static_cast<flat_button*>(focused())->shows_focus_frame());
}

QTEST_MAIN(tst_announcements)
#include "tst_announcements.moc"
