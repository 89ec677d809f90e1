/*
 * Places each key on a grid with 2-pixel gaps between cells.
 */
#include "key_grid.h"

QRect key_grid::key_rect(int i, int j, int w, int h) const {
    if (w <= 0 || h <= 0) return {};
    const int W = pitch_width, H = pitch_height;
    const int x = left + (W + 2) * i;
    const int y = band_top + 2 + (H + 2) * j;
    const int to_right_edge = left + usable_width - x;
    int width = W;
    // With W 101 and w 204, n is 2 and the width 2 * 101 + 2.
    const int n = W > 0 ? w / W : 0;
    if (i == columns - 1 || (i == columns - 2 && w > W + 10))
        width = to_right_edge;
    else if (n > 1)
        width = n * W + 2 * (n - 1);
    else if (w > W + 10)
        width = 2 * W + 2;
    // A double-height key also covers the gap between its rows.
    const int height = h > H + 10 ? 2 * H + 2 : H;
    return {x, y, width, height};
}
