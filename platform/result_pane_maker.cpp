/*
 * Picks the engine by kind, both for making a pane and for preparing its drawing.
 */
#include "result_pane_maker.h"
#include "light_pane/light_result_pane.h"
#if defined(CALDRANO_WEB_VIEW)
#include "result_webview.h"
#endif

result_pane_view* make_result_pane(result_pane_kind kind, QWidget* display, QObject* parent) {
#if defined(CALDRANO_WEB_VIEW)
    if (kind == result_pane_kind::web_view) return new result_web_view(display, parent);
#endif
    (void)kind;
    // Reached for the light kind, and for either kind in a build without the web view.
    return new light_result_pane(display, parent);
}

void prepare_result_pane(result_pane_kind kind, double zoom) {
#if defined(CALDRANO_WEB_VIEW)
    // The web view prepares without the zoom.
    if (kind == result_pane_kind::web_view) return result_web_view::prepare_drawing();
#endif
    (void)kind;
    light_page_view::prepare(zoom);
}
