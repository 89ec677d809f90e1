#pragma once

// The one controller of the app.
//
// Data flow: the platform layer (platform/) hands device facts, presses, list events, resizes
// and lifecycle events to this object. A press reaches process_button (screens/dispatcher.cpp),
// which edits the focused field or runs a command. A calculation (calculations.cpp) reads the
// form into the core's calculation (core/calculators/), which computes on exact fractions
// (core/numbers/) and composes the result text from the catalogue (core/texts/catalogue.cpp);
// show_results (result_view.cpp) puts the page of core/results/ around it and loads the themed
// page into the result pane. Each calculator's form rows (slot, titles, kind, place, what a
// history entry keeps) are one table, core/calculators/form_table.cpp, which the builder,
// the glue, history and undo read. The input model (input_control.cpp, over
// core/calculators/input_model.cpp) carries typed values from one calculator to the next; the
// settings file (settings_file.cpp, in the format of core/settings/settings_format.cpp)
// carries preferences and values between launches. Screens are built whole by their builders
// in screens/ and taken down whole by their clearers.
//
// Other layers (the app, the tests, the benchmarks) use the public surface below; the
// controller's own steps are private, and the tests and benchmarks that check or measure one
// step alone reach it through controller_steps (step_access.h). Every field keeps the name and
// start value that the rest of the code knows it by.

#include "calculators/form_table.h"
#include "calculators/input_model.h"
#include "calculators/result_extras.h"
#include "device_facts.h"
#include "layout.h"
#include "numbers/fraction.h"
#include "numbers/number_limits.h"
#include "result_pane_kind.h"
#include "screens/key_record.h"
#include "settings/themes.h"
#include "texts/catalogue.h"

#include <QImage>
#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>
#include <array>
#include <memory>

class announcer;
class display_surface;
class image_loader;
struct calculator_controls;
struct form_controls;
struct screen_controls;
struct settings_controls;
struct start_controls;
class lifecycle_watcher;
class result_pane_view;
class QTimer;

// The controller's state, one plain record per subsystem; each field keeps the name that the
// rest of the code, the settings file and the tests know it by.

// Which screen is shown and what it was entered from (navigation.cpp).
struct navigation_state {
    int mg_scene = 0;
    int mg_main_scene = 0;
    int mg_scene_max = 5;
    bool mg_settings = false;
    bool mg_done = false;
    int mg_selected_index1 = 0;
};

// What the device is (device.cpp).
struct device_state {
    int mg_device = 0; // 0 iPhone, 1 iPod, 2 iPad, 3 anything else
    QString mgDevice;
    double mg_number = 0;
    device_facts m_facts;
};

// The usable area, its scale and the layout tables (geometry.cpp, layout_tables.cpp).
struct layout_state {
    int mg_orientation = 0;
    int mg_screen_width = 640;
    int mg_screen_height = 410;
    int mg_LEFT = 0;
    int mg_TOP = 0;
    int mg_marginTop = 0;
    int mg_marginBottom = 0;
    // The usable area and its origin in physical pixels, and the screen's pixels per logical
    // pixel as an exact ratio: the scale factors are computed from these, so that a layout at
    // any ratio covers the same share of the screen. The fields above are in logical pixels,
    // the units widgets are placed in (physical / ratio, truncated).
    QSize m_usable_pixels{640, 410};
    QPoint m_origin_pixels;
    fraction m_pixel_ratio{1, 1};
    bool mg_resizing = false;
    QList<double> mga_stack;
    int mg_style0_size = 26;
    int mg_style1_size = 32;
    int mg_btns_e_size = 24;
    int mgl_style0_size = 26;
    int mgl_style1_size = 32;
    int mgl_btns_e_size = 24;
    int m_row = 4; // the keypad grid of the shown orientation, set by resize_elements
    int m_col = 4;
    int mg_top_height = 109; // the logo band, physical pixels
    layout_table mga_scene;
    layout_table mgla_scene;
    std::array<grid_size, 2> mga_buttons_number;
    std::array<key_size, 2> mg_buttons_standard;
    bool m_resize_attached = false;
};

