#include "calculators/history_log.h"
#include "document.h"
#include "scene.h"

// The inputs on screen as the slots and the keypad hold them.
history document_class::snapshot() const {
    QList<input_slot> slots;
    for (const auto& column : input.ma_mg_Coefficients)
        slots << column.value(0);
    return snapshot_of(nav.mg_scene == 3, slots, input.mga_format, keypad.mg_LastKey,
                       keypad.mg_period);
}

void document_class::record_calculation(const QString& text) {
    record_calculation(text, snapshot());
}

void document_class::record_calculation(const QString& text, const history& entry) {
    if (!scene::is_calculator(nav.mg_scene)) return;
    QList<history>& list = hist.ma_mg_history[nav.mg_scene];
    append_to_history(hist.mg_history[nav.mg_scene], list, text, entry, hist.mg_history_max,
                      hist.mg_delimiter);
    hist.mga_history_count[nav.mg_scene] = int(list.size());
    hist.mg_h_postion = hist.mga_history_count[nav.mg_scene];
}

void document_class::history_back() {
    hist.mg_h_postion = hist.mg_h_postion > 0 ? hist.mg_h_postion - 1 : 0;
    show_instance();
}

void document_class::history_forward() {
    const int count = hist.mga_history_count.value(nav.mg_scene);
    hist.mg_h_postion = hist.mg_h_postion > count - 1 ? count : hist.mg_h_postion + 1;
    show_instance();
}

void document_class::show_instance() {
    if (!scene::is_calculator(nav.mg_scene)) return;
    const QList<history>& list = hist.ma_mg_history[nav.mg_scene];
    if (hist.mg_h_postion < 0 || hist.mg_h_postion >= list.size()) return;
    const history h = list[hist.mg_h_postion];

    clear_fields();
    result.mg_result.clear();
    nav.mg_selected_index1 = 0;
    keypad.mg_LastKey = h.mg_LastKey;
    keypad.mg_period = h.mg_period;
    for (int k = 0; k < 4; ++k) {
        const int length = k < input.mg_format_data.size() ? int(input.mg_format_data[k].size())
                                                           : choice_list_lengths[size_t(k)];
        const int choice = h.mga_format[size_t(k)];
        input.mga_format[size_t(k)] = choice >= 0 && choice < length ? choice : 0;
    }

    auto& slots = input.ma_mg_Coefficients;
    if (nav.mg_scene == 3) {
        slots[4][0] = {h.mg_bmi, h.mga_selectable[0]};
        slots[1][0] = {h.mg_weight, h.mga_selectable[1]};
        slots[2][0] = {h.mg_height1, h.mga_selectable[2]};
        slots[3][0].value = h.mg_height2;
        // A computed BMI is locked: the weight field takes the focus.
        if (!h.mga_selectable[0]) nav.mg_selected_index1 = 1;
    } else {
        slots[0][0].value = h.mg_age;
        slots[1][0].value = h.mg_weight;
        slots[2][0].value = h.mg_height1;
        slots[3][0].value = h.mg_height2;
    }

    build_form(true); // the form of this calculator, showing its page
}

void document_class::clear_history() {
    if (!scene::is_calculator(nav.mg_scene)) return;
    hist.mg_history[nav.mg_scene].clear();
    hist.ma_mg_history[nav.mg_scene].clear();
    hist.mga_history_count[nav.mg_scene] = 0;
    hist.mg_h_postion = 0;
}

void document_class::take_undo() {
    hist.mg_undo = snapshot();
    hist.mg_undo_full = true;
}

void document_class::empty_undo() {
    hist.mg_undo = history{};
    hist.mg_undo_full = false;
}

void document_class::restore_undo() {
    if (!hist.mg_undo_full) return;
    const history h = hist.mg_undo;
    keypad.mg_LastKey = h.mg_LastKey;
    keypad.mg_period = h.mg_period;
    input.mga_format = h.mga_format;
    const bool feet = input.mga_format[1] == 0;

    // The field texts come back; the slots follow at the next copy into the model. The
    // selectable flags go to both, as nothing copies them from the fields.
    const auto write = [this](int row, const QString& text) { set_field_text(row, text); };
    const auto lock = [this](int row, bool selectable) {
        set_field_selectable(row, selectable);
        if (slot_of_row(row) < input.ma_mg_Coefficients.size())
            input.ma_mg_Coefficients[slot_of_row(row)][0].selectable = selectable;
    };
    if (nav.mg_scene == 3) {
        write(0, h.mg_bmi);
        lock(0, h.mga_selectable[0]);
        write(1, h.mg_weight);
        lock(1, h.mga_selectable[1]);
        write(2, h.mg_height1);
        lock(2, h.mga_selectable[2]);
        if (feet) {
            write(3, h.mg_height2);
            lock(3, h.mga_selectable[2]);
        }
    } else {
        write(0, h.mg_age);
        write(1, h.mg_weight);
        write(2, h.mg_height1);
        if (feet) write(3, h.mg_height2);
    }
    empty_undo();
    result.mg_result.clear();
}

void document_class::update_toolbar() {
    if (!scene::is_calculator(nav.mg_scene)) return;
    const toolbar_state on = toolbar_for(!hist.mg_history.value(nav.mg_scene).isEmpty(),
                                         hist.mga_history_count.value(nav.mg_scene),
                                         hist.mg_h_postion, result.mg_is_solved, hist.mg_undo_full);
    enable_history_buttons(on.history, on.back, on.forward, on.undo);
}
