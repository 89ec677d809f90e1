#pragma once

#include <QList>

class flat_button;
class display_field;
class drop_list;
class filled_rect;
class triangle_shape;
class QWidget;

// Both faces of the Settings/About screen, built from one set of controls.
struct settings_controls {
    filled_rect* r_backdrop = nullptr;
    filled_rect* r_page = nullptr;
    filled_rect* r_toolbar = nullptr;
    flat_button* btn_about = nullptr;
    flat_button* btn_settings = nullptr;
    display_field* m_LanguageTxt = nullptr;
    drop_list* btn_language = nullptr;
    triangle_shape* m_Triangle21 = nullptr;
    triangle_shape* m_Triangle22 = nullptr;
    display_field* m_DecimalPlaces = nullptr;
    drop_list* btn_DecimalPlaces = nullptr;
    triangle_shape* m_Triangle31 = nullptr;
    triangle_shape* m_Triangle32 = nullptr;
    display_field* m_colors = nullptr;
    QList<flat_button*> ma_btn_colors;
    display_field* mb_app_version = nullptr;
    flat_button* btn_terms = nullptr;
    flat_button* m_HelpBtn = nullptr;
    flat_button* m_OtherBtn = nullptr;
    filled_rect* r_notice_band = nullptr; // "r_orange": a band in the theme's bgcolor
    display_field* m_CopyrightTxt = nullptr;
    flat_button* btn_ok = nullptr;

    QList<QWidget*> m_created; // every control above, in the order laid, for the teardown
};
