#pragma once

#include <QList>
#include <QRect>
#include <array>

// One element's place in a layout table: design units in mga_scene, pixels in mgla_scene.
// A width of -1 spans the full screen width less the left offset on both sides.
struct layout_slot {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int font = 0;

    QRect rect() const { return {x, y, width, height}; }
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

// Slot roles in the layout tables (layout_tables.cpp describes each).
namespace start_slot {
inline constexpr int entry = 0; // the product entry row
} // namespace start_slot

namespace calc_slot { // TDEE, BMR and BMI share these roles
inline constexpr int feet_field = 0;
inline constexpr int cm_field = 1;
inline constexpr int settings_button = 2;
inline constexpr int history_button = 3;
inline constexpr int back_button = 4; // Forward stands two widths to its right
inline constexpr int undo_button = 5;
inline constexpr int band_strip = 6; // the bottom strip of the keypad band
inline constexpr int font_only = 7;
inline constexpr int row0_field = 8; // age, or BMI on the BMI screen
inline constexpr int weight_field = 9;
inline constexpr int weight_unit_list = 10; // its font is the field titles'
inline constexpr int height_unit_list = 11;
inline constexpr int gender_list = 12;   // TDEE and BMR
inline constexpr int activity_list = 13; // TDEE
// The main-window button is the last slot, after the form's lists: 14 TDEE, 13 BMR, 12 BMI.
constexpr int main_button(int lists) {
    return weight_unit_list + lists;
}
} // namespace calc_slot

namespace settings_slot {
inline constexpr int rights_notice = 0;
inline constexpr int terms_button = 1;
inline constexpr int help_button = 2;
inline constexpr int ok_button = 3;
inline constexpr int language_list = 4; // and its title; its font is every title's
inline constexpr int colour_swatch = 5;
inline constexpr int tab_bar = 6;
inline constexpr int other_apps_button = 7;
inline constexpr int decimals_list = 8;
inline constexpr int decimals_title = 10;
inline constexpr int version_text = 11;
inline constexpr int language_marker = 12;
inline constexpr int decimals_marker = 13;
} // namespace settings_slot
