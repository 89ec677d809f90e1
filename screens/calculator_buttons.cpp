/*
 * Builds and places the calculator screen's buttons and lets typed characters press the keys.
 * create_calculator_buttons makes the toolbar and the result-view buttons, all hidden at first;
 * place_toolbar then gives the toolbar its geometry from the layout table of the current scene and
 * orientation and shows it. add_keys builds the keypad from the key table of the orientation, one
 * button per record. Most clicks end in btn_Click, while press_key_of looks a key up by its label
 * and calls process_button itself. It relies on a button's position in calc_ui.ma_btns being the
 * index of its record in the key table.
 */
#include "platform/display_field.h"
#include "platform/display_surface.h"
#include "platform/flat_button.h"
#include "platform/fonts.h"
#include "screens/key_grid.h"
#include "screens/toolbar_texts.h"
#include "shell/document.h"

// The calculator screen's buttons: toolbar, result-view buttons and the keypad keys.

namespace {

const QColor result_button_face{0xd3, 0xd3, 0xcb};
const QColor result_button_glyph{0x25, 0x25, 0x25};

// The face of each key style: normal face, label colour, pressed opacity.
struct key_style {
    QColor face;
    QColor label;
    double pressed_opacity;
};

// Only btn_style0 takes its face from the theme; a style name not listed here gets the lightest
// face.
key_style style_of(const QString& style, const theme& t) {
    if (style == "btn_style0") return {to_qcolor(t.bgcolor), QColor(0xff, 0xff, 0xff), 0.95};
    if (style == "btn_style2") return {QColor(0xe9, 0xe9, 0xe9), QColor(0x43, 0x43, 0x43), 0.9};
    return {QColor(0xfb, 0xfb, 0xfb), QColor(0x5a, 0x5b, 0x5b), 0.9};
}

QFont pixel_font(const QString& family, int px, bool bold = false) {
    QFont f(family);
    // Qt refuses a pixel size of zero or less, so such a size becomes 1.
    f.setPixelSize(px > 0 ? px : 1);
    f.setBold(bold);
    return f;
}

void describe(flat_button* b, const QString& text) {
    b->setAccessibleName(text);
    b->setToolTip(text);
}

} // namespace

