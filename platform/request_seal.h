#pragma once

class QObject;

// Seals the result page: on the desktop's browser engine every request the page makes,
// other than the load of the page itself, is refused before it leaves the process, so that
// no markup in a page can reach the network. The engine views are found under root (the
// web view's QML root item). Call it before every load: the engine makes its views lazily.
// Returns false when the engine could not be sealed; the page must then not be shown.
// On the phones' own engines it does nothing and returns true.
bool seal_result_page(QObject* root);
