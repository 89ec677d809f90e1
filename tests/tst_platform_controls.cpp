#include "platform/drop_list.h"

#include <QApplication>
#include <QTest>
#include <QWheelEvent>

// The app's own controls where they differ from Qt's defaults.
class tst_platform_controls : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void wheel_over_a_closed_list_changes_nothing() {
        drop_list list;
        list.addItems({"lb ", "kg "});
        list.resize(80, 30);
        list.show();
        int changes = 0;
        connect(&list, &QComboBox::currentIndexChanged, this, [&changes] { ++changes; });
        for (int delta : {-120, 120, -120}) {
            QWheelEvent wheel(QPointF(10, 10), list.mapToGlobal(QPointF(10, 10)), QPoint(),
                              QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                              false);
            QApplication::sendEvent(&list, &wheel);
        }
        QCOMPARE(list.currentIndex(), 0);
        QCOMPARE(changes, 0);
    }

    void open_and_close_are_announced_once() {
        drop_list list;
        list.addItems({"Male ", "Female "});
        list.resize(80, 30);
        list.show();
        int opened = 0, closed = 0;
        connect(&list, &drop_list::opened, this, [&opened] { ++opened; });
        connect(&list, &drop_list::closed, this, [&closed] { ++closed; });
        list.open();
        list.open();
        QVERIFY(list.is_open());
        list.close();
        list.close();
        QVERIFY(!list.is_open());
        QCOMPARE(opened, 1);
        QCOMPARE(closed, 1);
    }
};

QTEST_MAIN(tst_platform_controls)
#include "tst_platform_controls.moc"
