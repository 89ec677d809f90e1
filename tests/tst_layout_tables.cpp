/*
 * Checks the slot tables of five screens in two stages: the design numbers in mga_scene as they
 * stand, then the scaled slots in mgla_scene once the app has been laid out for a screen size. The
 * later tests share one order: make the app, call lay_out, set nav.mg_scene, call resize_elements,
 * then read the slots. The device test passes those slots to check_calculator or check_settings,
 * which work out the boxes that have no slot of their own and hand them to check_apart. The text
 * tests measure translated messages in pixels against the same slots. A failing QVERIFY2 returns
 * from its own function alone, so the loops ask QTest::currentTestFailed after calling a helper.
 */
#include "fonts.h"
#include "step_access.h"
#include "test_support.h"

#include <QFont>
#include <QFontMetrics>
#include <QRect>
#include <QTest>
#include <map>
#include <set>

// The design layouts: their shape, and on a range of devices that every placed element
// stays inside the usable area and that elements standing side by side never overlap.
namespace {

// The name serves the failure messages; the box is in the same pixel coordinates as the usable
// area it is checked against.
struct placed {
    QString name;
    QRect box;
};

// Slots that carry only a font size or nothing at all: they place no element.
const std::map<int, std::set<int>> font_only = {
    {0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}}, // start screen: only the entry row places anything
    {1, {7}},
    {2, {7}},
    {3, {7}},
    {4, {9}},
};

// Lays the app out once for its screen, as a resize does, without an event loop; gives
// processResize's answer (1: laid out).
int lay_out(document_class& doc) {
    // The stack holds the same 1 that processResize is given. The flag and the stack are reset by
    // hand afterwards, so the tests go on with no resize pending.
    doc.layout.mga_stack = {1};
    const int answer = steps_of(doc).processResize(1);
    doc.layout.mg_resizing = false;
    doc.layout.mga_stack.clear();
    return answer;
}

// QRect counts its last pixel as inside: x 10 and width 20 give right() 29. That is why the code
// below adds 1 to right() to reach the first free pixel.
QRect box_of(const layout_slot& s) {
    return QRect(s.x, s.y, s.width, s.height);
}

