/*
 * Checks how a document_class turns a display size and device facts into margins, a usable area,
 * scaled slots and fonts, and how resize requests queue for a layout pass. The table-driven tests
 * either run one pass directly or plant the usable size and orientation and call a single scaling
 * step through steps_of. The later tests resize m_display and let the event loop run the passes.
 * There, mga_stack shows the requests still waiting, mg_resizing shows a pass in progress, and the
 * screen_built signal counts finished rebuilds.
 */
#include "cli/command_line.h"
#include "display_field.h"
#include "display_surface.h"
#include "gui/options.h"
#include "step_access.h"
#include "test_support.h"

#include <QSignalSpy>
#include <QTest>

// Measuring the screen, safe-area margins, scaling and the queued layout passes.
class tst_geometry : public QObject {
    Q_OBJECT

    // A controller whose display is the given size, with the geometry taken from one pass.
    static void lay_out(document_class& doc) {
        // A pass runs when its token heads the list and no other pass is marked busy, so both
        // conditions are planted before the call.
        doc.layout.mga_stack = {1};
        doc.layout.mg_resizing = false;
        // A failed QCOMPARE returns from this helper alone: the failure is recorded, but the
        // calling test carries on with the old geometry.
        QCOMPARE(steps_of(doc).processResize(1), 1);
        // A successful pass leaves the busy flag set and expects its caller to end it. Releasing
        // the flag and emptying the list plays that caller's part.
        doc.layout.mg_resizing = false;
        doc.layout.mga_stack.clear();
    }

