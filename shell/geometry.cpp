#include "platform/display_surface.h"
#include "shell/document.h"
#include "shell/scene.h"

#include <QDateTime>
#include <QTimer>
#include <functional>
#include <memory>

namespace {

// value x factor, computed as an exact fraction and truncated toward zero. Screen sizes and
// design values are small, so the products stay far inside the fraction range.
int scaled(const document_class& doc, int value, const fraction& factor) {
    const fraction f = doc.multiplication(fraction{double(value), 1}, factor, true);
    if (!f.is_valid() || f.denominator == 0) return 0;
    return int(qint64(f.numerator) / qint64(f.denominator)); // whole numbers: exact
}

// (W / dw + H / dh) / 2.
fraction mean_of(const document_class& doc, int width, int dw, int height, int dh) {
    const fraction sum =
        doc.summa(fraction{double(width), double(dw)}, fraction{double(height), double(dh)}, true);
    return doc.multiplication(sum, fraction{1, 2}, true);
}

bool is_android(const document_class& doc) {
    return doc.device.mg_device == 3 && (doc.device.m_facts.os_text.contains("Android") ||
                                         doc.device.m_facts.manufacturer.contains("Android"));
}

} // namespace

void document_class::resize_elements() {
    const int o = layout.mg_orientation == 1 ? 1 : 0;
    layout.m_row = layout.mga_buttons_number[size_t(o)].r_n;
    layout.m_col = layout.mga_buttons_number[size_t(o)].c_n;

    const int W = layout.mg_screen_width, H = layout.mg_screen_height;
    // The design is 410 by 640 in portrait and 640 by 410 in landscape; fonts follow the
    // mean of both landscape factors whatever the orientation.
    const fraction across{double(W), o == 0 ? 410.0 : 640.0};
    const fraction down{double(H), o == 0 ? 640.0 : 410.0};
    const fraction font = mean_of(*this, W, 640, H, 410);

    layout.mgl_style0_size = scaled(*this, layout.mg_style0_size, font);
    layout.mgl_style1_size = scaled(*this, layout.mg_style1_size, font);
    layout.mgl_btns_e_size = scaled(*this, layout.mg_btns_e_size, font);

    if (nav.mg_scene < 0 || nav.mg_scene >= scene::count) return;
    const int full_width = m_display ? m_display->width() : W;
    const auto& design = layout.mga_scene[size_t(nav.mg_scene)][size_t(o)];
    QList<layout_slot>& out = layout.mgla_scene[size_t(nav.mg_scene)][size_t(o)];
    out.resize(design.size());
    for (qsizetype s = 0; s < design.size(); ++s) {
        const layout_slot& d = design[s];
        layout_slot& l = out[s];
        l.x = layout.mg_LEFT + scaled(*this, d.x, across);
        l.y = layout.mg_TOP + scaled(*this, d.y, down);
        // A spanning slot keeps the same margin on both sides of the full screen.
        l.width = d.width == -1 ? full_width - 2 * l.x : scaled(*this, d.width, across);
        l.height = scaled(*this, d.height, down);
        l.font = scaled(*this, d.font, font);
    }
}

int document_class::recalculate(int value, int mode, bool swap) const {
    const int W = layout.mg_screen_width, H = layout.mg_screen_height;
    const bool follow_axes = swap && layout.mg_orientation == 0;
    const int da = follow_axes ? 410 : 640;
    const int db = follow_axes ? 640 : 410;
    switch (mode) {
    case 0:
        return scaled(*this, value, fraction{double(H), double(db)});
    case 1:
        return scaled(*this, value, fraction{double(W), double(da)});
    case 2:
        return scaled(*this, value, mean_of(*this, W, da, H, db));
    default:
        return value;
    }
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
    if (!nav.mg_done || usable != QSize(layout.mg_screen_width, layout.mg_screen_height))
        rebuild_shown_screen(usable);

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
        layout.mg_LEFT = 0;
        layout.mg_TOP = layout.mg_marginTop;
        area.rheight() -= layout.mg_marginTop + layout.mg_marginBottom;
    } else {
        layout.mg_LEFT = layout.mg_marginTop;
        layout.mg_TOP = 0;
        area.rwidth() -= 2 * layout.mg_marginTop;
        area.rheight() -= 42;
    }
    return area;
}

void document_class::rebuild_shown_screen(QSize usable) {
    const bool built = nav.mg_done;
    auto take_size = [&] {
        layout.mg_screen_width = usable.width();
        layout.mg_screen_height = usable.height();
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
