#include "calculators/keypad_rule.h"
#include "colour.h"
#include "display_field.h"
#include "display_surface.h"
#include "document.h"
#include "drop_list.h"
#include "scene.h"
#include "screen_controls.h"
#include "shapes.h"

// The form's handlers: focus and frames, edits, the BMI lock and the drop-down lists.

namespace {

display_field* field_at(const form_controls& ui, int row) {
    if (row < 0 || row >= ui.ma_textFields.size() || ui.ma_textFields[row].isEmpty())
        return nullptr;
    return ui.ma_textFields[row][0];
}

// Entry index of list (0..3) chosen, kept inside the list as the input model keeps it.
void choose(std::array<int, 4>& format, int list, int index) {
    format[size_t(list)] = index;
    format[size_t(list)] = selected_index(format, list);
}

} // namespace

void document_class::select_frame() {
    update_frames();
    update_buttons_view();
}

void document_class::update_frames() {
    const theme& t = current_theme();
    const QColor fill = to_qcolor(t.btncolor), outline = to_qcolor(t.btnovercolor),
                 locked = to_qcolor(texts.mg_disabledrectangle);
    const int thick = scale_x(4), thin = scale_x(2);
    for (int row = 0; row < form_ui().ma_Rect.size(); ++row) {
        filled_rect* frame = form_ui().ma_Rect[row];
        if (!frame) continue;
        const display_field* f = field_at(form_ui(), row);
        frame->set_fill(fill);
        frame->set_outline(f && !f->selectable() ? locked : outline,
                           row == nav.mg_selected_index1 ? thick : thin);
    }

    update_period_lock();
    focus_selected_field();
}

// The selected field takes the keyboard focus, unless the user has gone on to a key, a list or
// the result pane: Tab, typing and the screen reader then start from it.
void document_class::focus_selected_field() {
    display_field* selected = field_at(form_ui(), nav.mg_selected_index1);
    if (!selected || !m_display) return;
    const QWidget* holder = m_display->focusWidget();
    const bool free = !holder || !holder->isVisible() || qobject_cast<const display_field*>(holder);
    if (free && holder != selected) selected->setFocus(Qt::OtherFocusReason);
}

// Tab or a screen reader put the focus on a field: it becomes the selected one, without the
// return to the keypad that a tap makes.
void document_class::focus_moved_to(int row) {
    const display_field* f = field_at(form_ui(), row);
    if (!f || !f->selectable() || row == nav.mg_selected_index1) return;
    nav.mg_selected_index1 = row;
    select_frame();
}

bool document_class::period_locked(int row, const QString& text) const {
    // Feet and inches take whole numbers; every other field, and a row the form does not
    // have, takes one ".".
    const auto& rows = form().rows;
    const bool known = row >= 0 && row < int(rows.size());
    const field_kind kind = known
                                ? field_kind_of(rows[size_t(row)], height_in_feet(input.mga_format))
                                : field_kind::measure;
    return ::period_locked(kind, text);
}

// The one place that derives the period lock and the last-character class from the focused
// field; a build, a snapshot or the previous screen may have left them for another field.
void document_class::update_period_lock() {
    const display_field* focused = field_at(form_ui(), nav.mg_selected_index1);
    const QString text = focused ? focused->text() : QString();
    keypad.mg_period = period_locked(nav.mg_selected_index1, text);
    keypad.mg_LastKey = 0;
    if (!text.isEmpty()) {
        const QChar last = text.back();
        if (last.isDigit())
            keypad.mg_LastKey = 1;
        else if (last == '.')
            keypad.mg_LastKey = 4;
    }
}

void document_class::field_select(const QString& name) {
    button_show();
    // "field_" + row + "_" + column
    const QStringList parts = name.split('_');
    if (parts.size() != 3) return;
    bool row_ok = false, column_ok = false;
    const int row = parts[1].toInt(&row_ok);
    parts[2].toInt(&column_ok); // one column: only its form is checked
    const display_field* f = field_at(form_ui(), row_ok ? row : -1);
    if (!f || !column_ok || !f->selectable()) return;
    nav.mg_selected_index1 = row;
    select_frame();
}

void document_class::field_changed(int row) {
    result.mg_result.clear();
    result.mg_is_solved = false;
    // The computed value of the BMI screen lasts only until the next edit.
    if (nav.mg_scene == scene::bmi)
        for (int r = 0; r < form_ui().ma_textFields.size(); ++r)
            if (display_field* f = field_at(form_ui(), r); f && !f->selectable()) {
                f->setText(QString());
                f->set_pixel_size(update_field0_font(0));
                input.ma_mg_Coefficients[slot_of_row(r)][0].value.clear();
            }
    if (nav.mg_scene >= 0 && nav.mg_scene < hist.mga_history_count.size() &&
        hist.mga_history_count[nav.mg_scene] == 1) {
        hist.mg_h_postion = hist.mga_history_count[nav.mg_scene];
        update_toolbar();
    }
    if (display_field* f = field_at(form_ui(), row))
        f->set_pixel_size(update_field0_font(int(f->text().size())));
}

