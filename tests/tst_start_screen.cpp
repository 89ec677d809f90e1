/*
 * Puts the start screen on a display of a chosen size and system text, then reads the resulting
 * controls by object name and compares them with the layout and navigation state. A test calls
 * app.start() directly, or app.make() first when something must change before the start. The
 * logo's outcome comes through the event loop and the entries are placed after it, so settle(20)
 * usually stands between the start and the first look at an entry. A resize, a press or a return
 * home then drives the screen further. The tests on a missing logo also share the message list
 * below.
 */
#include "colour.h"
#include "display_field.h"
#include "display_surface.h"
#include "flat_button.h"
#include "shapes.h"
#include "step_access.h"
#include "test_support.h"

#include <QPointer>
#include <QTest>

// The start screen: the logo and its band, the five entries and where they lead.
namespace {

// Shared by the tests that count messages, so they clear it before they install the handler. A
// leftover line would spoil their expected count of one.
QStringList logged; // messages written while a test's message handler is installed

// Qt takes a plain function here and passes it no context of the caller, so the text has to go to
// a file-level list. While it is installed, messages are only collected and not printed.
void keep_message(QtMsgType, const QMessageLogContext&, const QString& text) {
    logged << text;
}

// The order is the order on the screen, top to bottom. Tests rely on it by position: 0 is the
// first product, 4 the last entry.
const QStringList entry_names = {"btn_Product_1", "btn_Product_2", "btn_Product_3", "btn_info",
                                 "btn_about"};

// Looks the entries up afresh on every call, because a rebuild replaces the controls and older
// pointers go stale. The list has one place per name; a control that is missing or of another type
// leaves a null there.
QList<flat_button*> entries(document_class& doc) {
    QList<flat_button*> list;
    for (const QString& name : entry_names)
        list << qobject_cast<flat_button*>(find_control(doc, name));
    return list;
}

// Controls of that name that are on the screen.
int shown_count(document_class& doc, const QString& name) {
    int n = 0;
    // The search covers the whole widget tree, so leftovers of an earlier build are counted too.
    // isVisible() is also false when a parent is hidden, so controls of a hidden screen do not
    // count.
    for (QWidget* w : doc.m_display->findChildren<QWidget*>(name))
        n += w->isVisible() ? 1 : 0;
    return n;
}

// Reads the size from the packaged image, so expected values follow the picture when it is
// replaced. An image that cannot be loaded gives an empty size, which logo_scale rejects before it
// calculates.
QSize packaged_logo_size() {
    return QImage(":/logo-for-app.png").size();
}

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data fills a table, and the slot of
// the same name without the ending then runs once for each row. Each test builds its own
// app_fixture, so no document carries over.
class tst_start_screen : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void logo_scale_data() {
        QTest::addColumn<QString>("os");
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<double>("scale");
        // On the desktop one side under 640 is enough for half size: 410x640 fails on width,
        // 1000x600 on height. 640x640 is the boundary and already gets full size.
        QTest::newRow("desktop portrait below 640") << "Linux" << QSize(410, 640) << 0.5;
        QTest::newRow("desktop landscape below 640 high") << "Linux" << QSize(1000, 600) << 0.5;
        QTest::newRow("desktop 640 both ways") << "Linux" << QSize(640, 640) << 1.0;
        QTest::newRow("large desktop") << "Linux" << QSize(1280, 900) << 1.0;
        QTest::newRow("small iPhone") << "iPhone OS 12.1 iPhone9,1" << QSize(375, 667) << 0.5;
        // This row has the same width as the one above but expects full size. The next two rows
        // share 414x896 and differ only in the model number, so there the system text alone
        // decides between 1.0 and 0.5.
        QTest::newRow("small screen, model 10.3")
            << "iPhone OS 13.3 iPhone10,3" << QSize(375, 812) << 1.0;
        QTest::newRow("small screen, model 11.6")
            << "iPhone OS 13.3 iPhone11,6" << QSize(414, 896) << 1.0;
        QTest::newRow("small screen, model 11.8")
            << "iPhone OS 13.3 iPhone11,8" << QSize(414, 896) << 0.5;
        QTest::newRow("notched iPhone") << "iPhone OS 13.3 iPhone10,3" << QSize(1125, 2436) << 1.0;
        // Both sides are under 640, yet the tablet keeps the full size, unlike a desktop window of
        // such a size.
        QTest::newRow("small tablet") << "iPhone OS 12.1 iPad7,5" << QSize(410, 600) << 1.0;
    }
    void logo_scale() {
        QFETCH(QString, os);
        QFETCH(QSize, screen);
        QFETCH(double, scale);
        app_fixture app("en", screen, os);
        document_class& doc = app.start();
        settle(20);
        QVERIFY(doc.nav.mg_done);
        const QSize native = packaged_logo_size();
        QVERIFY(!native.isEmpty());
        // The conversion to int cuts the fraction off: a width of 301 at 0.5 would give 150, not
        // 151.
        const QSize expected(int(native.width() * scale), int(native.height() * scale));
        auto* logo = find_control(doc, "m_bitmap");
        QVERIFY(logo && logo->isVisible());
        QCOMPARE(logo->size(), expected);
        QCOMPARE(logo->y(), doc.layout.mg_TOP);
        // The logo is centred in the usable width, which begins at mg_LEFT, and not in the whole
        // display.
        QCOMPARE(logo->x(),
                 doc.layout.mg_LEFT + (doc.layout.mg_screen_width - expected.width()) / 2);
        // The band height is the logo height plus a margin of 5; the top inset mg_TOP is not part
        // of it.
        QCOMPARE(doc.layout.mg_top_height, expected.height() + 5);
        auto* band = find_control(doc, "r_black");
        QVERIFY(band);
        // Unlike the logo, the band ignores the insets: it starts at the display's corner, spans
        // its full width and also covers the strip of mg_TOP above the logo.
        QCOMPARE(band->geometry(),
                 QRect(0, 0, doc.m_display->width(), doc.layout.mg_TOP + doc.layout.mg_top_height));
        // The band sits below the logo, the entries start under the band.
        QVERIFY(band->parentWidget()->children().indexOf(band) <
                band->parentWidget()->children().indexOf(logo));
        QVERIFY(entries(doc)[0]->y() > doc.layout.mg_TOP + doc.layout.mg_top_height);
    }

