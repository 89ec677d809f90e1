/*
 * Checks the plain functions that turn reported device facts into the OS text, the maker, a size
 * in pixels and the height left visible, with the facts passed in by hand. Qt Test runs each test
 * slot once per row of the slot of the same name plus _data, and QFETCH picks a row's columns by
 * name and exact type. The tests share no state, so a row can be added or moved without touching
 * the others.
 */
#include "device_readers/device_readers.h"

#include <QTest>

// The device facts from what iOS and Android report: no device needed, no GUI.
class tst_device_readers : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void ios_text_data() {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("machine");
        QTest::addColumn<QString>("simulated"); // SIMULATOR_MODEL_IDENTIFIER
        QTest::addColumn<QString>("text");
        QTest::newRow("iphone x") << "13.3"
                                  << "iPhone10,3"
                                  << ""
                                  << "iPhone OS 13.3 iPhone10,3";
        QTest::newRow("ipad") << "12.1"
                              << "iPad7,5"
                              << ""
                              << "iPhone OS 12.1 iPad7,5";
        QTest::newRow("ipod") << "12.4"
                              << "iPod9,1"
                              << ""
                              << "iPhone OS 12.4 iPod9,1";
        // arm64 names a processor and not a model, so the simulated model takes its place in the
        // text.
        QTest::newRow("simulator shows its model") << "17.0"
                                                   << "arm64"
                                                   << "iPhone15,2"
                                                   << "iPhone OS 17.0 iPhone15,2";
        // With no simulated model to show, the machine stays in the text rather than being left
        // out.
        QTest::newRow("simulator naming none") << "17.0"
                                               << "x86_64"
                                               << ""
                                               << "iPhone OS 17.0 x86_64";
        // iPhone14,2 already is a model, so iPad7,5 must not replace it.
        QTest::newRow("a device ignores a simulator model") << "16.1"
                                                            << "iPhone14,2"
                                                            << "iPad7,5"
                                                            << "iPhone OS 16.1 iPhone14,2";
        // An empty machine also takes away the space before it: the text ends at 16.1.
        QTest::newRow("no machine") << "16.1"
                                    << ""
                                    << ""
                                    << "iPhone OS 16.1";
    }
    void ios_text() {
        QFETCH(QString, version);
        QFETCH(QString, machine);
        QFETCH(QString, simulated);
        QFETCH(QString, text);
        QCOMPARE(ios_os_text(version, machine, simulated), text);
    }

    void android_texts_data() {
        QTest::addColumn<QString>("release");
        QTest::addColumn<QString>("maker"); // Build.MANUFACTURER
        QTest::addColumn<QString>("os");
        QTest::addColumn<QString>("manufacturer");
        QTest::newRow("samsung") << "13"
                                 << "samsung"
                                 << "Android 13"
                                 << "samsung";
        // The spaces around the maker are trimmed, but its letter case is kept, as the samsung row
        // shows.
        QTest::newRow("padded maker") << "14"
                                      << " Google "
                                      << "Android 14"
                                      << "Google";
        // An empty maker falls back to the word Android, so the manufacturer is not left blank.
        QTest::newRow("maker not given") << "12"
                                         << ""
                                         << "Android 12"
                                         << "Android";
        // As with the iOS text, no space may trail when the version is empty.
        QTest::newRow("release not given") << ""
                                           << "Xiaomi"
                                           << "Android"
                                           << "Xiaomi";
    }
    void android_texts() {
        QFETCH(QString, release);
        QFETCH(QString, maker);
        QFETCH(QString, os);
        QFETCH(QString, manufacturer);
        // A failed QCOMPARE leaves the function, so a wrong OS text also keeps the maker from
        // being compared for that row.
        QCOMPARE(android_os_text(release), os);
        QCOMPARE(android_manufacturer(maker), manufacturer);
    }

    void scale_factors_data() {
        QTest::addColumn<QSize>("logical");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<QSize>("pixels");
        QTest::newRow("iphone x at 3") << QSize(375, 812) << 3.0 << QSize(1125, 2436);
        QTest::newRow("iphone 8 at 2") << QSize(375, 667) << 2.0 << QSize(750, 1334);
        QTest::newRow("ipad pro at 2") << QSize(1024, 1366) << 2.0 << QSize(2048, 2732);
        // Each side is rounded to the nearest pixel by itself: 411 x 2.625 = 1078.875 goes up to
        // 1079, 914 x 2.625 = 2399.25 goes down to 2399.
        QTest::newRow("android at 2.625 rounds") << QSize(411, 914) << 2.625 << QSize(1079, 2399);
        QTest::newRow("desktop at 1") << QSize(410, 640) << 1.0 << QSize(410, 640);
        // A ratio of 0 counts as 1; multiplying by it would give an empty size.
        QTest::newRow("no ratio reported") << QSize(410, 640) << 0.0 << QSize(410, 640);
    }
    void scale_factors() {
        QFETCH(QSize, logical);
        QFETCH(double, ratio);
        QFETCH(QSize, pixels);
        QCOMPARE(physical_size(logical, ratio), pixels);
    }

    // What Android's screen reports in portrait and after turning, with the status bar at the
    // top and the navigation bar at the bottom or, in landscape, at one side.
    void android_visible_bounds_data() {
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<int>("visible");
        // The bars take 63 at the top and 2400 - 63 - 2211 = 126 at the bottom.
        QTest::newRow("portrait") << QRect(0, 0, 1080, 2400) << QRect(0, 63, 1080, 2211) << 1.0
                                  << 2211;
        // Both bars still cost height: 1080 - 63 - 126 = 891.
        QTest::newRow("turned, bar below")
            << QRect(0, 0, 2400, 1080) << QRect(0, 63, 2400, 891) << 1.0 << 891;
        // The navigation bar now takes its 126 from the width, so only the status bar lowers the
        // height: 1080 - 63 = 1017.
        QTest::newRow("turned, bar at the side")
            << QRect(0, 0, 2400, 1080) << QRect(0, 63, 2274, 1017) << 1.0 << 1017;
        // The available height is scaled and then rounded: 842 x 2.625 = 2210.25 gives 2210.
        QTest::newRow("device-independent units at 2.625")
            << QRect(0, 0, 411, 914) << QRect(0, 24, 411, 842) << 2.625 << 2210;
        // Empty rectangles give -1 for unknown, which can't be mistaken for a measured height.
        QTest::newRow("nothing reported") << QRect() << QRect() << 1.0 << -1;
    }
    void android_visible_bounds() {
        QFETCH(QRect, geometry);
        QFETCH(QRect, available);
        QFETCH(double, ratio);
        QFETCH(int, visible);
        QCOMPARE(visible_height_from({geometry, available, ratio}), visible);
    }

    // A height given on the command line for one screen size, as the window turns.
    void given_visible_height_data() {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QSize>("given_for");
        QTest::addColumn<int>("given");
        QTest::addColumn<int>("visible");
        const QSize phone(1080, 2400);
        QTest::newRow("as given") << phone << phone << 2352 << 2352;
        // The bars are what the given height leaves of its own screen, 2400 - 2352 = 48, and they
        // come off the turned window: 1080 - 48 = 1032.
        QTest::newRow("turned: the bars keep their height")
            << QSize(2400, 1080) << phone << 2352 << 1032;
        // Without the screen size the bars can't be worked out, so the given height comes back as
        // it is, even above the window's 1080.
        QTest::newRow("no screen size given") << QSize(2400, 1080) << QSize() << 2352 << 2352;
        // -1 has to pass through untouched: taken as a height it would mean bars of 2401 and end
        // as 1.
        QTest::newRow("none given") << phone << phone << -1 << -1;
        // The bars are 2400 - 2300 = 100, and 40 - 100 = -60 is raised to 1, so a known height
        // stays positive.
        QTest::newRow("bars taller than the window") << QSize(400, 40) << phone << 2300 << 1;
    }
    void given_visible_height() {
        QFETCH(QSize, window);
        QFETCH(QSize, given_for);
        QFETCH(int, given);
        QFETCH(int, visible);
        QCOMPARE(visible_height_for_window(window, given_for, given), visible);
    }
};

// This main creates only a QCoreApplication, so a function tested here must not need a screen or a
// widget. The moc include has to follow the class, because a Q_OBJECT class in a .cpp file needs
// its generated code in the same unit.
QTEST_GUILESS_MAIN(tst_device_readers)
#include "tst_device_readers.moc"
