#include "accessibility.h"
#include "colour.h"
#include "display_field.h"
#include "display_surface.h"
#include "document.h"
#include "drop_list.h"
#include "retire.h"
#include "scene.h"
#include "screen_controls.h"
#include "shapes.h"
#include "texts/languages.h"

#include <QFontMetrics>
#include <algorithm>
#include <initializer_list>

// Building and tearing down the three calculator forms.

namespace {

// A title right-aligned so that it ends at right (exclusive), as wide as its text.
void place_title_before(display_field* title, int right, const QRect& row, int left_limit) {
    const QFontMetrics fm(title->font());
    const int width = fm.horizontalAdvance(title->text()) + 2;
    const int x = std::max(left_limit, right - width);
    title->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    title->setGeometry(x, row.y(), std::max(0, right - x), row.height());
}

QString spoken(const QString& text, const QString& fallback) {
    const QString t = text.trimmed();
    return t.isEmpty() ? fallback : t;
}

} // namespace

namespace {

// Builds one calculator form into ui: the lists with their markers and titles, then the field
// rows. The places come from the screen's layout slots; some languages get smaller titles
// or narrower gaps so that their long words fit.
class form_builder {
  public:
    form_builder(document_class& doc, form_controls& ui);

    void add_lists();
    void add_list_titles();
    void add_field_rows();

  private:
    layout_slot slot(int i) const { return doc_.shown_slot(i); }
    void size_titles();
    void place_height_row();
    display_field* make_title(const QString& text, int px) const;
    void add_list(int k);
    void add_list_markers(int k, const QRect& r);
    QRect row_rect(row_place place) const;
    void add_field_row(int row);

