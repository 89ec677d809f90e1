/*
 * Drives the document through its click and lifecycle handlers and checks the state each switch
 * leaves behind. nav.mg_scene is the screen being shown, with 0 the start screen, 1 to 3 the
 * calculators and 4 the screen behind btn_infoClick(); nav.mg_main_scene remembers the one to go
 * back to. The tests follow a round trip: entering a calculator, leaving it, coming back, and
 * asking for a switch from a screen that doesn't accept it. The Back key and saving on exit are
 * checked the same way, with the settings file read back from disk.
 */
#include "display_field.h"
#include "display_surface.h"
#include "step_access.h"
#include "test_support.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

// Switching between the five screens, and what each switch keeps and resets.
class tst_navigation : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // The number at the end of the button's name picks the screen. A missing number and one out of
    // range, such as 7, both fall back to 1.
    void product_entry_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("scene");
        QTest::addColumn<int>("focus");
        QTest::newRow("tdee") << "btn_Product_1" << 1 << 0;
        QTest::newRow("bmr") << "btn_Product_2" << 2 << 0;
        QTest::newRow("bmi focuses the height") << "btn_Product_3" << 3 << 2;
        QTest::newRow("no number opens tdee") << "btn_Product_" << 1 << 0;
        QTest::newRow("number out of range opens tdee") << "btn_Product_7" << 1 << 0;
    }
    void product_entry() {
        QFETCH(QString, name);
        QFETCH(int, scene);
        QFETCH(int, focus);
        app_fixture app;
        document_class& doc = app.start();
        doc.hist.mga_history_count[scene] = 0;
        doc.btn_ProductClick(name);
        QCOMPARE(doc.nav.mg_scene, scene);
        QCOMPARE(doc.nav.mg_main_scene, scene);
        QCOMPARE(doc.nav.mg_selected_index1, focus);
        // Counts down as the screen number goes up: 4 for screen 1, 3 for screen 2 and 2 for
        // screen 3.
        QCOMPARE(doc.input.mg_combo_num, 5 - scene);
        QCOMPARE(doc.result.mg_round, 10000000);
        QCOMPARE(doc.result.mg_DP_round, 10);
    }

    // The second click comes while screen 2 is shown, so it must not lead to screen 3: products
    // open from the start screen.
    void product_entry_ignored_elsewhere() {
        app_fixture app;
        document_class& doc = app.start();
        doc.btn_ProductClick("btn_Product_2");
        doc.btn_ProductClick("btn_Product_3");
        QCOMPARE(doc.nav.mg_scene, 2);
    }

    void leaving_a_calculator_keeps_values_and_history() {
        app_fixture app;
        document_class& doc = app.start();
        doc.btn_ProductClick("btn_Product_1");
        doc.hist.mg_history[1] = "entry";
        doc.hist.mga_history_count[1] = 1;
        doc.hist.ma_mg_history[1] << history{};
        QVERIFY(!screen_access::form_ui(doc).ma_textFields.isEmpty());
        // Written into the widget alone, so mg_age can become 30 below only if leaving the screen
        // reads the fields back.
        screen_access::form_ui(doc).ma_textFields[0][0]->setText(
            "30"); // as typed into the age field
        doc.btn_mainClick();
        QCOMPARE(doc.nav.mg_scene, 0);
        // Still 1 on the start screen: going back doesn't clear which calculator was last in use.
        QCOMPARE(doc.nav.mg_main_scene, 1);
        QCOMPARE(doc.input.mg_age, 30);
        doc.btn_ProductClick("btn_Product_1");
        // On return the position equals the history count set above, 1.
        QCOMPARE(doc.hist.mg_h_postion, 1);
        QCOMPARE(doc.hist.mg_history[1], QString("entry"));
        QCOMPARE(doc.input.ma_mg_Coefficients[0][0].value, QString("30"));
    }

    void settings_from_a_calculator_remembers_it() {
        app_fixture app;
        document_class& doc = app.start();
        doc.btn_ProductClick("btn_Product_2");
        doc.nav.mg_settings = true;
        // The screen left is stored before the switch; the Back key test shows OK returning to it.
        doc.btn_infoClick();
        QCOMPARE(doc.nav.mg_scene, 4);
        QCOMPARE(doc.nav.mg_main_scene, 2);
    }

    void switches_only_from_their_screens() {
        app_fixture app;
        document_class& doc = app.start();
        doc.nav.mg_settings = false;
        doc.btn_infoClick();
        QCOMPARE(doc.nav.mg_scene, 4);
        doc.btn_mainClick(); // not accepted on screen 4: OK is the only way off
        // A second press on screen 4 must not store 4 as the screen to return to, so mg_main_scene
        // stays 0.
        doc.btn_infoClick();
        QCOMPARE(doc.nav.mg_scene, 4);
        QCOMPARE(doc.nav.mg_main_scene, 0);
    }

    void start_screen_resets_working_state() {
        app_fixture app;
        document_class& doc = app.start();
        doc.btn_ProductClick("btn_Product_1");
        doc.result.mg_is_solved = true;
        doc.hist.mg_ishistory = true;
        // A preference rather than working state: the start screen clears the flags but copies
        // this 3 into result.m_DP_max.
        doc.prefs.mg_DP_max = 3;
        doc.btn_mainClick();
        QVERIFY(!doc.result.mg_is_solved);
        QVERIFY(!doc.hist.mg_ishistory);
        QCOMPARE(doc.result.m_DP_max, 3);
        QVERIFY(doc.layout.mga_stack.isEmpty());
        QVERIFY(!doc.layout.mg_resizing);
    }

    // Both ways out write the file. The age changes from 44 to 45 between them, so the second
    // check can't pass on what the first save left.
    void exit_and_background_save_the_typed_values() {
        app_fixture app;
        document_class& doc = app.start();
        doc.input.mg_age = 44;
        doc.onAppDeactivate();
        QFile f(doc.settings_path());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.readAll().contains("mg_age_44;"));
        QVERIFY(steps_of(doc).activate_attached());
        doc.input.mg_age = 45;
        doc.onAppExit();
        // Closed and opened again so that the second read starts at the beginning of the newly
        // saved file.
        f.close();
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.readAll().contains("mg_age_45;"));
    }

    // The hardware Back key does what the screen's own way back does, wherever the focus is.
    void back_key_data() {
        QTest::addColumn<QStringList>("presses"); // from the start screen
        QTest::addColumn<int>("scene");           // after Back
        QTest::newRow("tdee: main menu") << QStringList{"btn_Product_1"} << 0;
        QTest::newRow("bmi: main menu") << QStringList{"btn_Product_3"} << 0;
        // Two presses deep: Back goes from screen 4 to calculator 2, not to the start screen.
        QTest::newRow("settings: OK back to the calculator")
            << QStringList{"btn_Product_2", "btn_info"} << 2;
        QTest::newRow("about: OK to the start screen") << QStringList{"btn_about"} << 0;
    }
    void back_key() {
        QFETCH(QStringList, presses);
        QFETCH(int, scene);
        app_fixture app;
        document_class& doc = app.start();
        for (const QString& name : presses)
            QVERIFY2(press(doc, name), qPrintable(name));
        settle();
        // The key goes to the focused widget, as a real one would, and to the display when nothing
        // has the focus.
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : doc.m_display, Qt::Key_Back);
        settle();
        QCOMPARE(doc.nav.mg_scene, scene);
        // Back was used up as navigation and didn't close the window.
        QVERIFY(doc.m_display->isVisible());
    }

    void back_key_on_the_start_screen_saves_and_leaves() {
        app_fixture app;
        document_class& doc = app.start();
        doc.input.mg_age = 52;
        // The spy has to exist before the key is pressed, or the signal would be missed. Exactly
        // one request is expected, along with the saved age of 52.
        QSignalSpy leaving(doc.m_display, &display_surface::close_requested);
        QTest::keyClick(doc.m_display, Qt::Key_Back);
        QCOMPARE(leaving.count(), 1);
        QFile f(doc.settings_path());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.readAll().contains("mg_age_52;"));
    }

    void sleep_blocks_for_the_time_asked() {
        app_fixture app;
        document_class& doc = app.make();
        QElapsedTimer t;
        t.start();
        steps_of(doc).sleep(30);
        // Just a lower bound: a busy machine may take longer than the 30 ms asked for, but
        // returning early is a failure.
        QVERIFY(t.elapsed() >= 30);
    }
};

QTEST_MAIN(tst_navigation)
#include "tst_navigation.moc"
