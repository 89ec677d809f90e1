/*
 * Builds and takes down the controls of the Settings/About screen. init_app99 runs a short-lived
 * settings_builder whose steps create the controls, store them in settings_controls and connect
 * their signals to the handlers of document_class. Each control passes through lay, which records
 * it in m_created, and clear_screen99 walks that list to retire them all. A rebuild therefore
 * needs clear_screen99 first, then init_app99, with nav, prefs and layout already up to date.
 */
#include "accessibility.h"
#include "caldrano_version.h"
#include "colour.h"
#include "control_group.h"
#include "display_field.h"
#include "display_surface.h"
#include "document.h"
#include "drop_list.h"
#include "flat_button.h"
#include "retire.h"
#include "scene.h"
#include "screen_controls.h"
#include "shapes.h"
#include "texts/languages.h"

// Both faces of the Settings/About screen are built from one set of controls; the face that is
// not shown keeps its controls hidden, and its buttons do not react.

namespace {

const QColor page_white(0xff, 0xff, 0xff);
const QColor swatch_marked(0xff, 0x6f, 0xcd);
const QColor swatch_plain(0xb7, 0xb7, 0xb7);

// A font's pixel size must be above 0, and an unset slot could bring 0, so the size is held at 1
// or more.
QFont helvetica(int px) {
    QFont f("Helvetica");
    f.setPixelSize(px > 0 ? px : 1);
    return f;
}

// A framed button: btncolor face, a 2-pixel bgcolor border that turns btnovercolor when pressed.
flat_button::faces framed_faces(const theme& t) {
    flat_button::faces f;
    // The disabled face matches the normal one, so switching a button off does not change its
    // fill.
    f.normal = f.disabled = to_qcolor(t.btncolor);
    // The fill stays the same under a press; only the border colour shows it.
    f.pressed = to_qcolor(t.btncolor);
    f.border = to_qcolor(t.bgcolor);
    f.border_pressed = to_qcolor(t.btnovercolor);
    f.border_width = 2;
    f.text = to_qcolor(t.textcolor2);
    return f;
}

} // namespace

// Builds one face of the screen, step by step, into ui; every control goes into ui.m_created
// in the order laid, and the face that is not shown keeps its controls hidden.
class document_class::settings_builder {
  public:
    // Fixes the face, orientation, theme and size for the whole build. The theme is held by
    // reference, so the builder is meant to live only as long as one init_app99 call.
    settings_builder(document_class& doc, settings_controls& ui)
        : doc_(doc), ui_(ui), t_(doc.current_theme()), settings_(doc.nav.mg_settings),
          portrait_(doc.layout.mg_orientation != 1), full_(doc.m_display->size()) {}

    void add_backdrop();
    void add_tabs();
    void add_notice();
    void add_lists();
    void add_appearance_heading();
    void add_version();
    void add_terms();
    void add_ok();
    void add_help_and_other_apps();
    void add_swatches();

  private:
    // Slot s of this screen as scaled; an empty slot when the table lacks it.
    layout_slot slot(int s) const {
        // Index 0 holds the portrait table and 1 the other; mg_orientation 1 is the only value
        // that selects the latter.
        const auto& slots = doc_.layout.mgla_scene[scene::settings][size_t(portrait_ ? 0 : 1)];
        return s < slots.size() ? slots[s] : layout_slot{};
    }
    QColor colour(const QString& text) const { return to_qcolor(text); }
    void lay(QWidget* w, const QString& name, bool visible);
    flat_button* framed(const QString& name, const QString& text, int font, bool visible);
    flat_button* tab(const QString& name, const QString& text, bool shown, const QRect& place);
    display_field* title(const QString& name, const QString& text, const layout_slot& s);
    drop_list* list(const QString& name, const QString& spoken, const layout_slot& s,
                    const QList<choice_item>& items, int selected, int rows);
    void markers(const QString& name, const layout_slot& s, triangle_shape*& down,
                 triangle_shape*& up);

