#include "shell/document.h"

const theme& document_class::current_theme() const {
    // An index that came from outside (the settings file) never reaches the table.
    const int i = mg_bgcolor >= 0 && mg_bgcolor < theme_count ? mg_bgcolor : 0;
    return mga_color[size_t(i)];
}
