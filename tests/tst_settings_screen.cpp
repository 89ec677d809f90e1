/*
 * Drives the running application through its own controls and checks the preferences, the
 * navigation state, the visible widgets and the settings file. A typical test builds an
 * app_fixture, writes settings if it needs them, opens screen 4 with open_face(), presses controls
 * by object name and calls settle() before it looks at the result. Settings have to be written
 * before the application starts, because the tests expect them to be in force from then on. Both
 * faces share screen 4, and doc.nav.mg_settings tells which one is up.
 */
#include "caldrano_version.h"
#include "colour.h"
#include "display_field.h"
#include "display_surface.h"
#include "drop_list.h"
#include "flat_button.h"
#include "shapes.h"
#include "test_support.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QUrl>

// The Settings and About screen: faces, lists, swatches, links and OK.
namespace {

// Opens screen 4 from the start screen the way its entries do.
document_class& open_face(app_fixture& app, bool settings) {
    // The start screen has to be up before its buttons can be pressed, hence the first settle().
    // The second lets the chosen face appear before the caller inspects it.
    document_class& doc = app.start();
    settle(20);
    press(doc, settings ? "btn_info" : "btn_about");
    settle();
    return doc;
}

// A control that does not exist counts as not shown, so a false result covers both absent and
// hidden ones. isVisible() also needs every parent to be visible.
bool shown(document_class& doc, const QString& name) {
    QWidget* w = find_control(doc, name);
    return w && w->isVisible();
}

// Whether this path exists is how the tests tell if the application has written its settings.
QString settings_file(app_fixture& app) {
    return QDir(app.storage.path()).filePath("caldrano_dat.txt");
}

// A calculator key found by its label.
flat_button* key(document_class& doc, const QString& label) {
    // The list may hold null entries, and a hidden key may bear the same label, so both are
    // skipped.
    for (flat_button* b : screen_access::calc_ui(doc).ma_btns)
        if (b && b->text() == label && b->isVisible()) return b;
    return nullptr;
}

// The keys go to the field that is selected at the time, so field_select() comes first. QVERIFY2
// returns from this helper alone: after a missing key the test is marked failed, but the caller
// runs on.
void type(document_class& doc, const QString& digits) {
    for (QChar c : digits) {
        flat_button* b = key(doc, QString(c));
        QVERIFY2(b, qPrintable(QString("no key %1").arg(c)));
        QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
    }
}

} // namespace

// Catches the addresses handed to the system browser.
class url_catcher : public QObject {
    Q_OBJECT
  public:
    // Kept as a list so that a test can check that one press opened exactly one address.
    QList<QUrl> urls;
  public Q_SLOTS:
    // QDesktopServices calls this by its name "take", so it has to stay a slot with a single QUrl
    // argument, and a rename must reach the setUrlHandler() calls too.
    void take(const QUrl& url) { urls << url; }
};