    document_class& doc_;
    settings_controls& ui_;
    const theme& t_;
    // True builds the Settings face, false the About face.
    const bool settings_;
    const bool portrait_;
    const QSize full_;
};

// Registers a control for the teardown and puts it on top of its siblings, so the order of lay
// calls is also the stacking order. A control that skips lay would not be retired by
// clear_screen99.
void document_class::settings_builder::lay(QWidget* w, const QString& name, bool visible) {
    w->setObjectName(name);
    ui_.m_created << w;
    w->raise();
    w->setVisible(visible);
}

// Leaves the geometry to the caller. A button that is not visible is disabled too, so it cannot
// react on the other face.
flat_button* document_class::settings_builder::framed(const QString& name, const QString& text,
                                                      int font, bool visible) {
    auto* b = new flat_button(doc_.m_display);
    b->set_faces(framed_faces(t_));
    b->setFont(helvetica(font));
    b->setText(text.trimmed());
    b->setAccessibleName(spoken_html(text));
    b->setEnabled(visible);
    lay(b, name, visible);
    return b;
}

// Backdrop, white page, top strip.
void document_class::settings_builder::add_backdrop() {
    // Laid first, so everything that follows lies above it.
    ui_.r_backdrop = new filled_rect(doc_.m_display, colour(t_.bgcolor));
    ui_.r_backdrop->setGeometry(0, 0, full_.width(), full_.height());
    lay(ui_.r_backdrop, "r_backdrop", true);
    ui_.r_page = new filled_rect(doc_.m_display, page_white);
    ui_.r_page->setGeometry(0, 0, full_.width(), full_.height());
    lay(ui_.r_page, "r_page", true);
    ui_.r_toolbar = new filled_rect(doc_.m_display, colour(t_.bgcolor));
    // The strip starts at the top edge of the display, not at the usable area, so mg_TOP is added
    // to the height of the tabs.
    ui_.r_toolbar->setGeometry(0, 0, full_.width(),
                               doc_.layout.mg_TOP + slot(settings_slot::tab_bar).height);
    lay(ui_.r_toolbar, "r_toolbar", true);
}

// The tab of the face shown is filled with bgcolor; the other has the two colours swapped and a
// border. Both stay visible and enabled on either face.
flat_button* document_class::settings_builder::tab(const QString& name, const QString& text,
                                                   bool shown, const QRect& place) {
    const layout_slot bar = slot(settings_slot::tab_bar);
    // Greek in portrait gets a font smaller by 2 scaled units.
    const bool greek_portrait = doc_.prefs.mg_language == language::greek && portrait_;
    auto* b = new flat_button(doc_.m_display);
    flat_button::faces f;
    if (shown) {
        f.normal = f.pressed = colour(t_.bgcolor);
        f.text = colour(t_.btncolor);
    } else {
        f.normal = f.pressed = colour(t_.btncolor);
        f.border = f.border_pressed = colour(t_.bgcolor);
        f.border_width = 2;
        f.text = colour(t_.bgcolor);
    }
    b->set_faces(f);
    b->setFont(helvetica(bar.font - (greek_portrait ? doc_.scale_font(2) : 0)));
    b->setText(text.trimmed());
    b->setAccessibleName(spoken_html(text));
    b->set_spoken_role(QAccessible::PageTab);
    b->set_current(shown);
    b->setGeometry(place);
    lay(b, name, true);
    return b;
}