    void missing_logo_gives_default_band_and_working_entries() {
        logged.clear();
        app_fixture app("en", QSize(410, 640));
        document_class& doc = app.make();
        // The path has to change between make() and start(), since the start sends the request for
        // the logo.
        screen_access::start_ui(doc).m_logo_path = ":/no-such-logo.png";
        QtMessageHandler previous = qInstallMessageHandler(keep_message);
        app.start();
        settle(20);
        // The handler goes back before the checks, because a failing check returns from the test
        // at once and would leave keep_message installed.
        qInstallMessageHandler(previous);

        // Exactly one message: the failure is reported once, and no other Qt warning slipped in
        // during the start.
        QCOMPARE(logged.size(), 1);
        QVERIFY2(logged[0].startsWith("ioErrorHandler: "), qPrintable(logged[0]));
        // Without a logo there is no height to derive the band from, so the fixed default of 109
        // applies.
        QCOMPARE(doc.layout.mg_top_height, 109);
        QCOMPARE(shown_count(doc, "m_bitmap"), 0);
        QCOMPARE(find_control(doc, "r_black")->height(), doc.layout.mg_TOP + 109);
        int g = doc.scale_y(2);
        // The gap under the band never closes: if scale_y(2) comes to 0 on a small screen, g
        // becomes 1 and the first entry is expected at mg_TOP + 110.
        if (g <= 0) g = 1;
        QCOMPARE(entries(doc)[0]->y(), doc.layout.mg_TOP + 109 + g);
        QVERIFY(press(doc, "btn_Product_1"));
        settle();
        QCOMPARE(doc.nav.mg_scene, 1);
    }

    void entries_before_the_logo_arrives() {
        app_fixture app;
        // make() and show_screen() are used here instead of start(), so that the state before the
        // event loop has run can be examined.
        document_class& doc = app.make();
        doc.m_display->show();
        doc.show_screen(0); // the request is out; its outcome comes with the event loop
        QCOMPARE(shown_count(doc, "btn_Product_1"), 0);
        QVERIFY(!doc.nav.mg_done);
        // The background does not wait for the logo; only the entries do.
        QCOMPARE(shown_count(doc, "r_white"), 1);
        settle(20);
        QCOMPARE(shown_count(doc, "btn_Product_1"), 1);
        QVERIFY(doc.nav.mg_done);
    }

