#include "display_surface.h"
#include "document.h"
#include "numbers/fraction_ops.h"
#include "scene.h"

#include <QDateTime>
#include <QTimer>
#include <cmath>
#include <functional>
#include <memory>

namespace {

// A fraction of whole numbers truncated toward zero; 0 for an invalid one.
int truncated(const fraction& f) {
    if (!f.is_valid() || f.denominator == 0) return 0;
    return int(qint64(f.numerator) / qint64(f.denominator)); // whole numbers: exact
}

// The exact operations of numbers/ with the controller's limit, as its own number steps
// compute them.
fraction times(const document_class& doc, const fraction& a, const fraction& b) {
    return multiply(a, b, true, doc.result.mg_nMax);
}
fraction over(const document_class& doc, const fraction& a, const fraction& b) {
    return divide(a, b, true, doc.result.mg_nMax);
}
fraction plus(const document_class& doc, const fraction& a, const fraction& b) {
    return add(a, b, true, doc.result.mg_nMax);
}

// offset + value x factor, computed as an exact fraction and truncated once, toward zero.
// Screen sizes and design values are small, so the products stay far inside the fraction
// range.
int scaled(const document_class& doc, int value, const fraction& factor,
           const fraction& offset = {0, 1}) {
    const fraction product = times(doc, fraction{double(value), 1}, factor);
    return truncated(plus(doc, offset, product));
}

// (W / dw + H / dh) / 2.
fraction mean_of(const document_class& doc, const fraction& width, int dw, const fraction& height,
                 int dh) {
    const fraction sum = plus(doc, over(doc, width, fraction{double(dw), 1}),
                              over(doc, height, fraction{double(dh), 1}));
    return times(doc, sum, fraction{1, 2});
}

bool is_android(const document_class& doc) {
    return doc.device.mg_device == 3 && (doc.device.m_facts.os_text.contains("Android") ||
                                         doc.device.m_facts.manufacturer.contains("Android"));
}

// The screen's pixels per logical pixel as a fraction of whole numbers: Qt's ratios are
// multiples of 1/120 (Wayland's fractional scales) or short decimals (QT_SCALE_FACTOR).
fraction ratio_fraction(double ratio) {
    if (!(ratio > 0) || !std::isfinite(ratio)) return {1, 1};
    for (int den = 1; den <= 1000; ++den) {
        const double num = std::round(ratio * den);
        if (num > 0 && std::abs(num / den - ratio) < 1e-9) return {num, double(den)};
    }
    return {std::max(1.0, std::round(ratio * 1000)), 1000};
}

} // namespace

fraction document_class::logical_of(int pixels) const {
    const fraction& r = layout.m_pixel_ratio;
    return fraction{double(pixels) * r.denominator, r.numerator};
}

int document_class::to_logical(int pixels) const {
    return truncated(logical_of(pixels));
}

// How one orientation's design units become pixels of one kind (logical or physical).
struct slot_scale {
    fraction across, down, font, left, top;
    int full_width = 0;
};

namespace {

// W and H: the usable size in the pixels wanted; left and top: the usable area's origin.
slot_scale scale_for(const document_class& doc, int o, const fraction& W, const fraction& H,
                     const fraction& left, const fraction& top, int full_width) {
    // The design is 410 by 640 in portrait and 640 by 410 in landscape; fonts follow the
    // mean of both landscape factors whatever the orientation.
    slot_scale k;
    k.across = over(doc, W, fraction{o == 0 ? 410.0 : 640.0, 1});
    k.down = over(doc, H, fraction{o == 0 ? 640.0 : 410.0, 1});
    k.font = mean_of(doc, W, 640, H, 410);
    k.left = left;
    k.top = top;
    k.full_width = full_width;
    return k;
}

layout_slot scaled_slot(const document_class& doc, const layout_slot& d, const slot_scale& k) {
    layout_slot l;
    l.x = scaled(doc, d.x, k.across, k.left);
    l.y = scaled(doc, d.y, k.down, k.top);
    // A spanning slot keeps the same margin on both sides of the full screen.
    l.width = d.width == -1 ? k.full_width - 2 * l.x : scaled(doc, d.width, k.across);
    l.height = scaled(doc, d.height, k.down);
    l.font = scaled(doc, d.font, k.font);
    return l;
}

} // namespace

