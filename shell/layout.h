#pragma once

#include <QList>
#include <array>

// One element's place in a layout table: design units in mga_scene, pixels in mgla_scene.
// A width of -1 spans the full screen width less the left offset on both sides.
struct layout_slot {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int font = 0;
};

// Indexed by screen (0..4), then orientation (0 portrait, 1 landscape), then slot.
using layout_table = std::array<std::array<QList<layout_slot>, 2>, 5>;

struct grid_size {
    int r_n = 4; // rows
    int c_n = 4; // columns
};

struct key_size {
    int width = 0;
    int height = 0;
};
