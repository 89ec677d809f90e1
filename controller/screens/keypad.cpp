#include "colour.h"
#include "document.h"
#include "flat_button.h"
#include "screen_controls.h"

// The keypad's tables and the rule that enables its keys.

void document_class::fill_key_tables() {
    layout.mga_buttons_number = {grid_size{4, 4}, grid_size{4, 4}};
    layout.mg_buttons_standard = {key_size{101, 65}, key_size{158, 47}};

    // Row-major, four keys a row; the same labels, types and styles in both orientations.
    struct row {
        const char* label;
        int type;
        int enable;
        int portrait_width, portrait_height;
        int landscape_width, landscape_height;
        const char* style;
    };
    // clang-format off
    static const row keys[16] = {
        // label        type enable  portrait   landscape   style
        {"7",           1,   1,      101, 65,   158, 45,    "btn_style1"},
        {"8",           1,   1,      101, 65,   158, 45,    "btn_style1"},
        {"9",           1,   1,      101, 65,   158, 45,    "btn_style1"},
        {"\u2190",      11,  0,      101, 65,   160, 45,    "btn_style2"}, // ←
        {"4",           1,   1,      101, 65,   158, 45,    "btn_style1"},
        {"5",           1,   1,      101, 65,   158, 45,    "btn_style1"},
        {"6",           1,   1,      101, 65,   158, 45,    "btn_style1"},
        {"C",           99,  1,      101, 65,   160, 45,    "btn_style2"},
        {"1",           1,   1,      101, 65,   158, 45,    "btn_style1"},
        {"2",           1,   1,      101, 65,   158, 45,    "btn_style1"},
        {"3",           1,   1,      101, 65,   158, 45,    "btn_style1"},
        {"CE",          96,  1,      101, 65,   160, 45,    "btn_style2"},
        {"0",           1,   1,      101, 65,   158, 45,    "btn_style1"},
        {"Calculate",   100, 1,      204, 65,   318, 45,    "btn_style0"},
        {"",            0,   0,        0,  0,     0,  0,    "btn_style1"}, // under Calculate
        {".",           4,   1,      101, 65,   160, 45,    "btn_style1"},
    };
    // clang-format on
    for (int o = 0; o < 2; ++o) {
        QList<key_record>& table = keypad.mg_buttons_data[size_t(o)];
        table.clear();
        for (int i = 0; i < 16; ++i) {
            const row& k = keys[i];
            key_record r;
            r.label = QString::fromUtf8(k.label);
            r.type = k.type;
            r.enable = k.enable;
            r.width = o == 0 ? k.portrait_width : k.landscape_width;
            r.height = o == 0 ? k.portrait_height : k.landscape_height;
            r.style = QString::fromLatin1(k.style);
            table << r;
        }
    }
}

void document_class::update_buttons_view() {
    const QColor disabled_label = to_qcolor(QStringLiteral("0xff0000"));
    QList<key_record>& keys =
        keypad.mg_buttons_data[size_t(std::clamp(layout.mg_orientation, 0, 1))];
    for (int i = 0; i < keys.size(); ++i) {
        key_record& k = keys[i];
        // Only "." is ever disabled: a field never holds two periods, feet and inches none.
        k.enable = k.type == int(key_type::period) && keypad.mg_period ? 0 : 1;
        if (i >= calc_ui().ma_btns.size() || !calc_ui().ma_btns[i]) continue;
        flat_button* b = calc_ui().ma_btns[i];
        // The placeholder under Calculate stays hidden and disabled; a disabled key keeps
        // its face and shows its label in red (the key's disabled text colour).
        const bool usable = !k.label.isEmpty() && !b->geometry().isEmpty();
        if (b->current_faces().text_disabled != disabled_label) {
            flat_button::faces f = b->current_faces();
            f.text_disabled = disabled_label;
            b->set_faces(f);
        }
        b->setEnabled(usable && k.enable != 0);
    }
}