// What the settings file keeps between launches (settings_file.cpp).
struct preferences {
    int mg_language = 1;
    int mg_DP_max = default_decimal_places;
    int mg_bgcolor = 5; // the colour theme: a row of texts.mga_color
    int mg_textcolor = 5;
};

// The typed values that the calculators share (input_control.cpp).
struct input_state {
    QList<QList<input_slot>> ma_mg_Coefficients; // five slots, one column
    QList<QList<choice_item>> mg_format_data;    // weight unit, height unit, gender, activity
    std::array<int, 4> mga_format{0, 0, 1, 2};
    int mg_age = 0;
    double mg_weight = 0;
    double mg_height1 = 0;
    double mg_height2 = 0;
    double mg_bmi = 0;
    int mg_combo_num = 4;
};

// The keypad's tables and the state of the field being typed in (screens/keypad.cpp,
// screens/dispatcher.cpp).
struct keypad_state {
    int mg_LastKey = 1;
    bool mg_period = false;
    std::array<QList<key_record>, 2> mg_buttons_data;
};

// Each calculator's history and the undo buffer (history_control.cpp).
struct history_state {
    bool mg_ishistory = false;
    int mg_history_max = 25;
    int mg_h_postion = -1;
    QStringList mg_history;              // per screen
    QList<QList<history>> ma_mg_history; // per screen, oldest first
    QList<int> mga_history_count;        // per screen
    history mg_undo;
    bool mg_undo_full = false; // the undo buffer holds a snapshot
    QString mg_delimiter = "<br>--------------------------";
};

// The shown result, its page and how results are rounded (calculations.cpp, result_view.cpp,
// document_numbers.cpp).
struct result_state {
    double mg_nMax = number_limit;
    int mg_decimal_max = writer_exponent;
    int mg_round = 1;
    int mg_DP_round = 1;
    int m_DP_max = 1;
    double mg_max_round = precision_search_end;
    QString mg_result;
    QString mg_value;
    bool mg_is_solved = false;
    bool mg_keyboard = true;
    int mg_resFormat = 0;
    QList<QStringList> ma_mg_resFormat; // 24 rows by 3 result formats
    QString m_header, m_header1; // the page head and the frame show_results put around a text
    QString m_footter1;          // the page foot
    QString ml_page;             // the last page show_results composed, also without a web view
    result_extras extras;        // what the last result adds around its text on page and mail
};

// The catalogue, the list entries and the themes (document_texts.cpp, document_theme.cpp).
struct texts_state {
    QList<QStringList> ma_mg_message; // language_count languages by message_count messages
    int mg_language_number = language_count;
    QList<choice_item> mg_lang_data;
    QList<choice_item> mga_products;
    std::array<theme, theme_count> mga_color;
    QList<choice_item> mg_dp_data;
    QString mg_backdrop_color = "0x000000"; // behind the start screen and between the keys
    QString mg_disabledrectangle = "0xcccccc";
};

class document_class : public QObject {
    Q_OBJECT

  public:
    navigation_state nav;
    device_state device;
    layout_state layout;
    preferences prefs;
    input_state input;
    keypad_state keypad;
    history_state hist;
    result_state result;
    texts_state texts;

    explicit document_class(const device_facts& facts, QObject* parent = nullptr);
    ~document_class() override;

    // ---- The display and the result pane the app shows ------------------------------------
    display_surface* m_display = nullptr;       // the main window
    result_pane_view* result_webview = nullptr; // the one result pane
    // The engine the result pane is made with (--result-pane).
    result_pane_kind m_result_pane_kind = default_result_pane;
    bool m_web_engine = true;         // false: no result pane at all (command-line calculations)
    announcer* m_announcer = nullptr; // made with the first announcement

    // ---- What a user does: the screen shown first, and the presses the controls, scripted
    // runs and tests make -----------------------------------------------------------------