class tst_settings_screen : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void faces_show_their_controls_data() {
        QTest::addColumn<bool>("settings");
        QTest::newRow("settings face") << true;
        QTest::newRow("about face") << false;
    }
    void faces_show_their_controls() {
        QFETCH(bool, settings);
        app_fixture app;
        document_class& doc = open_face(app, settings);
        QCOMPARE(doc.nav.mg_scene, 4);
        // Comparing with the flag checks both directions in one loop: these controls must show on
        // the Settings face and must not on the About face. The next loop does the reverse.
        for (const char* name : {"btn_language", "btn_DecimalPlaces", "m_LanguageTxt",
                                 "m_DecimalPlaces", "m_colors", "m_Triangle21", "m_Triangle31"})
            QVERIFY2(shown(doc, name) == settings, name);
        for (const char* name : {"mb_app_version", "btn_terms", "m_HelpBtn", "m_OtherBtn",
                                 "r_orange", "m_CopyrightTxt"})
            QVERIFY2(shown(doc, name) == !settings, name);
        // This marker belongs to the opened language list, so it shows on neither face while the
        // list is closed.
        QVERIFY(!shown(doc, "m_Triangle22"));
        // OK and both tabs stay visible and enabled on either face, including the tab of the face
        // that is already up.
        for (const char* name : {"btn_ok", "btn_about", "btn_settings"}) {
            QVERIFY2(shown(doc, name), name);
            QVERIFY(find_control(doc, name)->isEnabled());
        }
        QCOMPARE(screen_access::settings_ui(doc).ma_btn_colors.size(), 7);
        // The seven swatches exist on both faces; on About they are hidden and disabled, not
        // removed.
        for (flat_button* swatch : screen_access::settings_ui(doc).ma_btn_colors) {
            QCOMPARE(swatch->isVisible(), settings);
            QCOMPARE(swatch->isEnabled(), settings);
        }
        QCOMPARE(screen_access::settings_ui(doc).btn_terms->isEnabled(), !settings);
        QCOMPARE(screen_access::settings_ui(doc).mb_app_version->text(),
                 QString("Caldrano<br>Version " CALDRANO_VERSION));
    }

    void lists_offer_their_records() {
        app_fixture app;
        app.write_settings("mg_DP_max_3;");
        document_class& doc = open_face(app, true);
        drop_list* dp = screen_access::settings_ui(doc).btn_DecimalPlaces;
        // The entries run from 0 to 8, so an index equals its number of decimal places: the 3 in
        // the file selects index 3.
        QCOMPARE(dp->count(), 9);
        for (int i = 0; i < 9; ++i)
            QCOMPARE(dp->itemText(i), QString::number(i));
        QCOMPARE(dp->currentIndex(), 3);
        QVERIFY2(!doc.texts.mg_lang_data.isEmpty(), "language list empty");
        QCOMPARE(screen_access::settings_ui(doc).btn_language->count(), language_count);
        QCOMPARE(screen_access::settings_ui(doc).btn_language->currentIndex(),
                 doc.prefs.mg_language);
    }

    // The list can be opened from the marker or from the box itself, and both ways must have the
    // same effect on the controls around it.
    void language_list_hides_what_it_covers_data() {
        QTest::addColumn<QString>("opener");
        QTest::newRow("by its marker") << "m_Triangle21";
        QTest::newRow("by its box") << "btn_language";
    }
    void language_list_hides_what_it_covers() {
        QFETCH(QString, opener);
        app_fixture app;
        document_class& doc = open_face(app, true);
        settings_controls& ui = screen_access::settings_ui(doc);
        QVERIFY(press(doc, opener));
        settle();
        QVERIFY(ui.btn_language->is_open());
        QVERIFY(!ui.m_colors->isVisible());
        // Controls under the open list are disabled as well as hidden, so the test checks both
        // states. The closed marker gives way to m_Triangle22 at the same time.
        QVERIFY(!ui.btn_ok->isVisible() && !ui.btn_ok->isEnabled());
        for (flat_button* swatch : ui.ma_btn_colors)
            QVERIFY(!swatch->isVisible() && !swatch->isEnabled());
        QVERIFY(!ui.m_Triangle21->isVisible() && !ui.m_Triangle21->isEnabled());
        QVERIFY(ui.m_Triangle22->isVisible());

        // Closing without a choice must bring back everything that opening took away, swatches and
        // OK included.
        ui.btn_language->close();
        settle();
        QVERIFY(!ui.btn_language->is_open());
        QVERIFY(ui.m_colors->isVisible());
        QVERIFY(ui.btn_ok->isVisible() && ui.btn_ok->isEnabled());
        for (flat_button* swatch : ui.ma_btn_colors)
            QVERIFY(swatch->isVisible() && swatch->isEnabled());
        QVERIFY(ui.m_Triangle21->isVisible() && ui.m_Triangle21->isEnabled());
        QVERIFY(!ui.m_Triangle22->isVisible());
    }

    void decimal_list_swaps_only_its_markers() {
        app_fixture app;
        document_class& doc = open_face(app, true);
        settings_controls& ui = screen_access::settings_ui(doc);
        QVERIFY(press(doc, "m_Triangle31"));
        settle();
        QVERIFY(ui.btn_DecimalPlaces->is_open());
        QVERIFY(!ui.m_Triangle31->isVisible() && ui.m_Triangle32->isVisible());
        // Unlike the language list, this one leaves OK and the colours in view.
        QVERIFY(ui.btn_ok->isVisible() && ui.m_colors->isVisible());
        ui.btn_DecimalPlaces->setCurrentIndex(5);
        ui.btn_DecimalPlaces->close();
        // No settle() comes between close() and these checks, so the preference and the markers
        // have to change within the calls themselves.
        QCOMPARE(doc.prefs.mg_DP_max, 5);
        QVERIFY(ui.m_Triangle31->isVisible() && !ui.m_Triangle32->isVisible());
    }

    void greek_portrait_tabs_are_smaller_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<int>("smaller_by");
        // Two design units by the mean factor: 2 on the design size, 4 on twice the size.
        QTest::newRow("greek portrait 410x640") << 11 << QSize(410, 640) << 2;
        QTest::newRow("greek portrait 820x1280") << 11 << QSize(820, 1280) << 4;
        QTest::newRow("greek landscape") << 11 << QSize(640, 410) << 0;
        QTest::newRow("german portrait") << 3 << QSize(410, 640) << 0;
    }
    void greek_portrait_tabs_are_smaller() {
        QFETCH(int, language);
        QFETCH(QSize, screen);
        QFETCH(int, smaller_by);
        app_fixture app("en", screen);
        app.write_settings(QString("mg_language_%1;").arg(language));
        document_class& doc = open_face(app, true);
        // Makes sure the language came from the file before any font is measured.
        QCOMPARE(doc.prefs.mg_language, language);
        // Both tabs take their font from slot 6 of screen 4 in the current orientation. The
        // expected size is that font less smaller_by, so a row with 0 demands the slot's own size.
        const int slot_font = doc.layout.mgla_scene[4][size_t(doc.layout.mg_orientation)][6].font;
        QCOMPARE(screen_access::settings_ui(doc).btn_about->font().pixelSize(),
                 slot_font - smaller_by);
        QCOMPARE(screen_access::settings_ui(doc).btn_settings->font().pixelSize(),
                 slot_font - smaller_by);
    }

    void theme_pick_writes_nothing_until_ok() {
        app_fixture app;
        document_class& doc = open_face(app, true);
        // The file must be absent at first, otherwise its later existence would prove nothing
        // about OK.
        QVERIFY(!QFile::exists(settings_file(app)));
        flat_button* swatch = screen_access::settings_ui(doc).ma_btn_colors[2];
        QCOMPARE(swatch->objectName(), QString("btncolor_2_0"));
        // Only a press is sent, with no release, because the pick must already take effect at
        // touch-down.
        QTest::mousePress(swatch, Qt::LeftButton, {}, swatch->rect().center());
        // Picked at touch-down: the screen is rebuilt in the new theme at once.
        QCOMPARE(doc.prefs.mg_bgcolor, 2);
        QCOMPARE(doc.nav.mg_scene, 4);
        QVERIFY(doc.nav.mg_settings);
        // Lets pending events run, so that a write put off until later would show up here.
        settle(1);
        QVERIFY(!QFile::exists(settings_file(app)));
        for (int i = 0; i < 7; ++i) {
            // The swatches are fetched anew instead of through the earlier pointer, since the pick
            // rebuilds the screen. The picked one has a pink border and the others a grey one, all
            // 2 wide, and each keeps the background of its own theme.
            const auto& faces = screen_access::settings_ui(doc).ma_btn_colors[i]->current_faces();
            QCOMPARE(faces.border, i == 2 ? QColor(0xff, 0x6f, 0xcd) : QColor(0xb7, 0xb7, 0xb7));
            QCOMPARE(faces.border_width, 2);
            QCOMPARE(faces.normal, to_qcolor(doc.texts.mga_color[size_t(i)].bgcolor));
        }
        QCOMPARE(screen_access::settings_ui(doc).r_toolbar->fill(),
                 to_qcolor(doc.texts.mga_color[2].bgcolor));

        QVERIFY(press(doc, "btn_ok"));
        settle(20);
        QVERIFY(QFile::exists(settings_file(app)));
        QFile f(settings_file(app));
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The number after the theme is left open, so the check depends on the picked background
        // alone.
        QVERIFY(QString::fromUtf8(f.readAll()).contains("btncolor_2_"));
        QCOMPARE(doc.nav.mg_scene, 0);
    }

    // Switching to the About tab saves the settings too, without a press on OK. The tabs then lead
    // back and forth by flipping mg_settings.
    void about_tab_writes_the_file() {
        app_fixture app;
        document_class& doc = open_face(app, true);
        QVERIFY(press(doc, "btn_about"));
        settle();
        QVERIFY(!doc.nav.mg_settings);
        QVERIFY(shown(doc, "btn_terms"));
        QVERIFY(QFile::exists(settings_file(app)));
        QVERIFY(press(doc, "btn_settings"));
        settle();
        QVERIFY(doc.nav.mg_settings);
        QVERIFY(shown(doc, "btn_language"));
    }

    void ok_on_about_leads_to_the_start_screen() {
        app_fixture app;
        document_class& doc = app.start();
        settle(20);
        QVERIFY(press(doc, "btn_Product_2"));
        settle();
        QCOMPARE(doc.nav.mg_scene, 2);
        QVERIFY(press(doc, "btn_info")); // the calculator's Settings button
        settle();
        QCOMPARE(doc.nav.mg_scene, 4);
        QVERIFY(doc.nav.mg_settings);
        // mg_main_scene still holds the calculator, 2, while screen 4 is up.
        QCOMPARE(doc.nav.mg_main_scene, 2);
        QVERIFY(press(doc, "btn_about"));
        settle();
        QVERIFY(press(doc, "btn_ok"));
        settle(20);
        // OK on the About face goes to the start screen even though the visit began in the
        // calculator, and mg_main_scene is reset from 2 to 0 with it. On the Settings face OK
        // returns to the calculator, as the next test shows.
        QCOMPARE(doc.nav.mg_scene, 0);
        QCOMPARE(doc.nav.mg_main_scene, 0);
        QVERIFY(shown(doc, "btn_Product_1"));
    }

    void ok_on_settings_returns_with_new_decimal_places() {
        app_fixture app;
        document_class& doc = app.start();
        settle(20);
        QVERIFY(press(doc, "btn_Product_3")); // BMI, lb and ft with in in English
        settle();
        QVERIFY(press(doc, "btn_info"));
        settle();
        QCOMPARE(doc.nav.mg_scene, 4);
        // Set before OK, whose return to the calculator must already use the new number of places.
        screen_access::settings_ui(doc).btn_DecimalPlaces->setCurrentIndex(3); // the user's choice
        QVERIFY(press(doc, "btn_ok"));
        settle();
        QCOMPARE(doc.nav.mg_scene, 3);
        QCOMPARE(doc.prefs.mg_DP_max, 3);
        // The rounding factor is ten to the power of the places: 3 gives 1000.
        QCOMPARE(doc.result.mg_DP_round, 1000);

        // 160 lb at 5 ft 10 in: BMI 22.957... shown with three places.
        doc.field_select("field_1_0");
        type(doc, "160");
        doc.field_select("field_2_0");
        type(doc, "5");
        doc.field_select("field_3_0");
        type(doc, "10");
        QVERIFY(press(doc, "="));
        settle();
        // 160 lb is 72.575 kg and 70 in is 1.778 m, so the BMI is about 22.9574, which rounds to
        // 22.957 at a factor of 1000. The second check rules out a padding zero after the third
        // place.
        QVERIFY2(doc.result.mg_result.contains("22.957"), qPrintable(doc.result.mg_result));
        QVERIFY2(!doc.result.mg_result.contains("22.9570"), qPrintable(doc.result.mg_result));
    }

    void links_open_their_addresses_data() {
        QTest::addColumn<QString>("language_code");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("address");
        const QString maker = CALDRANO_MAKER_URL;
        QTest::newRow("terms, english") << "en"
                                        << "btn_terms" << maker + "/en/eula.html";
        // The language code is cs but the folder is cz. German has no terms page of its own here
        // and gets the English one, and the help page is the English one even for Czech.
        QTest::newRow("terms, czech") << "cs"
                                      << "btn_terms" << maker + "/cz/eula.html";
        QTest::newRow("terms, german") << "de"
                                       << "btn_terms" << maker + "/en/eula.html";
        QTest::newRow("help, english") << "en"
                                       << "m_HelpBtn" << maker + "/en/support/";
        QTest::newRow("help, czech") << "cs"
                                     << "m_HelpBtn" << maker + "/en/support/";
    }
    void links_open_their_addresses() {
        QFETCH(QString, language_code);
        QFETCH(QString, control);
        QFETCH(QString, address);
        // Declared before the fixture, so it outlives the application that may still send it
        // addresses. Both schemes are taken over, which keeps the test from opening a real browser
        // whichever one an address uses.
        url_catcher catcher;
        QDesktopServices::setUrlHandler("https", &catcher, "take");
        QDesktopServices::setUrlHandler("http", &catcher, "take");
        app_fixture app(language_code);
        document_class& doc = open_face(app, false);
        // An empty catalogue is reported as such here, before it can turn up as a puzzling wrong
        // address.
        QVERIFY2(!doc.msg(7).isEmpty(), "catalogue empty");
        QVERIFY(press(doc, control));
        settle();
        // URL handlers apply to the whole process, so they come off before the comparisons, which
        // leave the function when they fail.
        QDesktopServices::unsetUrlHandler("https");
        QDesktopServices::unsetUrlHandler("http");
        QCOMPARE(catcher.urls.size(), 1);
        QCOMPARE(catcher.urls[0].toString(), address);
    }

    void home_page_links_data() {
        QTest::addColumn<QString>("control");
        QTest::newRow("our apps") << "m_OtherBtn";
        QTest::newRow("version text") << "mb_app_version";
    }
    void home_page_links() {
        QFETCH(QString, control);
        url_catcher catcher;
        QDesktopServices::setUrlHandler("https", &catcher, "take");
        QDesktopServices::setUrlHandler("http", &catcher, "take");
        app_fixture app("de");
        document_class& doc = open_face(app, false);
        const QString home = doc.msg(8).trimmed();
        // With an empty address there is nothing to open, so the press is left out. The empty case
        // is reported only after the handlers have been removed.
        if (!home.isEmpty()) QVERIFY(press(doc, control));
        settle();
        QDesktopServices::unsetUrlHandler("https");
        QDesktopServices::unsetUrlHandler("http");
        QVERIFY2(!home.isEmpty(), "catalogue empty");
        QCOMPARE(catcher.urls.size(), 1);
        QCOMPARE(catcher.urls[0].toString(), home);
        // Comparing with the catalogue text alone would accept any address found there, so this
        // ties it to the maker's site.
        QVERIFY(home.startsWith(CALDRANO_MAKER_URL));
    }

    void rotation_keeps_face_and_selections_data() {
        QTest::addColumn<bool>("settings");
        QTest::newRow("settings face") << true;
        QTest::newRow("about face") << false;
    }
    void rotation_keeps_face_and_selections() {
        QFETCH(bool, settings);
        app_fixture app("en", QSize(410, 640));
        // The Settings face is opened for both rows, because the choices are made in its lists;
        // the About row then changes over by the tab.
        document_class& doc = open_face(app, true);
        screen_access::settings_ui(doc).btn_DecimalPlaces->setCurrentIndex(6);
        // A language is picked and checked later only if the list has all its entries; the rest of
        // the test runs either way.
        const bool languages =
            screen_access::settings_ui(doc).btn_language->count() == language_count;
        if (languages) screen_access::settings_ui(doc).btn_language->setCurrentIndex(3);
        if (!settings) {
            QVERIFY(press(doc, "btn_about"));
            settle();
        }
        doc.m_display->resize(640, 410);
        // Called directly after the resize, so the new layout does not depend on a resize event
        // arriving. The wider 640 by 410 must then give orientation 1.
        doc.handleResize();
        settle(80);
        QCOMPARE(doc.layout.mg_orientation, 1);
        QCOMPARE(doc.nav.mg_scene, 4);
        QCOMPARE(doc.nav.mg_settings, settings);
        if (languages) {
            QCOMPARE(doc.prefs.mg_language, 3);
            QCOMPARE(screen_access::settings_ui(doc).btn_language->currentIndex(), 3);
        }
        // Holds on the About face too: the list keeps its choice while it is hidden.
        QCOMPARE(screen_access::settings_ui(doc).btn_DecimalPlaces->currentIndex(), 6);
        QVERIFY(shown(doc, settings ? "btn_language" : "btn_terms"));
        // A rotation must not leave a second set of controls behind, so exactly one language list
        // may exist under the display.
        QCOMPARE(doc.m_display->findChildren<drop_list*>("btn_language").size(), 1);
    }
};

// These tests create and click real widgets, so they need the full GUI application object that
// QTEST_MAIN sets up.
QTEST_MAIN(tst_settings_screen)
#include "tst_settings_screen.moc"
