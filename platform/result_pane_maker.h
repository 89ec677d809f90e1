#pragma once

#include "result_pane_kind.h"

class QObject;
class QWidget;
class result_pane_view;

// A hidden result pane of the given kind on display; the light one where the web view is
// not built.
result_pane_view* make_result_pane(result_pane_kind kind, QWidget* display, QObject* parent);

// Readies what the first pane of the kind draws with, for an idle moment before a result
// is likely (the web view's Qt Quick and OpenGL driver; the light pane's style sheet and
// fonts at the page's zoom).
void prepare_result_pane(result_pane_kind kind, double zoom);
