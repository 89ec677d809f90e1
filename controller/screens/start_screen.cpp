#include "accessibility.h"
#include "colour.h"
#include "display_field.h"
#include "display_surface.h"
#include "document.h"
#include "flat_button.h"
#include "fonts.h"
#include "image_loader.h"
#include "result_pane_view.h"
#include "retire.h"
#include "scene.h"
#include "screen_controls.h"
#include "shapes.h"

#include <QDebug>
#include <QMetaMethod>
#include <cmath>

#ifdef CALDRANO_LOGO_RESOURCE
static void init_logo_resource() {
    Q_INIT_RESOURCE(logo);
}
#else
static void init_logo_resource() {}
#endif

namespace {

// Models whose logo stays at full size on a small usable area.
const QStringList full_size_logo_models = {"10.3", "10.6", "11.2", "11.4", "11.6"};

int nearest(double x) {
    return int(std::floor(x + 0.5));
} // halves upwards

// Drops the pending logo request, so that its outcome can no longer build anything.
void drop_request(document_class* doc, image_loader*& loader) {
    if (!loader) return;
    QObject::disconnect(loader, nullptr, doc, nullptr);
    loader->deleteLater();
    loader = nullptr;
}

} // namespace

// Slot 0 of the start screen as scaled; the design values stand in until a table exists.
static layout_slot entry_slot(const document_class& doc) {
    const auto& slots =
        doc.layout.mgla_scene[scene::start][size_t(doc.layout.mg_orientation == 1 ? 1 : 0)];
    if (slots.size() > start_slot::entry) return slots[start_slot::entry];
    return layout_slot{doc.layout.mg_LEFT, doc.layout.mg_TOP + 100, -1, 69, 18};
}

void document_class::init_app() {
    name_products();
    init_logo_resource();
    load_app_fonts();

    // A rebuild while this visit's logo request is still pending: the earlier build's layers
    // and request go, so that only this build's outcome lays the band and the entries.
    if (start_ui().btn_bg || start_ui().m_loader) {
        drop_request(this, start_ui().m_loader);
        clear_screen();
    }
    if (!nav.mg_done) {
        m_bitmap = QImage();
        start_ui().m_logo_size = QSize();
    }

    // The one result web view lives as long as the app (made when a result is first shown):
    // emptied here, it shows what a fresh one would.
    if (result_webview) result_webview->clear_page();

    // The calculator screens' main-window button is made here; those screens configure it.
    retire_field(calc_ui().btn_main_window);
    calc_ui().btn_main_window = new flat_button(m_display);
    calc_ui().btn_main_window->setObjectName("btn_main_window");
    calc_ui().btn_main_window->setAccessibleName(msg(message::main_menu).trimmed());
    calc_ui().btn_main_window->hide();

    update_screen();

    if (!layout.m_resize_attached) attach_resize_handler();
    attach_app_handlers();
}

