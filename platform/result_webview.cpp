#include "platform/result_webview.h"

#include <QWidget>

// Placeholder until the web view lands: keeps the page and the rectangle.
result_web_view::result_web_view(QObject* parent) : QObject(parent) {}
result_web_view::~result_web_view() = default;
void result_web_view::attach(QWidget*) {}
void result_web_view::detach() {}
bool result_web_view::is_attached() const { return false; }
void result_web_view::set_rect(const QRect& r) { rect_ = r; }
void result_web_view::load_html(const QString& html) { html_ = html; }