    void show_screen(int n);                    // navigation.cpp
    void btn_ProductClick(const QString& name); // a start-screen entry
    void btn_mainClick();                       // Main menu
    void btn_infoClick();                       // Settings
    void btn_Click(QObject* sender);            // a key (screens/dispatcher.cpp)
    void process_button(const QString& name, const QString& label);
    void btn_emailClick();    // email.cpp
    void btn_ClickShowHide(); // the keypad and result view toggle (screens/calculator_screen.cpp)
    void show_hide();
    void button_show(); // back to the keypad
    void button_hide(); // to the result view

    // ---- What the platform reports (navigation.cpp, geometry.cpp) --------------------------

    void onAppExit();
    void onAppDeactivate();
    void handleResize();

    // ---- What callers read ----------------------------------------------------------------

    // Message n in the current language, trailing spaces kept (document_texts.cpp).
    QString msg(int n) const;
    QString msg(message m) const { return msg(int(m)); }
    const QStringList& messages() const; // the current language's, which msg reads
    const theme& current_theme() const;  // never indexes outside the table (document_theme.cpp)
    // A field's text as shown, empty when the row has no field (screens/screen_controls.cpp).
    QString field_text(int row) const;
    QString settings_path() const; // settings_file.cpp

    // ---- How a screen's builder measures (geometry.cpp) ------------------------------------
    // The builders of screens/ place their controls with these; the tests compare with them.

    int scale_x(int units) const;    // across, in the shown orientation
    int scale_y(int units) const;    // down, in the shown orientation
    int scale_font(int units) const; // by the landscape factors, whatever the orientation
    // Composed layouts (the keypad grid, the start entries) are summed in physical pixels
    // and placed with one truncation, so that they land on the same pixels at every ratio:
    // a design size across or down in physical pixels, and a physical rectangle as placed.
    int pixels_x(int units) const;
    int pixels_y(int units) const;
    QRect placed_rect(const QRect& pixels) const;
    layout_slot slot_pixels(int slot) const; // a slot of the shown screen in physical pixels
    // A slot of the shown screen as laid out, in logical pixels; empty past the table.
    layout_slot shown_slot(int slot) const;

    // ---- What the form's builder and the calculations' helpers reach ----------------------
    // Their file-local helpers (screens/forms.cpp, calculations.cpp) hold the document by
    // reference, so what they call is public too.

    const form_table& form() const;        // the rows of the shown calculator (input_control.cpp)
    int field_count() const;               // 3, or 4 while the height unit is ft
    int slot_of_row(int row) const;        // BMI screen: row 0 is slot 4
    QList<input_slot> input_slots() const; // column 0 of every slot
    int update_field0_font(int length) const; // screens/forms.cpp
    void field_select(const QString& name);   // screens/forms_events.cpp
    void field_changed(int row);
    void focus_moved_to(int row); // Tab or a screen reader chose a field
    void btn_formatActivate(int list);
    void btn_formatDeactivate(int list);
    void btn_formatChange(int list, int index);
    void btn_triangleClick(int list);
    // A field's text set silently: no change is announced (screens/screen_controls.cpp).
    void set_field_text(int row, const QString& text);
    void show_results(const QString& text, int mode); // result_view.cpp
    // A result into the shown calculator's history, with the snapshot of the inputs or the
    // given one (history_control.cpp).
    void record_calculation(const QString& text);
    void record_calculation(const QString& text, const history& entry);
    void announce(const QString& text); // screens/announcements.cpp
    void announce_failure(const QString& failure, bool missing);
    QString spoken_field_name(int row) const;

  private:
    // The tests and benchmarks that check or measure one step alone (step_access.h).
    friend class controller_steps;
    // The physical keyboard presses keys through the dispatcher as the screen's keys do.
    friend class calculator_keyboard;
    // The Settings screen's builder, whose controls' presses reach the handlers below.
    class settings_builder;

    // ---- Navigation (navigation.cpp, screens/back_key.cpp) ---------------------------------

