/*
 * Builds the Settings/About screen in one pass and removes it again. init_app99 reads mg_settings
 * once to pick the face, then makes each control through small local helpers that end in lay,
 * which names it, stacks it on top, shows or hides it and records it in m_created. clear_screen99
 * retires what m_created lists, so a control that skips lay would stay on the display. Since lay
 * raises each control, the order of creation is the stacking order: backgrounds first, then what
 * stands on them.
 */
#include "platform/display_field.h"
#include "platform/display_surface.h"
#include "platform/drop_list.h"
#include "platform/flat_button.h"
#include "platform/shapes.h"
#include "screens/retire.h"
#include "shell/document.h"

#include <QTextDocumentFragment>

// Both faces of the Settings/About screen are built from one set of controls; the face that is
// not shown keeps its controls hidden, and its buttons do not react.

namespace {

constexpr int greek = 11;
const QColor page_white(0xff, 0xff, 0xff);
const QColor swatch_marked(0xff, 0x6f, 0xcd);
const QColor swatch_plain(0xb7, 0xb7, 0xb7);

QString plain_text(const QString& html) {
    // Screen readers should not speak markup: "Terms<br>of Use" becomes "Terms of Use", since
    // simplified() turns the line break into a single space.
    return QTextDocumentFragment::fromHtml(html).toPlainText().simplified();
}

QFont helvetica(int px) {
    QFont f("Helvetica");
    // Qt refuses a pixel size of 0 or less and would keep the default size, so 1 is the floor.
    f.setPixelSize(px > 0 ? px : 1);
    return f;
}

// A framed button: btncolor face, a 2-pixel bgcolor border that turns btnovercolor when pressed.
flat_button::faces framed_faces(const theme& t) {
    flat_button::faces f;
    // A disabled button keeps the normal face, so being disabled does not change its background.
    f.normal = f.disabled = to_qcolor(t.btncolor);
    f.pressed = to_qcolor(t.btncolor);
    f.border = to_qcolor(t.bgcolor);
    f.border_pressed = to_qcolor(t.btnovercolor);
    f.border_width = 2;
    f.text = to_qcolor(t.textcolor2);
    return f;
}

} // namespace

// Slot s of this screen as scaled; an empty slot when the table lacks it.
static layout_slot settings_slot(const document_class& doc, int s) {
    // Row 4 of the table belongs to this screen. Any orientation other than 1 reads the portrait
    // column, which matches the portrait test in init_app99.
    const auto& slots = doc.mgla_scene[4][size_t(doc.mg_orientation == 1 ? 1 : 0)];
    return s < slots.size() ? slots[s] : layout_slot{};
}

