/*
 * Checks the drop_list widget through sent events, rendered pixels and the geometry of its open
 * popup. Each test builds its own list, so no state passes from one to the next. The placement
 * test compares in global coordinates, because the box and its popup belong to different windows,
 * while the text test renders into an image and needs nothing shown.
 */
#include "drop_list.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QTest>
#include <QWheelEvent>

// The app's own controls where they differ from Qt's defaults.
class tst_platform_controls : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // A list that followed the wheel would step through 0, 1, 0, 1 and end off index 0 with three
    // changes. The number of steps is odd on purpose of the first check: one down and one up alone
    // would end where they began.
    void wheel_over_a_closed_list_changes_nothing() {
        drop_list list;
        list.addItems({"lb ", "kg "});
        list.resize(80, 30);
        list.show();
        int changes = 0;
        // Connected after addItems, because the first item added moves the index from -1 to 0 and
        // would count as a change.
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

    void long_entry_keeps_clear_of_the_marker_data() {
        QTest::addColumn<QString>("entry");
        QTest::newRow("fits") << "Light";
        QTest::newRow("shrinks to fit") << "Moderate (3-5x week)";
        QTest::newRow("elided") << "Умеренная (3-5 раз в неделю) и ещё намного больше текста";
    }
    // Every pixel that is not the blue face counts as text, blended glyph edges included, so the
    // face has to cover the whole list. With a width of 160 and a margin of 30, text may use x
    // from 0 to 129.
    void long_entry_keeps_clear_of_the_marker() {
        QFETCH(QString, entry);
        drop_list list;
        list.addItem(entry);
        list.resize(160, 30);
        drop_list::looks looks;
        looks.face = Qt::blue;
        looks.text = Qt::white;
        looks.pixel_size = 16;
        looks.text_right_margin = 30;
        list.set_looks(looks);
        QImage image(list.size(), QImage::Format_RGB32);
        list.render(&image);
        int text_pixels = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixelColor(x, y) == QColor(Qt::blue)) continue;
                QVERIFY2(x < image.width() - 30, qPrintable(QString("text at x %1").arg(x)));
                ++text_pixels;
            }
        }
        // Without this, a list that drew no text at all would pass.
        QVERIFY(text_pixels > 0);
    }

    // The second open() and the second close() find the list already in that state and must emit
    // nothing.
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
    // A list in a 300 x 240 window with ten entries of 20 pixels: where it opens and how many
    // rows it shows, whatever room the screen itself has.
    void open_list_keeps_to_the_window_data() {
        QTest::addColumn<int>("box_y");
        QTest::addColumn<int>("cap");
        QTest::addColumn<bool>("below");
        QTest::addColumn<int>("rows");
        QTest::newRow("room below") << 10 << 4 << true << 4;
        QTest::newRow("room only above") << 200 << 4 << false << 4;
        // The box covers y 110 to 129, which leaves 110 pixels on either side. The tie goes below,
        // where 5 whole rows take 100 of them.
        QTest::newRow("room on neither side, as much") << 110 << 10 << true << 5;
        // Here 70 pixels are left below and 150 above: 7 rows take 140, an eighth would need 160.
        QTest::newRow("room on neither side, more above") << 150 << 10 << false << 7;
    }
    void open_list_keeps_to_the_window() {
        QFETCH(int, box_y);
        QFETCH(int, cap);
        QFETCH(bool, below);
        QFETCH(int, rows);
        QWidget window;
        window.resize(300, 240);
        drop_list list(&window);
        for (int i = 0; i < 10; ++i)
            list.addItem(QString::number(i));
        drop_list::looks looks;
        looks.popup_frame = Qt::black;
        list.set_looks(looks);
        list.set_row_height(20);
        list.set_popup_width(120);
        list.setMaxVisibleItems(cap);
        list.setGeometry(40, box_y, 120, 20);
        window.show();
        list.open();
        QWidget* popup = list.view()->window();
        QVERIFY(popup != &window && popup->isVisible());
        const QRect box(list.mapToGlobal(QPoint(0, 0)), list.size());
        const QRect open = popup->geometry();
        // QRect::bottom() is the last pixel row inside the rectangle, so a difference of one means
        // that box and popup touch with neither gap nor overlap.
        if (below)
            QCOMPARE(open.top(), box.bottom() + 1);
        else
            QCOMPARE(open.bottom(), box.top() - 1);
        QCOMPARE(open.left(), box.left());
        QCOMPARE(open.width(), 120);
        // An exact multiple of the row height: no row is shown cut off.
        QCOMPARE(list.view()->viewport()->height(), rows * 20);
        QVERIFY(QRect(window.mapToGlobal(QPoint(0, 0)), window.size()).contains(open));
        list.close();
    }
};

QTEST_MAIN(tst_platform_controls)
#include "tst_platform_controls.moc"