  private Q_SLOTS:
    // ---- Margins, offsets and usable areas --------------------------------------------------
    void safe_area_data() {
        QTest::addColumn<QString>("os");
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<int>("visible");     // visible-bounds height, -1 when not reported
        QTest::addColumn<QString>("margins"); // "top bottom"
        QTest::addColumn<QString>("offset");  // "left top"
        QTest::addColumn<QSize>("usable");
        QTest::addColumn<int>("orientation");

        const QString x10_3 = "iPhone OS 13.3 iPhone10,3";
        // In portrait both margins come off the height and the width is untouched: 2436 - 132 - 68
        // = 2236. The top margin is also the vertical offset.
        QTest::newRow("10.3 portrait") << x10_3 << QSize(1125, 2436) << -1 << "132 68"
                                       << "0 132" << QSize(1125, 2236) << 0;
        // In landscape the top margin moves to the left offset and is kept free on both sides:
        // 2436 - 2 * 132 = 2172. The height loses 42 instead of the bottom margin: 1125 - 42 =
        // 1083.
        QTest::newRow("10.3 landscape") << x10_3 << QSize(2436, 1125) << -1 << "132 68"
                                        << "132 0" << QSize(2172, 1083) << 1;
        QTest::newRow("11.8 on 828x1792: small notch")
            << "iPhone OS 12.1 iPhone11,8" << QSize(828, 1792) << -1 << "88 68"
            << "0 88" << QSize(828, 1636) << 0;
        // The same screen gives a top margin of 88 in the row above, so this model has to be
        // matched before the screen size is looked at. Otherwise the usable height would be 1636
        // instead of 1792 - 132 - 68 = 1592.
        QTest::newRow("12.1 on 828x1792: model rule before screen rule")
            << "iPhone OS 14.2 iPhone12,1" << QSize(828, 1792) << -1 << "132 68"
            << "0 132" << QSize(828, 1592) << 0;
        QTest::newRow("12.8 counts as notched")
            << "iPhone OS 14.2 iPhone12,8" << QSize(750, 1334) << -1 << "132 68"
            << "0 132" << QSize(750, 1134) << 0;
        QTest::newRow("model 0 on 750x1334: no margins")
            << "iPhone OS 12.1" << QSize(750, 1334) << -1 << "0 0"
            << "0 0" << QSize(750, 1334) << 0;
        // With no model in the text the pixel size decides, and the result must equal that of the
        // 10.3 landscape row.
        QTest::newRow("model 0 on 2436x1125 by its screen")
            << "iPhone OS 12.1" << QSize(2436, 1125) << -1 << "132 68"
            << "132 0" << QSize(2172, 1083) << 1;
        QTest::newRow("model 0 on 1242x2688 by its screen")
            << "iPhone OS 12.1" << QSize(1242, 2688) << -1 << "132 68"
            << "0 132" << QSize(1242, 2488) << 0;
        // The smaller notch follows the same landscape arithmetic: 1792 - 2 * 88 = 1616 and 828 -
        // 42 = 786.
        QTest::newRow("model 0 on 1792x828 by its screen")
            << "iPhone OS 12.1" << QSize(1792, 828) << -1 << "88 68"
            << "88 0" << QSize(1616, 786) << 1;
        QTest::newRow("model 0 above 1920 by 1080")
            << "iPhone OS 12.1" << QSize(1200, 2000) << -1 << "132 68"
            << "0 132" << QSize(1200, 1800) << 0;
        // Together with the 1200 by 2000 row above, this pins the size limit as exclusive: a
        // screen exactly at it gets no margins.
        QTest::newRow("model 0 at exactly 1920 by 1080: no margins")
            << "iPhone OS 12.1" << QSize(1080, 1920) << -1 << "0 0"
            << "0 0" << QSize(1080, 1920) << 0;
        QTest::newRow("ipad: no margins")
            << "iPhone OS 12.1 iPad7,5" << QSize(2048, 2732) << -1 << "0 0"
            << "0 0" << QSize(2048, 2732) << 0;
        // The bar is what the visible bounds leave out, 2400 - 2352 = 48. It shortens the usable
        // height without creating a margin or an offset.
        QTest::newRow("android: 48-pixel navigation bar")
            << "Linux; Android 13" << QSize(1080, 2400) << 2352 << "0 0"
            << "0 0" << QSize(1080, 2352) << 0;
        QTest::newRow("android by manufacturer text")
            << "Linux" << QSize(1080, 2400) << 2352 << "0 0"
            << "0 0" << QSize(1080, 2352) << 0;
        // The system text is the same as in the row above, which differs by its manufacturer. Here
        // the reported 600 must not be used, so the full 640 stays usable.
        QTest::newRow("desktop ignores visible bounds")
            << "Linux" << QSize(410, 640) << 600 << "0 0"
            << "0 0" << QSize(410, 640) << 0;
    }
    void safe_area() {
        QFETCH(QString, os);
        QFETCH(QSize, screen);
        QFETCH(int, visible);
        QFETCH(QString, margins);
        QFETCH(QString, offset);
        QFETCH(QSize, usable);
        QFETCH(int, orientation);
        app_fixture app("en", screen, os);
        app.facts.visible_height = visible;
        // The manufacturer is tied to the row by its name. If the row is renamed without changing
        // this text, it runs as a plain desktop and its expected height of 2352 no longer comes
        // out.
        if (QString(QTest::currentDataTag()) == "android by manufacturer text")
            app.facts.manufacturer = "Android";
        document_class& doc = app.make();
        lay_out(doc);
        // Each pair is compared as one string, so a failure prints both numbers together.
        QCOMPARE(QString("%1 %2").arg(doc.layout.mg_marginTop).arg(doc.layout.mg_marginBottom),
                 margins);
        QCOMPARE(QString("%1 %2").arg(doc.layout.mg_LEFT).arg(doc.layout.mg_TOP), offset);
        QCOMPARE(QSize(doc.layout.mg_screen_width, doc.layout.mg_screen_height), usable);
        QCOMPARE(doc.layout.mg_orientation, orientation);
    }

    // A device that is not an iPhone keeps whatever margins it had.
    void safe_area_only_on_iphones() {
        app_fixture app("en", QSize(2048, 2732), "iPadOS 16 iPad13,4");
        document_class& doc = app.make();
        // No margin rule in the table above yields 7, so finding it again shows that the call left
        // the top margin alone instead of writing a zero.
        doc.layout.mg_marginTop = 7;
        QVERIFY(!steps_of(doc).is_safe_area(2048, 2732));
        QCOMPARE(doc.layout.mg_marginTop, 7);
    }