    void rebuild_while_the_logo_is_pending() {
        app_fixture app;
        document_class& doc = app.make();
        doc.m_display->show();
        doc.show_screen(0);
        // A change of size before the first request finished: a second build, a second request.
        doc.m_display->resize(640, 410);
        doc.handleResize();
        settle(20);
        settle(80);
        // One of each proves two things: the second build removed the controls of the first, and
        // the answer to the first request did not add its own set.
        for (const char* name :
             {"btn_bg", "r_main_bg", "r_white", "r_black", "m_bitmap", "r_bottom"})
            QCOMPARE(shown_count(doc, name), 1);
        for (const QString& name : entry_names)
            QCOMPARE(shown_count(doc, name), 1);
        // The list must be emptied on a rebuild as well; entries appended by both builds would
        // make it 10.
        QCOMPARE(screen_access::start_ui(doc).ma_btnProducts.size(), 5);
        // 1 is landscape, here from the new size 640x410. The entries must have the width of this
        // layout, not of the one they were first requested for.
        QCOMPARE(doc.layout.mg_orientation, 1);
        QCOMPARE(entries(doc)[0]->width(), doc.layout.mg_screen_width);
    }

    void rotation_reuses_the_logo() {
        app_fixture app("en", QSize(410, 640));
        document_class& doc = app.start();
        settle(20);
        // Size and band height are kept as values, since the logo control itself may be replaced
        // by the rebuild.
        const QSize logo = find_control(doc, "m_bitmap")->size();
        const int band = doc.layout.mg_top_height;
        doc.m_display->resize(640, 410);
        doc.handleResize();
        // No new request: the entries are there at once, without a turn of the event loop.
        QVERIFY(!screen_access::start_ui(doc).m_loader);
        // Checked before settle() on purpose: afterwards, entries that had waited for a new
        // request would pass as well.
        QCOMPARE(screen_access::start_ui(doc).ma_btnProducts.size(), 5);
        settle(80);
        QCOMPARE(doc.layout.mg_orientation, 1);
        auto* shown_logo = find_control(doc, "m_bitmap");
        QCOMPARE(shown_logo->size(), logo);
        // The size stays but the position does not: the logo is centred again in the new, wider
        // layout.
        QCOMPARE(shown_logo->x(),
                 doc.layout.mg_LEFT + (doc.layout.mg_screen_width - logo.width()) / 2);
        QCOMPARE(doc.layout.mg_top_height, band);
        for (flat_button* e : entries(doc))
            QCOMPARE(e->width(), doc.layout.mg_screen_width);
        QCOMPARE(shown_count(doc, "btn_Product_1"), 1);
    }