// Face tabs: About on the left half, Settings on the right.
void document_class::settings_builder::add_tabs() {
    // The halves are split in physical pixels and each placed with one truncation.
    const layout_slot bar = doc_.slot_pixels(settings_slot::tab_bar);
    // Integer division drops an odd pixel: a bar 321 wide gives two tabs of 160, the second
    // starting 160 further right, and the last column shows the strip behind.
    const QRect left(bar.x, bar.y, bar.width / 2, bar.height);
    ui_.btn_about =
        tab("btn_about", doc_.msg(message::about_tab), !settings_, doc_.placed_rect(left));
    ui_.btn_settings = tab("btn_settings", doc_.msg(message::settings), settings_,
                           doc_.placed_rect(left.translated(bar.width / 2, 0)));
    // The lambdas capture the document through this local pointer, not the builder, which is gone
    // once init_app99 returns. The document is also the receiver, which lets clear_screen99 cut
    // these connections.
    document_class* doc = &doc_;
    QObject::connect(ui_.btn_about, &flat_button::clicked, doc, [doc] { doc->btn_aboutClick(); });
    QObject::connect(ui_.btn_settings, &flat_button::clicked, doc,
                     [doc] { doc->btn_settingsClick(); });
}

// Notice band and rights notice (About).
void document_class::settings_builder::add_notice() {
    const layout_slot s = slot(settings_slot::rights_notice);
    ui_.r_notice_band = new filled_rect(doc_.m_display, colour(t_.bgcolor));
    const layout_slot p = doc_.slot_pixels(settings_slot::rights_notice);
    const QPoint origin = doc_.layout.m_origin_pixels;
    // With an origin of 0, a usable height of 800, a notice 60 high and pixels_y(10) equal to 10,
    // the band starts at 800 - 0 - 60 - 10 = 730.
    const int band_top = origin.y() + doc_.layout.m_usable_pixels.height() - p.height -
                         doc_.pixels_y(portrait_ ? 10 : 3);
    // The height adds a generous 50 units, so the band runs past the bottom of the usable area: in
    // the same example it is 110 high and ends at 840 when pixels_y(50) is 50.
    const QRect band(0, band_top, doc_.m_display->full_screen_size().width(),
                     origin.y() + p.height + doc_.pixels_y(50));
    ui_.r_notice_band->setGeometry(doc_.placed_rect(band));
    lay(ui_.r_notice_band, "r_orange", !settings_);
    ui_.m_CopyrightTxt = new display_field(doc_.m_display);
    ui_.m_CopyrightTxt->set_pixel_size(s.font);
    ui_.m_CopyrightTxt->set_text_color(colour(t_.btncolor));
    ui_.m_CopyrightTxt->setTextFormat(Qt::RichText);
    ui_.m_CopyrightTxt->setWordWrap(true);
    ui_.m_CopyrightTxt->setAlignment(Qt::AlignCenter);
    ui_.m_CopyrightTxt->setGeometry(s.rect());
    ui_.m_CopyrightTxt->setText(doc_.msg(message::rights_notice));
    lay(ui_.m_CopyrightTxt, "m_CopyrightTxt", !settings_);
}

// Takes its font size from the language list's slot, whatever slot it is placed in, so that both
// titles match their lists.
display_field* document_class::settings_builder::title(const QString& name, const QString& text,
                                                       const layout_slot& s) {
    auto* l = new display_field(doc_.m_display);
    l->set_pixel_size(slot(settings_slot::language_list).font);
    l->set_text_color(colour(t_.textcolor2));
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(Qt::AlignCenter);
    // In portrait the title is centred over the whole usable width, and only the top and height of
    // its slot count.
    if (portrait_)
        l->setGeometry(doc_.layout.mg_LEFT, s.y, doc_.layout.mg_screen_width, s.height);
    else
        l->setGeometry(s.rect());
    l->setText(text.trimmed());
    keep_silent(l); // the name of its list
    lay(l, name, settings_);
    return l;
}

