/*
 * Checks what a new document works out from the system's name and the language code. Each row
 * builds a fixture with these texts, makes the document and reads the detected fields. The last
 * slot puts a settings file in place first and expects its values to replace the detected ones.
 */
#include "device.h"
#include "test_support.h"

#include <QTest>

// Device kind, iPhone model, language and default units as construction detects them.
class tst_device : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void device_kind_data() {
        QTest::addColumn<QString>("os");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("number");
        // The model is the text after the second iPhone with its comma turned into a point, so
        // that 11,8 can be read as the number 11.8.
        QTest::newRow("iphone with model") << "iPhone OS 12.1 iPhone11,8" << 0 << "11.8"
                                           << "11.8";
        QTest::newRow("iphone 10,3") << "iPhone OS 13.3 iPhone10,3" << 0 << "10.3"
                                     << "10.3";
        QTest::newRow("ipad leaves model empty") << "iPhone OS 12.1 iPad7,5" << 2 << ""
                                                 << "0";
        // The text also holds an iPhone model, but iPad decides the kind, and the model and number
        // stay unset.
        QTest::newRow("ipad wins over iphone") << "iPad iPhone10,3" << 2 << ""
                                               << "0";
        QTest::newRow("ipod") << "iPhone OS 12.4 iPod9,1" << 1 << ""
                              << "0";
        // With iPhone only at the very start the kind is recognised, but no model is cut out: the
        // text stays whole, comma included, and the number is 0.
        QTest::newRow("iphone only at the start") << "iPhone10,3" << 0 << "iPhone10,3"
                                                  << "0";
        QTest::newRow("model that does not parse") << "iPhone OS iPhoneX,y" << 0 << "X.y"
                                                   << "0";
        QTest::newRow("android") << "Android 13" << 3 << ""
                                 << "0";
        QTest::newRow("desktop") << "Debian GNU/Linux 12 (bookworm)" << 3 << ""
                                 << "0";
        QTest::newRow("lower case is not an iphone") << "iphone os iphone11,8" << 3 << ""
                                                     << "0";
    }
    void device_kind() {
        QFETCH(QString, os);
        QFETCH(int, kind);
        QFETCH(QString, model);
        QFETCH(QString, number);
        app_fixture app("en", QSize(410, 640), os);
        document_class& doc = app.make();
        QCOMPARE(doc.device.mg_device, kind);
        QCOMPARE(doc.device.mgDevice, model);
        // Compared as text, where 11.8 prints as 11.8 even though binary cannot hold it exactly.
        QCOMPARE(QString::number(doc.device.mg_number), number);
    }

    void language_and_units_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("unit"); // 0 lb and ft, 1 kg and cm
        // Both cz and cs lead to language 0.
        QTest::newRow("cz") << "cz" << 0 << 1;
        QTest::newRow("cs-CZ") << "cs-CZ" << 0 << 1;
        QTest::newRow("en") << "en" << 1 << 0;
        QTest::newRow("en-GB") << "en-GB" << 1 << 0;
        // The units follow the language and not the region: Spanish gets lb and ft for any
        // country, and fr-CA below gets kg and cm.
        QTest::newRow("es-MX") << "es-MX" << 5 << 0;
        QTest::newRow("de") << "de" << 3 << 1;
        QTest::newRow("fr-CA") << "fr-CA" << 4 << 1;
        QTest::newRow("pt-BR") << "pt-BR" << 6 << 1;
        QTest::newRow("zh-Hant") << "zh-Hant" << 17 << 1;
        // An unknown code falls back to language 1, English, and takes its units along. Codes are
        // matched in lower case, so DE below ends up there too.
        QTest::newRow("nb is not norwegian") << "nb" << 1 << 0;
        QTest::newRow("no") << "no" << 15 << 1;
        QTest::newRow("pl") << "pl-PL" << 18 << 1;
        QTest::newRow("upper case is unknown") << "DE" << 1 << 0;
        QTest::newRow("empty code") << "" << 1 << 0;
    }
    void language_and_units() {
        QFETCH(QString, code);
        QFETCH(int, language);
        QFETCH(int, unit);
        app_fixture app(code);
        document_class& doc = app.make();
        QCOMPARE(doc.prefs.mg_language, language);
        QCOMPARE(doc.input.mga_format[0], unit);
        QCOMPARE(doc.input.mga_format[1], unit);
        // Sex and activity start from fixed values, whatever the language.
        QCOMPARE(doc.input.mga_format[2], 1); // female
        QCOMPARE(doc.input.mga_format[3], 2); // moderate
    }

    void settings_file_wins_over_detection() {
        app_fixture app("de");
        // Has to be written before make, which is when the document reads it. Detection from de
        // would give language 3 and units 1, so each value in the file differs from what it
        // replaces.
        app.write_settings("mg_language_5;mg_format0_0;mg_format1_0;");
        document_class& doc = app.make();
        QCOMPARE(doc.prefs.mg_language, 5);
        QCOMPARE(doc.input.mga_format[0], 0);
        QCOMPARE(doc.input.mga_format[1], 0);
    }
};

QTEST_MAIN(tst_device)
#include "tst_device.moc"