// Needs m_display in place, as its size is read at once. It does not remove an earlier build:
// clear_screen99 must run first, or the old controls stay under the new ones and m_created lists
// both sets.
void document_class::init_app99() {
    settings_controls& ui = settings_ui;
    const theme& t = current_theme();
    const bool settings = mg_settings;
    const bool portrait = mg_orientation != 1;
    const QSize full = m_display->size();
    const auto slot = [this](int s) { return settings_slot(*this, s); };
    // The geometry may be set before or after this call, but the call itself is required, as it is
    // the only place that fills m_created.
    const auto lay = [&ui](QWidget* w, const QString& name, bool visible) {
        w->setObjectName(name);
        ui.m_created << w;
        w->raise();
        w->setVisible(visible);
    };
    const auto framed = [&](const QString& name, const QString& text, int font, bool visible) {
        auto* b = new flat_button(m_display);
        b->set_faces(framed_faces(t));
        b->setFont(helvetica(font));
        b->setText(text.trimmed());
        b->setAccessibleName(plain_text(text));
        // On the hidden face the button is disabled as well, so it cannot be pressed or take the
        // keyboard focus.
        b->setEnabled(visible);
        lay(b, name, visible);
        return b;
    };

    // 1-2. Backdrop, white page, top strip.
    ui.r_backdrop = new filled_rect(m_display, to_qcolor(t.bgcolor));
    ui.r_backdrop->setGeometry(0, 0, full.width(), full.height());
    lay(ui.r_backdrop, "r_backdrop", true);
    ui.r_page = new filled_rect(m_display, page_white);
    ui.r_page->setGeometry(0, 0, full.width(), full.height());
    lay(ui.r_page, "r_page", true);
    const layout_slot s6 = slot(6);
    ui.r_toolbar = new filled_rect(m_display, to_qcolor(t.bgcolor));
    // The strip starts at the display's top edge and not at mg_TOP, so its height includes mg_TOP
    // to reach down behind the tabs.
    ui.r_toolbar->setGeometry(0, 0, full.width(), mg_TOP + s6.height);
    lay(ui.r_toolbar, "r_toolbar", true);

    // 3. Face tabs: About on the left half, Settings on the right.
    const int tab_font = s6.font - (mg_language == greek && portrait ? scale_font(2) : 0);
    const int half = s6.width / 2;
    const auto tab = [&](const QString& name, const QString& text, bool shown, int x) {
        auto* b = new flat_button(m_display);
        flat_button::faces f;
        // The tab of the current face takes the strip's colour and no border, so it blends into
        // the strip, while the other tab stands out as a bordered button. Both stay visible on
        // either face.
        if (shown) {
            f.normal = f.pressed = to_qcolor(t.bgcolor);
            f.text = to_qcolor(t.btncolor);
        } else {
            f.normal = f.pressed = to_qcolor(t.btncolor);
            f.border = f.border_pressed = to_qcolor(t.bgcolor);
            f.border_width = 2;
            f.text = to_qcolor(t.bgcolor);
        }
        b->set_faces(f);
        b->setFont(helvetica(tab_font));
        b->setText(text.trimmed());
        b->setAccessibleName(plain_text(text));
        b->setGeometry(x, s6.y, half, s6.height);
        lay(b, name, true);
        return b;
    };
    ui.btn_about = tab("btn_about", msg(12), !settings, s6.x);
    ui.btn_settings = tab("btn_settings", msg(3), settings, s6.x + half);
    connect(ui.btn_about, &flat_button::clicked, this, [this] { btn_aboutClick(); });
    connect(ui.btn_settings, &flat_button::clicked, this, [this] { btn_settingsClick(); });

    // 4. Notice band and rights notice (About).
    const layout_slot s0 = slot(0);
    ui.r_orange = new filled_rect(m_display, to_qcolor(t.bgcolor));
    // The band runs past the bottom on purpose of its height. With mg_TOP = 0, a screen height of
    // 480, s0.height = 40 and a scale of 1, portrait starts it at 430 with height 90, so no gap
    // shows below it.
    ui.r_orange->setGeometry(0, mg_TOP + mg_screen_height - s0.height - scale_y(portrait ? 10 : 3),
                             full.width(), mg_TOP + s0.height + scale_y(50));
    lay(ui.r_orange, "r_orange", !settings);
    ui.m_CopyrightTxt = new display_field(m_display);
    ui.m_CopyrightTxt->set_pixel_size(s0.font);
    ui.m_CopyrightTxt->set_text_color(to_qcolor(t.btncolor));
    ui.m_CopyrightTxt->setTextFormat(Qt::RichText);
    ui.m_CopyrightTxt->setWordWrap(true);
    ui.m_CopyrightTxt->setAlignment(Qt::AlignCenter);
    ui.m_CopyrightTxt->setGeometry(s0.x, s0.y, s0.width, s0.height);
    ui.m_CopyrightTxt->setText(msg(6));
    lay(ui.m_CopyrightTxt, "m_CopyrightTxt", !settings);

    // 5-8. The two lists with their labels and markers (Settings).
    const layout_slot s4 = slot(4);
    const auto label = [&](const QString& name, const QString& text, const layout_slot& s) {
        auto* l = new display_field(m_display);
        l->set_pixel_size(s4.font);
        l->set_text_color(to_qcolor(t.textcolor2));
        l->setTextFormat(Qt::PlainText);
        l->setAlignment(Qt::AlignCenter);
        // In portrait the label is centred over the whole usable width and takes only y and height
        // from its slot; in landscape the slot is used in full.
        if (portrait)
            l->setGeometry(mg_LEFT, s.y, mg_screen_width, s.height);
        else
            l->setGeometry(s.x, s.y, s.width, s.height);
        l->setText(text.trimmed());
        lay(l, name, settings);
        return l;
    };
    const auto list = [&](const QString& name, const layout_slot& s,
                          const QList<choice_item>& items, int selected, int rows) {
        auto* d = new drop_list(m_display);
        drop_list::looks looks;
        looks.face = to_qcolor(t.btncolor);
        looks.text = looks.popup_text = to_qcolor(t.textcolor2);
        looks.popup_face = looks.popup_current_text = to_qcolor(t.btncolor);
        looks.border = looks.popup_current_face = looks.popup_frame = to_qcolor(t.bgcolor);
        looks.border_width = looks.popup_frame_width = 2;
        looks.pixel_size = s4.font;
        looks.centred = true;
        for (const choice_item& item : items)
            d->addItem(item.label, item.data);
        d->set_looks(looks);
        d->set_popup_width(s.width);
        d->set_row_height(s.height);
        d->setMaxVisibleItems(rows);
        // A stored value outside the list selects entry 0. The stored value itself is not changed
        // here.
        d->setCurrentIndex(selected >= 0 && selected < items.size() ? selected : 0);
        // Both lists are lowered by these 25 units, while each marker has its own slot, so a
        // change here needs the marker slots to follow.
        d->setGeometry(s.x, s.y + scale_y(25), s.width, s.height);
        d->setAccessibleName(name);
        d->setEnabled(settings);
        lay(d, name, settings);
        return d;
    };
    // The two pointers are passed by reference so that the new widgets land in the ui members.
    // Both markers share one box; the up marker starts hidden on either face.
    const auto markers = [&](const QString& name, const layout_slot& s, triangle_shape*& down,
                             triangle_shape*& up) {
        const QRect box(s.x, s.y, scale_x(8), scale_y(6));
        down = new triangle_shape(m_display, triangle_shape::direction::down, to_qcolor(t.bgcolor));
        down->setGeometry(box);
        down->setEnabled(settings);
        lay(down, name + "1", settings);
        up = new triangle_shape(m_display, triangle_shape::direction::up, to_qcolor(t.bgcolor));
        up->setGeometry(box);
        lay(up, name + "2", false);
    };

    // The list is lowered by 25 units into the slot: its label takes the strip above it.
    layout_slot language_strip = s4;
    language_strip.height = scale_y(25);
    ui.m_LanguageTxt = label("m_LanguageTxt", msg(4), language_strip);
    ui.btn_language = list("btn_language", s4, mg_lang_data, mg_language, portrait ? 16 : 9);
    markers("m_Triangle2", slot(12), ui.m_Triangle21, ui.m_Triangle22);
    ui.m_DecimalPlaces = label("m_DecimalPlaces", msg(46), slot(10));
    ui.btn_DecimalPlaces = list("btn_DecimalPlaces", slot(8), mg_dp_data, mg_DP_max, 9);
    markers("m_Triangle3", slot(13), ui.m_Triangle31, ui.m_Triangle32);

    // The connections come after both lists are filled and their entries chosen. Earlier ones
    // would run btn_languageClick or btn_DPClick just from building the screen.
    connect(ui.btn_language, &drop_list::opened, this, [this] { btn_languageActivate(); });
    connect(ui.btn_language, &drop_list::closed, this, [this] { btn_languageDeactivate(); });
    connect(ui.btn_language, &drop_list::currentIndexChanged, this,
            [this] { btn_languageClick(); });
    connect(ui.btn_DecimalPlaces, &drop_list::opened, this, [this] { btn_DPActivate(); });
    connect(ui.btn_DecimalPlaces, &drop_list::closed, this, [this] { btn_DPDeactivate(); });
    connect(ui.btn_DecimalPlaces, &drop_list::currentIndexChanged, this, [this] { btn_DPClick(); });
    connect(ui.m_Triangle21, &triangle_shape::tapped, this, [this] { btn_triangle21Click(); });
    connect(ui.m_Triangle31, &triangle_shape::tapped, this, [this] { btn_triangle31Click(); });

    // 9. Appearance heading, ending where the swatches begin (Settings).
    const layout_slot s5 = slot(5);
    ui.m_colors = new display_field(m_display);
    ui.m_colors->set_pixel_size(s4.font);
    ui.m_colors->set_text_color(to_qcolor(t.bgcolor));
    ui.m_colors->setTextFormat(Qt::PlainText);
    ui.m_colors->setAlignment(Qt::AlignCenter);
    ui.m_colors->setGeometry(mg_LEFT, s5.y - s4.height, mg_screen_width, s4.height);
    ui.m_colors->setText(msg(11).trimmed());
    lay(ui.m_colors, "m_colors", settings);

    // 10. Name and version; the whole box opens the maker's home page (About).
    const layout_slot s11 = slot(11);
    ui.mb_app_version = new display_field(m_display);
    ui.mb_app_version->set_pixel_size(s11.font);
    ui.mb_app_version->set_text_color(to_qcolor(t.bgcolor));
    ui.mb_app_version->setTextFormat(Qt::RichText);
    ui.mb_app_version->setAlignment(Qt::AlignCenter);
    ui.mb_app_version->setGeometry(s11.x, s11.y, s11.width, s11.height);
    ui.mb_app_version->setText(QStringLiteral("Caldrano<br>Version " CALDRANO_VERSION));
    // Set apart from the text because that holds a line break tag.
    ui.mb_app_version->setAccessibleName(QStringLiteral("Caldrano Version " CALDRANO_VERSION));
    ui.mb_app_version->setEnabled(!settings);
    lay(ui.mb_app_version, "mb_app_version", !settings);
    connect(ui.mb_app_version, &display_field::tapped, this, [this] { mb_app_versionClick(); });

    // 11. Terms of Use (About), with the pressed-look reset.
    const layout_slot s1 = slot(1);
    ui.btn_terms = framed("btn_terms", msg(5), s1.font, !settings);
    ui.btn_terms->setGeometry(s1.x, s1.y, s1.width, s1.height);
    connect(ui.btn_terms, &flat_button::clicked, this, [this] { btn_termsClick(); });
    // The lambda below captures this copy, because ui is a local name and its members are reset by
    // clear_screen99.
    flat_button* terms = ui.btn_terms;
    connect(terms, &flat_button::touch_end, this, [this, terms] { btn_RollOut(terms); });

    // 12. OK, centred; kept clear of the notice band on the About face.
    const layout_slot s3 = slot(3);
    ui.btn_ok = framed("btn_ok", "OK", s3.font, true);
    ui.btn_ok->setAccessibleName("OK");
    // With mg_TOP = 0, a screen height of 480, a button 40 high and a scale of 1, OK stands at y =
    // 430 on the Settings face and at 370 on the portrait About face.
    const int lift = settings ? scale_x(10) : scale_y(portrait ? 70 : 60);
    ui.btn_ok->setGeometry(mg_LEFT + (mg_screen_width - s3.width) / 2,
                           mg_TOP + mg_screen_height - lift - s3.height, s3.width, s3.height);
    connect(ui.btn_ok, &flat_button::clicked, this, [this] { btn_okClick(); });

    // 13. Help and Our Apps (About).
    const layout_slot s2 = slot(2), s7 = slot(7);
    ui.m_HelpBtn = framed("m_HelpBtn", msg(9), s2.font, !settings);
    ui.m_HelpBtn->setGeometry(s2.x, s2.y, s2.width, s2.height);
    connect(ui.m_HelpBtn, &flat_button::clicked, this, [this] { m_HelpBtnClick(); });
    ui.m_OtherBtn = framed("m_OtherBtn", msg(10), s7.font, !settings);
    ui.m_OtherBtn->setGeometry(s7.x, s7.y, s7.width, s7.height);
    connect(ui.m_OtherBtn, &flat_button::clicked, this, [this] { m_OtherBtnClick(); });

    // 14. The seven swatches spread evenly across the usable width (Settings).
    const int w = s5.width;
    // Seven swatches leave eight gaps; the 4 taken off here is added back in the position below. A
    // usable width of 320 and w = 30 give 110 / 8 - 4 = 9.75, cut to 9: the first swatch starts at
    // 13, the step is 43 and the last ends at 301. The 7 and 8 are tied to theme_count and must
    // change with it.
    const int gap = int(double(mg_screen_width - 7 * w) / 8 - 4);
    for (int i = 0; i < theme_count; ++i) {
        auto* swatch = new flat_button(m_display);
        flat_button::faces f;
        f.normal = f.disabled = to_qcolor(mga_color[size_t(i)].bgcolor);
        f.pressed_opacity = 0.95;
        // The theme in use is marked by its border colour, fixed at build time from mg_bgcolor.
        f.border = i == mg_bgcolor ? swatch_marked : swatch_plain;
        f.border_width = 2;
        f.border_pressed = swatch_marked;
        f.border_width_pressed = 3;
        swatch->set_faces(f);
        // Spoken numbers start at 1 and object names at 0, so btncolor_0_0 is read out as theme 1.
        swatch->setAccessibleName(QString("Colour theme %1").arg(i + 1));
        swatch->setGeometry(mg_LEFT + gap + 4 + (w + 4 + gap) * i, s5.y, w, s5.height);
        swatch->setEnabled(settings);
        lay(swatch, QString("btncolor_%1_0").arg(i), settings);
        // Swatches act on touch_down, not on clicked as the framed buttons do, and pass themselves
        // so that one handler serves them all.
        connect(swatch, &flat_button::touch_down, this, [this, swatch] { btn_colorClick(swatch); });
        ui.ma_btn_colors << swatch;
    }
}

// Lists are closed first, while their signals still reach this object, so the deactivate handlers
// run on live controls. clear_fields does the reverse and cuts the connections before closing.
void document_class::clear_screen99() {
    settings_controls& ui = settings_ui;
    // A hidden down marker is taken as the sign of an open list. It is hidden on the About face
    // too, so close() is also called there.
    if (ui.m_Triangle21 && ui.m_Triangle21->isHidden() && ui.btn_language) ui.btn_language->close();
    if (ui.m_Triangle31 && ui.m_Triangle31->isHidden() && ui.btn_DecimalPlaces)
        ui.btn_DecimalPlaces->close();
    for (drop_list* d : {ui.btn_language, ui.btn_DecimalPlaces})
        if (d) d->clearFocus();
    for (QWidget* w : std::as_const(ui.m_created)) {
        // Retired controls live on until their running event ends, so their connections are cut
        // first to keep late signals from reaching the handlers.
        disconnect(w, nullptr, this, nullptr);
        retire_control(w);
    }
    // Drops every pointer to the retired widgets and empties m_created, so a second call finds
    // nothing to retire.
    ui = settings_controls{};
}