// Fills and places a list but connects nothing; add_lists does that afterwards.
drop_list* document_class::settings_builder::list(const QString& name, const QString& spoken,
                                                  const layout_slot& s,
                                                  const QList<choice_item>& items, int selected,
                                                  int rows) {
    auto* d = new drop_list(doc_.m_display);
    drop_list::looks looks;
    looks.face = colour(t_.btncolor);
    looks.text = looks.popup_text = colour(t_.textcolor2);
    looks.popup_face = looks.popup_current_text = colour(t_.btncolor);
    looks.border = looks.popup_current_face = looks.popup_frame = colour(t_.bgcolor);
    looks.border_width = looks.popup_frame_width = 2;
    looks.pixel_size = slot(settings_slot::language_list).font;
    looks.centred = true;
    for (const choice_item& item : items)
        d->addItem(item.label, item.data);
    d->set_looks(looks);
    d->set_popup_width(s.width);
    d->set_row_height(s.height);
    d->setMaxVisibleItems(rows);
    // An index out of range falls back to the first item. Here selected is a position, while
    // selection_of reads the item's data, so a choice survives a rebuild only if each item's data
    // equals its position.
    d->setCurrentIndex(selected >= 0 && selected < items.size() ? selected : 0);
    // The list keeps its full slot height and is moved down by 25 units, which leaves that strip
    // free for the title.
    d->setGeometry(s.x, s.y + doc_.scale_y(25), s.width, s.height);
    d->setAccessibleName(spoken);
    d->setEnabled(settings_);
    lay(d, name, settings_);
    return d;
}

// Puts both triangles in the same box, with only the down one showing at first. The handlers for
// opened and closed swap them.
void document_class::settings_builder::markers(const QString& name, const layout_slot& s,
                                               triangle_shape*& down, triangle_shape*& up) {
    const QRect box(s.x, s.y, doc_.scale_x(8), doc_.scale_y(6));
    down = new triangle_shape(doc_.m_display, triangle_shape::direction::down, colour(t_.bgcolor));
    down->setGeometry(box);
    down->setEnabled(settings_);
    lay(down, name + "1", settings_);
    up = new triangle_shape(doc_.m_display, triangle_shape::direction::up, colour(t_.bgcolor));
    up->setGeometry(box);
    // The up marker starts hidden on either face, since a new list is closed.
    lay(up, name + "2", false);
}

// The two lists with their titles and markers (Settings).
void document_class::settings_builder::add_lists() {
    // The list is lowered by 25 units into the slot: its title takes the strip above it.
    const layout_slot language_slot = slot(settings_slot::language_list);
    // A copy of the list's slot cut to 25 units, so the title ends where the lowered list begins.
    layout_slot language_strip = language_slot;
    language_strip.height = doc_.scale_y(25);
    ui_.m_LanguageTxt = title("m_LanguageTxt", doc_.msg(message::language), language_strip);
    // Up to 16 languages show at once in portrait, 9 otherwise.
    ui_.btn_language = list("btn_language", spoken_html(doc_.msg(message::language)), language_slot,
                            doc_.texts.mg_lang_data, doc_.prefs.mg_language, portrait_ ? 16 : 9);
    // markers appends 1 and 2 to the name, which gives m_Triangle21 and m_Triangle22.
    markers("m_Triangle2", slot(settings_slot::language_marker), ui_.m_Triangle21,
            ui_.m_Triangle22);
    ui_.m_DecimalPlaces = title("m_DecimalPlaces", doc_.msg(message::decimal_places),
                                slot(settings_slot::decimals_title));
    ui_.btn_DecimalPlaces =
        list("btn_DecimalPlaces", spoken_html(doc_.msg(message::decimal_places)),
             slot(settings_slot::decimals_list), doc_.texts.mg_dp_data, doc_.prefs.mg_DP_max, 9);
    markers("m_Triangle3", slot(settings_slot::decimals_marker), ui_.m_Triangle31,
            ui_.m_Triangle32);
    ui_.m_LanguageTxt->setBuddy(ui_.btn_language);
    ui_.m_DecimalPlaces->setBuddy(ui_.btn_DecimalPlaces);

    // Connected only after both lists are filled and their index is set, so that building them
    // does not run the handlers and write to prefs.
    document_class* doc = &doc_;
    QObject::connect(ui_.btn_language, &drop_list::opened, doc,
                     [doc] { doc->btn_languageActivate(); });
    QObject::connect(ui_.btn_language, &drop_list::closed, doc,
                     [doc] { doc->btn_languageDeactivate(); });
    QObject::connect(ui_.btn_language, &drop_list::currentIndexChanged, doc,
                     [doc] { doc->btn_languageClick(); });
    QObject::connect(ui_.btn_DecimalPlaces, &drop_list::opened, doc,
                     [doc] { doc->btn_DPActivate(); });
    QObject::connect(ui_.btn_DecimalPlaces, &drop_list::closed, doc,
                     [doc] { doc->btn_DPDeactivate(); });
    QObject::connect(ui_.btn_DecimalPlaces, &drop_list::currentIndexChanged, doc,
                     [doc] { doc->btn_DPClick(); });
    // Only the down markers react to a tap, by opening their list.
    QObject::connect(ui_.m_Triangle21, &triangle_shape::tapped, doc,
                     [doc] { doc->btn_triangle21Click(); });
    QObject::connect(ui_.m_Triangle31, &triangle_shape::tapped, doc,
                     [doc] { doc->btn_triangle31Click(); });
}