    void enter_start_screen();
    void enter_calculator_screen(int lists);
    void enter_settings_screen();
    void leave_for(int target); // from screens 0..3 to the start screen or screen 4
    void on_back_key();         // the hardware Back key
    void onAppActivate();
    void attach_app_handlers(); // activation and exit handlers, each only once
    void attach_activation_handler();
    void sleep(int ms);
    lifecycle_watcher* m_lifecycle = nullptr;
    bool m_activate_attached = false; // the activation and exit handlers, each attached once
    bool m_exit_attached = false;

    // ---- Device facts (device.cpp) ---------------------------------------------------------

    void detect_device();
    void detect_language();
    void choose_default_units();

    // ---- Geometry and layout (geometry.cpp, layout_tables.cpp) -----------------------------

    void fill_layout_tables();
    int processResize(double token);
    QSize window_area() const;          // physical: the display's size, Android's visible height
    QSize inside_safe_area(QSize area); // physical: the origin clear of the notch, usable size
    void rebuild_shown_screen(QSize usable, const fraction& ratio); // physical size
    bool is_safe_area(int width, int height);
    void resize_elements();
    // Design units in pixels: mode 0 down, 1 across, 2 by the mean of both factors; swap
    // follows the orientation. Callers use the named forms above.
    int recalculate(int value, int mode, bool swap) const;
    fraction logical_of(int pixels) const; // physical pixels over the pixel ratio, exact
    int to_logical(int pixels) const;      // the same, truncated: a physical size as placed
    // The result page's zoom, for every result pane: the same at every pixel ratio, as the
    // panes count in logical pixels.
    double result_page_zoom() const;
    void attach_resize_handler();
    void detach_resize_handler();
    // Asks processResize with token until it answers 1, retrying every 50 ms on a timer so
    // the event loop can deliver the real window size; then ends the request (pause: the
    // 10 ms pause and the handler re-attachment of a resize request).
    void run_layout_request(double token, bool pause);
    QMetaObject::Connection m_resize_connection;

    // ---- Preferences (settings_file.cpp) ---------------------------------------------------

    void save_dat();
    void load_dat();

    // ---- Input model (input_control.cpp) ---------------------------------------------------

    void create_input_model();
    void update_data_in();
    void update_data_out();
    void clear_data_in();
    void set_input_slots(const QList<input_slot>& slots); // column 0 of every slot

    // ---- Keypad and dispatcher (screens/keypad.cpp, screens/dispatcher.cpp) ----------------

    void fill_key_tables();
    // The dispatcher's two kinds of press; each answers whether the form and toolbar refresh.
    bool edit_focused_field(const QString& key, int row, bool has_focus, const QString& text,
                            const QString& edited);
    bool run_command(const QString& command);
    void end_edit(int row, bool digit); // how every edit of the focused field ends
    void calculate_shown();             // calculate1, 2 or 3 for the shown calculator
    void toggle_history_view();
    void update_buttons_view();

    // ---- Numbers and rounding (document_numbers.cpp) ---------------------------------------

    double NOD(double a, double b) const;
    double NOK(double a, double b) const;
    fraction& reduce(fraction& f) const;
    fraction multiplication(const fraction& a, const fraction& b, bool r) const;
    fraction division(const fraction& a, const fraction& b, bool r) const;
    fraction summa(const fraction& a, const fraction& b, bool r) const;
    fraction subtraction(const fraction& a, const fraction& b, bool r) const;
    fraction prepare3(const QString& text) const;
    fraction convert_decimal(const QString& text) const;
    QString convert_fraction(const fraction& f) const;
    double ml_round_check(double a, double b) const;
    double m_DP_round_check(double x) const;
    QString displayed_value(double x) const; // the number text a result is shown with

    // ---- Calculations (calculations.cpp) and history (history_control.cpp) ----------------

    void calculate1();
    void calculate2();
    void calculate3();
    history snapshot() const;
    void history_back();
    void history_forward();
    void show_instance();
    void clear_history();
    void take_undo();
    void empty_undo();
    void restore_undo();
    void update_toolbar();

    // ---- The result page (result_view.cpp) -------------------------------------------------

    void fill_result_formats();
    void build_page_head(); // the result page's head, frame and foot for the current theme
    void prepare_page_composer() const; // at an idle moment, before the first page