    document_class& doc_;
    form_controls& ui_;
    const bool portrait_;
    const bool bmi_;
    const bool ft_;
    const QColor face_, light_, strong_, value_;
    const int gap_;
    int title_px_ = 0, activity_px_ = 0, activity_small_px_ = 0, activity_gap_ = 0;
    QRect feet_, height_list_, inches_, inches_label_;
    QRect height_list_pixels_; // physical pixels, for its markers
};

form_builder::form_builder(document_class& doc, form_controls& ui)
    : doc_(doc), ui_(ui), portrait_(std::clamp(doc.layout.mg_orientation, 0, 1) == 0),
      bmi_(doc.nav.mg_scene == scene::bmi), ft_(height_in_feet(doc.input.mga_format)),
      face_(to_qcolor(doc.current_theme().bgcolor)),
      light_(to_qcolor(doc.current_theme().btncolor)),
      strong_(to_qcolor(doc.current_theme().btnovercolor)),
      value_(to_qcolor(doc.current_theme().textcolor3)),
      gap_(doc.scale_x(bmi_ || portrait_ ? 10 : 5)) {
    size_titles();
    place_height_row();
}

void form_builder::size_titles() {
    using namespace language;
    const int lang = doc_.prefs.mg_language;
    const auto is = [lang](std::initializer_list<int> languages) {
        return std::find(languages.begin(), languages.end(), lang) != languages.end();
    };
    title_px_ = slot(calc_slot::weight_unit_list).font;
    if (lang == dutch)
        title_px_ = portrait_ ? slot(bmi_ ? calc_slot::font_only : calc_slot::gender_list).font
                              : slot(calc_slot::settings_button).font;
    // The long titles of some languages have a smaller size, taken only where the title
    // does not fit at the normal one.
    activity_px_ = activity_small_px_ = slot(calc_slot::activity_list).font;
    if (portrait_ && is({german, spanish, portuguese, greek}))
        activity_small_px_ -= doc_.scale_font(4);
    if (portrait_ && is({french, dutch})) activity_small_px_ -= doc_.scale_font(2);
    activity_gap_ = portrait_ && is({german, french, danish, dutch, turkish, japanese})
                        ? doc_.scale_x(5)
                        : gap_;
}

// The height row: feet field, unit list, inches field and "in" label in ft mode; the cm field
// and its list otherwise.
void form_builder::place_height_row() {
    // Summed in physical pixels, each placed with one truncation.
    const QRect feet = doc_.slot_pixels(calc_slot::feet_field).rect();
    const QRect height_unit = doc_.slot_pixels(calc_slot::height_unit_list).rect();
    const int step = doc_.pixels_x(5);
    const QRect list = ft_ ? QRect(feet.x() + feet.width() + step, feet.y(), height_unit.width(),
                                   height_unit.height())
                           : height_unit;
    const QRect inches(list.x() + list.width() + step, feet.y(), feet.width(), feet.height());
    const QRect label(inches.x() + inches.width() + step, inches.y(),
                      doc_.slot_pixels(calc_slot::weight_unit_list).width, inches.height());
    feet_ = slot(calc_slot::feet_field).rect();
    height_list_pixels_ = list;
    height_list_ = ft_ ? doc_.placed_rect(list) : slot(calc_slot::height_unit_list).rect();
    inches_ = doc_.placed_rect(inches);
    inches_label_ = doc_.placed_rect(label);
}

// A title names its control for a screen reader (its buddy), which does not read it again.
display_field* form_builder::make_title(const QString& text, int px) const {
    auto* title = new display_field(doc_.m_display);
    keep_silent(title);
    title->setAttribute(Qt::WA_TransparentForMouseEvents);
    title->setTextFormat(Qt::PlainText);
    title->set_text_color(strong_);
    title->set_pixel_size(px);
    title->setText(text.trimmed());
    return title;
}

void form_builder::add_lists() {
    const int lists = std::clamp(doc_.input.mg_combo_num, 0, int(choice_list_lengths.size()));
    for (int k = 0; k < lists; ++k)
        add_list(k);
}

// List k (weight unit, height unit, gender, activity level) and its markers.
void form_builder::add_list(int k) {
    const QRect r =
        k == choice::height_unit ? height_list_ : slot(calc_slot::weight_unit_list + k).rect();
    auto* list = new drop_list(doc_.m_display);
    list->setObjectName(QStringLiteral("btn_format_%1").arg(k));
    if (k < doc_.input.mg_format_data.size())
        for (const choice_item& item : doc_.input.mg_format_data[k])
            list->addItem(item.label, item.data);
    doc_.input.mga_format[size_t(k)] = selected_index(doc_.input.mga_format, k);
    list->setCurrentIndex(doc_.input.mga_format[size_t(k)]);
    drop_list::looks looks;
    looks.face = face_;
    looks.text = light_;
    looks.popup_face = looks.popup_current_text = light_;
    looks.popup_text = looks.popup_current_face = looks.popup_frame = face_;
    looks.pixel_size = slot(calc_slot::weight_unit_list + k).font;
    looks.text_right_margin = doc_.scale_x(14); // the marker stands 11 units in, 8 wide
    list->set_looks(looks);
    list->set_enter_key(drop_list::enter_key::to_screen); // Enter calculates
    list->setMaxVisibleItems(k == 3 ? 5 : 2);
    list->set_row_height(r.height());
    list->set_popup_width(r.width());
    list->setGeometry(r);
    static const message list_titles[4] = {message::weight_unit, message::height_unit,
                                           message::gender, message::activity_level};
    list->setAccessibleName(spoken(doc_.msg(list_titles[k]), list->objectName()));
    list->show();
    document_class* doc = &doc_;
    QObject::connect(list, &drop_list::opened, doc, [doc, k] { doc->btn_formatActivate(k); });
    QObject::connect(list, &drop_list::closed, doc, [doc, k] { doc->btn_formatDeactivate(k); });
    QObject::connect(list, &QComboBox::currentIndexChanged, doc,
                     [doc, k](int i) { doc->btn_formatChange(k, i); });
    ui_.ma_btnFormats << list;
    add_list_markers(k, k == choice::height_unit
                            ? height_list_pixels_
                            : doc_.slot_pixels(calc_slot::weight_unit_list + k).rect());
}

// r: the list in physical pixels.
void form_builder::add_list_markers(int k, const QRect& r) {
    const QRect marker =
        doc_.placed_rect(QRect(r.x() + r.width() - doc_.pixels_x(11), r.y() + doc_.pixels_y(4),
                               doc_.pixels_x(8), doc_.pixels_y(6)));
    auto* open_marker = new triangle_shape(doc_.m_display, triangle_shape::direction::down, light_);
    open_marker->setObjectName(QStringLiteral("btn_triangle_%1").arg(k));
    open_marker->setGeometry(marker);
    open_marker->show();
    open_marker->raise();
    document_class* doc = &doc_;
    QObject::connect(open_marker, &triangle_shape::tapped, doc,
                     [doc, k] { doc->btn_triangleClick(k); });
    auto* close_marker = new triangle_shape(doc_.m_display, triangle_shape::direction::up, light_);
    close_marker->setAttribute(Qt::WA_TransparentForMouseEvents);
    close_marker->setGeometry(marker);
    close_marker->hide();
    ui_.ma_Triangles << QList<triangle_shape*>{open_marker, close_marker};
}

// Titles of the gender and activity lists, right-aligned before them.
void form_builder::add_list_titles() {
    const int lists = int(ui_.ma_btnFormats.size());
    if (lists > 2) {
        const QRect r = ui_.ma_btnFormats[2]->geometry();
        ui_.m_Gender = make_title(doc_.msg(message::gender), title_px_);
        ui_.m_Gender->setBuddy(ui_.ma_btnFormats[2]);
        place_title_before(ui_.m_Gender, r.x() - gap_, r, doc_.layout.mg_LEFT);
        ui_.m_Gender->show();
    }
    if (lists > 3) {
        const QRect r = ui_.ma_btnFormats[3]->geometry();
        const QString text = doc_.msg(message::activity_level);
        const int right = r.x() - activity_gap_;
        QFont normal("Helvetica");
        normal.setPixelSize(std::max(1, activity_px_));
        const bool fits = QFontMetrics(normal).horizontalAdvance(text.trimmed()) + 2 <=
                          right - doc_.layout.mg_LEFT;
        ui_.m_Activity = make_title(text, fits ? activity_px_ : activity_small_px_);
        ui_.m_Activity->setBuddy(ui_.ma_btnFormats[3]);
        place_title_before(ui_.m_Activity, right, r, doc_.layout.mg_LEFT);
        ui_.m_Activity->show();
    }
}

QRect form_builder::row_rect(row_place place) const {
    switch (place) {
    case row_place::first:
        return slot(calc_slot::row0_field).rect();
    case row_place::weight:
        return slot(calc_slot::weight_field).rect();
    case row_place::height:
        return ft_ ? feet_ : slot(calc_slot::cm_field).rect();
    case row_place::inches:
        break;
    }
    return inches_;
}

void form_builder::add_field_rows() {
    const int rows = doc_.field_count();
    for (int row = 0; row < rows; ++row)
        add_field_row(row);
}

// One field row: frame, title, value field.
void form_builder::add_field_row(int row) {
    const form_row& shape = doc_.form().rows[size_t(row)];
    const QRect r = row_rect(shape.place);
    const bool focused = row == doc_.nav.mg_selected_index1;
    auto* frame = new filled_rect(doc_.m_display, light_);
    // The widths a key press redraws the frames with (update_frames), from the start.
    frame->set_outline(strong_, doc_.scale_x(focused ? 4 : 2));
    frame->setGeometry(r.adjusted(-1, -1, 1, 1));
    frame->show();
    ui_.ma_Rect << frame;

    display_field* title = make_title(doc_.msg(shape.title), title_px_);
    // The inches' short title follows the field; every other title stands before it.
    if (shape.place == row_place::inches) {
        title->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        title->setGeometry(inches_label_);
    } else {
        place_title_before(title, r.x() - gap_, r, doc_.layout.mg_LEFT);
    }
    title->show();
    ui_.ma_Titles << title;

    const input_slot& s = doc_.input.ma_mg_Coefficients[shape.slot][0];
    auto* field = new display_field(doc_.m_display);
    const QString name = QStringLiteral("field_%1_0").arg(row);
    field->setObjectName(name);
    field->set_spoken_as(display_field::spoken_as::value);
    field->setTextFormat(Qt::PlainText);
    field->setAlignment(Qt::AlignCenter);
    field->set_text_color(value_);
    field->setText(s.value);
    field->set_pixel_size(doc_.update_field0_font(int(s.value.size())));
    field->set_selectable(bmi_ ? s.selectable : true);
    // "in" alone says little: the inches field is named in full.
    field->setAccessibleName(spoken(doc_.msg(shape.spoken), name));
    title->setBuddy(field);
    field->setGeometry(r);
    field->show();
    document_class* doc = &doc_;
    QObject::connect(field, &display_field::tapped, doc, [doc, name] { doc->field_select(name); });
    QObject::connect(field, &display_field::changed, doc, [doc, row] { doc->field_changed(row); });
    QObject::connect(field, &display_field::focused, doc, [doc, row] { doc->focus_moved_to(row); });
    ui_.ma_textFields << QList<display_field*>{field};
}

} // namespace

