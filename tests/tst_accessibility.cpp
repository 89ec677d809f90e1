/*
 * Opens the app's screens by pressing controls and checks the names that assistive technology
 * gets. One test walks a table of screens and looks for pressable controls without a name; the
 * other compares names on the settings screen with the visible titles and with a known
 * translation. Each table row gets its own app, so no row depends on the presses of another.
 */
#include "display_surface.h"
#include "test_support.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QTest>

namespace {

// The names of the visible pressable controls that carry no accessible name.
QStringList unnamed_controls(document_class& doc) {
    QStringList unnamed;
    for (QWidget* w : doc.m_display->findChildren<QWidget*>()) {
        // Both casts are needed, since a QComboBox is not a QAbstractButton.
        const bool pressable = qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w);
        // A name made of blanks counts as missing. A control without an object name is listed by
        // its class, so the failure still points at something.
        if (pressable && w->isVisible() && w->accessibleName().trimmed().isEmpty())
            unnamed << (w->objectName().isEmpty() ? w->metaObject()->className() : w->objectName());
    }
    return unnamed;
}

} // namespace

// Every button and list a user can press has a name that a screen reader can speak.
class tst_accessibility : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // Qt Test pairs this table with every_control_is_named() through the _data suffix. Two devices
    // with eight screens each make 16 rows.
    void every_control_is_named_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QStringList>("presses");
        const QList<QPair<QString, QSize>> devices = {{"en", {410, 640}}, {"de", {640, 410}}};
        for (const auto& [language, screen] : devices) {
            // The tag keeps row names distinct: the first device gives "start en 410x640", the
            // second "start de 640x410".
            const QString where =
                QString("%1 %2x%3").arg(language).arg(screen.width()).arg(screen.height());
            QTest::newRow(qPrintable("start " + where)) << language << screen << QStringList{};
            QTest::newRow(qPrintable("tdee " + where))
                << language << screen << QStringList{"btn_Product_1"};
            QTest::newRow(qPrintable("bmr " + where))
                << language << screen << QStringList{"btn_Product_2"};
            QTest::newRow(qPrintable("bmi " + where))
                << language << screen << QStringList{"btn_Product_3"};
            // The presses run in order: the calculator has to be open before "=" exists to be
            // pressed, and the history rows build on the result view.
            QTest::newRow(qPrintable("tdee result view " + where))
                << language << screen << QStringList{"btn_Product_1", "="};
            QTest::newRow(qPrintable("tdee history " + where))
                << language << screen << QStringList{"btn_Product_1", "=", "btn_history"};
            QTest::newRow(qPrintable("settings " + where))
                << language << screen << QStringList{"btn_info"};
            QTest::newRow(qPrintable("about " + where))
                << language << screen << QStringList{"btn_about"};
        }
    }
    void every_control_is_named() {
        QFETCH(QString, language);
        QFETCH(QSize, screen);
        QFETCH(QStringList, presses);
        app_fixture app(language, screen);
        // Values every calculator accepts, so that Calculate opens the result view.
        app.write_settings("mg_format0_0;mg_format1_0;mg_age_30;mg_weight_160;mg_height1_5;"
                           "mg_height2_10;");
        document_class& doc = app.start();
        // Retries until the start screen's control exists, so a slow start does not fail the row.
        QTRY_VERIFY(find_control(doc, "btn_Product_1"));
        for (const QString& name : presses) {
            QVERIFY2(press(doc, name), qPrintable(name));
            // Each press may replace the screen, so the next name must be looked up after the
            // events have run.
            settle();
        }
        // Proves that "=" really left the keyboard view. With input refused, the row would check
        // the calculator's keypad under the name of the result view.
        if (presses.contains("=")) QVERIFY(!doc.result.mg_keyboard);
        QCOMPARE(unnamed_controls(doc), QStringList{});
    }

    // The Settings lists are named by the title the user sees above them (a screen reader
    // speaks a list's current entry as its value), and the swatches by their colour, in the
    // user's language.
    void settings_names_follow_the_language_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("orange"); // the name of theme 3's swatch
        QTest::newRow("English") << "en"
                                 << "Orange";
        QTest::newRow("German") << "de"
                                << "Orange";
        QTest::newRow("Greek") << "el"
                               << "Πορτοκαλί";
    }
    void settings_names_follow_the_language() {
        QFETCH(QString, language);
        QFETCH(QString, orange);
        app_fixture app(language);
        document_class& doc = app.start();
        QTRY_VERIFY(find_control(doc, "btn_info"));
        QVERIFY(press(doc, "btn_info"));
        settle();
        // Asks the accessibility interface, which is where a screen reader gets its text, and not
        // the widget's own property. A missing control or interface gives an empty string.
        const auto spoken = [&doc](const QString& name) {
            QWidget* w = find_control(doc, name);
            QAccessibleInterface* a = w ? QAccessible::queryAccessibleInterface(w) : nullptr;
            return a ? a->text(QAccessible::Name) : QString();
        };
        const auto shown = [&doc](const QString& name) {
            auto* label = qobject_cast<QLabel*>(find_control(doc, name));
            return label ? label->text() : QString();
        };
        // The helpers return an empty string for a missing control, so without this check a
        // missing title and an unnamed list would compare as equal.
        QVERIFY(!shown("m_LanguageTxt").isEmpty());
        // Reads the name set on the widget itself, so a list's current entry cannot be mistaken
        // for its name.
        const auto named = [&doc](const QString& name) {
            QWidget* w = find_control(doc, name);
            return w ? w->accessibleName() : QString();
        };
        QCOMPARE(named("btn_language"), shown("m_LanguageTxt"));
        QCOMPARE(named("btn_DecimalPlaces"), shown("m_DecimalPlaces"));
        // The swatch is compared with the text from the table, as it has no visible title to
        // compare with.
        QCOMPARE(spoken("btncolor_3_0"), orange);
    }
};

// Creates the application object and runs the slots. The moc include after it is needed because
// the Q_OBJECT class is defined in a source file.
QTEST_MAIN(tst_accessibility)
#include "tst_accessibility.moc"