void document_class::resize_elements() {
    const int o = layout.mg_orientation == 1 ? 1 : 0;
    layout.m_row = layout.mga_buttons_number[size_t(o)].r_n;
    layout.m_col = layout.mga_buttons_number[size_t(o)].c_n;

    // In logical pixels, exact: the physical sizes over the pixel ratio.
    const slot_scale k =
        scale_for(*this, o, logical_of(layout.m_usable_pixels.width()),
                  logical_of(layout.m_usable_pixels.height()),
                  logical_of(layout.m_origin_pixels.x()), logical_of(layout.m_origin_pixels.y()),
                  m_display ? m_display->width() : layout.mg_screen_width);
    layout.mgl_style0_size = scaled(*this, layout.mg_style0_size, k.font);
    layout.mgl_style1_size = scaled(*this, layout.mg_style1_size, k.font);
    layout.mgl_btns_e_size = scaled(*this, layout.mg_btns_e_size, k.font);

    if (nav.mg_scene < 0 || nav.mg_scene >= scene::count) return;
    const auto& design = layout.mga_scene[size_t(nav.mg_scene)][size_t(o)];
    QList<layout_slot>& out = layout.mgla_scene[size_t(nav.mg_scene)][size_t(o)];
    out.resize(design.size());
    for (qsizetype s = 0; s < design.size(); ++s)
        out[s] = scaled_slot(*this, design[s], k);
}

layout_slot document_class::slot_pixels(int slot) const {
    const int o = layout.mg_orientation == 1 ? 1 : 0;
    const int shown = std::clamp(nav.mg_scene, 0, scene::count - 1);
    const auto& design = layout.mga_scene[size_t(shown)][size_t(o)];
    if (slot < 0 || slot >= design.size()) return {};
    const QSize usable = layout.m_usable_pixels;
    const QPoint origin = layout.m_origin_pixels;
    const int full_width = m_display ? m_display->full_screen_size().width() : usable.width();
    const slot_scale k = scale_for(
        *this, o, fraction{double(usable.width()), 1}, fraction{double(usable.height()), 1},
        fraction{double(origin.x()), 1}, fraction{double(origin.y()), 1}, full_width);
    return scaled_slot(*this, design[slot], k);
}

layout_slot document_class::shown_slot(int slot) const {
    const int o = layout.mg_orientation == 1 ? 1 : 0;
    const int shown = std::clamp(nav.mg_scene, 0, scene::count - 1);
    return layout.mgla_scene[size_t(shown)][size_t(o)].value(slot);
}

int document_class::recalculate(int value, int mode, bool swap) const {
    const fraction W = logical_of(layout.m_usable_pixels.width());
    const fraction H = logical_of(layout.m_usable_pixels.height());
    const bool follow_axes = swap && layout.mg_orientation == 0;
    const int da = follow_axes ? 410 : 640;
    const int db = follow_axes ? 640 : 410;
    switch (mode) {
    case 0:
        return scaled(*this, value, division(H, fraction{double(db), 1}, true));
    case 1:
        return scaled(*this, value, division(W, fraction{double(da), 1}, true));
    case 2:
        return scaled(*this, value, mean_of(*this, W, da, H, db));
    default:
        return value;
    }
}

int document_class::pixels_x(int units) const {
    const int da = layout.mg_orientation == 0 ? 410 : 640;
    return scaled(*this, units, fraction{double(layout.m_usable_pixels.width()), double(da)});
}

int document_class::pixels_y(int units) const {
    const int db = layout.mg_orientation == 0 ? 640 : 410;
    return scaled(*this, units, fraction{double(layout.m_usable_pixels.height()), double(db)});
}

// By its edges, so that neighbours that touch in pixels still touch.
QRect document_class::placed_rect(const QRect& pixels) const {
    const int left = to_logical(pixels.x()), top = to_logical(pixels.y());
    return QRect(left, top, to_logical(pixels.x() + pixels.width()) - left,
                 to_logical(pixels.y() + pixels.height()) - top);
}

int document_class::scale_x(int units) const {
    return recalculate(units, 1, true);
}

int document_class::scale_y(int units) const {
    return recalculate(units, 0, true);
}

int document_class::scale_font(int units) const {
    return recalculate(units, 2, false);
}

// The page's text scales with the screen like the app's fonts (1 at 640 by 410), in logical
// pixels: a pane draws a CSS pixel as one logical pixel and the pixel ratio does the rest.
double document_class::result_page_zoom() const {
    return scale_font(1000) / 1000.0;
}

bool document_class::is_safe_area(int width, int height) {
    if (device.mg_device != 0) return false;
    layout.mg_marginTop = 0;
    layout.mg_marginBottom = 0;
    const int a = std::max(width, height), b = std::min(width, height);
    int top = 0;
    // First match decides; model 11.8 has the smaller notch although its number is above 11.
    if (device.mg_number == 11.8 || device.mgDevice == "11.8")
        top = 88;
    else if (device.mg_number > 11 || device.mgDevice == "10.3" || device.mgDevice == "10.6")
        top = 132;
    else if (a == 2436 && b == 1125)
        top = 132;
    else if (a == 2688 && b == 1242)
        top = 132;
    else if (a == 1792 && b == 828)
        top = 88;
    else if (a > 1920 && b > 1080)
        top = 132;
    else
        return false;
    layout.mg_marginTop = top;
    layout.mg_marginBottom = 68;
    return true;
}

