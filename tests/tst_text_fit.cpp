#include "display_field.h"
#include "display_surface.h"
#include "drop_list.h"
#include "flat_button.h"
#include "scene.h"
#include "test_support.h"
#include "texts/catalogue.h"

#include <QFontMetrics>
#include <QTest>
#include <cstring>

// Every text the screens show fits its box at its font, on every screen shape and in every
// language: keys, toolbar, titles, field values, list choices, Settings and About. Wrapped
// texts (the start entries) wrap within their boxes.
namespace {

// The five shapes of the layout tests, and two tall phones.
const screen_shape shapes[] = {
    {"portrait", {410, 640}, "Linux", -1},
    {"landscape", {640, 410}, "Linux", -1},
    {"odd portrait", {433, 701}, "Linux", -1},
    {"notched landscape", {2436, 1125}, "iPhone OS 13.3 iPhone10,3", -1},
    {"notched portrait", {1125, 2436}, "iPhone OS 13.3 iPhone10,3", -1},
    {"tall android", {1080, 2400}, "Linux; Android 13", 2352},
    {"tall android landscape", {2400, 1080}, "Linux; Android 13", 1032},
};

// Long values in every field: a weight computed from a BMI has many decimals.
const char* long_values = "mg_DP_max_8;mg_format0_1;mg_format1_1;mg_format2_1;mg_format3_4;"
                          "mg_age_100;mg_weight_71.6804483;mg_height1_188.88888;mg_bmi_0;"
                          "mg_selectable0_1;mg_selectable1_1;mg_selectable2_1;";

// Where a shown text does not fit: "name: text width > box width", one per control.
QStringList overflowing(document_class& doc, const QString& where) {
    QStringList out;
    auto check = [&](const QWidget* w, const QString& text, const QFont& font, int room) {
        const int width = QFontMetrics(font).horizontalAdvance(text);
        if (!text.isEmpty() && width > room)
            out << QString("%1 %2 \"%3\": %4 > %5")
                       .arg(where, w->objectName(), text)
                       .arg(width)
                       .arg(room);
    };
    for (const flat_button* b : doc.m_display->findChildren<flat_button*>())
        if (b->isVisible()) check(b, b->text(), b->text_font(), b->text_area().width());
    for (const display_field* f : doc.m_display->findChildren<display_field*>()) {
        const bool rich = f->textFormat() == Qt::RichText ||
                          (f->textFormat() == Qt::AutoText && Qt::mightBeRichText(f->text()));
        if (f->isVisible() && !f->wordWrap() && !rich)
            check(f, f->text(), f->font(), f->contentsRect().width());
    }
    // A start entry's text wraps within its box, left of the entry's marker.
    for (const display_field* f : doc.m_display->findChildren<display_field*>()) {
        if (!f->isVisible() || !f->objectName().endsWith("_label")) continue;
        const QString entry = f->objectName().chopped(int(strlen("_label")));
        const auto* glyph = f->parentWidget()->findChild<display_field*>(entry + "_glyph");
        if (glyph && f->geometry().right() >= glyph->geometry().left())
            out << QString("%1 %2 reaches under its marker").arg(where, f->objectName());
        const int needed = f->heightForWidth(f->contentsRect().width());
        if (needed > f->contentsRect().height())
            out << QString("%1 %2 \"%3\": %4 high > %5")
                       .arg(where, f->objectName(), f->text())
                       .arg(needed)
                       .arg(f->contentsRect().height());
    }
    for (drop_list* l : doc.m_display->findChildren<drop_list*>()) {
        if (!l->isVisible()) continue;
        // Every choice, as the closed list shows it.
        const QSignalBlocker quiet(l);
        const int chosen = l->currentIndex();
        for (int i = 0; i < l->count(); ++i) {
            l->setCurrentIndex(i);
            check(l, l->currentText().trimmed(), l->text_font(), l->text_area().width());
        }
        l->setCurrentIndex(chosen);
    }
    return out;
}

} // namespace

class tst_text_fit : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void every_text_fits_data() {
        QTest::addColumn<int>("shape");
        QTest::addColumn<int>("language");
        for (int shape = 0; shape < int(std::size(shapes)); ++shape)
            for (int language = 0; language < language_count; ++language)
                QTest::addRow("%s, language %d", shapes[shape].name, language) << shape << language;
    }
    void every_text_fits() {
        QFETCH(int, shape);
        QFETCH(int, language);
        app_fixture app(shapes[shape]);
        app.write_settings(QString("mg_language_%1;").arg(language) + long_values);
        document_class& doc = app.start();
        settle(20);
        QStringList faults = overflowing(doc, "start");
        for (int calculator : {scene::tdee, scene::bmr, scene::bmi}) {
            doc.btn_ProductClick(QString("btn_Product_%1").arg(calculator));
            settle();
            faults << overflowing(doc, QString("calculator %1").arg(calculator));
            doc.btn_mainClick();
            settle();
        }
        doc.btn_infoClick();
        settle();
        faults << overflowing(doc, "about");
        QVERIFY(press(doc, "btn_settings"));
        settle();
        faults << overflowing(doc, "settings");
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));
    }
};

QTEST_MAIN(tst_text_fit)
#include "tst_text_fit.moc"
