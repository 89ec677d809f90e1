#include "calculators/keypad_rule.h"
#include "display_field.h"
#include "document.h"
#include "flat_button.h"
#include "scene.h"
#include "screen_controls.h"

#include <QAbstractButton>

// The one dispatcher: every key and command button of a calculator screen, and the Settings
// and About entries of the start screen, end here.

namespace {

// Command buttons are routed by name: their labels are icon characters, some of them digits.
bool is_named_command(const QString& name) {
    static const QStringList names = {"btn_main_window", "btn_info",        "btn_about",
                                      "btn_history",     "btn_back",        "btn_forward",
                                      "btn_undo",        "btn_clearhistory"};
    return names.contains(name);
}

} // namespace

void document_class::btn_Click(QObject* sender) {
    if (!sender) return;
    QString label;
    if (auto* b = qobject_cast<QAbstractButton*>(sender)) label = b->text();
    if (auto* f = qobject_cast<flat_button*>(sender)) f->reset_pressed_look();
    process_button(sender->objectName(), label);
}

void document_class::end_edit(int row, bool digit) {
    if (row < form_ui().ma_textFields.size() && !form_ui().ma_textFields[row].isEmpty())
        if (display_field* f = form_ui().ma_textFields[row][0]) f->announce_change();
    if (digit) update_data_in();
    if (nav.mg_scene == scene::bmi) update_selectable();
}

void document_class::process_button(const QString& name, const QString& label) {
    // The focus stays on a shown row; the start screen has no field.
    if (nav.mg_selected_index1 < 0 || nav.mg_selected_index1 >= field_count())
        nav.mg_selected_index1 = 0;
    const int row = nav.mg_selected_index1;
    const bool has_focus = scene::is_calculator(nav.mg_scene) && has_field(row);
    const QString text = has_focus ? field_text(row) : QString();

    const QString command = is_named_command(name) ? name
                            : name == "="          ? QStringLiteral("=")
                                                   : label;
    if (command.isEmpty()) return;
    if (command != "=") result.mg_is_solved = false;

    // The keypad rule: length limits, and a "." refused where the period lock holds (the key
    // is disabled then, but the keyboard or a stale key must not slip one through).
    const key_result typed = press_key(
        field_kind_of(form().rows[size_t(row)], height_in_feet(input.mga_format)), text, command);
    if (typed.effect == key_effect::refused) return;

    // Calculate again with nothing changed shows the same text again.
    if (result.mg_is_solved && command == "=") {
        show_results(result.mg_result, 1);
        return;
    }
    // Only the clears and Undo itself keep the undo buffer.
    if (command != "btn_undo" && command != "C" && command != "CE") empty_undo();

    // The keys that edit the focused field (digits, ".", backspace, clear entry) are the ones
    // the keypad rule edits with.
    const bool refresh = typed.effect == key_effect::edited
                             ? edit_focused_field(command, row, has_focus, text, typed.text)
                             : run_command(command);
    if (!refresh) return;
    select_frame();
    update_toolbar();
}

bool document_class::edit_focused_field(const QString& key, int row, bool has_focus,
                                        const QString& text, const QString& edited) {
    if (is_typing_key(key)) {
        if (!has_focus) return false;
        set_field_text(row, edited);
        end_edit(row, key != "."); // only a digit copies the fields into the model
    } else if (key == "CE") {
        if (has_focus && !text.isEmpty()) {
            update_data_in();
            keypad.mg_LastKey = 0;
            keypad.mg_period = false;
            take_undo();
            set_field_text(row, edited);
            end_edit(row, false);
            announce(msg(message::field_cleared).trimmed().arg(spoken_field_name(row)));
        }
    } else if (has_focus) { // backspace
        if (!text.isEmpty()) set_field_text(row, edited);
        end_edit(row, false);
    }
    return true;
}

bool document_class::run_command(const QString& command) {
    if (command == "C") {
        update_data_in();
        take_undo();
        clear_fields_text(0);
        clear_data_in();
        result.mg_result.clear();
        announce(msg(message::fields_cleared).trimmed());
    } else if (command == "=") {
        result.mg_result.clear();
        calculate_shown();
        result.mg_is_solved = true;
    } else if (command == "btn_back" || command == "btn_forward" || command == "btn_undo") {
        button_show();
        if (command == "btn_back" || command == "btn_forward") {
            command == "btn_back" ? history_back() : history_forward();
            const int count = hist.mga_history_count.value(nav.mg_scene);
            if (hist.mg_h_postion >= 0 && hist.mg_h_postion < count)
                announce(with_fields(
                    msg(message::calculation_of).trimmed().arg(hist.mg_h_postion + 1).arg(count)));
        } else {
            const bool restores = hist.mg_undo_full;
            restore_undo();
            empty_undo();
            if (restores) announce(with_fields(msg(message::values_restored).trimmed()));
        }
        result.mg_result.clear();
    } else if (command == "btn_clearhistory") {
        clear_history();
        button_show();
        hist.mg_ishistory = false;
    } else if (command == "btn_history") {
        toggle_history_view();
        return false;
    } else if (command == "btn_main_window") {
        button_show();
        btn_mainClick();
        return false;
    } else if (command == "btn_info" || command == "btn_about") {
        button_show();
        update_data_in();
        nav.mg_settings = command == "btn_info";
        btn_infoClick();
        return false;
    }
    return true;
}

void document_class::calculate_shown() {
    if (nav.mg_scene == scene::tdee)
        calculate1();
    else if (nav.mg_scene == scene::bmr)
        calculate2();
    else if (nav.mg_scene == scene::bmi)
        calculate3();
}

void document_class::toggle_history_view() {
    if (hist.mg_ishistory) {
        hist.mg_ishistory = false;
        button_show();
    } else {
        button_show();
        hist.mg_ishistory = true;
        show_results(hist.mg_history.value(nav.mg_scene), 2);
    }
    // The undo buffer was emptied before: the toolbar must not keep offering Undo.
    update_toolbar();
}
