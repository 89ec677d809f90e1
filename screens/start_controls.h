/*
 * Groups the start screen's widget pointers with its image loader; a fresh value is all null
 * pointers and empty lists, and the raw pointers delete nothing when it goes.
 */
#pragma once

#include <QList>

class flat_button;
class display_field;
class filled_rect;
class image_view;
class image_loader;

// The start screen's layers and entries, bottom to top.
struct start_controls {
    flat_button* btn_bg = nullptr;
    filled_rect* r_main_bg = nullptr;
    filled_rect* r_white = nullptr;
    filled_rect* r_black = nullptr;
    image_view* m_bitmap_view = nullptr;
    filled_rect* r_bottom = nullptr;
    QList<flat_button*> ma_btnProducts;
    QList<display_field*> ma_btnPText;
    QList<display_field*> ma_btnPText2;
    image_loader* m_loader = nullptr;
};