QString describe(const QRect& r) {
    return QString("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Every element inside the usable area, and no two of them overlapping.
void check_apart(const QList<placed>& elements, const QRect& usable, const QString& what) {
    // A box that touches the edge of the usable area still counts as inside. The first failure
    // leaves the function, so the overlap check runs only when the boxes are all inside.
    for (const placed& e : elements)
        QVERIFY2(usable.contains(e.box),
                 qPrintable(QString("%1: %2 %3 leaves the usable area %4")
                                .arg(what, e.name, describe(e.box), describe(usable))));
    // Starting j after i compares each pair once and never a box with itself; a list of one gets
    // the inside check alone. Boxes that merely touch pass: x 0 with width 10 ends at pixel 9, so
    // a neighbour at x 10 does not intersect it.
    for (qsizetype i = 0; i < elements.size(); ++i)
        for (qsizetype j = i + 1; j < elements.size(); ++j)
            QVERIFY2(!elements[i].box.intersects(elements[j].box),
                     qPrintable(QString("%1: %2 %3 overlaps %4 %5")
                                    .arg(what, elements[i].name, describe(elements[i].box),
                                         elements[j].name, describe(elements[j].box))));
}

} // namespace

// Qt Test runs the private slots as tests and calls a slot once per row of its namesake ending in
// _data. The static helpers at the end are not slots, so they run only when a test calls them.
class tst_layout_tables : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void slot_counts() {
        app_fixture app;
        document_class& doc = app.make();
        // Indexed by screen, and the same for both orientations. The other tests count from these
        // sizes: on screens 1 to 3 the size less 11 is the number of lists, and the last slot is
        // the main-window button.
        const int counts[5] = {11, 15, 14, 13, 14};
        for (int screen = 0; screen < 5; ++screen)
            for (int o = 0; o < 2; ++o)
                QCOMPARE(doc.layout.mga_scene[screen][o].size(), qsizetype(counts[screen]));
    }

    void design_values_data() {
        QTest::addColumn<int>("screen");
        QTest::addColumn<int>("orientation");
        QTest::addColumn<int>("slot");
        // One string holds the five numbers, so a single comparison covers the slot and a mismatch
        // prints them together: "160 120 237 35 24" is x 160, y 120, width 237, height 35, font
        // 24.
        QTest::addColumn<QString>("design"); // "x y width height font"
        QTest::newRow("start entry row, portrait") << 0 << 0 << 0 << "0 100 -1 69 18";
        QTest::newRow("tdee age field, portrait") << 1 << 0 << 8 << "160 120 237 35 24";
        QTest::newRow("tdee bottom strip, portrait") << 1 << 0 << 6 << "0 610 89 30 22";
    }
    void design_values() {
        QFETCH(int, screen);
        QFETCH(int, orientation);
        QFETCH(int, slot);
        QFETCH(QString, design);
        app_fixture app;
        // Read from mga_scene without calling lay_out, so the expected numbers are design units
        // and not pixels of some device.
        const layout_slot& s = app.make().layout.mga_scene[screen][orientation][slot];
        QCOMPARE(QString("%1 %2 %3 %4 %5").arg(s.x).arg(s.y).arg(s.width).arg(s.height).arg(s.font),
                 design);
    }

    // Font-only slots must not place a box, so nothing of them can show.
    void font_only_slots_place_nothing() {
        // A height of 0 is what counts as placing nothing; the other numbers of the slot are not
        // looked at. The device test skips the same slots, so a slot added to font_only must pass
        // here too.
        app_fixture app;
        document_class& doc = app.make();
        for (const auto& [screen, slots] : font_only)
            for (int o = 0; o < 2; ++o)
                for (int s : slots)
                    QVERIFY2(doc.layout.mga_scene[screen][o][s].height == 0,
                             qPrintable(QString("screen %1/%2 slot %3").arg(screen).arg(o).arg(s)));
    }

    void devices_data() {
        QTest::addColumn<QString>("os");
        QTest::addColumn<QSize>("screen");
        // Rows without a bar pass -1. The two rows with a bar pass a height 48 below the screen's
        // own: 2352 of 2400 and 1032 of 1080.
        QTest::addColumn<int>("visible");
        const QString x = "iPhone OS 13.3 iPhone10,3", xr = "iPhone OS 13.3 iPhone11,8";
        const QString se = "iPhone OS 12.1 iPhone8,4", ipad = "iPhone OS 12.1 iPad7,5";
        const QString android = "Linux; Android 13";
        QTest::newRow("design portrait") << "Linux" << QSize(410, 640) << -1;
        QTest::newRow("design landscape") << "Linux" << QSize(640, 410) << -1;
        QTest::newRow("notched portrait") << x << QSize(1125, 2436) << -1;
        QTest::newRow("notched landscape") << x << QSize(2436, 1125) << -1;
        QTest::newRow("small notch portrait") << xr << QSize(828, 1792) << -1;
        QTest::newRow("small notch landscape") << xr << QSize(1792, 828) << -1;
        QTest::newRow("small phone portrait") << se << QSize(640, 1136) << -1;
        QTest::newRow("small phone landscape") << se << QSize(1136, 640) << -1;
        QTest::newRow("old phone portrait") << "iPhone OS 9 iPhone4,1" << QSize(320, 480) << -1;
        QTest::newRow("tablet portrait") << ipad << QSize(1536, 2048) << -1;
        QTest::newRow("tablet landscape") << ipad << QSize(2048, 1536) << -1;
        QTest::newRow("android portrait with bar") << android << QSize(1080, 2400) << 2352;
        QTest::newRow("android landscape with bar") << android << QSize(2400, 1080) << 1032;
    }

    // Calculator screens: the toolbar, the form in cm and in ft mode, and the keypad band.
    void devices() {
        QFETCH(QString, os);
        QFETCH(QSize, screen);
        QFETCH(int, visible);
        app_fixture app("en", screen, os);
        // Set before the app is made and laid out, so that both steps already find it.
        app.facts.visible_height = visible;
        document_class& doc = app.make();
        QCOMPARE(lay_out(doc), 1);
        const int o = doc.layout.mg_orientation;
        // Taken from the layout after lay_out, since the area need not start at 0,0 nor fill the
        // screen. The five screens are checked against this one rectangle.
        const QRect usable(doc.layout.mg_LEFT, doc.layout.mg_TOP, doc.layout.mg_screen_width,
                           doc.layout.mg_screen_height);

        // This screen number hides the QSize of the same name fetched above, which is no longer
        // needed here.
        for (int screen = 0; screen < 5; ++screen) {
            doc.nav.mg_scene = screen;
            // lay_out ran before this screen was chosen, so the elements are sized again before
            // its slots are read.
            steps_of(doc).resize_elements();
            // The slots are first checked one at a time, because some never show together: slot 0
            // is the feet field and slot 1 the cm field. Overlaps are left to the two helpers,
            // which know what stands side by side.
            const QList<layout_slot>& slots = doc.layout.mgla_scene[screen][o];
            const QString where = QString("screen %1").arg(screen);
            // Every slot that places something lies inside the usable area.
            for (int s = 0; s < slots.size(); ++s)
                if (!font_only.at(screen).count(s))
                    check_apart({{QString("slot %1").arg(s), box_of(slots[s])}}, usable, where);

            if (screen >= 1 && screen <= 3) check_calculator(doc, slots, usable, where);
            if (screen == 4) check_settings(doc, slots, usable);
            // A failure inside a helper returns only to this loop; without this line the remaining
            // screens would run on and add further messages.
            if (QTest::currentTestFailed()) return;
        }
    }

    // Every field title fits between its field and whatever stands left of it on the same
    // line, and every list entry shows whole in its list, in every language, at the font
    // sizes the forms use.
    void titles_and_entries_fit_data() {
        QTest::addColumn<int>("screen");
        QTest::addColumn<QSize>("size");
        for (int screen = 1; screen <= 3; ++screen) {
            QTest::addRow("screen %d portrait", screen) << screen << QSize(410, 640);
            QTest::addRow("screen %d landscape", screen) << screen << QSize(640, 410);
        }
    }
    void titles_and_entries_fit() {
        QFETCH(int, screen);
        QFETCH(QSize, size);
        // Loaded before anything is measured, so that "Helvetica" resolves to the app's own text
        // face and the widths do not depend on the system's fonts.
        load_app_fonts();
        app_fixture app("en", size);
        document_class& doc = app.make();
        QCOMPARE(lay_out(doc), 1);
        doc.nav.mg_scene = screen;
        steps_of(doc).resize_elements();
        const bool portrait = doc.layout.mg_orientation == 0;
        const QList<layout_slot>& slots = doc.layout.mgla_scene[screen][doc.layout.mg_orientation];
        // Screen 1 has 15 slots and so 4 lists in slots 10 to 13; screen 2 has 14 and 3 lists;
        // screen 3 has 13 and 2 lists. Slots 12 and 13 may be read as lists only after testing
        // this number, as on screen 3 slot 12 is the main-window button.
        const int lists = int(slots.size()) - 11;
        auto font_units = [&](int units) { return doc.scale_font(units); };

        // The form's elements, to find what stands left of a title.
        QList<QRect> form = {box_of(slots[8]), box_of(slots[9]), box_of(slots[10]),
                             box_of(slots[1]), box_of(slots[11])};
        if (lists > 2) form << box_of(slots[12]);
        if (lists > 3) form << box_of(slots[13]);
        // Finds the rightmost element that ends before the field and shares at least one pixel row
        // with it, or else takes the left edge of the area. With a field at x 160, a gap of 10 and
        // a neighbour whose right() is 99, the title may start at 100 and has 50 pixels. The field
        // never counts as its own neighbour, and a negative result fails the width check.
        auto room_before = [&](const QRect& field, int gap) {
            int left = doc.layout.mg_LEFT;
            for (const QRect& e : form)
                if (e.right() < field.x() && e.bottom() >= field.y() && e.y() <= field.bottom())
                    left = std::max(left, e.right() + 1);
            return field.x() - gap - left;
        };

        for (int language = 0; language < doc.texts.mg_language_number; ++language) {
            // Set before any message or list name is fetched. The slots were sized once before the
            // loop, so the languages are measured against the same boxes.
            doc.prefs.mg_language = language;
            const bool dutch = language == 8;
            // The condition groups as (screen 3 or portrait): 10 units there, and 5 only in
            // landscape on screens 1 and 2.
            const int gap_units = screen == 3 || portrait ? 10 : 5;
            const int gap = doc.scale_x(gap_units);
            int title_px = slots[10].font;
            // Language 8 takes its title size from another slot. In portrait that is slot 12,
            // except on screen 3, where slot 12 is the button and the font-only slot 7 gives the
            // size; in landscape it is slot 2.
            if (dutch) title_px = portrait ? slots[screen == 3 ? 7 : 12].font : slots[2].font;
            // One title to measure: its message number, the field it stands before, its font size
            // in pixels and the space kept between the two.
            struct title {
                int message;
                QRect field;
                int px;
                int gap;
            };
            QList<title> titles = {{screen == 3 ? 43 : 13, box_of(slots[8]), title_px, gap},
                                   {14, box_of(slots[9]), title_px, gap},
                                   {15, box_of(slots[1]), title_px, gap}};
            if (lists > 2) titles << title{16, box_of(slots[12]), title_px, gap};
            if (lists > 3) {
                // The title of slot 13 starts from that slot's own font, not from title_px, and
                // the portrait exceptions shrink the font, the gap or both. Language 3 loses 4
                // units and has the 5-unit gap, language 5 loses 4 units and keeps the normal gap,
                // and language 7 changes the gap alone.
                int px = slots[13].font;
                if (portrait && QList<int>{3, 5, 6, 11}.contains(language)) px -= font_units(4);
                if (portrait && QList<int>{4, 8}.contains(language)) px -= font_units(2);
                const bool narrow_gap =
                    portrait && QList<int>{3, 4, 7, 8, 12, 13}.contains(language);
                titles << title{17, box_of(slots[13]), px, narrow_gap ? doc.scale_x(5) : gap};
            }
            for (const title& t : titles) {
                QFont f("Helvetica");
                f.setPixelSize(t.px);
                // Blanks around the message are dropped, so they do not count towards the width.
                const QString text = doc.msg(t.message).trimmed();
                const int need = QFontMetrics(f).horizontalAdvance(text);
                const int room = room_before(t.field, t.gap);
                QVERIFY2(need <= room, qPrintable(QString("language %1: \"%2\" at %3 px needs %4, "
                                                          "has %5")
                                                      .arg(language)
                                                      .arg(text)
                                                      .arg(t.px)
                                                      .arg(need)
                                                      .arg(room)));
            }
            // The inches label stands right of the inches field, as wide as slot 10.
            QFont f("Helvetica");
            f.setPixelSize(title_px);
            QVERIFY2(QFontMetrics(f).horizontalAdvance(doc.msg(29).trimmed()) <= slots[10].width,
                     qPrintable(QString("language %1: inches label").arg(language)));
            check_entries_fit(doc, slots, lists);
            if (QTest::currentTestFailed()) return;
        }
    }

    // The calculator's Settings caption and the two face tabs fit their boxes everywhere.
    void captions_fit_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("portrait") << QSize(410, 640);
        QTest::newRow("landscape") << QSize(640, 410);
    }
    void captions_fit() {
        QFETCH(QSize, size);
        load_app_fonts();
        app_fixture app("en", size);
        document_class& doc = app.make();
        QCOMPARE(lay_out(doc), 1);
        const int o = doc.layout.mg_orientation;
        auto width_of = [](const QString& text, int px) {
            QFont f("Helvetica");
            f.setPixelSize(px);
            return QFontMetrics(f).horizontalAdvance(text.trimmed());
        };
        for (int language = 0; language < doc.texts.mg_language_number; ++language) {
            doc.prefs.mg_language = language;
            doc.nav.mg_scene = 1;
            steps_of(doc).resize_elements();
            // A copy, so the later resize_elements calls cannot change it.
            const layout_slot settings = doc.layout.mgla_scene[1][o][2];
            QVERIFY2(width_of(doc.msg(3), settings.font) <= settings.width,
                     qPrintable(QString("language %1: %2").arg(language).arg(doc.msg(3))));
            doc.nav.mg_scene = 4;
            steps_of(doc).resize_elements();
            // The two tabs share this one bar, so each caption gets half its width: 200 pixels of
            // a bar 401 wide, as the division rounds down.
            const layout_slot tabs = doc.layout.mgla_scene[4][o][6];
            int px = tabs.font;
            // In portrait language 11 is measured 2 font units smaller than the bar's own font.
            if (language == 11 && o == 0) px -= doc.scale_font(2);
            for (int message : {3, 12})
                QVERIFY2(
                    width_of(doc.msg(message), px) <= tabs.width / 2,
                    qPrintable(QString("language %1: %2").arg(language).arg(doc.msg(message))));
        }
    }

  private:
    // Every entry of the screen's lists shows whole at its list's own font size: a closed
    // list keeps 6 pixels free on the left and its marker's 14 units on the right, and an
    // entry wider than that would be drawn smaller.
    static void check_entries_fit(document_class& doc, const QList<layout_slot>& slots, int lists) {
        // Names the lists in the current language, so the caller must set mg_language first;
        // otherwise the labels measured would belong to another language.
        steps_of(doc).name_choice_lists();
        // The right side never falls below 6 pixels, however small the scale. At scale 1 a list
        // 100 wide leaves 100 - 6 - 14 = 80 pixels for the text.
        const int room_right = std::max(6, doc.scale_x(14));
        // List k stands in slot 10 + k. The second bound keeps the index inside the data when
        // there are fewer lists of entries than list slots.
        for (int k = 0; k < lists && k < doc.input.mg_format_data.size(); ++k) {
            const layout_slot& list = slots[10 + k];
            QFont f("Helvetica");
            f.setPixelSize(list.font);
            const int room = list.width - 6 - room_right;
            for (const choice_item& entry : doc.input.mg_format_data[k]) {
                const QString text = entry.label.trimmed();
                const int need = QFontMetrics(f).horizontalAdvance(text);
                QVERIFY2(need <= room, qPrintable(QString("language %1: entry \"%2\" at %3 px "
                                                          "needs %4, has %5")
                                                      .arg(doc.prefs.mg_language)
                                                      .arg(text)
                                                      .arg(list.font)
                                                      .arg(need)
                                                      .arg(room)));
            }
        }
    }

    // Builds the screen's elements twice, for cm and for ft, because the height row differs
    // between them while the toolbar and the other fields stay put. Both sets are then held
    // against the keypad band.
    static void check_calculator(document_class& doc, const QList<layout_slot>& slots,
                                 const QRect& usable, const QString& where) {
        const int last = int(slots.size()) - 1;
        const int lists = int(slots.size()) - 11; // 10 up to the main-window button
        auto across = [&](int units) { return doc.scale_x(units); };
        const QRect back = box_of(slots[4]);

        // Forward has no slot and is derived from back: with back at x 50 and 30 wide, forward
        // starts at 110, which leaves one button's width free between them.
        QList<placed> toolbar = {
            {"main window", box_of(slots[last])},
            {"settings", box_of(slots[2])},
            {"history", box_of(slots[3])},
            {"back", back},
            {"forward", back.translated(2 * back.width(), 0)},
            {"undo", box_of(slots[5])},
        };
        QList<placed> form = {{"row 0 field", box_of(slots[8])},
                              {"weight", box_of(slots[9])},
                              {"weight unit", box_of(slots[10])}};
        if (lists > 2) form << placed{"gender", box_of(slots[12])};
        if (lists > 3) form << placed{"activity", box_of(slots[13])};

        // cm mode: the wide field and the height-unit list at its slot.
        QList<placed> cm = toolbar + form;
        cm << placed{"cm field", box_of(slots[1])} << placed{"height unit", box_of(slots[11])};
        check_apart(cm, usable, where + " cm");

        // ft mode: feet field, then list, inches field and "in" label, 5 units apart.
        const QRect feet = box_of(slots[0]);
        // Only the width comes from slot 11; the position and height follow the feet field. At
        // scale 1, feet at x 160 and 50 wide put the list at 215, and a list 60 wide puts the
        // inches field at 280.
        const QRect list(feet.right() + 1 + across(5), feet.y(), slots[11].width, feet.height());
        const QRect inches(list.right() + 1 + across(5), feet.y(), feet.width(), feet.height());
        // As wide as slot 10, the same width titles_and_entries_fit allows the inches text.
        const QRect label(inches.right() + 1 + across(5), feet.y(), slots[10].width, feet.height());
        QList<placed> ft = toolbar + form;
        ft << placed{"feet field", feet} << placed{"height unit", list}
           << placed{"inches field", inches} << placed{"in label", label};
        check_apart(ft, usable, where + " ft");

        // The keypad band fills the bottom; the bottom strip (slot 6) lies inside it.
        const int o = doc.layout.mg_orientation;
        const int key = doc.scale_y(doc.layout.mg_buttons_standard[size_t(o)].height);
        // With a key height of 0 the band would shrink to 8 pixels and the checks below would pass
        // almost any form.
        QVERIFY2(key > 0, "keypad key height");
        // Four rows of keys, each 2 pixels taller than its key: a key of 40 gives a band of 168,
        // so in an area from 0 to 640 it starts at 472.
        const int band_top = usable.y() + usable.height() - (key + 2) * 4;
        // An element may end exactly where the band begins. The toolbar and the shared fields
        // occur in both lists and are simply checked twice.
        for (const placed& e : cm + ft)
            QVERIFY2(e.box.y() + e.box.height() <= band_top,
                     qPrintable(QString("%1: %2 %3 reaches into the keypad band at %4")
                                    .arg(where, e.name, describe(e.box))
                                    .arg(band_top)));
        const QRect strip = box_of(slots[6]);
        QVERIFY2(strip.y() >= band_top, qPrintable(where + ": bottom strip above the band"));
        // Scaling may leave the strip up to 2 pixels short of the bottom: in an area ending at 640
        // it must reach at least 638. Screen 1's portrait design, 610 plus 30, ends exactly there.
        QVERIFY2(strip.y() + strip.height() >= usable.y() + usable.height() - 2,
                 qPrintable(where + ": bottom strip does not reach the bottom"));
    }

    // The two faces share the tab bar and the OK button's size but never show together, so each is
    // checked as a list of its own.
    static void check_settings(document_class& doc, const QList<layout_slot>& slots,
                               const QRect& usable) {
        auto down = [&](int units) { return doc.scale_y(units); };
        auto across = [&](int units) { return doc.scale_x(units); };
        const bool portrait = doc.layout.mg_orientation == 0;
        const int bottom = usable.y() + usable.height();
        const layout_slot& ok = slots[3];
        // Slot 3 gives the button's size alone; it is centred across the area. An area 410 wide
        // and a button 90 wide give x 160.
        const int ok_x = usable.x() + (usable.width() - ok.width) / 2;
        // The distance to the bottom depends on the face. At scale 1 in portrait, with the bottom
        // at 640 and a button 40 high, it starts at 530 here and at 590 on the settings face,
        // whose 10 units go through the horizontal scale.
        const QRect ok_about(ok_x, bottom - down(portrait ? 70 : 60) - ok.height, ok.width,
                             ok.height);
        const QRect ok_settings(ok_x, bottom - across(10) - ok.height, ok.width, ok.height);

        // About face.
        check_apart({{"tab bar", box_of(slots[6])},
                     {"version", box_of(slots[11])},
                     {"terms", box_of(slots[1])},
                     {"our apps", box_of(slots[7])},
                     {"help", box_of(slots[2])},
                     {"ok", ok_about},
                     {"notice", box_of(slots[0])}},
                    usable, "about");

        // Settings face: each list stands 25 units below its title, so title and list make
        // one element; the markers sit on their lists.
        auto titled_list = [&](const layout_slot& s) {
            return QRect(s.x, s.y, s.width, down(25) + s.height);
        };
        const layout_slot& swatch = slots[5];
        // The heading ends where the swatches begin, borrows its height from slot 4 and spans the
        // whole width, so anything reaching into its rows counts as an overlap.
        const QRect heading(usable.x(), swatch.y - slots[4].height, usable.width(),
                            slots[4].height);
        // Seven swatches leave eight spaces, each split into 4 pixels and this gap. With 410
        // across and swatches of 40, 130 / 8 - 4 gives 12: the first stands at 16, the next one 56
        // further on and the seventh at 352, ending at 392.
        const int gap = int((usable.width() - 7 * swatch.width) / 8 - 4);
        const QRect first(usable.x() + gap + 4, swatch.y, swatch.width, swatch.height);
        // Six steps lead from the first swatch to the seventh; the two united cover the whole row
        // as one element.
        const QRect last = first.translated((swatch.width + 4 + gap) * 6, 0);
        check_apart({{"tab bar", box_of(slots[6])},
                     {"language", titled_list(slots[4])},
                     {"decimal places", titled_list(slots[8])},
                     {"appearance heading", heading},
                     {"swatches", first.united(last)},
                     {"ok", ok_settings}},
                    usable, "settings");
        QVERIFY(titled_list(slots[8]).contains(box_of(slots[10])));
        // Moving the top edge down by the title's 25 units leaves the list alone, so a marker on
        // the title fails.
        const QRect language_list = titled_list(slots[4]).adjusted(0, down(25), 0, 0);
        const QRect places_list = titled_list(slots[8]).adjusted(0, down(25), 0, 0);
        for (auto [marker, list] : {std::pair{12, language_list}, std::pair{13, places_list}}) {
            // The slot gives the marker's corner alone; its size is fixed at 8 by 6 units.
            const QRect tri(slots[marker].x, slots[marker].y, across(8), down(6));
            QVERIFY2(list.contains(tri), qPrintable(QString("marker %1 %2 off its list %3")
                                                        .arg(marker)
                                                        .arg(describe(tri), describe(list))));
        }
    }
};

QTEST_MAIN(tst_layout_tables)
#include "tst_layout_tables.moc"
