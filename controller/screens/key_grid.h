#pragma once

#include <QRect>

// The keypad's grid rule: where key (column i, row j) stands and how big it is, in pixels.
struct key_grid {
    int pitch_width = 0;  // W: the standard key width
    int pitch_height = 0; // H: the standard key height
    int columns = 4;
    int left = 0; // left edge of the usable area
    int usable_width = 0;
    int band_top = 0; // top of the keypad band

    // w and h are the key's own table size, scaled like W and H. A placeholder (w or h 0)
    // gets an empty rectangle. The last column, and a wide key in the second-last column,
    // reach the right edge of the usable area.
    QRect key_rect(int i, int j, int w, int h) const;
};
