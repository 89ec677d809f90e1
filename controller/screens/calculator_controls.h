#pragma once

#include <QList>
#include <QRect>

class QObject;
class flat_button;
class display_field;
class filled_rect;

// The calculator screen's toolbar, result-view buttons, keys and background shapes.
struct calculator_controls {
    flat_button* btn_main_window = nullptr; // created by the start screen
    flat_button* btn_history = nullptr;
    flat_button* btn_back = nullptr;
    flat_button* btn_forward = nullptr;
    flat_button* btn_undo = nullptr;
    flat_button* btn_info = nullptr;
    display_field* btn_info_text = nullptr;
    flat_button* btn_email = nullptr;
    flat_button* btn_show_hide = nullptr;
    flat_button* btn_clearhistory = nullptr;
    QList<flat_button*> ma_btns; // the 16 keys in key-table order
    filled_rect* r_background = nullptr;
    filled_rect* r_band = nullptr;
    filled_rect* r_panel = nullptr;
    filled_rect* r_line = nullptr;
    QRect band;                  // the keypad band of the last build, in logical pixels
    QRect band_pixels;           // the same in physical pixels
    QObject* keyboard = nullptr; // the physical keyboard's routing, installed once
};
