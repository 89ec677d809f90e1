#pragma once

#include <QFont>
#include <QString>

// The app's embedded fonts: an icon font for the symbol glyphs of the toolbars and a
// Helvetica-like sans that stands in for "Helvetica" wherever the app asks for it.

enum class icon_role {
    main_menu,     // back to the start screen
    history,       // history on and off
    back,          // previous history entry
    forward,       // next history entry
    undo,          // undo C or CE
    email,         // mail the shown result
    show_keypad,   // the bar that returns to the keypad
    clear_history, // empty the history
    indicator,     // the mark at the right end of a start-screen entry
};

// Registers the embedded fonts once per process and substitutes the text face for
// "Helvetica"; later calls return at once. False when no icon font could be loaded.
bool load_app_fonts();

// The family to draw icon glyphs with (after load_app_fonts()).
QString icon_font_family();

// The glyph of a role: its code point in the icon font, and the same as a one-character text.
char32_t icon_code_point(icon_role role);
QString icon_text(icon_role role);

// The fitting rule of every text control: the font's own pixel size where the text fits
// width, else the largest smaller size at which it does (at least 1). A clipped figure is a
// wrong figure, so no text is cut or elided while a smaller size shows it whole.
int fitting_pixel_size(QFont font, const QString& text, int width);
QFont fitted_font(QFont font, const QString& text, int width);