int document_class::processResize(double token) {
    if (layout.mg_resizing) return -1;
    if (layout.mga_stack.isEmpty() || layout.mga_stack.first() != token) return 0;
    layout.mg_resizing = true;
    if (layout.m_resize_attached) detach_resize_handler();

    // Measured and compared in physical pixels: the notch table and Android's bounds are
    // the phone's own figures.
    QSize usable = window_area();
    if (usable.width() <= 50 || usable.height() <= 50) {
        // Still being set up: leave the geometry alone and ask again later.
        if (!layout.m_resize_attached) attach_resize_handler();
        layout.mg_resizing = false;
        return -2;
    }
    layout.mg_orientation = usable.width() > usable.height() ? 1 : 0;
    if (device.mg_device == 0 && is_safe_area(usable.width(), usable.height()))
        usable = inside_safe_area(usable);
    const fraction ratio = ratio_fraction(m_display->devicePixelRatio());
    const bool same_ratio = ratio.numerator == layout.m_pixel_ratio.numerator &&
                            ratio.denominator == layout.m_pixel_ratio.denominator;
    if (!nav.mg_done || usable != layout.m_usable_pixels || !same_ratio)
        rebuild_shown_screen(usable, ratio);

    if (!layout.m_resize_attached) attach_resize_handler();
    return 1; // mg_resizing stays set: the request that asked ends the pass
}

// Measured afresh at every pass: after a rotation the system bars lie elsewhere.
QSize document_class::window_area() const {
    QSize area = m_display->full_screen_size();
    if (is_android(*this) && m_display->visible_height() > 0)
        area.setHeight(m_display->visible_height());
    return area;
}

QSize document_class::inside_safe_area(QSize area) {
    if (layout.mg_orientation == 0) {
        layout.m_origin_pixels = QPoint(0, layout.mg_marginTop);
        area.rheight() -= layout.mg_marginTop + layout.mg_marginBottom;
    } else {
        layout.m_origin_pixels = QPoint(layout.mg_marginTop, 0);
        area.rwidth() -= 2 * layout.mg_marginTop;
        area.rheight() -= 42;
    }
    return area;
}

void document_class::rebuild_shown_screen(QSize usable, const fraction& ratio) {
    const bool built = nav.mg_done;
    auto take_size = [&] {
        layout.m_usable_pixels = usable;
        layout.m_pixel_ratio = ratio;
        // Widgets are placed in logical pixels.
        layout.mg_screen_width = to_logical(usable.width());
        layout.mg_screen_height = to_logical(usable.height());
        layout.mg_LEFT = to_logical(layout.m_origin_pixels.x());
        layout.mg_TOP = to_logical(layout.m_origin_pixels.y());
        resize_elements();
    };
    if (nav.mg_scene == scene::start) {
        if (built) {
            update_data_in();
            clear_screen();
        }
        take_size();
        init_app();
    } else if (scene::is_calculator(nav.mg_scene)) {
        if (built) {
            update_data_in();
            clear_screen_m();
        }
        take_size();
        init_app_m();
    } else if (nav.mg_scene == scene::settings) {
        // The Settings/About screen is built by its entry routine before any pass can
        // reach it, so it is always torn down here.
        update_settings_in();
        clear_screen99();
        take_size();
        init_app99();
    }
}

void document_class::run_layout_request(double token, bool pause) {
    auto attempt = std::make_shared<std::function<void()>>();
    *attempt = [this, token, pause, attempt] {
        // A list emptied meanwhile (entering a calculator) drops this request for good.
        if (!layout.mga_stack.contains(token)) {
            if (pause && !layout.m_resize_attached) attach_resize_handler();
            *attempt = nullptr;
            return;
        }
        if (processResize(token) <= 0) {
            QTimer::singleShot(50, this, [attempt] {
                if (*attempt) (*attempt)();
            });
            return;
        }
        if (pause) sleep(10);
        layout.mg_resizing = false;
        if (!layout.mga_stack.isEmpty()) layout.mga_stack.removeFirst();
        if (pause) attach_resize_handler();
        *attempt = nullptr; // break the self-reference
    };
    (*attempt)();
}

void document_class::handleResize() {
    if (layout.m_resize_attached) detach_resize_handler();
    const double token = double(QDateTime::currentMSecsSinceEpoch());
    layout.mga_stack.append(token);
    run_layout_request(token, true);
}

void document_class::attach_resize_handler() {
    if (layout.m_resize_attached || !m_display) return;
    m_resize_connection =
        connect(m_display, &display_surface::resized, this, [this] { handleResize(); });
    layout.m_resize_attached = true;
}

void document_class::detach_resize_handler() {
    if (!layout.m_resize_attached) return;
    disconnect(m_resize_connection);
    layout.m_resize_attached = false;
}