// Appearance heading, ending where the swatches begin (Settings).
void document_class::settings_builder::add_appearance_heading() {
    const layout_slot swatch = slot(settings_slot::colour_swatch);
    const layout_slot titles = slot(settings_slot::language_list);
    ui_.m_colors = new display_field(doc_.m_display);
    ui_.m_colors->set_pixel_size(titles.font);
    ui_.m_colors->set_text_color(colour(t_.bgcolor));
    ui_.m_colors->setTextFormat(Qt::PlainText);
    ui_.m_colors->setAlignment(Qt::AlignCenter);
    // Measured upwards from the swatches: with these at y 400 and a height of 40, the heading
    // starts at 360.
    ui_.m_colors->setGeometry(doc_.layout.mg_LEFT, swatch.y - titles.height,
                              doc_.layout.mg_screen_width, titles.height);
    ui_.m_colors->setText(doc_.msg(message::appearance).trimmed());
    lay(ui_.m_colors, "m_colors", settings_);
}

// Name and version; the whole box opens the maker's home page (About).
void document_class::settings_builder::add_version() {
    const layout_slot s = slot(settings_slot::version_text);
    ui_.mb_app_version = new display_field(doc_.m_display);
    ui_.mb_app_version->set_spoken_as(display_field::spoken_as::link);
    ui_.mb_app_version->set_pixel_size(s.font);
    ui_.mb_app_version->set_text_color(colour(t_.bgcolor));
    ui_.mb_app_version->set_backdrop(page_white);
    ui_.mb_app_version->setTextFormat(Qt::RichText);
    ui_.mb_app_version->setAlignment(Qt::AlignCenter);
    ui_.mb_app_version->setGeometry(s.rect());
    ui_.mb_app_version->setText(QStringLiteral("Caldrano<br>Version " CALDRANO_VERSION));
    // Spoken without the line break tag that the rich text above contains.
    ui_.mb_app_version->setAccessibleName(QStringLiteral("Caldrano Version " CALDRANO_VERSION));
    // Disabled on the Settings face, like the other controls that belong to About alone.
    ui_.mb_app_version->setEnabled(!settings_);
    lay(ui_.mb_app_version, "mb_app_version", !settings_);
    document_class* doc = &doc_;
    QObject::connect(ui_.mb_app_version, &display_field::tapped, doc,
                     [doc] { doc->mb_app_versionClick(); });
}

// Terms of Use (About), with the pressed-look reset.
void document_class::settings_builder::add_terms() {
    const layout_slot s = slot(settings_slot::terms_button);
    // The local pointer lets the touch_end lambda hold the button itself instead of looking it up
    // in ui_, which is reset at the teardown.
    flat_button* terms = ui_.btn_terms =
        framed("btn_terms", doc_.msg(message::terms_of_use), s.font, !settings_);
    terms->setGeometry(s.rect());
    document_class* doc = &doc_;
    QObject::connect(terms, &flat_button::clicked, doc, [doc] { doc->btn_termsClick(); });
    QObject::connect(terms, &flat_button::touch_end, doc,
                     [doc, terms] { doc->btn_RollOut(terms); });
}