    // ---- Catalogue (document_texts.cpp, over core/texts/) ----------------------------------

    void fill_messages();
    void name_products();
    void name_choice_lists();

    // ---- Start screen (screens/start_screen.cpp) -------------------------------------------

    QImage m_bitmap; // the logo
    void init_app();
    void update_screen();
    void configureListeners(image_loader* loader);
    QRect logo_place() const;
    void onFileLoad(const QImage& image);
    void ioErrorHandler(const QString& description);
    void securityErrorHandler(const QString& description);
    void build_without_logo(const QString& diagnostic); // the one log line, then the entries
    void add_black_line();
    void update_fields();
    void clear_screen();
    void remove_event_listeners();
    void btn_RollOut(QObject* control);

    // ---- Calculator screen (screens/calculator_screen.cpp, screens/calculator_buttons.cpp) -

    void init_app_m();
    void update_screen_m();
    void clear_screen_m();
    void update_show_hide_button();
    bool focus_in_result_view() const;
    void create_calculator_buttons(); // toolbar and result-view buttons
    void place_toolbar();
    void add_keys();
    void attach_result_pane();       // on the screen over the band, made if missing
    void prepare_result_pane_soon(); // at an idle moment, before the first pane
    QRect result_pane_rect() const;
    void retire_calculator_controls();
    bool press_key_of(const QString& label); // the physical keyboard's road to the dispatcher

    // ---- Forms (screens/forms.cpp, screens/forms_events.cpp) -------------------------------

    void build_form(bool refresh); // the three forms share one builder
    void clear_fields();
    void clear_fields_text(int first_row);
    void select_frame();
    void update_frames();
    void update_period_lock();   // mg_period and mg_LastKey from the focused field
    void focus_selected_field(); // the keyboard focus follows the selected field
    void update_selectable();
    bool period_locked(int row, const QString& text) const; // the rule, for any row and text

    // ---- Settings and About (screens/settings_screen.cpp, screens/settings_handlers.cpp) ---

    void init_app99();
    void clear_screen99();
    void btn_aboutClick();
    void btn_settingsClick();
    void btn_languageActivate();
    void btn_languageDeactivate();
    void btn_languageClick();
    void btn_DPActivate();
    void btn_DPDeactivate();
    void btn_DPClick();
    void btn_triangle21Click();
    void btn_triangle31Click();
    void btn_colorClick(QObject* swatch);
    void process_color(const QString& name, const QString& caption);
    void mb_app_versionClick();
    void btn_termsClick();
    void m_HelpBtnClick();
    void m_OtherBtnClick();
    void btn_okClick();
    void update_settings_in();

    // ---- What a screen reader is told (screens/announcements.cpp) -------------------------

    QString spoken_fields() const;                     // "Age 30, Weight 160"
    QString with_fields(const QString& opening) const; // "Restored: Age 30, Weight 160"
    int first_missing_row() const;                     // -1: none
    void name_window();     // the window's title says the screen: "TDEE — Caldrano"
    void follow_language(); // the application's locale is the app's language

    // ---- The controls of every screen (screens/screen_controls.cpp) ------------------------
    // They belong to screens/ (screens/screen_controls.h); tests reach them through
    // screen_access (tests/test_support.h). The code outside screens/ reaches no control:
    // it asks for the form's field texts and the toolbar's history buttons.

    friend struct screen_access;
    struct controls_deleter {
        void operator()(screen_controls* c) const;
    };
    static screen_controls* new_screen_controls();
    std::unique_ptr<screen_controls, controls_deleter> m_controls{new_screen_controls()};
    start_controls& start_ui() const;
    calculator_controls& calc_ui() const;
    form_controls& form_ui() const;
    settings_controls& settings_ui() const;
    bool has_field(int row) const;
    void set_field_selectable(int row, bool selectable);
    void enable_history_buttons(bool history, bool back, bool forward, bool undo);

  Q_SIGNALS:
    // A screen finished building (the start screen once its entries exist).
    void screen_built(int scene);
};
