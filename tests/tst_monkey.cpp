#include "display_surface.h"
#include "monkey_walk.h"
#include "scene.h"

#include <QApplication>
#include <QTest>

// A short random walk per seed over every screen: no action breaks what must always hold.
// `make soak` runs a long one (soak_monkey).
class tst_monkey : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void walk_holds_data() {
        QTest::addColumn<quint64>("seed");
        for (quint64 seed : {1u, 17u, 2024u, 31337u})
            QTest::newRow(qPrintable(QString("seed %1").arg(seed))) << seed;
    }
    void walk_holds() {
        QFETCH(quint64, seed);
        monkey_walk walk(seed);
        walk.run(300);
        QVERIFY2(walk.violation_count() == 0, qPrintable(walk.first_violations().join("\n")));
    }

    // Screens taken down and pages replaced leave no widget behind: back on the start screen
    // (by the Back key, as a user goes), the app holds as many widgets after a long walk as
    // after one that has made the parts kept once made (the keypad, the result pane, the
    // lists' popups).
    void walk_leaves_no_widgets_behind() {
        monkey_walk walk(7);
        document_class& doc = walk.document();
        const auto widgets_on_start_screen = [&doc] {
            doc.m_display->resize(410, 640);
            settle();
            for (int i = 0; i < 3 && doc.nav.mg_scene != scene::start; ++i) {
                QWidget* focused = QApplication::focusWidget();
                QTest::keyClick(focused ? focused : doc.m_display, Qt::Key_Back);
                settle();
            }
            return QApplication::allWidgets().size();
        };
        for (int i = 0; i < 50 && !doc.result_webview; ++i)
            walk.run(100);
        QVERIFY(doc.result_webview);
        walk.run(1000);
        const qsizetype after_short_walk = widgets_on_start_screen();
        walk.run(4000);
        QCOMPARE(widgets_on_start_screen(), after_short_walk);
        QVERIFY2(walk.violation_count() == 0, qPrintable(walk.first_violations().join("\n")));
    }
};

QTEST_MAIN(tst_monkey)
#include "tst_monkey.moc"