    // An Android preview turned from portrait to landscape and back: each pass takes the
    // visible bounds of the window as it is then, so the whole screen stays in the window.
    void rotation_uses_the_new_visible_bounds() {
        app_fixture app("en", QSize(1080, 2400), "Android 13");
        // The window loses 2400 - 2352 = 48 pixels. This fact is not changed between the turns,
        // yet landscape must lose the same 48 from its own height, 1080 - 48 = 1032, and not be
        // measured against 2352.
        app.facts.visible_height = 2352;
        document_class& doc = app.make();
        struct turn {
            QSize window;
            QSize usable;
        };
        // The third turn repeats the first, so anything carried over from the landscape pass would
        // show up as a wrong portrait size.
        for (const turn& t : {turn{{1080, 2400}, {1080, 2352}}, turn{{2400, 1080}, {2400, 1032}},
                              turn{{1080, 2400}, {1080, 2352}}}) {
            doc.m_display->resize(t.window);
            lay_out(doc);
            QCOMPARE(QSize(doc.layout.mg_screen_width, doc.layout.mg_screen_height), t.usable);
            QCOMPARE(doc.layout.mg_orientation, t.window.width() > t.window.height() ? 1 : 0);
            int bottom = 0;
            // The lowest slot edge of the start scene is taken for the current orientation. A
            // usable height that is too large would push it below the visible part of the window.
            for (const layout_slot& l : doc.layout.mgla_scene[0][size_t(doc.layout.mg_orientation)])
                bottom = std::max(bottom, l.y + l.height);
            QVERIFY2(bottom <= t.usable.height(), qPrintable(QString::number(bottom)));
        }
    }

