#pragma once

#include <QString>

// Accessible names and tooltips of the calculator screen's icon-only buttons, which the
// message catalogue has no texts for.
enum class toolbar_text {
    main_menu,
    history,
    back,
    forward,
    undo,
    email,
    show_keypad,
    clear_history,
    backspace
};

// The text in language 0..18; any other number gives the English text.
QString toolbar_caption(toolbar_text which, int language);
