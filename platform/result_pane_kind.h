#pragma once

#include <QtGlobal>

// The engines that can draw the result pane. The light one is litehtml on QPainter, in the
// app's own process; the web view is Qt WebView (the phone's own browser engine, Qt
// WebEngine on the desktop), built where CALDRANO_WEB_VIEW is.
enum class result_pane_kind { light, web_view };

// The phones keep their own browser engine; the desktop draws with the light one.
#if defined(Q_OS_ANDROID) || defined(Q_OS_IOS)
inline constexpr result_pane_kind default_result_pane = result_pane_kind::web_view;
#else
inline constexpr result_pane_kind default_result_pane = result_pane_kind::light;
#endif

// Whether this build has the web view.
constexpr bool web_view_built() {
#if defined(CALDRANO_WEB_VIEW)
    return true;
#else
    return false;
#endif
}
