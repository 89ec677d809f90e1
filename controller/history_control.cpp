/*
 * Keeps each calculator's past calculations and a one-level undo of its inputs. Both store
 * snapshots taken from the input slots and keypad state. Recording appends to the current screen's
 * history and moves a shared cursor past the end; back and forward move that cursor, and
 * show_instance loads the entry under it into the model and rebuilds the form. Undo writes to the
 * fields instead, and the slots catch up later.
 */
#include "calculators/form_table.h"
#include "calculators/history_log.h"
#include "document.h"
#include "scene.h"

// The inputs on screen as the slots and the keypad hold them.
history document_class::snapshot() const {
    // Reads the model's slots, not the fields, so text typed since the last update_data_in is not
    // included.
    return snapshot_of(scene::calculator_of(nav.mg_scene), input_slots(), input.mga_format,
                       keypad.mg_LastKey, keypad.mg_period);
}

void document_class::record_calculation(const QString& text) {
    record_calculation(text, snapshot());
}

void document_class::record_calculation(const QString& text, const history& entry) {
    if (!scene::is_calculator(nav.mg_scene)) return;
    QList<history>& list = hist.ma_mg_history[nav.mg_scene];
    append_to_history(hist.mg_history[nav.mg_scene], list, text, entry, hist.mg_history_max,
                      hist.mg_delimiter);
    // Count and cursor are set after the append. The cursor rests one past the last entry: with 3
    // entries it is 3, and the first step back shows index 2.
    hist.mga_history_count[nav.mg_scene] = int(list.size());
    hist.mg_h_postion = hist.mga_history_count[nav.mg_scene];
}

void document_class::history_back() {
    hist.mg_h_postion = hist.mg_h_postion > 0 ? hist.mg_h_postion - 1 : 0;
    show_instance();
}

void document_class::history_forward() {
    const int count = hist.mga_history_count.value(nav.mg_scene);
    // The cursor may reach count but not pass it: with 3 entries it goes 2, 3, 3.
    hist.mg_h_postion = hist.mg_h_postion > count - 1 ? count : hist.mg_h_postion + 1;
    show_instance();
}

void document_class::show_instance() {
    if (!scene::is_calculator(nav.mg_scene)) return;
    const QList<history>& list = hist.ma_mg_history[nav.mg_scene];
    // A cursor equal to the size is a normal resting place; returning before anything is cleared
    // leaves the current inputs alone.
    if (hist.mg_h_postion < 0 || hist.mg_h_postion >= list.size()) return;
    const history h = list[hist.mg_h_postion];

    clear_fields();
    result.mg_result.clear();
    nav.mg_selected_index1 = 0;
    keypad.mg_LastKey = h.mg_LastKey;
    keypad.mg_period = h.mg_period;
    for (int k = 0; k < int(input.mga_format.size()); ++k)
        input.mga_format[size_t(k)] = selected_index(h.mga_format, k);

    // input_slots returns copies, so the restored values reach the model only through
    // set_input_slots.
    QList<input_slot> slots = input_slots();
    restore_slots(scene::calculator_of(nav.mg_scene), h, slots);
    set_input_slots(slots);
    // A computed BMI is locked: the weight field takes the focus.
    if (!kept_selectable(form().rows[0], h)) nav.mg_selected_index1 = 1;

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
    // The flag, not the content, marks an undo as available, so a snapshot of blank fields can be
    // restored too.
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
    // Must come before the loop, because shown_rows depends on these selections.
    input.mga_format = h.mga_format;

    // The field texts come back; the slots follow at the next copy into the model. The
    // kept lock flags go to both, as nothing copies them from the fields.
    const form_table& rows = form();
    for (int row = 0; row < shown_rows(rows, input.mga_format); ++row) {
        const form_row& r = rows.rows[size_t(row)];
        // Each form row names the history member that holds its text.
        set_field_text(row, h.*r.kept);
        if (r.lock == kept_lock::none) continue;
        set_field_selectable(row, kept_selectable(r, h));
        if (r.slot < input.ma_mg_Coefficients.size())
            input.ma_mg_Coefficients[r.slot][0].selectable = kept_selectable(r, h);
    }
    // An undo works once; a second call returns at the flag until take_undo runs again.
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
