#include "caldrano_version.h"
#include "display_field.h"
#include "display_surface.h"
#include "drop_list.h"
#include "flat_button.h"
#include "test_support.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QTest>

// What a screen reader reads and does through Qt's accessibility interfaces, and where Tab
// goes: the same tree a screen reader gets from the platform's bridge.
namespace {

QAccessibleInterface* spoken(QWidget* w) {
    return w ? QAccessible::queryAccessibleInterface(w) : nullptr;
}

QAccessibleInterface* spoken(document_class& doc, const QString& name) {
    return spoken(find_control(doc, name));
}

// The faults of the tree under node: null or dead children, children that do not know their
// parent, and shown nodes without a name.
void walk(QAccessibleInterface* node, const QString& path, QStringList& faults) {
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface* child = node->child(i);
        const QString where = QString("%1/%2").arg(path).arg(i);
        if (!child || !child->isValid()) {
            faults << where + " null";
            continue;
        }
        const QString here = where + " " + child->text(QAccessible::Name);
        if (node->indexOfChild(child) != i) faults << here + " not found in its parent";
        if (!child->state().invisible && child->text(QAccessible::Name).trimmed().isEmpty())
            faults << where + " unnamed " + QString::number(child->role());
        walk(child, here, faults);
    }
}

// The shown nodes of a screen as "role name = value [states]" lines, in the tree's order.
QStringList shown_nodes(QAccessibleInterface* node) {
    QStringList lines;
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface* child = node->child(i);
        if (!child || child->state().invisible) continue;
        const QAccessible::State s = child->state();
        QString line = QString::number(child->role()) + " " + child->text(QAccessible::Name);
        if (!child->text(QAccessible::Value).isEmpty())
            line += " = " + child->text(QAccessible::Value);
        if (s.disabled) line += " disabled";
        if (s.checked) line += " checked";
        lines << line;
    }
    return lines;
}

QWidget* swatch(document_class& doc, int theme) {
    return find_control(doc, QStringLiteral("btncolor_%1_0").arg(theme));
}

bool role_is(QAccessibleInterface* i, QAccessible::Role role) {
    return i && i->role() == role;
}

QWidget* focused() {
    return QApplication::focusWidget();
}

} // namespace

class tst_screen_reader : public QObject {
    Q_OBJECT
    std::unique_ptr<app_fixture> app;

    document_class& start(const QString& language = "en") {
        return start_active(app, language, filled_in_settings);
    }

  private Q_SLOTS:
    void cleanup() { app.reset(); }

    void tree_stays_whole_data();
    void tree_stays_whole();
    void controls_say_what_they_are();
    void typing_changes_the_value();
    void typing_says_what_changed_data();
    void typing_says_what_changed();
    void result_is_read_out();
    void result_additions_are_read_out_data();
    void result_additions_are_read_out();
    void tab_follows_the_screen();
    void keys_press_and_type();
    void enter_on_a_list_data();
    void enter_on_a_list();
    void enter_opens_a_settings_list();
    void press_acts_like_a_tap();
};

void tst_screen_reader::tree_stays_whole_data() {
    QTest::addColumn<QStringList>("presses");
    // Every screen and view, entered and left, so that new controls take the addresses of
    // deleted ones.
    const QStringList tour = {"btn_Product_1",   "=",         "btn_history",     "btn_main_window",
                              "btn_Product_2",   "=",         "btn_main_window", "btn_Product_3",
                              "btn_info",        "btn_about", "btn_settings",    "btn_ok",
                              "btn_main_window", "btn_about", "btn_ok"};
    QTest::newRow("start") << tour;
    QTest::newRow("tdee") << tour + QStringList{"btn_Product_1"};
    QTest::newRow("tdee result") << tour + QStringList{"btn_Product_1", "="};
    QTest::newRow("tdee history") << tour + QStringList{"btn_Product_1", "=", "btn_history"};
    QTest::newRow("bmr") << tour + QStringList{"btn_Product_2"};
    QTest::newRow("bmi") << tour + QStringList{"btn_Product_3"};
    QTest::newRow("settings") << tour + QStringList{"btn_info"};
    QTest::newRow("about") << tour + QStringList{"btn_about"};
}