void document_class::update_screen() {
    const theme& t = current_theme();
    const QSize full = m_display->size();

    start_ui().btn_bg = new flat_button(m_display);
    start_ui().btn_bg->setObjectName("btn_bg");
    start_ui().btn_bg->setAccessibleName("Background");
    keep_silent(start_ui().btn_bg); // a face under the entries, never pressed
    start_ui().btn_bg->setEnabled(false);
    flat_button::faces backdrop;
    backdrop.normal = backdrop.disabled = to_qcolor(t.bgcolor);
    start_ui().btn_bg->set_faces(backdrop);
    // One physical pixel in from each edge.
    const QSize pixels = m_display->full_screen_size();
    start_ui().btn_bg->setGeometry(
        placed_rect(QRect(1, 1, pixels.width() - 2, pixels.height() - 2)));

    start_ui().r_main_bg = new filled_rect(m_display, to_qcolor(texts.mg_backdrop_color));
    start_ui().r_main_bg->setObjectName("r_main_bg");
    start_ui().r_main_bg->setGeometry(0, 0, full.width(), full.height());

    start_ui().r_white = new filled_rect(m_display, to_qcolor(t.screencolor));
    start_ui().r_white->setObjectName("r_white");
    start_ui().r_white->setGeometry(layout.mg_LEFT, layout.mg_TOP, layout.mg_screen_width,
                                    layout.mg_screen_height);

    for (QWidget* w :
         {static_cast<QWidget*>(start_ui().btn_bg), static_cast<QWidget*>(start_ui().r_main_bg),
          static_cast<QWidget*>(start_ui().r_white)}) {
        w->raise();
        w->show();
    }

    if (!nav.mg_done) {
        start_ui().m_loader = new image_loader(this);
        configureListeners(start_ui().m_loader);
        start_ui().m_loader->load(start_ui().m_logo_path);
        return; // nothing to press until the request finishes
    }

    // A rebuild within the visit: the kept logo at the scale it was loaded with.
    add_black_line();
    if (!m_bitmap.isNull()) {
        start_ui().m_bitmap_view = new image_view(m_display);
        start_ui().m_bitmap_view->setObjectName("m_bitmap");
        start_ui().m_bitmap_view->set_image(m_bitmap);
        start_ui().m_bitmap_view->setGeometry(logo_place());
        start_ui().m_bitmap_view->raise();
        start_ui().m_bitmap_view->show();
    }
    update_fields();
}

void document_class::configureListeners(image_loader* loader) {
    connect(loader, &image_loader::loaded, this,
            [this](const QImage& image) { onFileLoad(image); });
    connect(loader, &image_loader::security_error, this,
            [this](const QString& description) { securityErrorHandler(description); });
    connect(loader, &image_loader::io_error, this,
            [this](const QString& description) { ioErrorHandler(description); });
}

void document_class::onFileLoad(const QImage& image) {
    drop_request(this, start_ui().m_loader);
    m_bitmap = image;
    // The logo's size and the band below it are physical pixels, as the screen's size.
    double scale = 1;
    if (!full_size_logo_models.contains(device.mgDevice) && device.mg_device != 2 &&
        (layout.m_usable_pixels.width() < 640 || layout.m_usable_pixels.height() < 640))
        scale = 0.5;
    const int logo_width = int(image.width() * scale), logo_height = int(image.height() * scale);
    start_ui().m_logo_size = QSize(logo_width, logo_height);
    layout.mg_top_height = logo_height + 5;

    retire_field(start_ui().m_bitmap_view);
    start_ui().m_bitmap_view = new image_view(m_display);
    start_ui().m_bitmap_view->setObjectName("m_bitmap");
    start_ui().m_bitmap_view->set_image(m_bitmap);
    start_ui().m_bitmap_view->setGeometry(logo_place());
    add_black_line();
    start_ui().m_bitmap_view->raise();
    start_ui().m_bitmap_view->show();
    update_fields();
}

// The logo centred at the top of the usable area, in physical pixels as its size.
QRect document_class::logo_place() const {
    const QSize logo = start_ui().m_logo_size;
    const QPoint origin = layout.m_origin_pixels;
    return placed_rect(QRect(origin.x() + (layout.m_usable_pixels.width() - logo.width()) / 2,
                             origin.y(), logo.width(), logo.height()));
}

void document_class::ioErrorHandler(const QString& description) {
    build_without_logo("ioErrorHandler: " + description);
}

void document_class::securityErrorHandler(const QString& description) {
    build_without_logo("securityErrorHandler: " + description);
}

void document_class::build_without_logo(const QString& diagnostic) {
    drop_request(this, start_ui().m_loader);
    qWarning().noquote() << diagnostic;
    layout.mg_top_height = 109;
    add_black_line();
    update_fields();
}

void document_class::add_black_line() {
    retire_field(start_ui().r_black);
    start_ui().r_black = new filled_rect(m_display, Qt::black);
    start_ui().r_black->setObjectName("r_black");
    start_ui().r_black->setGeometry(0, 0, m_display->width(),
                                    layout.mg_TOP + to_logical(layout.mg_top_height));
    start_ui().r_black->raise();
    start_ui().r_black->show();
}

