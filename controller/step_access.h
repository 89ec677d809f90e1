#pragma once

#include "document.h"

// The controller's own steps one at a time, for the tests and benchmarks that check or
// measure one step without the presses around it: steps_of(doc).calculate1(). The app never
// includes this; a test that can press the real control presses it instead.
class controller_steps {
  public:
    explicit controller_steps(document_class& doc) : doc_(doc) {}

    // Navigation and the settings file.
    void sleep(int ms) { doc_.sleep(ms); }
    bool activate_attached() const { return doc_.m_activate_attached; }
    void save_dat() { doc_.save_dat(); }

    // Geometry and layout.
    void resize_elements() { doc_.resize_elements(); }
    int processResize(double token) { return doc_.processResize(token); }
    bool is_safe_area(int width, int height) { return doc_.is_safe_area(width, height); }
    int recalculate(int value, int mode, bool swap) const {
        return doc_.recalculate(value, mode, swap);
    }
    void attach_resize_handler() { doc_.attach_resize_handler(); }
    void detach_resize_handler() { doc_.detach_resize_handler(); }

    // The catalogue's names.
    void name_products() { doc_.name_products(); }
    void name_choice_lists() { doc_.name_choice_lists(); }

    // The input model.
    void update_data_in() { doc_.update_data_in(); }
    void update_data_out() { doc_.update_data_out(); }
    void clear_data_in() { doc_.clear_data_in(); }

    // Numbers and rounding.
    double NOD(double a, double b) const { return doc_.NOD(a, b); }
    double NOK(double a, double b) const { return doc_.NOK(a, b); }
    fraction& reduce(fraction& f) const { return doc_.reduce(f); }
    fraction multiplication(const fraction& a, const fraction& b, bool r) const {
        return doc_.multiplication(a, b, r);
    }
    fraction division(const fraction& a, const fraction& b, bool r) const {
        return doc_.division(a, b, r);
    }
    fraction summa(const fraction& a, const fraction& b, bool r) const {
        return doc_.summa(a, b, r);
    }
    fraction subtraction(const fraction& a, const fraction& b, bool r) const {
        return doc_.subtraction(a, b, r);
    }
    fraction prepare3(const QString& text) const { return doc_.prepare3(text); }
    fraction convert_decimal(const QString& text) const { return doc_.convert_decimal(text); }
    QString convert_fraction(const fraction& f) const { return doc_.convert_fraction(f); }
    double ml_round_check(double a, double b) const { return doc_.ml_round_check(a, b); }
    double m_DP_round_check(double x) const { return doc_.m_DP_round_check(x); }
    QString displayed_value(double x) const { return doc_.displayed_value(x); }

    // Calculations and history.
    void calculate1() { doc_.calculate1(); }
    void calculate2() { doc_.calculate2(); }
    void calculate3() { doc_.calculate3(); }
    void history_back() { doc_.history_back(); }
    void show_instance() { doc_.show_instance(); }
    void clear_history() { doc_.clear_history(); }
    void take_undo() { doc_.take_undo(); }
    void update_toolbar() { doc_.update_toolbar(); }

    // Screens: the calculator screen's builder and clearer, and the end of a touch on a
    // control that no release reaches.
    void init_app_m() { doc_.init_app_m(); }
    void clear_screen_m() { doc_.clear_screen_m(); }
    void btn_RollOut(QObject* control) { doc_.btn_RollOut(control); }

  private:
    document_class& doc_;
};

inline controller_steps steps_of(document_class& doc) {
    return controller_steps(doc);
}
