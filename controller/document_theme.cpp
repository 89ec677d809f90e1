#include "document.h"

const theme& document_class::current_theme() const {
    // An index that came from outside (the settings file) never reaches the table.
    const int i = prefs.mg_bgcolor >= 0 && prefs.mg_bgcolor < theme_count ? prefs.mg_bgcolor : 0;
    return texts.mga_color[size_t(i)];
}