void tst_screen_reader::tree_stays_whole() {
    QFETCH(QStringList, presses);
    document_class& doc = start();
    QAccessibleInterface* app_node = QAccessible::queryAccessibleInterface(qApp);
    QVERIFY(app_node);
    // Read as a screen reader reads along: every screen on the way is walked, so that Qt's
    // cache knows the controls that are deleted and whose addresses new controls take.
    QStringList faults;
    for (const QString& name : presses) {
        walk(app_node, "app", faults);
        press_each(doc, {name});
    }
    // The display is the application's one window: no off-screen window of the result page.
    QCOMPARE(app_node->childCount(), 1);
    QCOMPARE(app_node->child(0), spoken(doc.m_display));
    QCOMPARE(spoken(doc.m_display)->role(), QAccessible::Window);
    walk(app_node, "app", faults);
    QCOMPARE(faults, QStringList{});
    // Only what a user can press or read: no shapes, markers, titles or glyphs.
    for (const QString& line : shown_nodes(spoken(doc.m_display))) {
        QVERIFY2(!line.contains(QChar(0xf054)), qPrintable(line));
        QVERIFY2(!line.startsWith(QString::number(QAccessible::Client)), qPrintable(line));
    }
}

void tst_screen_reader::controls_say_what_they_are() {
    document_class& doc = start("de");
    press_each(doc, {"btn_Product_1"});
    QAccessibleInterface* age = spoken(doc, "field_0_0");
    QVERIFY(role_is(age, QAccessible::EditableText));
    QCOMPARE(age->text(QAccessible::Name), doc.msg(13).trimmed());
    QCOMPARE(age->text(QAccessible::Value), "30");
    QVERIFY(age->textInterface());
    QCOMPARE(age->textInterface()->text(0, -1), "30");
    QVERIFY(age->state().focusable && age->state().focused);
    const auto labels = age->relations(QAccessible::Label);
    QCOMPARE(labels.size(), 1);
    // The title on the screen, which the tree itself leaves out.
    QCOMPARE(labels[0].first->text(QAccessible::Name), doc.msg(13).trimmed());
    QVERIFY(spoken(doc.m_display)->indexOfChild(labels[0].first) < 0);
    QCOMPARE(spoken(doc, "field_3_0")->text(QAccessible::Name), "Zoll");

    QAccessibleInterface* weight_unit = spoken(doc, "btn_format_0");
    QVERIFY(role_is(weight_unit, QAccessible::ComboBox));
    QCOMPARE(weight_unit->text(QAccessible::Name), "Gewichtseinheit");
    QCOMPARE(weight_unit->text(QAccessible::Value), "lb");
    QAccessibleInterface* gender = spoken(doc, "btn_format_2");
    QCOMPARE(gender->text(QAccessible::Name), doc.msg(16).trimmed());
    QCOMPARE(gender->relations(QAccessible::Label).value(0).first->text(QAccessible::Name),
             doc.msg(16).trimmed());
    QCOMPARE(gender->child(0)->child(0)->text(QAccessible::Name), doc.msg(22).trimmed());

    QCOMPARE(spoken(find_control(doc, "7"))->text(QAccessible::Name), "Alles löschen");
    QCOMPARE(spoken(find_control(doc, "11"))->text(QAccessible::Name), "Eingabe löschen");
    QVERIFY(spoken(find_control(doc, "0"))->state().focusable);
    // In the feet field "." is refused, and the key says so.
    doc.field_select("field_2_0");
    QVERIFY(spoken(find_control(doc, "15"))->state().disabled);
    QVERIFY(spoken(doc, "field_2_0")->state().focused);
    QVERIFY(!spoken(doc, "field_0_0")->state().focused);

    press_each(doc, {"btn_info"});
    QAccessibleInterface* current = spoken(swatch(doc, doc.prefs.mg_bgcolor));
    QVERIFY(role_is(current, QAccessible::RadioButton));
    QVERIFY(current->state().checked);
    QCOMPARE(current->text(QAccessible::Name), doc.msg(52 + doc.prefs.mg_bgcolor).trimmed());
    QVERIFY(!spoken(swatch(doc, 0))->state().checked);
    QCOMPARE(spoken(swatch(doc, 0))->text(QAccessible::Name), "Blau");
    QVERIFY(role_is(spoken(doc, "btn_settings"), QAccessible::PageTab));
    QVERIFY(spoken(doc, "btn_settings")->state().checked);
    QVERIFY(!spoken(doc, "btn_about")->state().checked);
    QCOMPARE(spoken(doc, "btn_language")->text(QAccessible::Name), doc.msg(4).trimmed());
    QCOMPARE(spoken(doc, "btn_language")->text(QAccessible::Value), "Deutsch");
    QCOMPARE(spoken(doc, "btn_DecimalPlaces")->text(QAccessible::Name), doc.msg(46).trimmed());

    press_each(doc, {"btn_about"});
    QAccessibleInterface* version = spoken(doc, "mb_app_version");
    QVERIFY(role_is(version, QAccessible::Link));
    QVERIFY(version->text(QAccessible::Name).contains(CALDRANO_VERSION));
    QVERIFY(version->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::pressAction()));
    QVERIFY(spoken(doc, "btn_about")->state().checked);
}