void document_class::build_form(bool refresh) {
    if (!scene::is_calculator(nav.mg_scene) || !m_display) return;
    if (!form_ui().ma_textFields.isEmpty() || !form_ui().ma_btnFormats.isEmpty()) clear_fields();

    form_builder build(*this, form_ui());
    build.add_lists();
    build.add_list_titles();
    build.add_field_rows();

    // A history step shows its page again without changing the view.
    if (refresh) {
        show_results(hist.mg_ishistory ? hist.mg_history.value(nav.mg_scene) : result.mg_result, 0);
        update_toolbar();
    }
    // The BMI lock.
    if (nav.mg_scene == scene::bmi) {
        if (!refresh) update_selectable();
        update_frames();
    }
    // The lock left by the previous screen or form belongs to another field.
    update_period_lock();
    // The keyboard focus follows the selected field.
    focus_selected_field();
}

void document_class::clear_fields() {
    // A list that is still open is closed without running its handlers: the form is going.
    for (drop_list*& list : form_ui().ma_btnFormats) {
        if (!list) continue;
        disconnect(list, nullptr, this, nullptr);
        if (list->is_open()) list->close();
        retire_field(list);
    }
    for (QList<triangle_shape*>& markers : form_ui().ma_Triangles)
        for (triangle_shape*& m : markers) {
            if (m) disconnect(m, nullptr, this, nullptr);
            retire_field(m);
        }
    for (QList<display_field*>& row : form_ui().ma_textFields)
        for (display_field*& f : row) {
            if (f) disconnect(f, nullptr, this, nullptr);
            retire_field(f);
        }
    for (filled_rect*& r : form_ui().ma_Rect)
        retire_field(r);
    for (display_field*& t : form_ui().ma_Titles)
        retire_field(t);
    retire_field(form_ui().m_Gender);
    retire_field(form_ui().m_Activity);
    form_ui() = form_controls{};
}

void document_class::clear_fields_text(int first_row) {
    for (int row = std::max(0, first_row); row < form_ui().ma_textFields.size(); ++row)
        for (display_field* f : form_ui().ma_textFields[row])
            if (f) {
                f->setText(QString());
                f->set_pixel_size(update_field0_font(0));
                if (first_row == 0) f->set_selectable(true);
            }
    if (first_row == 0) {
        keypad.mg_LastKey = 0;
        keypad.mg_period = false;
    }
}

int document_class::update_field0_font(int length) const {
    const int base = shown_slot(calc_slot::weight_field).font;
    // Short values get a larger face; a long computed value would not fit at that size.
    return length <= 7 ? base + scale_font(6) : base;
}
