/*
 * Keeps past calculations for scenes 1 to 3, with one shared position for stepping through them. A
 * snapshot of the inputs is appended to the current scene's list, which leaves the position just
 * past the end; stepping back or forward moves it and loads that entry into the slots before the
 * form is rebuilt. Undo is separate: it holds a single snapshot and writes it back to the fields.
 */
#include "calculators/history_log.h"
#include "shell/document.h"

namespace {

bool on_calculator(int scene) {
    return scene >= 1 && scene <= 3;
}

} // namespace

// The inputs on screen as the slots and the keypad hold them.
history document_class::snapshot() const {
    QList<input_slot> slots;
    // An empty column yields a default slot, so slot numbers still match column numbers.
    for (const auto& column : ma_mg_Coefficients)
        slots << column.value(0);
    return snapshot_of(mg_scene == 3, slots, mga_format, mg_LastKey, mg_period);
}

void document_class::record_calculation(const QString& text) {
    record_calculation(text, snapshot());
}

void document_class::record_calculation(const QString& text, const history& entry) {
    if (!on_calculator(mg_scene)) return;
    QList<history>& list = ma_mg_history[mg_scene];
    append_to_history(mg_history[mg_scene], list, text, entry, mg_history_max, mg_delimiter);
    // Read back from the list instead of incremented, so the count matches whatever the append
    // left there.
    mga_history_count[mg_scene] = int(list.size());
    mg_h_postion = mga_history_count[mg_scene];
}

void document_class::history_back() {
    mg_h_postion = mg_h_postion > 0 ? mg_h_postion - 1 : 0;
    show_instance();
}

void document_class::history_forward() {
    const int count = mga_history_count.value(mg_scene);
    // With 3 entries, position 2 moves to 3 and stays there; show_instance finds no entry at 3 and
    // leaves the form as it is.
    mg_h_postion = mg_h_postion > count - 1 ? count : mg_h_postion + 1;
    show_instance();
}

void document_class::show_instance() {
    if (!on_calculator(mg_scene)) return;
    const QList<history>& list = ma_mg_history[mg_scene];
    if (mg_h_postion < 0 || mg_h_postion >= list.size()) return;
    const history h = list[mg_h_postion];

    clear_fields();
    mg_result.clear();
    mg_selected_index1 = 0;
    mg_LastKey = h.mg_LastKey;
    mg_period = h.mg_period;
    for (int k = 0; k < 4; ++k) {
        // Until the choice lists are filled, the fixed lengths stand in, so the range check below
        // still works.
        const int length = k < mg_format_data.size() ? int(mg_format_data[k].size())
                                                     : choice_list_lengths[size_t(k)];
        const int choice = h.mga_format[size_t(k)];
        // A stored choice outside its list falls back to the first: 7 in a list of 5 becomes 0.
        mga_format[size_t(k)] = choice >= 0 && choice < length ? choice : 0;
    }

    auto& slots = ma_mg_Coefficients;
    if (mg_scene == 3) {
        // In scene 3 the BMI lives in slot 4, while slot 0 holds the age in the other scenes.
        slots[4][0] = {h.mg_bmi, h.mga_selectable[0]};
        slots[1][0] = {h.mg_weight, h.mga_selectable[1]};
        slots[2][0] = {h.mg_height1, h.mga_selectable[2]};
        slots[3][0].value = h.mg_height2;
        // A computed BMI is locked: the weight field takes the focus.
        if (!h.mga_selectable[0]) mg_selected_index1 = 1;
    } else {
        slots[0][0].value = h.mg_age;
        slots[1][0].value = h.mg_weight;
        slots[2][0].value = h.mg_height1;
        slots[3][0].value = h.mg_height2;
    }

    build_form(true); // the form of this calculator, showing its page
}

void document_class::clear_history() {
    if (!on_calculator(mg_scene)) return;
    // Text, entries, count and position are reset together so they agree; other scenes keep their
    // lists.
    mg_history[mg_scene].clear();
    ma_mg_history[mg_scene].clear();
    mga_history_count[mg_scene] = 0;
    mg_h_postion = 0;
}

void document_class::take_undo() {
    // Only one level is kept: a second call overwrites the first snapshot.
    mg_undo = snapshot();
    mg_undo_full = true;
}

void document_class::empty_undo() {
    mg_undo = history{};
    mg_undo_full = false;
}

void document_class::restore_undo() {
    if (!mg_undo_full) return;
    const history h = mg_undo;
    mg_LastKey = h.mg_LastKey;
    mg_period = h.mg_period;
    mga_format = h.mga_format;
    // Choice 0 means feet with inches, the only case where row 3 is restored.
    const bool feet = mga_format[1] == 0;

    // The field texts come back; the slots follow at the next copy into the model. The
    // selectable flags go to both, as nothing copies them from the fields.
    const auto write = [this](int row, const QString& text) { set_field_text(row, text); };
    const auto lock = [this](int row, bool selectable) {
        set_field_selectable(row, selectable);
        if (slot_of_row(row) < ma_mg_Coefficients.size())
            ma_mg_Coefficients[slot_of_row(row)][0].selectable = selectable;
    };
    if (mg_scene == 3) {
        write(0, h.mg_bmi);
        lock(0, h.mga_selectable[0]);
        write(1, h.mg_weight);
        lock(1, h.mga_selectable[1]);
        write(2, h.mg_height1);
        lock(2, h.mga_selectable[2]);
        if (feet) {
            write(3, h.mg_height2);
            // Both height fields share one selectable flag.
            lock(3, h.mga_selectable[2]);
        }
    } else {
        write(0, h.mg_age);
        write(1, h.mg_weight);
        write(2, h.mg_height1);
        if (feet) write(3, h.mg_height2);
    }
    // An undo works once; a repeated call returns at the first check.
    empty_undo();
    mg_result.clear();
}

void document_class::update_toolbar() {
    if (!on_calculator(mg_scene)) return;
    const toolbar_state on =
        toolbar_for(!mg_history.value(mg_scene).isEmpty(), mga_history_count.value(mg_scene),
                    mg_h_postion, mg_is_solved, mg_undo_full);
    enable_history_buttons(on.history, on.back, on.forward, on.undo);
}