namespace {

// Where the five entries stand and how large their texts are: slot 0 below the logo band,
// pressed closer together, texts and all, when five do not fit the usable height. The rows
// are summed in physical pixels and each placed with one truncation.
struct entry_metrics {
    QRect first; // the first entry's row, physical pixels
    int pitch = 0;
    int font = 0, glyph_size = 0;                       // logical pixels
    int left_inset = 0, top_inset = 0, glyph_width = 0; // physical pixels
    QRect row(int i) const { return first.translated(0, pitch * i); }
    // The row's text and its marker, physical pixels; they reach 3 pixels below the row. The
    // text wraps before the marker's column, never under it.
    QRect text_box(int i) const {
        const QRect r = row(i);
        return QRect(r.x() + left_inset, r.y() + top_inset, r.width() - left_inset - glyph_width,
                     r.height() - top_inset + 3);
    }
    QRect glyph_box(int i) const {
        const QRect r = row(i);
        return QRect(r.x() + r.width() - glyph_width, r.y() + top_inset, glyph_width,
                     r.height() - top_inset + 3);
    }
};

entry_metrics entry_metrics_of(const document_class& doc) {
    const layout_slot slot = entry_slot(doc);
    const layout_slot& design =
        doc.layout.mga_scene[scene::start][size_t(doc.layout.mg_orientation == 1 ? 1 : 0)]
                            [start_slot::entry];
    const QSize usable = doc.layout.m_usable_pixels;
    const int gap = std::max(1, doc.pixels_y(2));
    const int row_height = doc.pixels_y(design.height);
    int pitch = row_height + doc.pixels_y(2);
    int height = row_height;
    double shrink = 1;
    if (doc.layout.mg_top_height + gap + 5 * pitch > usable.height()) {
        pitch = nearest(double(usable.height() - doc.layout.mg_top_height - gap) / 5) - 1;
        height = pitch - gap;
        shrink = row_height > 0 ? double(height) / row_height : 1;
    }
    entry_metrics m;
    m.first = QRect(doc.layout.m_origin_pixels.x() + doc.pixels_x(design.x),
                    doc.layout.m_origin_pixels.y() + doc.layout.mg_top_height + gap, usable.width(),
                    height);
    m.pitch = pitch;
    m.font = slot.font;
    m.left_inset = doc.pixels_x(15);
    m.top_inset = nearest(doc.pixels_y(24) * shrink) - 1;
    m.glyph_size = nearest((slot.font + doc.scale_font(6)) * shrink);
    m.glyph_width = doc.pixels_x(30);
    return m;
}

QString entry_name(int i) {
    return i < 3 ? "btn_Product_" + QString::number(i + 1) : i == 3 ? "btn_info" : "btn_about";
}

// place: the text's box inside the entry, in the entry's logical pixels.
display_field* add_entry_label(flat_button* entry, const QString& label, const entry_metrics& m,
                               const QRect& place, const QColor& colour) {
    auto* text = new display_field(entry);
    text->setObjectName(entry->objectName() + "_label");
    text->setAttribute(Qt::WA_TransparentForMouseEvents);
    text->set_pixel_size(m.font);
    text->set_text_color(colour);
    text->setTextFormat(Qt::RichText);
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    text->setGeometry(place);
    text->setText(label);
    return text;
}

// The entry's "›" marker, from the icon font when it is there.
display_field* add_entry_glyph(flat_button* entry, const entry_metrics& m, const QRect& place,
                               const QColor& colour) {
    auto* glyph = new display_field(entry);
    glyph->setObjectName(entry->objectName() + "_glyph");
    glyph->setAttribute(Qt::WA_TransparentForMouseEvents);
    glyph->setTextFormat(Qt::PlainText);
    if (!icon_font_family().isEmpty()) {
        QFont gf(icon_font_family());
        gf.setPixelSize(m.glyph_size > 0 ? m.glyph_size : 1);
        glyph->setFont(gf);
        glyph->setText(icon_text(icon_role::indicator));
    } else {
        glyph->set_pixel_size(m.glyph_size);
        glyph->setText(QString::fromUtf8("\u203a"));
    }
    glyph->set_text_color(colour);
    glyph->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    glyph->setGeometry(place);
    return glyph;
}

} // namespace

