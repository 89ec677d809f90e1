#include "document.h"

// Design layouts of the five screens, in design units: 410 wide by 640 high in portrait,
// 640 by 410 in landscape. resize_elements scales them to the usable area. A width of -1
// spans the full screen width less the slot's x on both sides. Slots without a role are
// all zero; slots whose only role is a font size have no box.
//
// Calculator screens (TDEE, BMR, BMI) share the slot roles: 0 feet field (ft mode), 1 cm
// field, 2..5 toolbar, 6 bottom strip of the keypad band, 7 font only, 8 row 0 field,
// 9 weight field, 10.. choice lists, last the main-window button. The keypad band fills the
// bottom of the screen: (key height + 2) x 4 = 268 units in portrait (372..640) and
// 196 units in landscape (214..410), so every form row ends above it.

void document_class::fill_layout_tables() {
    // clang-format off
    // ---- 0: start screen ------------------------------------------------------------------
    // Entries run from the logo band down: 109 + 2 + 5 x (height + 2) fits 640 and 410.
    layout.mga_scene[0][0] = {
        //  x    y  width height font
        {   0, 100,   -1,   69,  18}, // 0 product entry row (x, height, font; spans the width)
        {   0,   0,    0,    0,   0}, // 1 no role
        {   0,   0,    0,    0,   0}, // 2 no role
        {   0,   0,    0,    0,  30}, // 3 toolbar symbol font
        {   0,   0,    0,    0,  26}, // 4 toolbar symbol font
        {   0,   0,    0,    0,   0}, // 5 no role
        {   0,   0,    0,    0,   0}, // 6 no role
        {   0,   0,    0,    0,   0}, // 7 no role
        {   0,   0,    0,    0,   0}, // 8 no role
        {   0,   0,    0,    0,   0}, // 9 no role
        {   0,   0,    0,    0,   0}, // 10 no role
    };
    layout.mga_scene[0][1] = {
        //  x    y  width height font
        {   0, 100,   -1,   56,  18}, // 0 product entry row (x, height, font; spans the width)
        {   0,   0,    0,    0,   0}, // 1 no role
        {   0,   0,    0,    0,   0}, // 2 no role
        {   0,   0,    0,    0,  30}, // 3 toolbar symbol font
        {   0,   0,    0,    0,  26}, // 4 toolbar symbol font
        {   0,   0,    0,    0,   0}, // 5 no role
        {   0,   0,    0,    0,   0}, // 6 no role
        {   0,   0,    0,    0,   0}, // 7 no role
        {   0,   0,    0,    0,   0}, // 8 no role
        {   0,   0,    0,    0,   0}, // 9 no role
        {   0,   0,    0,    0,   0}, // 10 no role
    };

    // ---- 1: TDEE ----------------------------------------------------------------------------
    // Portrait rows top to bottom: gender, age, height, weight, activity level; titles stand
    // right-aligned left of x 160. Landscape: gender | height, age | weight, activity level.
    layout.mga_scene[1][0] = {
        //  x    y  width height font
        { 160, 178,   55,   35,  22}, // 0 feet field (ft mode); list, inches and "in" follow
        { 160, 178,  172,   35,  22}, // 1 cm field
        { 270,   0,  140,   44,  18}, // 2 Settings button
        {  54,   0,   50,   44,  26}, // 3 History button
        { 108,   0,   48,   44,  26}, // 4 Back button (Forward two widths right, at 204)
        { 160,   0,   40,   44,  26}, // 5 Undo button, between Back and Forward
        {   0, 610,   89,   30,  22}, // 6 bottom strip of the keypad band
        {   0,   0,   -1,    0,  14}, // 7 font only
        { 160, 120,  237,   35,  24}, // 8 age field
        { 160, 236,  172,   35,  22}, // 9 weight field
        { 337, 236,   60,   35,  18}, // 10 weight-unit list (font: titles)
        { 337, 178,   60,   35,  18}, // 11 height-unit list (cm mode)
        { 160,  62,  237,   35,  16}, // 12 gender list
        { 172, 294,  225,   35,  16}, // 13 activity-level list (room for long titles)
        {   0,   0,   50,   44,  28}, // 14 main-window button
    };
    layout.mga_scene[1][1] = {
        //  x    y  width height font
        { 410,  50,   45,   36,  22}, // 0 feet field (ft mode); list, inches and "in" follow
        { 410,  50,  160,   36,  22}, // 1 cm field
        { 470,   0,  170,   40,  18}, // 2 Settings button
        {  54,   0,   50,   40,  26}, // 3 History button
        { 108,   0,   48,   40,  26}, // 4 Back button (Forward two widths right, at 204)
        { 160,   0,   40,   40,  26}, // 5 Undo button, between Back and Forward
        {   0, 380,  120,   30,  22}, // 6 bottom strip of the keypad band
        {   0,   0,   -1,    0,  14}, // 7 font only
        { 110, 100,  195,   36,  24}, // 8 age field
        { 410, 100,  160,   36,  22}, // 9 weight field
        { 575, 100,   55,   36,  18}, // 10 weight-unit list (font: titles)
        { 575,  50,   55,   36,  18}, // 11 height-unit list (cm mode)
        { 110,  50,  195,   36,  16}, // 12 gender list
        { 230, 150,  300,   36,  16}, // 13 activity-level list
        {   0,   0,   50,   40,  28}, // 14 main-window button
    };

    // ---- 2: BMR -----------------------------------------------------------------------------
    // Portrait rows: age, height, weight, gender. Landscape: age | gender, weight | height.
    layout.mga_scene[2][0] = {
        //  x    y  width height font
        { 160, 132,   55,   35,  22}, // 0 feet field (ft mode); list, inches and "in" follow
        { 160, 132,  172,   35,  22}, // 1 cm field
        { 270,   0,  140,   44,  18}, // 2 Settings button
        {  54,   0,   50,   44,  26}, // 3 History button
        { 108,   0,   48,   44,  26}, // 4 Back button (Forward two widths right, at 204)
        { 160,   0,   40,   44,  26}, // 5 Undo button, between Back and Forward
        {   0, 610,   89,   30,  22}, // 6 bottom strip of the keypad band
        {   0,   0,   -1,    0,  14}, // 7 font only
        { 160,  70,  237,   35,  24}, // 8 age field
        { 160, 194,  172,   35,  22}, // 9 weight field
        { 337, 194,   60,   35,  18}, // 10 weight-unit list (font: titles)
        { 337, 132,   60,   35,  18}, // 11 height-unit list (cm mode)
        { 160, 256,  237,   35,  16}, // 12 gender list
        {   0,   0,   50,   44,  28}, // 13 main-window button
    };
    layout.mga_scene[2][1] = {
        //  x    y  width height font
        { 410, 135,   45,   36,  22}, // 0 feet field (ft mode); list, inches and "in" follow
        { 410, 135,  160,   36,  22}, // 1 cm field
        { 470,   0,  170,   40,  18}, // 2 Settings button
        {  54,   0,   50,   40,  26}, // 3 History button
        { 108,   0,   48,   40,  26}, // 4 Back button (Forward two widths right, at 204)
        { 160,   0,   40,   40,  26}, // 5 Undo button, between Back and Forward
        {   0, 380,  120,   30,  22}, // 6 bottom strip of the keypad band
        {   0,   0,   -1,    0,  14}, // 7 font only
        { 110,  65,  195,   36,  24}, // 8 age field
        { 110, 135,  140,   36,  22}, // 9 weight field
        { 255, 135,   50,   36,  18}, // 10 weight-unit list (font: titles)
        { 575, 135,   55,   36,  18}, // 11 height-unit list (cm mode)
        { 410,  65,  220,   36,  16}, // 12 gender list
        {   0,   0,   50,   40,  28}, // 13 main-window button
    };

    // ---- 3: BMI -----------------------------------------------------------------------------
    // Portrait rows: height, weight, BMI. Landscape: weight | height, BMI below.
    layout.mga_scene[3][0] = {
        //  x    y  width height font
        { 160,  80,   55,   35,  22}, // 0 feet field (ft mode); list, inches and "in" follow
        { 160,  80,  172,   35,  22}, // 1 cm field
        { 270,   0,  140,   44,  18}, // 2 Settings button
        {  54,   0,   50,   44,  26}, // 3 History button
        { 108,   0,   48,   44,  26}, // 4 Back button (Forward two widths right, at 204)
        { 160,   0,   40,   44,  26}, // 5 Undo button, between Back and Forward
        {   0, 610,   89,   30,  22}, // 6 bottom strip of the keypad band
        {   0,   0,   -1,    0,  16}, // 7 font only: field titles in Dutch
        { 160, 220,  237,   35,  24}, // 8 BMI field
        { 160, 150,  172,   35,  22}, // 9 weight field
        { 337, 150,   60,   35,  18}, // 10 weight-unit list (font: titles)
        { 337,  80,   60,   35,  18}, // 11 height-unit list (cm mode)
        {   0,   0,   50,   44,  28}, // 12 main-window button
    };
    layout.mga_scene[3][1] = {
        //  x    y  width height font
        { 410,  65,   45,   36,  22}, // 0 feet field (ft mode); list, inches and "in" follow
        { 410,  65,  160,   36,  22}, // 1 cm field
        { 470,   0,  170,   40,  18}, // 2 Settings button
        {  54,   0,   50,   40,  26}, // 3 History button
        { 108,   0,   48,   40,  26}, // 4 Back button (Forward two widths right, at 204)
        { 160,   0,   40,   40,  26}, // 5 Undo button, between Back and Forward
        {   0, 380,  120,   30,  22}, // 6 bottom strip of the keypad band
        {   0,   0,   -1,    0,  16}, // 7 font only
        { 110, 135,  195,   36,  24}, // 8 BMI field
        { 110,  65,  140,   36,  22}, // 9 weight field
        { 255,  65,   50,   36,  18}, // 10 weight-unit list (font: titles)
        { 575,  65,   55,   36,  18}, // 11 height-unit list (cm mode)
        {   0,   0,   50,   40,  28}, // 12 main-window button
    };

    // ---- 4: Settings / About ----------------------------------------------------------------
    // Lists are drawn 25 units below their slot's y, under their title. OK is centred and
    // placed from the bottom, so its x and y here only show where it lands on the About face.
    // About face from the top: version, then Terms of Use, Our Apps, Help in portrait and
    // Our Apps, Help, Terms of Use in landscape; the rights notice sits at the bottom.
    layout.mga_scene[4][0] = {
        //  x    y  width height font
        {  10, 584,  390,   50,  12}, // 0 rights notice text
        {  55, 180,  300,   50,  20}, // 1 Terms of Use button
        {  55, 340,  300,   50,  20}, // 2 Help button
        { 145, 526,  120,   44,  22}, // 3 OK button (centred; x not used)
        {  55,  70,  300,   36,  18}, // 4 language list and its title (font: all titles)
        {  16, 290,   40,   40,   0}, // 5 colour swatch
        {   0,   0,  410,   50,  20}, // 6 tab bar: About left half, Settings right half
        {  55, 260,  300,   50,  20}, // 7 Our Apps button
        {  55, 150,  300,   36,  18}, // 8 decimal-places list
        {   0,   0,    0,    0,   0}, // 9 no role
        {  55, 150,  300,   25,  18}, // 10 decimal-places title
        {  10,  80,  390,   70,  22}, // 11 app name and version text
        { 336, 110,    8,    6,   0}, // 12 language list marker
        { 336, 190,    8,    6,   0}, // 13 decimal-places list marker
    };
    layout.mga_scene[4][1] = {
        //  x    y  width height font
        {  10, 357,  620,   50,  12}, // 0 rights notice text
        { 170, 250,  300,   44,  20}, // 1 Terms of Use button
        { 170, 190,  300,   44,  20}, // 2 Help button
        { 260, 310,  120,   40,  22}, // 3 OK button (centred; x not used)
        {  20,  60,  290,   36,  18}, // 4 language list and its title (font: all titles)
        {  36, 220,   50,   50,   0}, // 5 colour swatch
        {   0,   0,  640,   44,  20}, // 6 tab bar: About left half, Settings right half
        { 170, 130,  300,   44,  20}, // 7 Our Apps button
        { 330,  60,  290,   36,  18}, // 8 decimal-places list
        {   0,   0,    0,    0,   0}, // 9 no role
        { 330,  60,  290,   25,  18}, // 10 decimal-places title
        {  20,  55,  600,   60,  22}, // 11 app name and version text
        { 291, 100,    8,    6,   0}, // 12 language list marker
        { 601, 100,    8,    6,   0}, // 13 decimal-places list marker
    };

    // clang-format on

    for (int screen = 0; screen < 5; ++screen)
        for (int o = 0; o < 2; ++o)
            layout.mgla_scene[size_t(screen)][size_t(o)] =
                layout.mga_scene[size_t(screen)][size_t(o)];
}
