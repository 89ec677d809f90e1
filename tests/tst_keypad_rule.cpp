/*
 * Tests the keypad rule as a plain function, with no window or document. One part maps a form row
 * and the height unit to a field kind; the other takes a kind, the current text and a key, and
 * returns the new text with an effect. The effect separates a change, a refusal and a key that the
 * rule leaves to its caller. Tables hold the cases, and a final sweep covers the digits on empty
 * fields.
 */
#include "calculators/form_table.h"
#include "calculators/keypad_rule.h"

#include <QTest>

// The keypad rule over every field kind and key: what the key makes of the field's text.

Q_DECLARE_METATYPE(field_kind)
Q_DECLARE_METATYPE(key_effect)

class tst_keypad_rule : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void kinds_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("feet");
        // An enum can be a column type only because it is declared as a metatype above; QFETCH has
        // to name the same type.
        QTest::addColumn<field_kind>("kind");
        QTest::newRow("age or BMI in ft") << 0 << true << field_kind::first_row;
        QTest::newRow("age or BMI in cm") << 0 << false << field_kind::first_row;
        QTest::newRow("weight in ft") << 1 << true << field_kind::measure;
        QTest::newRow("weight in cm") << 1 << false << field_kind::measure;
        // Row 2 is the one row whose kind depends on the unit: two digits without a point in feet,
        // a measure with decimals in cm.
        QTest::newRow("height in ft") << 2 << true << field_kind::feet_or_inches;
        QTest::newRow("height in cm") << 2 << false << field_kind::measure;
        // Inches are listed with feet only, since a height in cm is a single field.
        QTest::newRow("inches") << 3 << true << field_kind::feet_or_inches;
    }
    void kinds() {
        QFETCH(int, row);
        QFETCH(bool, feet);
        QFETCH(field_kind, kind);
        // Every calculator's row of that number is the same kind of field.
        for (const calculator_kind c :
             {calculator_kind::tdee, calculator_kind::bmr, calculator_kind::bmi})
            QCOMPARE(field_kind_of(form_of(c).rows[size_t(row)], feet), kind);
    }

    void keys_data() {
        QTest::addColumn<field_kind>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("key");
        // The effect is stored beside the text because the text alone is ambiguous: "5" after a
        // refused point and "5" after a command name look the same.
        QTest::addColumn<key_effect>("effect");
        QTest::addColumn<QString>("after");
        const auto first = field_kind::first_row, measure = field_kind::measure,
                   feet = field_kind::feet_or_inches;
        const auto edited = key_effect::edited, refused = key_effect::refused,
                   none = key_effect::none;
        const QString back = QStringLiteral("\u2190");
        // A local record type keeps each case on one line; the loop below turns the cases into
        // test rows.
        struct row {
            const char* name;
            field_kind kind;
            const char* text;
            QString key;
            key_effect effect;
            const char* after;
        };
        // The limit is four characters, or two for feet and inches. A measure gets a fifth if a
        // point follows a digit: "100." has four and still takes the 1, while ".123" and "1000"
        // are full. Backspace and CE report an edit even on empty text, so a caller can't read
        // that effect as proof of a change. C is left to the caller, as it concerns more than one
        // field.
        const row rows[] = {
            // Digits up to each kind's length.
            {"first row: a digit into empty", first, "", "7", edited, "7"},
            {"first row: the fourth digit", first, "123", "4", edited, "1234"},
            {"first row: no fifth digit", first, "1234", "5", refused, "1234"},
            {"first row: a point after digits", first, "25", ".", edited, "25."},
            {"first row: no fifth character after a point", first, "25.5", "1", refused, "25.5"},
            {"first row: no second point", first, "2.", ".", refused, "2."},
            {"measure: the fourth digit", measure, "100", "0", edited, "1000"},
            {"measure: no fifth digit", measure, "1000", "1", refused, "1000"},
            {"measure: one more once a point follows a digit", measure, "100.", "1", edited,
             "100.1"},
            {"measure: not two more", measure, "100.1", "1", refused, "100.1"},
            {"measure: a leading point gives no more", measure, ".123", "4", refused, ".123"},
            {"measure: a point into empty", measure, "", ".", edited, "."},
            {"measure: no second point", measure, "7.5", ".", refused, "7.5"},
            {"measure: no point at the length limit", measure, "1000", ".", refused, "1000"},
            {"feet: two digits", feet, "1", "1", edited, "11"},
            {"feet: no third digit", feet, "11", "1", refused, "11"},
            {"feet: no point", feet, "5", ".", refused, "5"},
            {"feet: no point into empty", feet, "", ".", refused, ""},
            // Editing keys work in every kind and never refuse.
            {"first row: backspace", first, "25.", back, edited, "25"},
            {"measure: backspace", measure, "7", back, edited, ""},
            {"feet: backspace on empty", feet, "", back, edited, ""},
            {"first row: clear entry", first, "1234", "CE", edited, ""},
            {"measure: clear entry", measure, "100.5", "CE", edited, ""},
            {"feet: clear entry on empty", feet, "", "CE", edited, ""},
            // Anything else is not the rule's.
            {"calculate", measure, "70", "=", none, "70"},
            {"clear all", first, "30", "C", none, "30"},
            {"a command name", feet, "5", "btn_back", none, "5"},
            {"a letter", measure, "7", "a", none, "7"},
        };
        for (const row& r : rows)
            QTest::newRow(r.name) << r.kind << QString(r.text) << r.key << r.effect
                                  << QString(r.after);
    }
    void keys() {
        QFETCH(field_kind, kind);
        QFETCH(QString, text);
        QFETCH(QString, key);
        QFETCH(key_effect, effect);
        QFETCH(QString, after);
        // The text is compared for refused and ignored keys too, where it must come back
        // unchanged.
        const key_result r = press_key(kind, text, key);
        QCOMPARE(r.effect, effect);
        QCOMPARE(r.text, after);
    }

    // Every digit types in every kind of empty field.
    void every_digit_types() {
        // Three kinds with ten digits make thirty presses; an empty field has room in each kind,
        // so none may be refused.
        for (const auto kind :
             {field_kind::first_row, field_kind::measure, field_kind::feet_or_inches})
            for (char d = '0'; d <= '9'; ++d) {
                const QString key(QChar::fromLatin1(d));
                QCOMPARE(press_key(kind, QString(), key).text, key);
                QVERIFY(is_typing_key(key));
            }
        QVERIFY(is_typing_key("."));
        // CE edits a field but is not a typing key, so the two questions have separate answers.
        QVERIFY(!is_typing_key("CE"));
    }
};

// The rule needs no widgets, so this entry point starts only a core application and the test runs
// without a display.
QTEST_GUILESS_MAIN(tst_keypad_rule)
#include "tst_keypad_rule.moc"
