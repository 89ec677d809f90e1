#pragma once

#include <QList>
#include <QSize>
#include <QString>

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
    image_loader* m_loader = nullptr; // the request of the current visit while it is pending

    // Where the logo is read from; tests point it elsewhere.
    QString m_logo_path = QStringLiteral(":/logo-for-app.png");
    // The logo's displayed size in physical pixels, fixed when it was loaded and kept for the
    // visit's rebuilds.
    QSize m_logo_size;
};
