/*
 * Makes the calculator screen's buttons in two steps: create_calculator_buttons builds the toolbar
 * and result-view buttons hidden, then place_toolbar and add_keys run during the screen update,
 * once the keypad band has been measured. The pointers are held in calc_ui(), where the key list
 * must stay parallel to the key table of the current orientation. Clicks on keys and command
 * buttons pass through btn_Click to process_button, which picks the command from the object name
 * or the label; the email and show/hide buttons call handlers of their own. press_key_of lets the
 * physical keyboard enter process_button directly under the same enabled and shown conditions.
 */
#include "accessibility.h"
#include "colour.h"
#include "display_field.h"
#include "display_surface.h"
#include "document.h"
#include "flat_button.h"
#include "fonts.h"
#include "key_grid.h"
#include "retire.h"
#include "scene.h"
#include "screen_controls.h"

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

// Only btn_style0 takes its face from the theme. Any name other than the two tested, an empty one
// included, gets the last, near-white style.
key_style style_of(const QString& style, const theme& t) {
    if (style == "btn_style0") return {to_qcolor(t.bgcolor), QColor(0xff, 0xff, 0xff), 0.95};
    if (style == "btn_style2") return {QColor(0xe9, 0xe9, 0xe9), QColor(0x43, 0x43, 0x43), 0.9};
    return {QColor(0xfb, 0xfb, 0xfb), QColor(0x5a, 0x5b, 0x5b), 0.9};
}

QFont pixel_font(const QString& family, int px, bool bold = false) {
    QFont f(family);
    // Qt rejects a pixel size of zero or less, which a very small layout could yield, so the size
    // is held at 1 or more.
    f.setPixelSize(px > 0 ? px : 1);
    f.setBold(bold);
    return f;
}

// The toolbar and result buttons show icon characters, which mean nothing when read aloud, so the
// words go into the accessible name and the tooltip.
void describe(flat_button* b, const QString& text) {
    b->setAccessibleName(text);
    b->setToolTip(text);
}

// The object name is more than a label for debugging: process_button recognises command buttons by
// it, so a renamed button must be renamed in is_named_command too. The button stays hidden until
// it has a geometry.
flat_button* new_button(QWidget* parent, const QString& name) {
    auto* b = new flat_button(parent);
    b->setObjectName(name);
    b->hide();
    return b;
}

// With doc as the context object, the connection ends when either the button or the document is
// destroyed, so the captured pointers are not used after that. It also lets disconnect(&doc) find
// this connection.
void route_to_click(document_class& doc, flat_button* b) {
    QObject::connect(b, &QAbstractButton::clicked, &doc, [&doc, b] { doc.btn_Click(b); });
}

flat_button::faces toolbar_faces(const theme& t) {
    flat_button::faces toolbar;
    toolbar.normal = to_qcolor(t.screencolor);
    toolbar.text = to_qcolor(t.textcolor);
    toolbar.text_disabled = to_qcolor(t.disabledtextcolor);
    toolbar.pressed_opacity = 0.9;
    return toolbar;
}

// The main-window button is the start screen's; one is made when it left none.
void configure_main_button(document_class& doc, calculator_controls& ui,
                           const flat_button::faces& toolbar) {
    // A reference to the slot in ui, so a button made on the next line is stored there as well.
    flat_button*& main = ui.btn_main_window;
    if (!main) main = new_button(doc.m_display, "btn_main_window");
    main->setParent(doc.m_display);
    main->setObjectName("btn_main_window");
    // The button may arrive from the start screen already connected to the document. Without
    // dropping those connections, the route_to_click below would add a second one and a single
    // click could be handled twice.
    main->disconnect(&doc);
    main->set_faces(toolbar);
    main->set_alignment(Qt::AlignCenter);
    main->setText(icon_text(icon_role::main_menu));
    describe(main, doc.msg(message::main_menu).trimmed());
    main->setEnabled(true);
    route_to_click(doc, main);
}

void add_command_button(document_class& doc, flat_button*& slot, const QString& name,
                        icon_role role, message caption, const flat_button::faces& toolbar) {
    retire_control(slot); // the start screen's hidden stand-in: this screen makes its own
    slot = new_button(doc.m_display, name);
    slot->set_faces(toolbar);
    slot->setText(icon_text(role));
    // A provisional size: place_toolbar sets the font again from the layout slot.
    slot->setFont(pixel_font(icon_font_family(), 16));
    describe(slot, doc.msg(caption).trimmed());
    // place_toolbar shows the button but leaves this state alone, so the command stays unavailable
    // until something enables it.
    slot->setEnabled(false);
    route_to_click(doc, slot);
}

