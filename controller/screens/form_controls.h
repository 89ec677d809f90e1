#pragma once

#include <QList>

class display_field;
class drop_list;
class filled_rect;
class triangle_shape;

// The elements of one calculator form, rebuilt with each form.
struct form_controls {
    QList<QList<display_field*>> ma_textFields; // per row, one column
    QList<filled_rect*> ma_Rect;                // per row, the field's frame
    QList<display_field*> ma_Titles;            // per row
    QList<drop_list*> ma_btnFormats;            // per list
    QList<QList<triangle_shape*>> ma_Triangles; // per list: down marker, up marker
    display_field* m_Gender = nullptr;
    display_field* m_Activity = nullptr;
};