void document_class::create_calculator_buttons() {
    load_app_fonts();
    const theme& t = current_theme();
    const QString icons = icon_font_family();

    flat_button::faces toolbar;
    toolbar.normal = to_qcolor(t.screencolor);
    toolbar.text = to_qcolor(t.textcolor);
    toolbar.text_disabled = to_qcolor(t.disabledtextcolor);
    toolbar.pressed_opacity = 0.9;

    // Each button is a child of the display, which deletes it with itself, and stays hidden until
    // it is placed.
    auto make = [this](const QString& name) {
        auto* b = new flat_button(m_display);
        b->setObjectName(name);
        b->hide();
        return b;
    };
    auto command = [this, &toolbar, &icons, &make](flat_button*& slot, const QString& name,
                                                   icon_role role, toolbar_text caption) {
        // The start screen leaves hidden stand-ins of these; this screen uses its own.
        if (slot) {
            // deleteLater waits for the event loop, so the old button outlives this call. Hiding
            // it and clearing its name keeps it off the screen and keeps a search by name from
            // finding it instead of its successor.
            slot->hide();
            slot->setObjectName(QString());
            slot->deleteLater();
        }
        slot = make(name);
        slot->set_faces(toolbar);
        slot->setText(icon_text(role));
        slot->setFont(pixel_font(icons, 16));
        describe(slot, toolbar_caption(caption, mg_language));
        slot->setEnabled(false);
        // The lambda holds the button itself, not the slot: slot is a reference that is gone after
        // this call.
        connect(slot, &QAbstractButton::clicked, this, [this, b = slot] { btn_Click(b); });
    };

    // The main-window button is the start screen's; make one when it left none.
    if (!calc_ui.btn_main_window) calc_ui.btn_main_window = make("btn_main_window");
    flat_button* main = calc_ui.btn_main_window;
    // A change of parent hides a widget; place_toolbar shows it again and also gives it the icon
    // font, which is not set here.
    main->setParent(m_display);
    main->setObjectName("btn_main_window");
    // The button may come from the start screen with its connections. They are dropped first, or a
    // click would run the old handler as well, and a second pass through here would make each
    // click call btn_Click twice.
    main->disconnect(this);
    main->set_faces(toolbar);
    main->set_alignment(Qt::AlignCenter);
    main->setText(icon_text(icon_role::main_menu));
    describe(main, toolbar_caption(toolbar_text::main_menu, mg_language));
    main->setEnabled(true);
    connect(main, &QAbstractButton::clicked, this, [this, main] { btn_Click(main); });

    command(calc_ui.btn_history, "btn_history", icon_role::history, toolbar_text::history);
    calc_ui.btn_history->set_alignment(Qt::AlignLeft | Qt::AlignVCenter);
    command(calc_ui.btn_back, "btn_back", icon_role::back, toolbar_text::back);
    command(calc_ui.btn_forward, "btn_forward", icon_role::forward, toolbar_text::forward);
    command(calc_ui.btn_undo, "btn_undo", icon_role::undo, toolbar_text::undo);

    // Settings: a caption in the text font instead of a glyph.
    if (calc_ui.btn_info) {
        calc_ui.btn_info->hide();
        calc_ui.btn_info->setObjectName(QString());
        calc_ui.btn_info->deleteLater();
    }
    calc_ui.btn_info = make("btn_info");
    calc_ui.btn_info->set_faces(toolbar);
    describe(calc_ui.btn_info, msg(3).trimmed());
    connect(calc_ui.btn_info, &QAbstractButton::clicked, this,
            [this, b = calc_ui.btn_info] { btn_Click(b); });
    // The caption is a child of the button, so it moves, hides and is deleted with it. It lets the
    // mouse through so that a tap on the words still clicks the button.
    calc_ui.btn_info_text = new display_field(calc_ui.btn_info);
    calc_ui.btn_info_text->setObjectName("btn_info_text");
    calc_ui.btn_info_text->setAttribute(Qt::WA_TransparentForMouseEvents);
    calc_ui.btn_info_text->setAlignment(Qt::AlignRight | Qt::AlignTop);
    calc_ui.btn_info_text->set_text_color(to_qcolor(t.textcolor));
    calc_ui.btn_info_text->setTextFormat(Qt::PlainText);
    calc_ui.btn_info_text->setText(msg(3).trimmed());

    // Result-view buttons: fixed faces, hidden until the result view opens.
    flat_button::faces result;
    result.normal = result_button_face;
    result.text = result_button_glyph;
    result.pressed_opacity = 0.9;
    auto result_button = [&](flat_button*& slot, const QString& name, icon_role role, int px,
                             toolbar_text caption) {
        slot = make(name);
        slot->set_faces(result);
        slot->setText(icon_text(role));
        slot->setFont(pixel_font(icons, px));
        slot->setEnabled(false);
        describe(slot, toolbar_caption(caption, mg_language));
        connect(slot, &flat_button::touch_end, this, [b = slot] { b->reset_pressed_look(); });
    };
    result_button(calc_ui.btn_email, "email", icon_role::email, mgl_btns_e_size,
                  toolbar_text::email);
    connect(calc_ui.btn_email, &QAbstractButton::clicked, this, [this] { btn_emailClick(); });
    result_button(calc_ui.btn_show_hide, "show_hide", icon_role::show_keypad, mgl_style1_size,
                  toolbar_text::show_keypad);
    connect(calc_ui.btn_show_hide, &QAbstractButton::clicked, this,
            [this] { btn_ClickShowHide(); });
    result_button(calc_ui.btn_clearhistory, "btn_clearhistory", icon_role::clear_history,
                  mgl_style0_size, toolbar_text::clear_history);
    connect(calc_ui.btn_clearhistory, &QAbstractButton::clicked, this,
            [this, b = calc_ui.btn_clearhistory] { btn_Click(b); });
}

namespace {
// An index outside the table yields a default slot instead of a read past the end of the list.
layout_slot slot_at(const QList<layout_slot>& slots, int i) {
    return i >= 0 && i < slots.size() ? slots[i] : layout_slot{};
}
} // namespace

void document_class::place_toolbar() {
    const auto& slots = mgla_scene[size_t(std::clamp(mg_scene, 0, 4))][size_t(mg_orientation)];
    const QString icons = icon_font_family();
    // Buttons that do not exist are skipped. raise() puts the button above its siblings on the
    // display, and dx shifts it sideways from its slot.
    auto put = [&](flat_button* b, const layout_slot& s, int font_px, int dx = 0) {
        if (!b) return;
        b->setGeometry(s.x + dx, s.y, s.width, s.height);
        b->setFont(pixel_font(icons, font_px));
        b->show();
        b->raise();
    };
    // Main window, Settings, History, Back, Forward, Undo.
    const layout_slot main = slot_at(slots, 15 - mg_scene); // 14 TDEE, 13 BMR, 12 BMI
    put(calc_ui.btn_main_window, main, main.font);
    const layout_slot info = slot_at(slots, 2);
    if (calc_ui.btn_info) {
        calc_ui.btn_info->setGeometry(info.x, info.y, info.width, info.height);
        calc_ui.btn_info->show();
        calc_ui.btn_info->raise();
        // The caption keeps clear of the screen edge and shrinks until a long translation
        // ("Ρυθμίσεις", "Einstellungen") fits its slot.
        const int top = recalculate(10, 0, true);
        // The field starts at the button's left edge and is narrower by the inset, so the
        // right-aligned text ends short of the right edge: a slot 100 wide with an inset of 6
        // leaves 94 for the caption.
        const int inset = recalculate(6, 1, true);
        const int width = std::max(0, info.width - inset);
        display_field* caption = calc_ui.btn_info_text;
        caption->setGeometry(0, top, width, std::max(0, info.height - top));
        int px = std::max(1, info.font);
        caption->set_pixel_size(px);
        // Shrinks one pixel at a time and stops at 8 even if the text is still too wide, so a long
        // caption stays legible. A slot font of 8 or less is left as it is.
        while (px > 8 && caption->fontMetrics().horizontalAdvance(caption->text()) > width)
            caption->set_pixel_size(--px);
        caption->show();
    }
    const layout_slot history = slot_at(slots, 3);
    put(calc_ui.btn_history, history, history.font);
    const layout_slot back = slot_at(slots, 4);
    put(calc_ui.btn_back, back, back.font);
    // Forward has no slot of its own: it takes Back's, moved right by two widths. With Back at x
    // 100 and 40 wide, Forward starts at 180, leaving a gap of one button. Undo has its own slot
    // but uses Back's font size.
    put(calc_ui.btn_forward, back, back.font, 2 * back.width);
    put(calc_ui.btn_undo, slot_at(slots, 5), back.font);
}