// Settings: a caption in the text font instead of a glyph.
void add_settings_button(document_class& doc, calculator_controls& ui,
                         const flat_button::faces& toolbar) {
    retire_control(ui.btn_info);
    ui.btn_info = new_button(doc.m_display, "btn_info");
    ui.btn_info->set_faces(toolbar);
    describe(ui.btn_info, doc.msg(message::settings).trimmed());
    route_to_click(doc, ui.btn_info);
    // The caption is a child of the button and is deleted with it, so teardown only clears this
    // pointer. The button has no text of its own; its click is routed by the name btn_info.
    ui.btn_info_text = new display_field(ui.btn_info);
    ui.btn_info_text->setObjectName("btn_info_text");
    // Without this the caption would lie over the button and take the clicks meant for it.
    ui.btn_info_text->setAttribute(Qt::WA_TransparentForMouseEvents);
    ui.btn_info_text->setAlignment(Qt::AlignRight | Qt::AlignTop);
    ui.btn_info_text->set_text_color(toolbar.text);
    ui.btn_info_text->setTextFormat(Qt::PlainText);
    ui.btn_info_text->setText(doc.msg(message::settings).trimmed());
}

// A result-view button: a fixed face, hidden and disabled until the result view opens.
flat_button* add_result_button(document_class& doc, const QString& name, icon_role role, int px,
                               message caption) {
    flat_button::faces result;
    result.normal = result_button_face;
    result.text = result_button_glyph;
    result.pressed_opacity = 0.9;
    flat_button* b = new_button(doc.m_display, name);
    b->set_faces(result);
    b->setText(icon_text(role));
    b->setFont(pixel_font(icon_font_family(), px));
    // update_show_hide_button places, enables and shows these buttons when the result view opens,
    // and reverses that for the keypad.
    b->setEnabled(false);
    describe(b, doc.msg(caption).trimmed());
    QObject::connect(b, &flat_button::touch_end, &doc, [b] { b->reset_pressed_look(); });
    return b;
}

void add_result_buttons(document_class& doc, calculator_controls& ui) {
    ui.btn_email = add_result_button(doc, "email", icon_role::email, doc.layout.mgl_btns_e_size,
                                     message::email);
    // Email and show/hide bypass btn_Click because their names are not in the dispatcher's list:
    // it would take their icon character for a key label.
    QObject::connect(ui.btn_email, &QAbstractButton::clicked, &doc,
                     [&doc] { doc.btn_emailClick(); });
    ui.btn_show_hide = add_result_button(doc, "show_hide", icon_role::show_keypad,
                                         doc.layout.mgl_style1_size, message::show_keypad);
    QObject::connect(ui.btn_show_hide, &QAbstractButton::clicked, &doc,
                     [&doc] { doc.btn_ClickShowHide(); });
    ui.btn_clearhistory = add_result_button(doc, "btn_clearhistory", icon_role::clear_history,
                                            doc.layout.mgl_style0_size, message::clear_history);
    route_to_click(doc, ui.btn_clearhistory);
}

} // namespace

void document_class::create_calculator_buttons() {
    load_app_fonts();
    const flat_button::faces toolbar = toolbar_faces(current_theme());
    configure_main_button(*this, calc_ui(), toolbar);
    add_command_button(*this, calc_ui().btn_history, "btn_history", icon_role::history,
                       message::history, toolbar);
    calc_ui().btn_history->set_alignment(Qt::AlignLeft | Qt::AlignVCenter);
    add_command_button(*this, calc_ui().btn_back, "btn_back", icon_role::back, message::back,
                       toolbar);
    add_command_button(*this, calc_ui().btn_forward, "btn_forward", icon_role::forward,
                       message::forward, toolbar);
    add_command_button(*this, calc_ui().btn_undo, "btn_undo", icon_role::undo, message::undo,
                       toolbar);
    add_settings_button(*this, calc_ui(), toolbar);
    add_result_buttons(*this, calc_ui());
}

void document_class::place_toolbar() {
    const QString icons = icon_font_family();
    auto put = [&](flat_button* b, const QRect& r, int font_px) {
        if (!b) return;
        b->setGeometry(r);
        b->setFont(pixel_font(icons, font_px));
        b->show();
        b->raise();
    };
    // Main window, Settings, History, Back, Forward, Undo.
    const layout_slot main = shown_slot(calc_slot::main_button(form().lists));
    put(calc_ui().btn_main_window, main.rect(), main.font);
    const layout_slot info = shown_slot(calc_slot::settings_button);
    if (calc_ui().btn_info) {
        calc_ui().btn_info->setGeometry(info.rect());
        calc_ui().btn_info->show();
        calc_ui().btn_info->raise();
        // The caption keeps clear of the screen edge and shrinks until a long translation
        // ("Ρυθμίσεις", "Einstellungen") fits its slot.
        const int top = scale_y(10);
        const int inset = scale_x(6);
        const int width = std::max(0, info.width - inset);
        display_field* caption = calc_ui().btn_info_text;
        // Coordinates are relative to btn_info, the caption's parent. The inset is left free on
        // the right, the side the text is aligned to.
        caption->setGeometry(0, top, width, std::max(0, info.height - top));
        int px = std::max(1, info.font);
        caption->set_pixel_size(px);
        // Measures again after each step down. If the text is 70 wide at size 14, 65 at 13 and 60
        // at 12, a width of 60 stops the loop at 12. At size 8 it stops even if the text is still
        // too wide.
        while (px > 8 && caption->fontMetrics().horizontalAdvance(caption->text()) > width)
            caption->set_pixel_size(--px);
        caption->show();
    }
    const layout_slot history = shown_slot(calc_slot::history_button);
    put(calc_ui().btn_history, history.rect(), history.font);
    const layout_slot back = shown_slot(calc_slot::back_button);
    put(calc_ui().btn_back, back.rect(), back.font);
    // Forward stands two widths right of Back, summed in physical pixels.
    const QRect back_pixels = slot_pixels(calc_slot::back_button).rect();
    // With Back at left 100 and width 41, Forward starts at 182, leaving a gap of one button.
    // Shifting before the conversion means the result is rounded once instead of doubling an
    // already rounded width.
    put(calc_ui().btn_forward, placed_rect(back_pixels.translated(2 * back_pixels.width(), 0)),
        back.font);
    put(calc_ui().btn_undo, shown_slot(calc_slot::undo_button).rect(), back.font);
}