    void short_screen_shrinks_the_entries_data() {
        QTest::addColumn<QSize>("screen");
        QTest::newRow("landscape 1000x300") << QSize(1000, 300);
        QTest::newRow("landscape 800x330") << QSize(800, 330);
        QTest::newRow("landscape 640x260") << QSize(640, 260);
    }
    void short_screen_shrinks_the_entries() {
        QFETCH(QSize, screen);
        app_fixture app("en", screen);
        document_class& doc = app.start();
        settle(20);
        // The design values of the first entry for scene 0 in the current orientation. They are
        // the measure for what has shrunk and what has not.
        const layout_slot slot = doc.layout.mgla_scene[0][size_t(doc.layout.mg_orientation)][0];
        const QList<flat_button*> list = entries(doc);
        QCOMPARE(list.size(), 5);
        const int h = list[0]->height();
        QVERIFY2(h < slot.height, qPrintable(QString("%1 not below %2").arg(h).arg(slot.height)));
        // The first two entries set the pitch. Entry i must then lie at the first y plus i times
        // the pitch, so rounding may not build up down the column.
        const int pitch = list[1]->y() - list[0]->y();
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(list[i]->height(), h);
            QCOMPARE(list[i]->y(), list[0]->y() + pitch * i);
        }
        const int bottom = doc.layout.mg_TOP + doc.layout.mg_screen_height;
        // QRect::bottom() is the last row inside the entry, hence the strict comparison. With the
        // next check, the last entry must end between 12 and 1 pixels above the limit: it fits,
        // and the height is used up.
        QVERIFY(list[4]->geometry().bottom() < bottom);
        QVERIFY(list[4]->geometry().bottom() >= bottom - 12);
        // The label keeps its size; the glyph shrinks.
        auto* label = list[0]->findChild<display_field*>("btn_Product_1_label");
        QCOMPARE(label->font().pixelSize(), slot.font);
        auto* glyph = list[0]->findChild<display_field*>("btn_Product_1_glyph");
        QVERIFY(glyph->font().pixelSize() < slot.font + doc.scale_font(6));
    }

    void tall_screen_keeps_design_height() {
        app_fixture app("en", QSize(410, 640));
        document_class& doc = app.start();
        settle(20);
        // The middle index 0 is portrait, which is what 410x640 gives.
        const layout_slot slot = doc.layout.mgla_scene[0][0][0];
        for (flat_button* e : entries(doc)) {
            QCOMPARE(e->height(), slot.height);
            QCOMPARE(e->x(), slot.x);
        }
        QVERIFY(find_control(doc, "r_bottom")->y() >= entries(doc)[4]->geometry().bottom());
    }

    void entry_labels_follow_orientation_data() {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QString>("os");
        QTest::addColumn<bool>("short_name");
        QTest::newRow("phone portrait") << QSize(410, 640) << "Linux" << false;
        QTest::newRow("phone landscape") << QSize(640, 410) << "Linux" << true;
        // A tablet gets the short name even in portrait, so orientation alone does not decide.
        QTest::newRow("tablet portrait") << QSize(768, 1024) << "iPhone OS 12.1 iPad7,5" << true;
    }
    void entry_labels_follow_orientation() {
        QFETCH(QSize, screen);
        QFETCH(QString, os);
        QFETCH(bool, short_name);
        app_fixture app("en", screen, os);
        document_class& doc = app.start();
        settle(20);
        const QString first = screen_access::start_ui(doc).ma_btnPText[0]->text();
        // With an empty catalogue the label would hold no bracket either, and the portrait row
        // would pass for the wrong reason.
        QVERIFY2(!doc.msg(31).isEmpty(), "catalogue empty");
        QCOMPARE(first.contains("("), short_name);
    }

    void settings_and_about_entries_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("settings_face");
        QTest::addColumn<QString>("face_control");
        // Both entries open scene 4. The flag mg_settings tells its two faces apart, and a control
        // found on that face confirms what is really shown.
        QTest::newRow("settings entry") << "btn_info" << true << "btn_language";
        QTest::newRow("about entry") << "btn_about" << false << "btn_terms";
    }
    void settings_and_about_entries() {
        QFETCH(QString, entry);
        QFETCH(bool, settings_face);
        QFETCH(QString, face_control);
        app_fixture app;
        document_class& doc = app.start();
        settle(20);
        QVERIFY(press(doc, entry));
        settle();
        QCOMPARE(doc.nav.mg_scene, 4);
        QCOMPARE(doc.nav.mg_settings, settings_face);
        // Opening Settings or About leaves mg_main_scene at the start screen, whereas a product
        // entry moves it along with mg_scene.
        QCOMPARE(doc.nav.mg_main_scene, 0);
        QWidget* control = find_control(doc, face_control);
        QVERIFY(control && control->isVisible());
        QCOMPARE(shown_count(doc, "btn_Product_1"), 0);
    }

    void product_entries_lead_to_the_calculators_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("scene");
        QTest::newRow("tdee") << "btn_Product_1" << 1;
        QTest::newRow("bmr") << "btn_Product_2" << 2;
        QTest::newRow("bmi") << "btn_Product_3" << 3;
    }
    void product_entries_lead_to_the_calculators() {
        QFETCH(QString, entry);
        QFETCH(int, scene);
        app_fixture app;
        document_class& doc = app.start();
        settle(20);
        QVERIFY(press(doc, entry));
        settle();
        QCOMPARE(doc.nav.mg_scene, scene);
        // The calculator's own Settings button is also "btn_info": the other entries are gone.
        for (const char* name : {"btn_Product_1", "btn_Product_2", "btn_Product_3", "btn_about"})
            QCOMPARE(shown_count(doc, name), 0);
        QCOMPARE(shown_count(doc, "r_black"), 0);
        QCOMPARE(shown_count(doc, "m_bitmap"), 0);
    }

    void product_entry_press_elsewhere_changes_nothing() {
        app_fixture app;
        document_class& doc = app.start();
        settle(20);
        // QPointer turns null when the button is destroyed, so the test can safely ask whether it
        // still exists.
        QPointer<flat_button> late = qobject_cast<flat_button*>(find_control(doc, "btn_Product_3"));
        // No settle() follows: the old entry must still be alive for the late tap.
        QVERIFY(press(doc, "btn_Product_2"));
        QCOMPARE(doc.nav.mg_scene, 2);
        // A second tap that reaches an entry of the screen just left.
        QVERIFY(late);
        // Were the tap obeyed, the scene would change from 2 to 3.
        late->click();
        QCOMPARE(doc.nav.mg_scene, 2);
        QCOMPARE(doc.nav.mg_main_scene, 2);
        // One short turn of the event loop is enough to destroy the controls of the screen just
        // left.
        settle(1);
        QVERIFY(!late);
    }

    void returning_starts_a_new_visit_with_a_new_request() {
        app_fixture app;
        document_class& doc = app.make();
        screen_access::start_ui(doc).m_logo_path = ":/no-such-logo.png";
        logged.clear();
        QtMessageHandler previous = qInstallMessageHandler(keep_message);
        app.start();
        settle(20);
        QCOMPARE(doc.layout.mg_top_height, 109);
        // The first visit is over its request by now, so the good path can only take effect
        // through a new one.
        screen_access::start_ui(doc).m_logo_path = ":/logo-for-app.png";
        QVERIFY(press(doc, "btn_Product_1"));
        settle();
        doc.btn_mainClick();
        settle(20);
        qInstallMessageHandler(previous);
        // The list spans both visits: one message from the first, none from the second.
        QCOMPARE(logged.size(), 1);
        QCOMPARE(doc.nav.mg_scene, 0);
        // The band no longer has the default 109 but follows the logo, at half size on the
        // fixture's default screen.
        QCOMPARE(doc.layout.mg_top_height, int(packaged_logo_size().height() * 0.5) + 5);
        QCOMPARE(shown_count(doc, "m_bitmap"), 1);
    }

    void pressed_look_is_reset_at_touch_end() {
        app_fixture app;
        document_class& doc = app.start();
        settle(20);
        flat_button* entry = entries(doc)[0];
        // Sets the pressed look without a mouse event, so that only btn_RollOut can clear it.
        entry->setDown(true);
        steps_of(doc).btn_RollOut(entry);
        QVERIFY(!entry->isDown());
    }

    void theme_colours_with_a_black_band() {
        app_fixture app;
        // Written before start(), so the screen is built with theme 2 from the outset.
        app.write_settings("btncolor_2_5;");
        document_class& doc = app.start();
        settle(20);
        QCOMPARE(doc.prefs.mg_bgcolor, 2);
        const theme& t = doc.texts.mga_color[2];
        QCOMPARE(entries(doc)[0]->current_faces().normal, to_qcolor(t.bgcolor));
        QCOMPARE(entries(doc)[0]->current_faces().pressed, to_qcolor(t.btnovercolor));
        // The static casts rely on these names belonging to filled_rect controls; find_control
        // returns a plain widget.
        QCOMPARE(static_cast<filled_rect*>(find_control(doc, "r_bottom"))->fill(),
                 to_qcolor(t.bgcolor));
        QCOMPARE(static_cast<filled_rect*>(find_control(doc, "r_white"))->fill(),
                 to_qcolor(t.screencolor));
        // The band stays black under any theme, while the bottom bar and the background follow the
        // theme.
        QCOMPARE(static_cast<filled_rect*>(find_control(doc, "r_black"))->fill(),
                 QColor(Qt::black));
    }
};

// Supplies main() with an application object. The moc file has to be included below it because the
// Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(tst_start_screen)
#include "tst_start_screen.moc"