void document_class::add_keys() {
    const int o = std::clamp(mg_orientation, 0, 1);
    const QList<key_record>& keys = mg_buttons_data[size_t(o)];
    const key_size standard = mg_buttons_standard[size_t(o)];
    key_grid grid;
    // The pitch comes from the standard key size, while each key's own size is passed to key_rect
    // below. The second argument of recalculate is 1 for widths and 0 for heights.
    grid.pitch_width = recalculate(standard.width, 1, true);
    grid.pitch_height = recalculate(standard.height, 0, true);
    // At least one column, because the index is divided by this number below.
    grid.columns = std::max(1, mga_buttons_number[size_t(o)].c_n);
    grid.left = mg_LEFT;
    grid.usable_width = mg_screen_width;
    // The band's top is read once, so the band must be in place before the keys are made.
    grid.band_top = calc_ui.band.top();
    const theme& t = current_theme();
    const QString calculate = msg(30).trimmed();
    const QFont digit_font = pixel_font("Helvetica", mgl_style1_size);
    const QFont calculate_font = pixel_font("Helvetica", mgl_style0_size);
    const QString backspace = toolbar_caption(toolbar_text::backspace, mg_language);

    for (int index = 0; index < keys.size(); ++index) {
        const key_record& k = keys[index];
        const bool is_calculate = k.type == int(key_type::calculate);
        auto* b = new flat_button(m_display);
        // The name is the key's identity for process_button: "=" for the calculate key, otherwise
        // the index in the table, so the third record is "2" whatever its label says.
        b->setObjectName(is_calculate ? QStringLiteral("=") : QString::number(index));
        const key_style s = style_of(k.style, t);
        flat_button::faces f;
        f.normal = s.face;
        f.text = s.label;
        f.text_disabled = QColor(0xff, 0x00, 0x00);
        f.pressed_opacity = s.pressed_opacity;
        b->set_faces(f);
        b->setText(is_calculate ? calculate : k.label);
        b->setFont(is_calculate ? calculate_font : digit_font);
        // The backspace key is announced by its translated caption rather than by its label.
        const QString name = is_calculate                         ? calculate
                             : k.type == int(key_type::backspace) ? backspace
                                                                  : k.label;
        b->setAccessibleName(name);
        b->setToolTip(name);
        // Records fill the grid row by row: with 4 columns, index 6 lands in column 2 of row 1,
        // both counted from 0.
        const int i = index % grid.columns, j = index / grid.columns;
        const QRect r =
            grid.key_rect(i, j, recalculate(k.width, 1, true), recalculate(k.height, 0, true));
        b->setGeometry(r);
        // A record without a label or with an empty rectangle still gets a button, disabled and
        // hidden. Skipping it would shift the later buttons away from their records.
        const bool usable = !k.label.isEmpty() && !r.isEmpty();
        b->setEnabled(usable && k.enable != 0);
        b->setVisible(usable && mg_keyboard);
        connect(b, &QAbstractButton::clicked, this, [this, b] { btn_Click(b); });
        connect(b, &flat_button::touch_end, this, [b] { b->reset_pressed_look(); });
        // Keys are appended, so the list must be empty when this starts for positions to match the
        // table.
        calc_ui.ma_btns << b;
    }
}

// Returns true only when a key was found and processed. It is false outside scenes 1 to 3, for a
// label no key carries, and when the first matching key is disabled or hidden.
bool document_class::press_key_of(const QString& label) {
    if (mg_scene < 1 || mg_scene > 3) return false;
    const QList<key_record>& keys = mg_buttons_data[size_t(std::clamp(mg_orientation, 0, 1))];
    for (int index = 0; index < keys.size() && index < calc_ui.ma_btns.size(); ++index) {
        const key_record& k = keys[index];
        // The calculate key is matched by its type, since the button shows a translated word
        // instead of "=".
        const bool match = label == "=" ? k.type == int(key_type::calculate) : k.label == label;
        if (!match) continue;
        button_show(); // typing returns to the keypad, where the key can be seen
        flat_button* b = calc_ui.ma_btns[index];
        // Checked after button_show, because keys made while the keypad is off start hidden.
        // isHidden asks about the key's own state, so a parent that is not on screen does not
        // count.
        if (!b->isEnabled() || b->isHidden()) return false;
        process_button(b->objectName(), k.label);
        return true;
    }
    return false;
}
