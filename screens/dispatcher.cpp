#include "calculators/keypad_rule.h"
#include "platform/display_field.h"
#include "platform/flat_button.h"
#include "screens/screen_controls.h"
#include "shell/document.h"
#include "shell/scene.h"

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
    // 1. The focus stays on a shown row.
    const int count = field_count();
    if (nav.mg_selected_index1 < 0 || nav.mg_selected_index1 >= count) nav.mg_selected_index1 = 0;
    const int row = nav.mg_selected_index1;

    // 2. The focused field and its text (none on the start screen).
    display_field* field = nullptr;
    if (scene::is_calculator(nav.mg_scene) && row < form_ui().ma_textFields.size() &&
        !form_ui().ma_textFields[row].isEmpty())
        field = form_ui().ma_textFields[row][0];
    const QString text = field ? field->text() : QString();

    // 3. The command.
    const QString command = is_named_command(name) ? name
                            : name == "="          ? QStringLiteral("=")
                                                   : label;
    if (command.isEmpty()) return;

    // 4.
    if (command != "=") result.mg_is_solved = false;

    // 5. The keypad rule: length limits, and a "." refused where the period lock holds (the
    // key is disabled then, but the keyboard or a stale key must not slip one through).
    const key_result typed = press_key(field_kind_of(row, input.mga_format[1] == 0), text, command);
    if (typed.effect == key_effect::refused) return;

    // 6. Calculate again with nothing changed shows the same text again.
    if (result.mg_is_solved && command == "=") {
        show_results(result.mg_result, 1);
        return;
    }

    // 7. Only the clears and Undo itself keep the undo buffer.
    if (command != "btn_undo" && command != "C" && command != "CE") empty_undo();

    // 8. The command.
    if (is_typing_key(command)) {
        if (!field) return;
        field->setText(typed.text);
        end_edit(row, command != "."); // only a digit copies the fields into the model
    } else if (command == QStringLiteral("\u2190")) { // ←
        if (field) {
            if (!text.isEmpty()) field->setText(typed.text);
            end_edit(row, false);
        }
    } else if (command == "CE") {
        if (field && !text.isEmpty()) {
            update_data_in();
            keypad.mg_LastKey = 0;
            keypad.mg_period = false;
            take_undo();
            field->setText(typed.text);
            end_edit(row, false);
        }
    } else if (command == "C") {
        update_data_in();
        take_undo();
        clear_fields_text(0);
        clear_data_in();
        result.mg_result.clear();
    } else if (command == "=") {
        result.mg_result.clear();
        switch (nav.mg_scene) {
        case 1:
            calculate1();
            break;
        case 2:
            calculate2();
            break;
        case 3:
            calculate3();
            break;
        default:
            break;
        }
        result.mg_is_solved = true;
    } else if (command == "btn_back") {
        button_show();
        history_back();
        result.mg_result.clear();
    } else if (command == "btn_forward") {
        button_show();
        history_forward();
        result.mg_result.clear();
    } else if (command == "btn_undo") {
        button_show();
        restore_undo();
        empty_undo();
        result.mg_result.clear();
    } else if (command == "btn_clearhistory") {
        clear_history();
        button_show();
        hist.mg_ishistory = false;
    } else if (command == "btn_history") {
        if (hist.mg_ishistory) {
            hist.mg_ishistory = false;
            button_show();
        } else {
            button_show();
            hist.mg_ishistory = true;
            show_results(hist.mg_history.value(nav.mg_scene), 2);
        }
        // The undo buffer was emptied above: the toolbar must not keep offering Undo.
        update_toolbar();
        return;
    } else if (command == "btn_main_window") {
        button_show();
        btn_mainClick();
        return;
    } else if (command == "btn_info" || command == "btn_about") {
        button_show();
        update_data_in();
        nav.mg_settings = command == "btn_info";
        btn_infoClick();
        return;
    }

    // 9. Refresh.
    select_frame();
    update_toolbar();
}
