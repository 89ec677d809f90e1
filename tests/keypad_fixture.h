#pragma once

// A calculator entered from the start screen and driven by real presses: the helpers the form
// and keypad tests share.

#include "display_field.h"
#include "display_surface.h"
#include "drop_list.h"
#include "flat_button.h"
#include "shapes.h"
#include "test_support.h"

#include <QAbstractItemView>
#include <QHash>
#include <QPointer>
#include <QTest>

// A calculator entered the way the start screen's entries do, with empty values.
struct calculator {
    explicit calculator(int scene, int weight_unit = 0, int height_unit = 0,
                        QSize screen = QSize(410, 640))
        : app("en", screen) {
        document_class& d = app.start();
        d.input.mga_format = {weight_unit, height_unit, 1, 2};
        d.input.mg_age = 0;
        d.input.mg_weight = d.input.mg_height1 = d.input.mg_height2 = d.input.mg_bmi = 0;
        d.btn_ProductClick(QStringLiteral("btn_Product_%1").arg(scene));
        settle();
    }
    document_class& doc() { return *app.doc; }
    app_fixture app;
};

inline display_field* field(document_class& doc, int row) {
    return qobject_cast<display_field*>(find_control(doc, QStringLiteral("field_%1_0").arg(row)));
}

inline QString text_of(document_class& doc, int row) {
    display_field* f = field(doc, row);
    return f ? f->text() : QStringLiteral("<none>");
}

// The texts of rows 0.. joined by "|", as the user reads them.
inline QString texts(document_class& doc) {
    QStringList out;
    for (int row = 0; row < screen_access::form_ui(doc).ma_textFields.size(); ++row)
        out << text_of(doc, row);
    return out.join('|');
}

inline flat_button* key(document_class& doc, const QString& label) {
    const auto& keys = doc.keypad.mg_buttons_data[size_t(doc.layout.mg_orientation)];
    for (int i = 0; i < keys.size() && i < screen_access::calc_ui(doc).ma_btns.size(); ++i)
        if (label == "=" ? keys[i].type == int(key_type::calculate) : keys[i].label == label)
            return screen_access::calc_ui(doc).ma_btns[i];
    return nullptr;
}

inline drop_list* list(document_class& doc, int k) {
    return qobject_cast<drop_list*>(find_control(doc, QStringLiteral("btn_format_%1").arg(k)));
}

// Picks an entry the way a user does: opens the list with a tap and takes the entry in its popup.
inline bool choose(document_class& doc, int k, int item) {
    QPointer<drop_list> l = list(doc, k);
    if (!l || !l->isVisible()) return false;
    QTest::mouseClick(l, Qt::LeftButton, {}, l->rect().center());
    if (!l->is_open()) return false;
    QAbstractItemView* v = l->view();
    v->setCurrentIndex(v->model()->index(item, 0));
    QTest::keyClick(v, Qt::Key_Return);
    settle();
    // A new height unit rebuilds the form: the list is gone then.
    return !l || !l->is_open();
}

// Presses a sequence of space-separated tokens: key labels ("7", ".", "←", "C", "CE", "="),
// "fN" (tap field N), "U" Undo, "<" Back, ">" Forward, "H" History, "X" clear history,
// "S" the show/hide bar, "lK=I" (entry I of list K). A token whose control is not on screen
// fails the sequence.
inline bool run(document_class& doc, const QString& sequence, QString* failed = nullptr) {
    static const QHash<QString, QString> buttons = {{"U", "btn_undo"},         {"<", "btn_back"},
                                                    {">", "btn_forward"},      {"H", "btn_history"},
                                                    {"X", "btn_clearhistory"}, {"S", "show_hide"}};
    for (const QString& token : sequence.split(' ', Qt::SkipEmptyParts)) {
        bool ok = false;
        if (token.size() > 1 && token[0] == 'f' && token[1].isDigit()) {
            QWidget* w = field(doc, token.mid(1).toInt());
            ok = w && w->isVisible();
            if (ok) QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
        } else if (token.size() == 4 && token[0] == 'l' && token[2] == '=') {
            ok = choose(doc, token.mid(1, 1).toInt(), token.mid(3).toInt());
        } else if (buttons.contains(token)) {
            QWidget* w = find_control(doc, buttons[token]);
            ok = w && w->isVisible();
            if (ok) QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
        } else if (flat_button* b = key(doc, token)) {
            ok = b->isVisible();
            if (ok) QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
        }
        settle();
        if (!ok) {
            if (failed) *failed = token;
            return false;
        }
    }
    return true;
}

#define RUN(doc, seq)                                                                              \
    do {                                                                                           \
        QString failed_;                                                                           \
        QVERIFY2(run(doc, seq, &failed_), qPrintable("no control for " + failed_));                \
    } while (false)

inline bool enabled(document_class& doc, const char* name) {
    QWidget* w = find_control(doc, name);
    return w && w->isEnabled();
}

// The values a TDEE or BMR calculation accepts, typed (lb, ft and in).
inline constexpr const char* tdee_values = "f0 3 0 f1 1 6 0 f2 5 f3 1 0";