// OK, centred; kept clear of the notice band on the About face.
void document_class::settings_builder::add_ok() {
    // The scaled slot supplies just the font here; position and size come from the pixel slot
    // below.
    const layout_slot s = slot(settings_slot::ok_button);
    // The one framed button that is visible and enabled on both faces.
    ui_.btn_ok = framed("btn_ok", "OK", s.font, true);
    ui_.btn_ok->setAccessibleName("OK");
    // Centred and lifted in physical pixels.
    const layout_slot p = doc_.slot_pixels(settings_slot::ok_button);
    const QPoint origin = doc_.layout.m_origin_pixels;
    const QSize usable = doc_.layout.m_usable_pixels;
    // The lift is the distance from the bottom of the usable area, and it is larger on About,
    // where the notice band lies below.
    const int lift = settings_ ? doc_.pixels_x(10) : doc_.pixels_y(portrait_ ? 70 : 60);
    // With an origin of 0, 0, a usable area of 400 by 800, a button of 100 by 40 and a lift of 10,
    // the button lands at x 150 and y 750.
    ui_.btn_ok->setGeometry(
        doc_.placed_rect(QRect(origin.x() + (usable.width() - p.width) / 2,
                               origin.y() + usable.height() - lift - p.height, p.width, p.height)));
    document_class* doc = &doc_;
    QObject::connect(ui_.btn_ok, &flat_button::clicked, doc, [doc] { doc->btn_okClick(); });
}

// Help and Our Apps (About).
void document_class::settings_builder::add_help_and_other_apps() {
    // Both buttons are placed from their own slots, with no further arithmetic.
    const layout_slot help = slot(settings_slot::help_button);
    const layout_slot other = slot(settings_slot::other_apps_button);
    ui_.m_HelpBtn = framed("m_HelpBtn", doc_.msg(message::help), help.font, !settings_);
    ui_.m_HelpBtn->setGeometry(help.rect());
    ui_.m_OtherBtn = framed("m_OtherBtn", doc_.msg(message::our_apps), other.font, !settings_);
    ui_.m_OtherBtn->setGeometry(other.rect());
    document_class* doc = &doc_;
    QObject::connect(ui_.m_HelpBtn, &flat_button::clicked, doc, [doc] { doc->m_HelpBtnClick(); });
    QObject::connect(ui_.m_OtherBtn, &flat_button::clicked, doc, [doc] { doc->m_OtherBtnClick(); });
}