void tst_screen_reader::typing_changes_the_value() {
    document_class& doc = start();
    press_each(doc, {"btn_Product_2"});
    QWidget* age = find_control(doc, "field_0_0");
    QCOMPARE(focused(), age);
    QTest::keyClick(focused(), Qt::Key_4);
    QCOMPARE(spoken(age)->text(QAccessible::Value), "304");
    QTest::keyClick(focused(), Qt::Key_Escape); // C empties every field
    QCOMPARE(spoken(age)->text(QAccessible::Value), QString());
    QCOMPARE(spoken(doc, "field_1_0")->text(QAccessible::Value), QString());
}

void tst_screen_reader::typing_says_what_changed_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("at");
    QTest::addColumn<QString>("removed");
    QTest::addColumn<QString>("inserted");
    // clang-format off
    //                                       before  after  at  removed  inserted
    QTest::newRow("a digit")               << "30" << "304" << 2 << ""   << "4";
    QTest::newRow("backspace")             << "42" << "4"   << 1 << "2"  << "";
    QTest::newRow("backspace on a double") << "11" << "1"   << 1 << "1"  << "";
    QTest::newRow("clear entry")           << "30" << ""    << 0 << "30" << "";
    QTest::newRow("into an empty field")   << ""   << "7"   << 0 << ""   << "7";
    QTest::newRow("a value put in")        << "45" << "160" << 0 << "45" << "160";
    QTest::newRow("a digit in front")      << "5"  << "15"  << 0 << ""   << "1";
    // clang-format on
}

// A screen reader is told only the part of a value that changed: it speaks what was removed.
void tst_screen_reader::typing_says_what_changed() {
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(int, at);
    QFETCH(QString, removed);
    QFETCH(QString, inserted);
    QCOMPARE(changed_part(before, after), (text_change{at, removed, inserted}));
}

void tst_screen_reader::result_is_read_out() {
    document_class& doc = start();
    press_each(doc, {"btn_Product_1"});
    QTest::keyClick(focused(), Qt::Key_Return); // Calculate from the age field
    QVERIFY(!doc.result.mg_keyboard);
    QAccessibleInterface* pane = spoken(find_control(doc, "result_webview"));
    QVERIFY(role_is(pane, QAccessible::Document));
    QCOMPARE(pane->text(QAccessible::Name), doc.msg(59).trimmed());
    QVERIFY2(pane->text(QAccessible::Description).contains("TDEE = "),
             qPrintable(pane->text(QAccessible::Description)));
    QVERIFY(pane->textInterface()->text(0, -1).contains("Age: 30"));
    // The pane takes the focus, so a screen reader reads the new result.
    QCOMPARE(focused(), find_control(doc, "result_webview"));
    QVERIFY(pane->state().focused);
    // Typing goes on in the keypad view, in the selected field.
    QTest::keyClick(focused(), Qt::Key_5);
    QVERIFY(doc.result.mg_keyboard);
    QCOMPARE(spoken(doc, "field_0_0")->text(QAccessible::Value), "305");
    QCOMPARE(focused(), find_control(doc, "field_0_0"));
}

