#pragma once

// A calculator screen's state without its widgets: the controller as entering a calculator
// leaves it, and the input fields a form would show, made by hand.

#include "calculators/input_model.h"
#include "display_field.h"
#include "display_surface.h"
#include "scene.h"
#include "step_access.h"
#include "test_support.h"

#include <QRegularExpression>
#include <QStringList>

inline const QString incorrect_value_en = "<font color='#E51B16'>Incorrect value</font>";
inline const QString fill_all_fields = "Please fill in all fields";
inline const QString check_values = "ERROR: Please check the values";

// The result text a row of a table expects: "A", "B" and "C" name the three failures.
inline QString expected_failure(const QString& outcome) {
    if (outcome == "A") return incorrect_value_en;
    if (outcome == "B") return fill_all_fields;
    if (outcome == "C") return check_values;
    return {};
}

// Gives the controller field controls with the given texts, one per row, as a form would.
inline void make_form_fields(document_class& doc, const QStringList& texts) {
    screen_access::form_ui(doc).ma_textFields.clear();
    for (int row = 0; row < texts.size(); ++row) {
        auto* f = new display_field(doc.m_display);
        f->setObjectName(QString("field_%1_0").arg(row));
        f->setText(texts[row]);
        screen_access::form_ui(doc).ma_textFields << QList<display_field*>{f};
    }
}

struct calculator_form {
    // language: the catalogue number; scene: 1 TDEE, 2 BMR, 3 BMI; places: decimal places.
    calculator_form(int language, int scene, int places) : doc(app.make()) {
        doc.m_web_engine = false; // texts are checked, not the rendered page
        doc.prefs.mg_language = language;
        doc.nav.mg_scene = scene;
        doc.nav.mg_main_scene = scene;
        doc.prefs.mg_DP_max = places;
        doc.result.m_DP_max = places;
        doc.result.mg_round = int(power_of_ten(doc.result.mg_decimal_max));
        doc.result.mg_DP_round = int(display_scale_of(places));
        steps_of(doc).name_choice_lists();
    }

    // Selections: weight unit (0 lb, 1 kg), height unit (0 ft, 1 cm), gender, activity.
    void choose(int weight_unit, int height_unit, int gender = 0, int activity = 2) {
        doc.input.mga_format = {weight_unit, height_unit, gender, activity};
    }

    // One shown field per text, rows in order (4 rows with ft, 3 with cm).
    void type(const QStringList& texts) {
        make_form_fields(doc, texts);
        if (doc.nav.mg_scene == scene::bmi) apply_lock_rule();
    }

    // The BMI screen's lock rule (calculators/input_model.h) on the typed BMI and weight, as
    // the screen applies it after an edit.
    void apply_lock_rule() {
        auto& slots = doc.input.ma_mg_Coefficients;
        using namespace slot_index;
        const bmi_locks locks =
            bmi_lock_rule(!field(0).isEmpty(), !field(1).isEmpty(),
                          {slots[bmi][0].selectable, slots[weight][0].selectable});
        slots[bmi][0].selectable = locks.bmi;
        slots[weight][0].selectable = locks.weight;
        slots[height][0].selectable = true;
    }

    QString field(int row) const {
        const auto& f = screen_access::form_ui(doc).ma_textFields;
        return row < f.size() ? f[row][0]->text() : QString();
    }

    QString slot(int n) const { return doc.input.ma_mg_Coefficients[n][0].value; }

    // The result text split at its line breaks.
    QStringList lines() const { return doc.result.mg_result.split("<br>"); }

    // The shown value of a TDEE or BMR result: the bold part of its value line.
    QString bold_value() const {
        const auto m = QRegularExpression("<b>(.*?)</b>").match(doc.result.mg_result);
        return m.hasMatch() ? m.captured(1) : QString();
    }

    app_fixture app;
    document_class& doc;
};
