#include "light_result_pane.h"
#include "light_page_view.h"
#include "page_accessible.h"

light_result_pane::light_result_pane(QWidget* display, QObject* parent)
    : result_pane_view(parent), view_(new light_page_view(display)) {
    install_page_accessible();
    view_->hide();
    view_->setObjectName("result_webview");
}

light_result_pane::~light_result_pane() {
    delete view_.data();
}

void light_result_pane::show_pane() {
    if (!view_) return;
    view_->setGeometry(rect_);
    view_->show();
    view_->raise();
}

void light_result_pane::hide_pane() {
    if (!view_) return;
    // The screen gives the focus on (to the selected field), not Qt's next in the chain.
    if (view_->hasFocus()) view_->clearFocus();
    view_->hide();
}

bool light_result_pane::is_shown() const {
    return view_ && !view_->isHidden();
}

void light_result_pane::set_rect(const QRect& r) {
    rect_ = r;
    if (view_) view_->setGeometry(r);
}

void light_result_pane::set_zoom(double factor) {
    if (view_) view_->set_zoom(factor);
}

void light_result_pane::load_html(const QString& html) {
    html_ = html;
    if (!view_) return;
    view_->set_page(html);
    Q_EMIT page_loaded(true);
}

void light_result_pane::clear_page() {
    if (!html_.isEmpty()) load_html(QString());
}

void light_result_pane::set_spoken(const QString& name, const QString& text) {
    if (!view_) return;
    view_->setAccessibleName(name);
    view_->setAccessibleDescription(text);
}

void light_result_pane::focus() {
    if (view_ && view_->isVisible()) view_->setFocus(Qt::OtherFocusReason);
}