// The goals table is read as its lines, the BMI scale by its text; the result's own lines come
// first, as the page shows them.
void tst_screen_reader::result_additions_are_read_out_data() {
    QTest::addColumn<QString>("calculator");
    QTest::addColumn<QString>("heard");
    QTest::newRow("tdee goals") << "btn_Product_1"
                                << "Goal - Daily calories\nKeep your weight - ";
    QTest::newRow("bmi scale") << "btn_Product_3"
                               << ": normal/healthy weight; underweight below 18.5, overweight "
                                  "from 25, obese from 30";
}
void tst_screen_reader::result_additions_are_read_out() {
    QFETCH(QString, calculator);
    QFETCH(QString, heard);
    document_class& doc = start();
    press_each(doc, {calculator, "="});
    QVERIFY(!doc.result.mg_keyboard);
    const QString description =
        spoken(find_control(doc, "result_webview"))->text(QAccessible::Description);
    QVERIFY2(description.contains(heard), qPrintable(description));
    QVERIFY2(description.indexOf(heard) > description.indexOf("Height: 5(ft) 10(in)"),
             qPrintable(description));
}

void tst_screen_reader::tab_follows_the_screen() {
    document_class& doc = start();
    QCOMPARE(focused(), find_control(doc, "btn_Product_1"));
    QStringList order;
    for (int i = 0; i < 5; ++i) {
        QTest::keyClick(focused(), Qt::Key_Tab);
        order << focused()->objectName();
    }
    QCOMPARE(order, (QStringList{"btn_Product_2", "btn_Product_3", "btn_info", "btn_about",
                                 "btn_Product_1"}));
    QTest::keyClick(focused(), Qt::Key_Backtab);
    QCOMPARE(focused()->objectName(), "btn_about");

    press_each(doc, {"btn_Product_1"});
    QCOMPARE(focused()->objectName(), "field_0_0");
    // From the top of the screen to the bottom, each line from the left.
    QStringList calculator;
    for (int i = 0; i < 40 && !calculator.contains(focused()->objectName()); ++i) {
        calculator << focused()->objectName();
        QTest::keyClick(focused(), Qt::Key_Tab);
    }
    QVERIFY2(calculator.contains("btn_format_3") && calculator.contains("=") &&
                 calculator.contains("btn_main_window"),
             qPrintable(calculator.join(' ')));
    const qsizetype first = calculator.indexOf("btn_main_window");
    QStringList from_top = calculator.mid(first) + calculator.mid(0, first);
    QStringList keys;
    for (int i = 0; i < 16; ++i)
        keys << (i == 13 ? "=" : QString::number(i));
    keys.removeAll("14"); // the place under Calculate
    const QStringList rows = {"btn_main_window", "btn_info",     "btn_format_2", "field_0_0",
                              "field_2_0",       "btn_format_1", "field_3_0",    "field_1_0",
                              "btn_format_0",    "btn_format_3"};
    QCOMPARE(from_top, rows + keys);
    // Tab on a field selects it: its frame is the thick one.
    for (int i = 0; i < 40 && focused()->objectName() != "field_1_0"; ++i)
        QTest::keyClick(focused(), Qt::Key_Tab);
    QCOMPARE(doc.nav.mg_selected_index1, 1);
    QVERIFY(doc.result.mg_keyboard);
}