void document_class::update_fields() {
    const theme& t = current_theme();
    const entry_metrics m = entry_metrics_of(*this);
    flat_button::faces looks;
    looks.normal = looks.disabled = to_qcolor(t.bgcolor);
    looks.pressed = to_qcolor(t.btnovercolor);

    for (int i = 0; i < 5; ++i) {
        const QString name = entry_name(i);
        const QString label =
            i < texts.mga_products.size() ? texts.mga_products[i].label : QString();
        auto* entry = new flat_button(m_display);
        entry->setObjectName(name);
        entry->setAccessibleName(spoken_html(label).isEmpty() ? name : spoken_html(label));
        entry->set_faces(looks);
        entry->setGeometry(placed_rect(m.row(i)));
        const QPoint at = entry->pos();
        start_ui().ma_btnPText << add_entry_label(
            entry, label, m, placed_rect(m.text_box(i)).translated(-at), to_qcolor(t.btncolor));
        start_ui().ma_btnPText2 << add_entry_glyph(
            entry, m, placed_rect(m.glyph_box(i)).translated(-at), to_qcolor(t.btncolor));
        if (i < 3)
            connect(entry, &flat_button::clicked, this,
                    [this, entry] { btn_ProductClick(entry->objectName()); });
        else
            connect(entry, &flat_button::clicked, this, [this, entry] { btn_Click(entry); });
        entry->raise();
        entry->show();
        start_ui().ma_btnProducts << entry;
    }

    start_ui().r_bottom = new filled_rect(m_display, to_qcolor(t.bgcolor));
    start_ui().r_bottom->setObjectName("r_bottom");
    const QPoint below = placed_rect(m.row(5)).topLeft();
    start_ui().r_bottom->setGeometry(below.x(), below.y(), layout.mg_screen_width,
                                     layout.mg_screen_height);
    start_ui().r_bottom->raise();
    start_ui().r_bottom->show();

    nav.mg_done = true;
    m_display->focus_first_control();
    Q_EMIT screen_built(scene::start);
}

void document_class::clear_screen() {
    if (layout.m_resize_attached) detach_resize_handler();
    drop_request(this, start_ui().m_loader);
    for (flat_button* entry : std::as_const(start_ui().ma_btnProducts)) {
        disconnect(entry, nullptr, this, nullptr);
        retire_control(entry); // its label and glyph go with it
    }
    if (QWidget* focus = m_display->focusWidget()) focus->clearFocus();
    start_ui().ma_btnProducts.clear();
    start_ui().ma_btnPText.clear();
    start_ui().ma_btnPText2.clear();
    remove_event_listeners();
    retire_field(start_ui().m_bitmap_view);
    retire_field(start_ui().r_bottom);
    retire_field(start_ui().r_main_bg);
    retire_field(start_ui().r_white);
    retire_field(start_ui().r_black);
    retire_field(start_ui().btn_bg);
    attach_resize_handler();
}

void document_class::remove_event_listeners() {
    // None of the calculator toolbar buttons is shown here: they stop reacting to presses.
    for (flat_button* b : {calc_ui().btn_history, calc_ui().btn_back, calc_ui().btn_forward,
                           calc_ui().btn_undo, calc_ui().btn_info, calc_ui().btn_email,
                           calc_ui().btn_show_hide, calc_ui().btn_clearhistory})
        if (b) disconnect(b, QMetaMethod::fromSignal(&flat_button::clicked), this, QMetaMethod());
}

void document_class::btn_RollOut(QObject* control) {
    if (auto* b = qobject_cast<flat_button*>(control)) b->reset_pressed_look();
}
