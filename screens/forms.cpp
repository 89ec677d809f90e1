/*
 * Lays out the input form of a calculator screen from its scaled slot table and the stored input,
 * and takes it down again. build_form removes a standing form first, then makes the lists, since
 * two titles are placed against finished lists, then the field rows, and last the results and
 * locks, which need the fields in place. form_ui holds each control made here and clear_fields
 * works from it, so a control left out of it would outlive its form.
 */
#include "platform/display_field.h"
#include "platform/display_surface.h"
#include "platform/drop_list.h"
#include "platform/shapes.h"
#include "screens/retire.h"
#include "shell/document.h"
#include "shell/scene.h"

#include <QFontMetrics>

// Building and tearing down the three calculator forms.

namespace {

QRect rect_of(const layout_slot& s) {
    return {s.x, s.y, s.width, s.height};
}

// With two entries, index 1 is kept and index 2 falls back to 0. A list number outside the table
// gives n = 0, so the answer is 0 there too.
int valid_choice(int index, int list) {
    const int n =
        list >= 0 && list < int(choice_list_lengths.size()) ? choice_list_lengths[size_t(list)] : 0;
    return index >= 0 && index < n ? index : 0;
}

// A title right-aligned so that it ends at right (exclusive), as wide as its text.
void place_title_before(display_field* title, int right, const QRect& row, int left_limit) {
    const QFontMetrics fm(title->font());
    const int width = fm.horizontalAdvance(title->text()) + 2;
    // A text 80 wide with right = 200 gives width 82 and x = 118. If left_limit is 130, x becomes
    // 130 and the title is cut to 70. A right edge left of the limit gives width 0, not a negative
    // one.
    const int x = std::max(left_limit, right - width);
    title->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    title->setGeometry(x, row.y(), std::max(0, right - x), row.height());
}

QString spoken(const QString& text, const QString& fallback) {
    const QString t = text.trimmed();
    return t.isEmpty() ? fallback : t;
}

} // namespace