// The seven swatches spread evenly across the usable width (Settings).
void document_class::settings_builder::add_swatches() {
    const layout_slot s = slot(settings_slot::colour_swatch);
    // Seven swatches leave eight gaps. With a width of 400 and swatches of 40 this is (400 - 280)
    // / 8 - 4 = 11, and left_of adds the 4 back, so each gap is 15. The literal 7 and 8 must stay
    // in step with theme_count.
    const int gap = int(double(doc_.layout.mg_screen_width - 7 * s.width) / 8 - 4);
    const auto left_of = [&](int i) {
        // In the same example the swatches start at 15, 70, 125 and so on up to 345, counted from
        // mg_LEFT, and the last ends at 385, which leaves 15 on the right as well.
        return doc_.layout.mg_LEFT + gap + 4 + (s.width + 4 + gap) * i;
    };
    // One radio group, one Tab stop, named for a screen reader.
    auto* group = new control_group(doc_.m_display);
    group->setAccessibleName(doc_.msg(message::colour_theme).trimmed());
    // Reaches from the left edge of the first swatch to the right edge of the last, 370 wide in
    // the example, so no swatch is clipped by its parent.
    group->setGeometry(left_of(0), s.y, left_of(theme_count - 1) + s.width - left_of(0), s.height);
    // The group goes into m_created ahead of its children. The teardown can still visit them after
    // it, because deleteLater does not delete the group on the spot.
    lay(group, "colour_theme", settings_);
    document_class* doc = &doc_;
    for (int i = 0; i < theme_count; ++i) {
        auto* swatch = new flat_button(group);
        flat_button::faces f;
        // Each swatch shows the bgcolor of its own theme, not that of the current one.
        f.normal = f.disabled = colour(doc_.texts.mga_color[size_t(i)].bgcolor);
        f.pressed_opacity = 0.95;
        // The border marks the current theme; a press shows the same mark, one pixel thicker.
        f.border = i == doc_.prefs.mg_bgcolor ? swatch_marked : swatch_plain;
        f.border_width = 2;
        f.border_pressed = swatch_marked;
        f.border_width_pressed = 3;
        swatch->set_faces(f);
        // The theme's colour, in theme order.
        swatch->setAccessibleName(doc_.msg(int(message::colour_blue) + i).trimmed());
        swatch->set_spoken_role(QAccessible::RadioButton);
        swatch->set_current(i == doc_.prefs.mg_bgcolor);
        // Relative to the group, its parent, hence the subtraction: the first swatch is at 0.
        swatch->setGeometry(left_of(i) - left_of(0), 0, s.width, s.height);
        swatch->setEnabled(settings_);
        // process_color reads the theme back out of this name, so its form must not change: theme
        // 3 becomes "btncolor_3_0".
        lay(swatch, QString("btncolor_%1_0").arg(i), settings_);
        // A swatch takes effect as the finger lands; pressed() comes from a screen reader's
        // press and the Space key too.
        QObject::connect(swatch, &flat_button::pressed, doc,
                         [doc, swatch] { doc->btn_colorClick(swatch); });
        ui_.ma_btn_colors << swatch;
    }
}

// Needs an empty settings_controls, because it overwrites the pointers and adds to the lists. The
// order of the steps sets what lies on top: the backdrop must come first, and OK must come after
// the notice band.
void document_class::init_app99() {
    settings_builder build(*this, settings_ui());
    build.add_backdrop();
    build.add_tabs();
    build.add_notice();
    build.add_lists();
    build.add_appearance_heading();
    build.add_version();
    build.add_terms();
    build.add_ok();
    build.add_help_and_other_apps();
    build.add_swatches();
    name_window(); // Settings or About
    // A rebuild for a face or a theme keeps the focus on the control pressed; the screen
    // opens on its own tab.
    flat_button* own_tab = nav.mg_settings ? settings_ui().btn_settings : settings_ui().btn_about;
    // Comes last, when the new controls exist and have their names, states and places.
    m_display->restore_focus(own_tab);
}

// Takes the screen down but leaves nav and prefs to its callers, who read the lists beforehand.
// The focus is remembered first, since the steps below clear it and hide the controls.
void document_class::clear_screen99() {
    settings_controls& ui = settings_ui();
    m_display->remember_focus();
    // A hidden down marker stands for an open list. On the About face the markers are hidden too,
    // so close is called there as well. This happens before the disconnect, while the handlers can
    // still put the markers back.
    if (ui.m_Triangle21 && ui.m_Triangle21->isHidden() && ui.btn_language) ui.btn_language->close();
    if (ui.m_Triangle31 && ui.m_Triangle31->isHidden() && ui.btn_DecimalPlaces)
        ui.btn_DecimalPlaces->close();
    for (drop_list* d : {ui.btn_language, ui.btn_DecimalPlaces})
        if (d) d->clearFocus();
    for (QWidget* w : std::as_const(ui.m_created)) {
        // Cuts only the connections to this document, so that a late signal from a retired control
        // cannot reach a handler. Other listeners still hear of its destruction.
        disconnect(w, nullptr, this, nullptr);
        retire_control(w);
    }
    // The old controls may live on until their deferred deletion, but no handler can find them
    // now: the pointers are null and the next build starts with empty lists.
    ui = settings_controls{};
}