void document_class::update_selectable() {
    if (nav.mg_scene != scene::bmi) return;
    auto set = [this](int row, bool selectable) {
        if (display_field* f = field_at(form_ui(), row)) f->set_selectable(selectable);
        input.ma_mg_Coefficients[slot_of_row(row)][0].selectable = selectable;
    };
    const display_field* bmi = field_at(form_ui(), 0);
    const display_field* weight = field_at(form_ui(), 1);
    const bool has_bmi = bmi && !bmi->text().isEmpty();
    const bool has_weight = weight && !weight->text().isEmpty();
    const auto& slots = input.ma_mg_Coefficients;
    const bmi_locks locks =
        bmi_lock_rule(has_bmi, has_weight,
                      {slots[slot_of_row(0)][0].selectable, slots[slot_of_row(1)][0].selectable});
    set(0, locks.bmi);
    set(1, locks.weight);
    // A locked field is passed over by Tab; its description says why and how to free it.
    if (display_field* f = field_at(form_ui(), 0))
        f->setAccessibleDescription(locks.bmi ? QString() : msg(message::bmi_locked).trimmed());
    if (display_field* f = field_at(form_ui(), 1))
        f->setAccessibleDescription(locks.weight ? QString()
                                                 : msg(message::weight_locked).trimmed());
    for (int row = 0; row < form_ui().ma_textFields.size() && row < field_count(); ++row)
        if (!form().rows[size_t(row)].lockable) set(row, true);
}

void document_class::btn_formatActivate(int list) {
    if (list < 0 || list >= form_ui().ma_Triangles.size()) return;
    const QList<triangle_shape*>& markers = form_ui().ma_Triangles[list];
    if (markers.size() == 2) {
        markers[0]->hide();
        markers[0]->setEnabled(false);
        markers[1]->show();
        markers[1]->raise();
    }
    button_show();
    if (const int row = row_in_unit(form(), list); row >= 0) {
        nav.mg_selected_index1 = row; // the unit's own row, locked or not
        select_frame();
    }
}

void document_class::btn_formatDeactivate(int list) {
    if (list < 0 || list >= form_ui().ma_btnFormats.size()) return;
    if (drop_list* l = form_ui().ma_btnFormats[list])
        choose(input.mga_format, list, l->currentIndex());
    if (list < form_ui().ma_Triangles.size() && form_ui().ma_Triangles[list].size() == 2) {
        const QList<triangle_shape*>& markers = form_ui().ma_Triangles[list];
        markers[1]->hide();
        markers[0]->setEnabled(true);
        markers[0]->show();
        markers[0]->raise();
    }
    if (const int row = row_in_unit(form(), list); nav.mg_scene == scene::bmi && row >= 0) {
        nav.mg_selected_index1 = row;
        select_frame();
    }
    button_show();
}

void document_class::btn_formatChange(int list, int index) {
    if (list < 0 || list >= int(input.mga_format.size())) return;
    empty_undo();
    // The new height list keeps the keyboard focus that the old one had.
    const bool list_focused = m_display && list < form_ui().ma_btnFormats.size() &&
                              m_display->focusWidget() == form_ui().ma_btnFormats[list];
    if (list == choice::height_unit) {
        update_data_in(); // with the old unit's rows
        clear_fields();
    }
    choose(input.mga_format, list, index);
    empty_undo();
    result.mg_is_solved = false;
    // A new unit empties the values measured in it; nothing is converted.
    for (const form_row& r : form().rows)
        if (r.unit == list) input.ma_mg_Coefficients[r.slot][0].value.clear();
    if (list == choice::height_unit) {
        // A row shown in ft only gives the focus to the height.
        if (nav.mg_selected_index1 >= field_count())
            nav.mg_selected_index1 = row_in_unit(form(), list);
        build_form(false);
        select_frame();
        if (list_focused && form_ui().ma_btnFormats.size() > 1)
            form_ui().ma_btnFormats[1]->setFocus(Qt::OtherFocusReason);
    } else if (list == choice::weight_unit) {
        // The weight field empties silently: the BMI lock stays as it was.
        if (display_field* f = field_at(form_ui(), row_in_unit(form(), list))) {
            f->setText(QString());
            f->set_pixel_size(update_field0_font(0));
        }
        select_frame(); // the period lock and the keys follow the emptied field
    }
    update_toolbar();
}

void document_class::btn_triangleClick(int list) {
    if (list < 0 || list >= form_ui().ma_btnFormats.size() || !form_ui().ma_btnFormats[list])
        return;
    form_ui().ma_btnFormats[list]->open();
}