    // A desktop run previews an Android phone's system bars with --visible-height.
    void visible_height_option_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("visible"); // -1: not reported
        QTest::addColumn<bool>("error");
        QTest::newRow("given") << QStringList{"--visible-height", "2352"} << 2352 << false;
        QTest::newRow("inline") << QStringList{"--visible-height=600"} << 600 << false;
        QTest::newRow("absent") << QStringList{} << -1 << false;
        // In the rows that expect an error the -1 is a filler: the test returns before it compares
        // the height.
        QTest::newRow("zero") << QStringList{"--visible-height", "0"} << -1 << true;
        QTest::newRow("not a number") << QStringList{"--visible-height", "tall"} << -1 << true;
        QTest::newRow("missing value") << QStringList{"--visible-height"} << -1 << true;
    }
    void visible_height_option() {
        QFETCH(QStringList, args);
        QFETCH(int, visible);
        QFETCH(bool, error);
        // The list begins with the program name, as an application's argument list does, and the
        // options follow it.
        const command_line line = read_command_line(QStringList{"caldrano"} + args);
        QCOMPARE(!line.error.isEmpty(), error);
        if (error) return;
        // The facts start from their defaults, so the row without the option also checks that
        // applying no override leaves the height at -1, not reported.
        device_facts facts;
        apply_overrides(line.window, facts);
        QCOMPARE(facts.visible_height, visible);
    }

    // ---- Scaling ----------------------------------------------------------------------------
    void recalculate_data() {
        // Mode 1 scales across, mode 0 scales down and mode 2 uses the mean of both factors. The
        // design size is 640 by 410. With swap set, a portrait layout is measured against 410 by
        // 640 instead.
        QTest::addColumn<QSize>("usable");
        QTest::addColumn<int>("orientation");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("swap");
        QTest::addColumn<int>("expected");
        const QSize x = QSize(1125, 2236);
        // 160 * 1125 / 410 = 439.02, and the fraction is dropped.
        QTest::newRow("x 160 across 1125/410") << x << 0 << 160 << 1 << true << 439;
        QTest::newRow("width 237 across 1125/410") << x << 0 << 237 << 1 << true << 650;
        QTest::newRow("y 120 down 2236/640") << x << 0 << 120 << 0 << true << 419;
        QTest::newRow("no swap: across 1125/640") << x << 0 << 160 << 1 << false << 281;
        QTest::newRow("no swap: down 2236/410") << x << 0 << 120 << 0 << false << 654;
        // The factors are 1125 / 640 = 1.758 and 2236 / 410 = 5.454, with a mean of 3.606. 24 *
        // 3.606 = 86.5 gives 86, so the result is cut and not rounded.
        QTest::newRow("font by the mean of both") << x << 0 << 24 << 2 << false << 86;
        // With swapped design sides the factors are 2.744 and 3.494, with a mean of 3.119: 24 *
        // 3.119 = 74.9 gives 74.
        QTest::newRow("mean with swap in portrait") << x << 0 << 24 << 2 << true << 74;
        // 100 * 2172 / 640 = 339.4. Had swap been applied in landscape, dividing by 410 would give
        // 529.
        QTest::newRow("landscape ignores swap")
            << QSize(2172, 1083) << 1 << 100 << 1 << true << 339;
        QTest::newRow("design size is identity") << QSize(640, 410) << 1 << 57 << 2 << false << 57;
        // -10 * 1125 / 410 = -27.4. Rounding down would give -28, so the cut has to be toward zero
        // for negative values too.
        QTest::newRow("negative truncates toward zero") << x << 0 << -10 << 1 << true << -27;
    }
    void recalculate() {
        QFETCH(QSize, usable);
        QFETCH(int, orientation);
        QFETCH(int, value);
        QFETCH(int, mode);
        QFETCH(bool, swap);
        QFETCH(int, expected);
        app_fixture app;
        document_class& doc = app.make();
        // The usable size and orientation are planted directly, which tests the arithmetic apart
        // from the margin rules.
        doc.layout.m_usable_pixels = usable;
        doc.layout.mg_orientation = orientation;
        QCOMPARE(steps_of(doc).recalculate(value, mode, swap), expected);
    }

    void resize_elements_data() {
        QTest::addColumn<QString>("os");
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<int>("scene");
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("scaled"); // "x y width height font"
        // Boxes scale with swapped design sides and fonts without: x is 160 * 1125 / 410 = 439,
        // while the font 24 becomes 86. The y adds the top offset after scaling, 132 + 419 = 551.
        QTest::newRow("tdee age field on 10.3 portrait")
            << "iPhone OS 13.3 iPhone10,3" << QSize(1125, 2436) << 1 << 8 << "439 551 650 122 86";
        QTest::newRow("start entry spans the full width in portrait")
            << "iPhone OS 13.3 iPhone10,3" << QSize(1125, 2436) << 0 << 0 << "0 481 1125 241 64";
        // The scaled x is the left offset of 132, and the width is the screen less that on both
        // sides: 2436 - 2 * 132 = 2172.
        QTest::newRow("start entry keeps both notch margins in landscape")
            << "iPhone OS 13.3 iPhone10,3" << QSize(2436, 1125) << 0 << 0 << "132 264 2172 147 54";
        // A portrait box at its design size has factors of 1, but fonts use the unswapped mean,
        // (410 / 640 + 640 / 410) / 2 = 1.10, and so still grow.
        QTest::newRow("design size portrait keeps boxes, fonts follow the mean")
            << "Linux" << QSize(410, 640) << 1 << 6 << "0 610 89 30 24";
        QTest::newRow("design size landscape is unchanged")
            << "Linux" << QSize(640, 410) << 1 << 8 << "110 100 195 36 24";
    }
    void resize_elements() {
        QFETCH(QString, os);
        QFETCH(QSize, screen);
        QFETCH(int, scene);
        QFETCH(int, slot);
        QFETCH(QString, scaled);
        app_fixture app("en", screen, os);
        document_class& doc = app.make();
        lay_out(doc);
        // The scene is chosen after the pass has fixed the usable area and the offsets, and then
        // the scaling step runs again for it.
        doc.nav.mg_scene = scene;
        steps_of(doc).resize_elements();
        const layout_slot& s = doc.layout.mgla_scene[scene][doc.layout.mg_orientation][slot];
        QCOMPARE(QString("%1 %2 %3 %4 %5").arg(s.x).arg(s.y).arg(s.width).arg(s.height).arg(s.font),
                 scaled);
    }

    // A spanning slot takes the full screen width less its scaled x on both sides.
    void spanning_width_data() {
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("full");
        QTest::addColumn<int>("width");
        QTest::newRow("x 30 on 1242") << 30 << 1242 << 1182;
        QTest::newRow("x 0 on 410") << 0 << 410 << 410;
    }
    void spanning_width() {
        QFETCH(int, left);
        QFETCH(int, full);
        QFETCH(int, width);
        app_fixture app("en", QSize(full, 2688), "Linux");
        document_class& doc = app.make();
        // The usable width has to match the planted offset, 1242 - 2 * 30 = 1182, as a real pass
        // would leave the two values.
        doc.layout.m_usable_pixels = QSize(full - 2 * left, 2688);
        doc.layout.mg_orientation = 0;
        // The slot's design x is 0, so its scaled x is the left offset.
        doc.layout.m_origin_pixels = QPoint(left, 0);
        doc.nav.mg_scene = 0;
        steps_of(doc).resize_elements();
        QCOMPARE(doc.layout.mgla_scene[0][0][0].x, left);
        QCOMPARE(doc.layout.mgla_scene[0][0][0].width, width);
    }

    void base_fonts_data() {
        QTest::addColumn<QSize>("usable");
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QString>("fonts"); // style0 style1 buttons
        QTest::newRow("design size") << QSize(640, 410) << 1 << "26 32 24";
        // The unswapped mean factor is 1.10 here, so 26, 32 and 24 become 28.6, 35.2 and 26.4,
        // each cut to a whole number.
        QTest::newRow("design portrait") << QSize(410, 640) << 0 << "28 35 26";
        QTest::newRow("10.3 portrait") << QSize(1125, 2236) << 0 << "93 115 86";
    }
    void base_fonts() {
        QFETCH(QSize, usable);
        QFETCH(int, orientation);
        QFETCH(QString, fonts);
        app_fixture app;
        document_class& doc = app.make();
        doc.layout.m_usable_pixels = usable;
        doc.layout.mg_orientation = orientation;
        steps_of(doc).resize_elements();
        QCOMPARE(QString("%1 %2 %3")
                     .arg(doc.layout.mgl_style0_size)
                     .arg(doc.layout.mgl_style1_size)
                     .arg(doc.layout.mgl_btns_e_size),
                 fonts);
        // Both counts are 4 in each of the three rows, so they do not follow the usable size or
        // the orientation.
        QCOMPARE(doc.layout.m_row, 4);
        QCOMPARE(doc.layout.m_col, 4);
    }

    // ---- Layout passes ----------------------------------------------------------------------
    void pass_answers_data() {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<bool>("busy");
        QTest::addColumn<bool>("first");
        QTest::addColumn<int>("answer");
        QTest::newRow("done") << QSize(410, 640) << false << true << 1;
        QTest::newRow("busy") << QSize(410, 640) << true << true << -1;
        QTest::newRow("not this token's turn") << QSize(410, 640) << false << false << 0;
        // With both obstacles present the answer is -1, which fixes the order of the checks: busy
        // first, then the turn.
        QTest::newRow("busy wins over turn") << QSize(410, 640) << true << false << -1;
        // A side of 50 is still refused and 51 is accepted. The two refused rows each shrink one
        // side, so both sides must be tested.
        QTest::newRow("50 pixels wide is too small") << QSize(50, 640) << false << true << -2;
        QTest::newRow("50 pixels high is too small") << QSize(410, 50) << false << true << -2;
        QTest::newRow("51 pixels is enough") << QSize(51, 51) << false << true << 1;
    }
    void pass_answers() {
        QFETCH(QSize, screen);
        QFETCH(bool, busy);
        QFETCH(bool, first);
        QFETCH(int, answer);
        app_fixture app("en", screen);
        document_class& doc = app.make();
        doc.m_display->resize(screen);
        // The pass is asked for token 5. It heads the first list, but waits behind 4 in the
        // second.
        doc.layout.mga_stack = first ? QList<double>{5, 6} : QList<double>{4, 5};
        doc.layout.mg_resizing = busy;
        // Kept so that a refused size can be shown to leave the earlier geometry in place.
        const int before = doc.layout.mg_screen_width;
        QCOMPARE(steps_of(doc).processResize(5), answer);
        if (answer == -2) {
            QVERIFY(!doc.layout.mg_resizing);             // released for the next attempt
            QCOMPARE(doc.layout.mg_screen_width, before); // geometry left alone
            QVERIFY(doc.layout.m_resize_attached);
        }
        if (answer == 1) {
            QVERIFY(doc.layout.mg_resizing); // the caller ends the pass
            QVERIFY(doc.layout.m_resize_attached);
        }
        // The busy flag was planted by the test or left set by a successful pass, so it is
        // released before the document goes away.
        doc.layout.mg_resizing = false;
    }

    // The display reports no width at first; the start-up routine keeps the event loop
    // running and builds the start screen as soon as a real size arrives.
    void zero_width_at_start_becomes_real() {
        app_fixture app("en", QSize(410, 640));
        document_class& doc = app.make();
        // The width is taken away before the start screen is asked for, so the first attempts find
        // nothing usable.
        doc.m_display->resize(0, 640);
        QSignalSpy built(&doc, &document_class::screen_built);
        doc.show_screen(0);
        QTest::qWait(120); // several retries, and the event loop still runs
        QCOMPARE(built.count(), 0);
        QVERIFY(!doc.layout.mg_resizing);
        // The request keeps its token between attempts while the busy flag is down, so it holds
        // its place in line without blocking.
        QCOMPARE(doc.layout.mga_stack.size(), 1);
        doc.m_display->resize(410, 640);
        // QTRY_VERIFY runs the event loop while it polls, which lets the next retry see the new
        // size.
        QTRY_VERIFY(doc.nav.mg_done);
        QCOMPARE(doc.layout.mg_screen_width, 410);
        QCOMPARE(doc.layout.mg_screen_height, 640);
        QVERIFY(doc.layout.mga_stack.isEmpty());
        QVERIFY(!doc.layout.mg_resizing);
        QVERIFY(find_control(doc, "btn_Product_1"));
    }

    // A rotation of the shown start screen rebuilds it for the new size; a resize to the
    // same size rebuilds nothing.
    void rotation_rebuilds_start_screen() {
        app_fixture app("en", QSize(410, 640));
        document_class& doc = app.start();
        QTRY_VERIFY(doc.nav.mg_done);
        QVERIFY(doc.layout.m_resize_attached);
        // The spy is created once the first start screen is done, so it counts rebuilds alone.
        QSignalSpy built(&doc, &document_class::screen_built);
        doc.m_display->resize(640, 410);
        QTRY_COMPARE(built.count(), 1);
        QCOMPARE(doc.layout.mg_orientation, 1);
        QCOMPARE(doc.layout.mg_screen_width, 640);
        QCOMPARE(doc.layout.mg_screen_height, 410);
        QVERIFY(doc.layout.mga_stack.isEmpty());
        QVERIFY(!doc.layout.mg_resizing);
        QVERIFY(doc.layout.m_resize_attached);

        doc.handleResize(); // same size again
        // That nothing happens cannot be polled for, so the loop runs for a fixed time before the
        // count is checked again.
        settle(60);
        QCOMPARE(built.count(), 1);
        QVERIFY(doc.layout.mga_stack.isEmpty());
        QVERIFY(doc.layout.m_resize_attached);
    }

    // A request that finds another pass in line waits for it, without blocking.
    void queued_request_waits_its_turn() {
        app_fixture app("en", QSize(410, 640));
        document_class& doc = app.start();
        QTRY_VERIFY(doc.nav.mg_done);
        doc.layout.mga_stack = {1}; // an older request still in line
        doc.m_display->resize(640, 410);
        // The new request has joined the line behind token 1. Waiting for this first makes the
        // next check meaningful, since the orientation would also be 0 before the resize was
        // noticed.
        QTRY_COMPARE(doc.layout.mga_stack.size(), 2);
        QCOMPARE(doc.layout.mg_orientation, 0); // not laid out yet
        doc.layout.mga_stack.removeFirst();     // the older request ends
        QTRY_COMPARE(doc.layout.mg_orientation, 1);
        QTRY_VERIFY(doc.layout.mga_stack.isEmpty());
    }

    // Emptying the token list (entering a calculator) drops a waiting request for good,
    // and later requests run normally.
    void dropped_request_does_not_hold_up_later_ones() {
        app_fixture app("en", QSize(410, 640));
        document_class& doc = app.start();
        QTRY_VERIFY(doc.nav.mg_done);
        // A width of 30 is under the limit, so the pass is refused and the token stays in the list
        // for another attempt.
        doc.m_display->resize(30, 410); // too small: the request waits
        QTRY_COMPARE(doc.layout.mga_stack.size(), 1);
        doc.layout.mga_stack.clear();
        // This gives the waiting request time to find its token gone and give up. The handler must
        // still be attached afterwards, or the next resize would go unnoticed.
        settle(60);
        QVERIFY(doc.layout.m_resize_attached);
        doc.m_display->resize(640, 410);
        QTRY_COMPARE(doc.layout.mg_orientation, 1);
        QVERIFY(doc.layout.mga_stack.isEmpty());
    }

    // Attaching twice leaves one connection, so one detach silences the handler.
    void handler_attaches_once() {
        app_fixture app("en", QSize(410, 640));
        document_class& doc = app.make();
        // Showing the widget can deliver a first resize event. It is let through before the
        // handler is attached, so it cannot be mistaken for the resize under test.
        doc.m_display->show();
        settle();
        steps_of(doc).attach_resize_handler();
        steps_of(doc).attach_resize_handler();
        steps_of(doc).detach_resize_handler();
        QVERIFY(!doc.layout.m_resize_attached);
        doc.m_display->resize(500, 700);
        settle(60);
        // A second connection would survive the single detach and lay out for 500 by 700, so the
        // untouched start values are the proof.
        QCOMPARE(doc.layout.mg_screen_width, 640); // never laid out: start value
        QCOMPARE(doc.layout.mg_screen_height, 410);
    }

    // A rotation while a calculator shows typed values rebuilds it with the same values;
    // a text that is not a number is lost.
    void rotation_keeps_typed_values() {
        app_fixture app("en", QSize(410, 640));
        document_class& doc = app.start();
        QTRY_VERIFY(doc.nav.mg_done);
        // The unit is set before the calculator is entered because it decides how many rows are
        // built.
        doc.input.mga_format[1] = 1; // cm: three rows
        doc.btn_ProductClick("btn_Product_1");
        QCOMPARE(doc.nav.mg_scene, 1);
        const QStringList typed{"30", "70.5", "."};
        // A failed comparison leaves the test here, which keeps the loop below from indexing rows
        // that do not exist.
        QCOMPARE(screen_access::form_ui(doc).ma_textFields.size(), 3);
        // The texts go straight into the fields and not through process_button, so the rebuild has
        // to pick them up from there.
        for (int row = 0; row < 3; ++row)
            screen_access::form_ui(doc).ma_textFields[row][0]->setText(typed[row]);

        QSignalSpy built(&doc, &document_class::screen_built);
        doc.m_display->resize(640, 410);
        QTRY_COMPARE(built.count(), 1);
        // The signal's first argument is the scene, so this shows that the calculator was rebuilt
        // and not the start screen.
        QCOMPARE(built.first().first().toInt(), 1);
        QCOMPARE(doc.layout.mg_orientation, 1);
        QCOMPARE(doc.input.mg_age, 30);
        QCOMPARE(doc.input.mg_weight, 70.5);
        QCOMPARE(doc.input.ma_mg_Coefficients[0][0].value, QString("30"));
        QCOMPARE(doc.input.ma_mg_Coefficients[1][0].value, QString("70.5"));
        // The lone point does not parse as a number, so its slot comes back empty, and the rebuilt
        // field below shows the same.
        QCOMPARE(doc.input.ma_mg_Coefficients[2][0].value, QString());
        QCOMPARE(screen_access::form_ui(doc).ma_textFields[0][0]->text(), QString("30"));
        QCOMPARE(screen_access::form_ui(doc).ma_textFields[1][0]->text(), QString("70.5"));
        QCOMPARE(screen_access::form_ui(doc).ma_textFields[2][0]->text(), QString());
    }
};

QTEST_MAIN(tst_geometry)
#include "tst_geometry.moc"