// Makes a button for every record, even unlabelled ones and placeholders, because show_hide and
// press_key_of use one index for both the table and ma_btns; skipping a record would shift the
// later keys. It appends only, so the list must have been emptied by retire_calculator_controls,
// and band_pixels must be set first.
void document_class::add_keys() {
    const int o = std::clamp(layout.mg_orientation, 0, 1);
    const QList<key_record>& keys = keypad.mg_buttons_data[size_t(o)];
    const key_size standard = layout.mg_buttons_standard[size_t(o)];
    key_grid grid;
    // The grid in physical pixels; each key placed with one truncation.
    grid.pitch_width = pixels_x(standard.width);
    grid.pitch_height = pixels_y(standard.height);
    // Used as a divisor below, so it must not be zero.
    grid.columns = std::max(1, layout.mga_buttons_number[size_t(o)].c_n);
    grid.left = calc_ui().band_pixels.left();
    grid.usable_width = calc_ui().band_pixels.width();
    grid.band_top = calc_ui().band_pixels.top();
    const theme& t = current_theme();
    const QString calculate = msg(message::calculate).trimmed();
    const QFont digit_font = pixel_font("Helvetica", layout.mgl_style1_size);
    const QFont calculate_font = pixel_font("Helvetica", layout.mgl_style0_size);
    const QString backspace = msg(message::backspace).trimmed();

    for (int index = 0; index < keys.size(); ++index) {
        const key_record& k = keys[index];
        const bool is_calculate = k.type == int(key_type::calculate);
        auto* b = new flat_button(m_display);
        // Calculate is named "=" because its caption is translated and cannot identify it. Other
        // keys are named by index, which is no command name, so the label decides: a key at index
        // 3 labelled "7" is dispatched as "7".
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
        const QString name =
            is_calculate                           ? calculate
            : k.type == int(key_type::backspace)   ? backspace
            : k.type == int(key_type::clear_all)   ? msg(message::clear_all).trimmed()
            : k.type == int(key_type::clear_entry) ? msg(message::clear_entry).trimmed()
                                                   : k.label;
        b->setAccessibleName(name);
        b->setToolTip(name);
        // Keys fill the grid row by row: with 4 columns, index 6 lands in column 2 of row 1, both
        // counted from 0.
        const int i = index % grid.columns, j = index / grid.columns;
        const QRect r = placed_rect(grid.key_rect(i, j, pixels_x(k.width), pixels_y(k.height)));
        b->setGeometry(r);
        const bool usable = !k.label.isEmpty() && !r.isEmpty();
        if (k.type == int(key_type::placeholder)) keep_silent(b); // the place under Calculate
        b->setEnabled(usable && k.enable != 0);
        // A rebuild while the result view is open creates the keys hidden; show_hide applies the
        // same label and size test when it brings them back.
        b->setVisible(usable && result.mg_keyboard);
        connect(b, &QAbstractButton::clicked, this, [this, b] { btn_Click(b); });
        connect(b, &flat_button::touch_end, this, [b] { b->reset_pressed_look(); });
        calc_ui().ma_btns << b;
    }
}

// Returns true only if a key was found, enabled and pressed. The first matching record decides: if
// its button cannot be used, the search does not go on.
bool document_class::press_key_of(const QString& label) {
    if (!scene::is_calculator(nav.mg_scene)) return false;
    const QList<key_record>& keys =
        keypad.mg_buttons_data[size_t(std::clamp(layout.mg_orientation, 0, 1))];
    // Both bounds are needed, since the table may hold records while no buttons are built.
    for (int index = 0; index < keys.size() && index < calc_ui().ma_btns.size(); ++index) {
        const key_record& k = keys[index];
        const bool match = label == "=" ? k.type == int(key_type::calculate) : k.label == label;
        if (!match) continue;
        // This must precede the isHidden test below: in the result view the keys are hidden, and
        // every press would be turned down.
        button_show(); // typing returns to the keypad, where the key can be seen
        flat_button* b = calc_ui().ma_btns[index];
        if (!b->isEnabled() || b->isHidden()) return false;
        process_button(b->objectName(), k.label);
        return true;
    }
    return false;
}