void tst_screen_reader::keys_press_and_type() {
    document_class& doc = start();
    QTest::keyClick(focused(), Qt::Key_Tab); // BMR
    QTest::keyClick(focused(), Qt::Key_Return);
    QCOMPARE(doc.nav.mg_scene, 2);
    QWidget* age = find_control(doc, "field_0_0");
    // Space on a key presses it; digits typed on a key go to the selected field.
    QWidget* seven = find_control(doc, "0");
    seven->setFocus(Qt::TabFocusReason);
    QTest::keyClick(seven, Qt::Key_Space);
    QCOMPARE(spoken(age)->text(QAccessible::Value), "307");
    QTest::keyClick(seven, Qt::Key_Backspace);
    QCOMPARE(spoken(age)->text(QAccessible::Value), "30");
    QCOMPARE(focused(), seven);
    // Space or an arrow opens a list; letters never change a closed one.
    auto* unit = qobject_cast<drop_list*>(find_control(doc, "btn_format_0"));
    unit->setFocus(Qt::TabFocusReason);
    QTest::keyClick(unit, Qt::Key_K);
    QCOMPARE(unit->currentIndex(), 0);
    QTest::keyClick(unit, Qt::Key_Down);
    QVERIFY(unit->is_open());
    QTest::keyClick(unit->view(), Qt::Key_Escape);
    QVERIFY(!unit->is_open());
    QCOMPARE(unit->currentIndex(), 0);
    QTest::keyClick(unit, Qt::Key_Space);
    QVERIFY(unit->is_open());
    unit->close();
}

void tst_screen_reader::enter_on_a_list_data() {
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("key");
    for (const char* list : {"btn_format_0", "btn_format_1", "btn_format_2", "btn_format_3"}) {
        QTest::addRow("%s Return", list) << list << int(Qt::Key_Return);
        QTest::addRow("%s keypad Enter", list) << list << int(Qt::Key_Enter);
    }
}

// Enter on a calculator's closed list calculates, as it does in a field; on the open list it
// chooses the row and calculates nothing.
void tst_screen_reader::enter_on_a_list() {
    QFETCH(QString, list);
    QFETCH(int, key);
    document_class& doc = start();
    press_each(doc, {"btn_Product_1"});
    auto* closed = qobject_cast<drop_list*>(find_control(doc, list));
    closed->setFocus(Qt::TabFocusReason);
    QTest::keyClick(closed, Qt::Key(key));
    settle();
    QVERIFY(!closed->is_open());
    QVERIFY(!doc.result.mg_keyboard);
    QCOMPARE(focused(), find_control(doc, "result_webview"));

    press_each(doc, {"show_hide"});
    QVERIFY(doc.result.mg_keyboard);
    auto* open = qobject_cast<drop_list*>(find_control(doc, list));
    const bool down = open->currentIndex() == 0; // to another row
    const int other = down ? 1 : open->currentIndex() - 1;
    open->setFocus(Qt::TabFocusReason);
    QTest::keyClick(open, Qt::Key_Space);
    QVERIFY(open->is_open());
    QTest::keyClick(open->view(), down ? Qt::Key_Down : Qt::Key_Up);
    QTest::keyClick(open->view(), Qt::Key(key));
    settle();
    auto* after = qobject_cast<drop_list*>(find_control(doc, list)); // a height list is new
    QVERIFY(!after->is_open());
    QCOMPARE(after->currentIndex(), other);
    QVERIFY(doc.result.mg_keyboard);
}

// Settings calculates nothing: there Enter opens a closed list.
void tst_screen_reader::enter_opens_a_settings_list() {
    document_class& doc = start();
    press_each(doc, {"btn_info"});
    for (const char* name : {"btn_language", "btn_DecimalPlaces"}) {
        auto* list = qobject_cast<drop_list*>(find_control(doc, name));
        list->setFocus(Qt::TabFocusReason);
        QTest::keyClick(list, Qt::Key_Return);
        QVERIFY2(list->is_open(), name);
        list->close();
    }
}

void tst_screen_reader::press_acts_like_a_tap() {
    document_class& doc = start();
    press_each(doc, {"btn_info"});
    QAccessibleInterface* red = spoken(swatch(doc, 4));
    red->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    settle();
    QCOMPARE(doc.prefs.mg_bgcolor, 4);
    QVERIFY(spoken(swatch(doc, 4))->state().checked);
    // The screen is rebuilt for the theme; the focus stays on the swatch pressed.
    swatch(doc, 2)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(focused(), Qt::Key_Space);
    QCOMPARE(doc.prefs.mg_bgcolor, 2);
    QCOMPARE(focused(), swatch(doc, 2));
    spoken(doc, "btn_about")
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    settle();
    QVERIFY(!doc.nav.mg_settings);
    QCOMPARE(focused()->objectName(), "btn_about");
}

QTEST_MAIN(tst_screen_reader)
#include "tst_screen_reader.moc"
