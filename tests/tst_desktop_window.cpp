/*
 * Checks where the desktop window is placed within the free area of a screen, and that the
 * application takes on its desktop id and icon. The placement is computed from a rectangle alone,
 * so screens of different shapes are tested without having them.
 */
#include "caldrano_version.h"
#include "gui/desktop_window.h"

#include <QGuiApplication>
#include <QIcon>
#include <QTest>

// The desktop window's place and its name and icon for the desktop.
class tst_desktop_window : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void fitted_rect_data() {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QRect>("window");
        // The height is 7/8 of 1053, rounded down to 921, and the width 41/64 of that, 590.
        // Centring gives x = (1920 - 590)/2 = 665 and y = 27 + (1053 - 921)/2 = 93.
        QTest::newRow("full hd less a top panel")
            << QRect(0, 27, 1920, 1053) << QRect(665, 93, 590, 921);
        QTest::newRow("laptop less a bottom panel")
            << QRect(0, 0, 1366, 720) << QRect(481, 45, 403, 630);
        QTest::newRow("4k") << QRect(0, 0, 3840, 2160) << QRect(1315, 135, 1210, 1890);
        QTest::newRow("second screen") << QRect(1920, 0, 1280, 1024) << QRect(2273, 64, 574, 896);
        QTest::newRow("wide and low: height decides")
            << QRect(0, 0, 2560, 400) << QRect(1168, 25, 224, 350);
        // Here 7/8 of the width, 262, sets the size and the height of 408 follows from it.
        QTest::newRow("narrow: width decides")
            << QRect(0, 0, 300, 1200) << QRect(19, 396, 262, 408);
    }
    void fitted_rect() {
        QFETCH(QRect, available);
        QFETCH(QRect, window);
        const QRect fitted = fitted_window_rect(available);
        QCOMPARE(fitted, window);
        QVERIFY(available.contains(fitted));
        QVERIFY(fitted.height() > fitted.width());
    }

    void identity() {
        // Both setters act on the application object, so they have to run before the values are
        // read back.
        set_desktop_file_name();
        set_window_icon();
        QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral(CALDRANO_APP_ID));
        const QIcon icon = QGuiApplication::windowIcon();
        for (const int size : {16, 48, 128})
            QCOMPARE(icon.pixmap(QSize(size, size)).size(), QSize(size, size));
        // The larger drawn sizes are the icon theme's: X11 would hold each of them in memory.
        QCOMPARE(icon.pixmap(QSize(512, 512)).size(), QSize(128, 128));
    }
};

QTEST_MAIN(tst_desktop_window)
#include "tst_desktop_window.moc"
