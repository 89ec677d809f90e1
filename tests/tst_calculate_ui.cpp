#include "display_field.h"
#include "flat_button.h"
#include "step_access.h"
#include "test_support.h"

#include <QTest>

// Calculations driven through the real BMI screen: keys, the Calculate key and history steps.

namespace {

QString field_text(document_class& doc, int row) {
    auto* f = qobject_cast<display_field*>(find_control(doc, QString("field_%1_0").arg(row)));
    return f ? f->text() : QString("<none>");
}

// A real click on the keypad key with this label ("7", "←", "=").
bool press_key(document_class& doc, const QString& label) {
    const auto& keys = doc.keypad.mg_buttons_data[size_t(doc.layout.mg_orientation)];
    for (int i = 0; i < keys.size() && i < screen_access::calc_ui(doc).ma_btns.size(); ++i) {
        QWidget* b = screen_access::calc_ui(doc).ma_btns[i];
        if (keys[i].label != label || !b->isVisible()) continue;
        QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
        return true;
    }
    return false;
}

// Presses controls in order: keypad keys by label, anything else by name ("field_1_0",
// "btn_back", "show_hide").
bool press_all(document_class& doc, const QStringList& names, QString* missing) {
    for (const QString& name : names) {
        const bool is_key = name.size() == 1 && name != "=";
        if (!(is_key ? press_key(doc, name) : press(doc, name))) {
            *missing = name;
            return false;
        }
        settle();
    }
    return true;
}

#define PRESS(doc, ...)                                                                            \
    do {                                                                                           \
        QString missing_;                                                                          \
        QVERIFY2(press_all(doc, QStringList{__VA_ARGS__}, &missing_),                              \
                 qPrintable("no control " + missing_));                                            \
    } while (false)

// The BMI screen in kg and cm with every field empty and the focus on the height.
document_class& open_empty_bmi(app_fixture& app) {
    document_class& doc = app.start();
    doc.input.mga_format = {1, 1, 1, 2};
    doc.input.mg_weight = doc.input.mg_height1 = doc.input.mg_height2 = doc.input.mg_bmi = 0;
    doc.nav.mg_scene = 3;
    doc.nav.mg_selected_index1 = 2;
    steps_of(doc).resize_elements();
    doc.show_screen(3);
    settle();
    return doc;
}

} // namespace

class tst_calculate_ui : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // A history step back to a calculation restores its computed BMI, locked, next to its
    // weight; Calculate then computes the BMI again rather than reading the old one.
    void bmi_after_a_history_step() {
        app_fixture app("en");
        document_class& doc = open_empty_bmi(app);

        PRESS(doc, "field_1_0", "7", "0", "field_2_0", "1", "7", "5", "=");
        QCOMPARE(field_text(doc, 0), QString("22.9"));
        QVERIFY(!doc.result.mg_keyboard); // the result is shown
        QVERIFY(doc.result.mg_result.startsWith("Calculate body mass index:<br>"));

        PRESS(doc, "show_hide", "field_1_0", "←", "7", "=");
        QCOMPARE(field_text(doc, 1), QString("77"));
        QCOMPARE(field_text(doc, 0), QString("25.1"));
        QCOMPARE(doc.hist.mga_history_count[3], 2);

        PRESS(doc, "show_hide", "btn_back", "btn_back");
        QCOMPARE(field_text(doc, 0), QString("22.9"));
        QCOMPARE(field_text(doc, 1), QString("70"));
        QVERIFY(!doc.input.ma_mg_Coefficients[4][0].selectable);

        PRESS(doc, "=");
        QCOMPARE(doc.hist.mga_history_count[3], 3);
        QVERIFY2(doc.result.mg_result.startsWith("Calculate body mass index:<br>"),
                 qPrintable(doc.result.mg_result));
        QVERIFY(doc.hist.mg_history[3].startsWith(doc.result.mg_result));
        QCOMPARE(field_text(doc, 0), QString("22.9"));
        QCOMPARE(field_text(doc, 1), QString("70"));
    }

    // A failure leaves the keypad on screen and the target field empty; nothing is recorded.
    void bmi_failure_keeps_the_keypad() {
        app_fixture app("en");
        document_class& doc = open_empty_bmi(app);

        PRESS(doc, "field_1_0", "1", "9", "field_2_0", "1", "7", "5", "=");
        QCOMPARE(doc.result.mg_result, QString("ERROR: Please check the values"));
        QVERIFY(doc.result.mg_keyboard);
        QCOMPARE(field_text(doc, 0), QString());
        QCOMPARE(doc.hist.mga_history_count[3], 0);
    }
};

QTEST_MAIN(tst_calculate_ui)
#include "tst_calculate_ui.moc"