void document_class::build_form(bool refresh) {
    if (!scene::is_calculator(mg_scene) || !m_display) return;
    // The control lists below are appended to and then read by index, so leftovers of an old form
    // would shift every later entry.
    if (!form_ui.ma_textFields.isEmpty() || !form_ui.ma_btnFormats.isEmpty()) clear_fields();

    const int scene = mg_scene;
    const int o = std::clamp(mg_orientation, 0, 1);
    const bool portrait = o == 0;
    const bool bmi = scene == scene::bmi;
    const bool ft = mga_format[1] == 0;
    const auto& slots = mgla_scene[size_t(scene)][size_t(o)];
    auto slot = [&slots](int i) { return i >= 0 && i < slots.size() ? slots[i] : layout_slot{}; };
    auto across = [this](int units) { return scale_x(units); };
    auto down = [this](int units) { return scale_y(units); };
    auto font_units = [this](int units) { return scale_font(units); };
    const theme& t = current_theme();
    const QColor face = to_qcolor(t.bgcolor), light = to_qcolor(t.btncolor),
                 strong = to_qcolor(t.btnovercolor), value = to_qcolor(t.textcolor3);

    const int gap = across(bmi || portrait ? 10 : 5);
    const int lang = mg_language;
    int title_px = slot(10).font;
    if (lang == 8)
        title_px = portrait ? slot(bmi ? 7 : 12).font : slot(2).font; // Dutch titles are long
    // The two language groups below share no number, so at most one reduction applies, and in
    // landscape neither does.
    int activity_px = slot(13).font;
    if (portrait && (lang == 3 || lang == 5 || lang == 6 || lang == 11))
        activity_px -= font_units(4);
    if (portrait && (lang == 4 || lang == 8)) activity_px -= font_units(2);
    const int activity_gap =
        portrait && (lang == 3 || lang == 4 || lang == 7 || lang == 8 || lang == 12 || lang == 13)
            ? across(5)
            : gap;

    // The height row: feet field, unit list, inches field and "in" label in ft mode; the cm
    // field and its list otherwise.
    const QRect feet = rect_of(slot(0));
    const layout_slot height_unit = slot(11);
    // In ft mode each part starts 5 units after the one before. With feet at x = 100 and width 40,
    // a list 50 wide and a scale of 1, the list starts at 145, the inches field at 200 and its
    // label at 245.
    const QRect height_list = ft ? QRect(feet.x() + feet.width() + across(5), feet.y(),
                                         height_unit.width, height_unit.height)
                                 : rect_of(height_unit);
    const QRect inches(height_list.x() + height_list.width() + across(5), feet.y(), feet.width(),
                       feet.height());
    const QRect inches_label(inches.x() + inches.width() + across(5), inches.y(), slot(10).width,
                             inches.height());

    // Taps pass through a title to whatever lies beneath. The pixel size is set here because
    // place_title_before measures the text with the title's font. The caller places and shows the
    // title.
    auto make_title = [&](const QString& text, int px) {
        auto* title = new display_field(m_display);
        title->setAttribute(Qt::WA_TransparentForMouseEvents);
        title->setTextFormat(Qt::PlainText);
        title->set_text_color(strong);
        title->set_pixel_size(px);
        title->setText(text.trimmed());
        return title;
    };

    // 1. Lists with their markers.
    const int lists = std::clamp(mg_combo_num, 0, int(choice_list_lengths.size()));
    for (int k = 0; k < lists; ++k) {
        const QRect r = k == 1 ? height_list : rect_of(slot(10 + k));
        auto* list = new drop_list(m_display);
        list->setObjectName(QStringLiteral("btn_format_%1").arg(k));
        if (k < mg_format_data.size())
            for (const choice_item& item : mg_format_data[k])
                list->addItem(item.label, item.data);
        // The corrected index is written back, so the stored format and the list agree from here
        // on.
        mga_format[size_t(k)] = valid_choice(mga_format[size_t(k)], k);
        // The entries and the index are set before the connections below. QComboBox signals an
        // index change for both, and btn_formatChange would otherwise run while the form is half
        // built.
        list->setCurrentIndex(mga_format[size_t(k)]);
        drop_list::looks looks;
        looks.face = face;
        looks.text = light;
        looks.popup_face = looks.popup_current_text = light;
        looks.popup_text = looks.popup_current_face = looks.popup_frame = face;
        looks.pixel_size = slot(10 + k).font;
        looks.text_right_margin = across(14); // the marker stands 11 units in, 8 wide
        list->set_looks(looks);
        list->setMaxVisibleItems(k == 3 ? 5 : 2);
        list->set_row_height(r.height());
        list->set_popup_width(r.width());
        list->setGeometry(r);
        static const int list_titles[4] = {14, 15, 16, 17};
        list->setAccessibleName(spoken(msg(list_titles[k]), list->objectName()));
        list->show();
        connect(list, &drop_list::opened, this, [this, k] { btn_formatActivate(k); });
        connect(list, &drop_list::closed, this, [this, k] { btn_formatDeactivate(k); });
        connect(list, &QComboBox::currentIndexChanged, this,
                [this, k](int i) { btn_formatChange(k, i); });
        form_ui.ma_btnFormats << list;

        // The marker covers the span from 11 to 3 units short of the list's right edge, so the
        // text margin of 14 leaves 3 units free before it.
        const QRect marker(r.x() + r.width() - across(11), r.y() + down(4), across(8), down(6));
        auto* open_marker = new triangle_shape(m_display, triangle_shape::direction::down, light);
        open_marker->setObjectName(QStringLiteral("btn_triangle_%1").arg(k));
        open_marker->setAccessibleName(list->accessibleName());
        open_marker->setGeometry(marker);
        open_marker->show();
        open_marker->raise();
        connect(open_marker, &triangle_shape::tapped, this, [this, k] { btn_triangleClick(k); });
        auto* close_marker = new triangle_shape(m_display, triangle_shape::direction::up, light);
        // Both markers share one rectangle and only one shows at first. A tap on this one goes to
        // the list beneath, so it needs no handler.
        close_marker->setAttribute(Qt::WA_TransparentForMouseEvents);
        close_marker->setGeometry(marker);
        close_marker->hide();
        // The order matters to users of ma_Triangles: entry 0 opens, entry 1 closes.
        form_ui.ma_Triangles << QList<triangle_shape*>{open_marker, close_marker};
    }

    // 2. Titles of the gender and activity lists.
    if (lists > 2) {
        const QRect r = form_ui.ma_btnFormats[2]->geometry();
        form_ui.m_Gender = make_title(msg(16), title_px);
        place_title_before(form_ui.m_Gender, r.x() - gap, r, mg_LEFT);
        form_ui.m_Gender->show();
    }
    if (lists > 3) {
        const QRect r = form_ui.ma_btnFormats[3]->geometry();
        form_ui.m_Activity = make_title(msg(17), activity_px);
        place_title_before(form_ui.m_Activity, r.x() - activity_gap, r, mg_LEFT);
        form_ui.m_Activity->show();
    }

    // 3. Field rows: frame, title, value field.
    const int rows = field_count();
    for (int row = 0; row < rows; ++row) {
        const QRect r = row == 0   ? rect_of(slot(8))
                        : row == 1 ? rect_of(slot(9))
                        : row == 2 ? (ft ? feet : rect_of(slot(1)))
                                   : inches;
        const bool focused = row == mg_selected_index1;
        auto* frame = new filled_rect(m_display, light);
        frame->set_outline(strong, bmi ? across(focused ? 4 : 2) : (focused ? 3 : 1));
        // The frame reaches one pixel beyond the field on each side. It is created before the
        // field and so lies under it.
        frame->setGeometry(r.adjusted(-1, -1, 1, 1));
        frame->show();
        form_ui.ma_Rect << frame;

        const int title_message = row == 0 ? (bmi ? 43 : 13) : row == 1 ? 14 : row == 2 ? 15 : 29;
        display_field* title = make_title(msg(title_message), title_px);
        if (row == 3) {
            title->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            title->setGeometry(inches_label);
        } else {
            place_title_before(title, r.x() - gap, r, mg_LEFT);
        }
        title->show();
        form_ui.ma_Titles << title;

        // Text and lock come from the model, not from the old widgets, so a rebuild keeps just
        // what was copied there, as process_button has done through end_edit after each digit.
        const input_slot& s = ma_mg_Coefficients[slot_of_row(row)][0];
        auto* field = new display_field(m_display);
        const QString name = QStringLiteral("field_%1_0").arg(row);
        field->setObjectName(name);
        field->setTextFormat(Qt::PlainText);
        field->setAlignment(Qt::AlignCenter);
        field->set_text_color(value);
        field->setText(s.value);
        field->set_pixel_size(update_field0_font(int(s.value.size())));
        // Only the BMI screen honours the stored lock; elsewhere each field can be chosen.
        field->set_selectable(bmi ? s.selectable : true);
        field->setAccessibleName(spoken(msg(title_message), name));
        field->setGeometry(r);
        field->show();
        connect(field, &display_field::tapped, this, [this, name] { field_select(name); });
        connect(field, &display_field::changed, this, [this, row] { field_changed(row); });
        form_ui.ma_textFields << QList<display_field*>{field};
    }

    // 4. A history step shows its page again without changing the view.
    if (refresh) {
        show_results(mg_ishistory ? mg_history.value(scene) : mg_result, 0);
        update_toolbar();
    }

    // 5. The BMI lock.
    if (bmi) {
        // On a refresh the locks have just come from the model with the fields and are kept as
        // restored. The frames are updated in both cases.
        if (!refresh) update_selectable();
        update_frames();
    }

    // 6. The lock left by the previous screen or form belongs to another field.
    update_period_lock();
}

void document_class::clear_fields() {
    // A list that is still open is closed without running its handlers: the form is going.
    for (drop_list*& list : form_ui.ma_btnFormats) {
        if (!list) continue;
        // This must come before close(), which would otherwise reach btn_formatDeactivate. Only
        // connections to this object are cut; the list's own stay.
        disconnect(list, nullptr, this, nullptr);
        if (list->is_open()) list->close();
        retire_field(list);
    }
    for (QList<triangle_shape*>& markers : form_ui.ma_Triangles)
        for (triangle_shape*& m : markers) {
            if (m) disconnect(m, nullptr, this, nullptr);
            retire_field(m);
        }
    for (QList<display_field*>& row : form_ui.ma_textFields)
        for (display_field*& f : row) {
            if (f) disconnect(f, nullptr, this, nullptr);
            retire_field(f);
        }
    for (filled_rect*& r : form_ui.ma_Rect)
        retire_field(r);
    for (display_field*& t : form_ui.ma_Titles)
        retire_field(t);
    retire_field(form_ui.m_Gender);
    retire_field(form_ui.m_Activity);
    // Empties the lists as well as the pointers, so the next build_form sees no standing form and
    // has_field answers false.
    form_ui = form_controls{};
}

// Blanks the widgets from first_row down and leaves the model alone; process_button calls
// clear_data_in itself after "C". Exactly 0 means a full clear, which also unlocks the fields and
// resets the keypad state. A later start row keeps both.
void document_class::clear_fields_text(int first_row) {
    for (int row = std::max(0, first_row); row < form_ui.ma_textFields.size(); ++row)
        for (display_field* f : form_ui.ma_textFields[row])
            if (f) {
                f->setText(QString());
                f->set_pixel_size(update_field0_font(0));
                if (first_row == 0) f->set_selectable(true);
            }
    if (first_row == 0) {
        mg_LastKey = 0;
        mg_period = false;
    }
}

// With a base of 20 and scale_font(6) = 6, seven characters get 26 and eight get 20. Scene and
// orientation are clamped because they index the table, and a table without slot 9 gives a base of
// 0.
int document_class::update_field0_font(int length) const {
    const auto& slots = mgla_scene[size_t(std::clamp(mg_scene, 0, scene::count - 1))]
                                  [size_t(std::clamp(mg_orientation, 0, 1))];
    const int base = slots.size() > 9 ? slots[9].font : 0;
    // Short values get a larger face; a long computed value would not fit at that size.
    return length <= 7 ? base + scale_font(6) : base;
}
