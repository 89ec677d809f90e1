#include "calculators/form_table.h"

#include <QTest>

// The calculators' form tables: a history entry keeps exactly the slots a form shows and gives
// them back, the lock flags in the entry's order, and the rows a height unit shows.

Q_DECLARE_METATYPE(calculator_kind)

namespace {

// Five slots with values and flags of their own, so that a slot given to the wrong member or
// flag shows.
QList<input_slot> distinct_slots() {
    QList<input_slot> slots = empty_slots();
    for (int i = 0; i < slots.size(); ++i)
        slots[i] = {QString::number(10 + i), i % 2 == 0};
    return slots;
}

void add_calculators() {
    QTest::addColumn<calculator_kind>("kind");
    QTest::newRow("tdee") << calculator_kind::tdee;
    QTest::newRow("bmr") << calculator_kind::bmr;
    QTest::newRow("bmi") << calculator_kind::bmi;
}

} // namespace

class tst_form_table : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void history_round_trip_data() { add_calculators(); }
    void history_round_trip() {
        QFETCH(calculator_kind, kind);
        const QList<input_slot> typed = distinct_slots();
        const history entry = snapshot_of(kind, typed, {1, 1, 0, 3}, 4, true);
        QCOMPARE(entry.mga_format, (std::array<int, 4>{1, 1, 0, 3}));
        QCOMPARE(entry.mg_LastKey, 4);
        QVERIFY(entry.mg_period);

        // Back into slots that held something else: the form's slots return with their
        // values, and their flags where the entry keeps one; every other slot is untouched.
        QList<input_slot> restored(slot_index::count, input_slot{"x", true});
        restore_slots(kind, entry, restored);
        QSet<int> shown;
        for (const form_row& row : form_of(kind).rows) {
            shown << row.slot;
            QCOMPARE(restored[row.slot].value, typed[row.slot].value);
            QCOMPARE(restored[row.slot].selectable,
                     row.lock == kept_lock::none ? true : typed[row.slot].selectable);
        }
        for (int slot = 0; slot < slot_index::count; ++slot)
            if (!shown.contains(slot)) QCOMPARE(restored[slot].value, QString("x"));
    }

    // The energy calculators keep the age and no BMI; the BMI screen the BMI and no age.
    void unshown_value_not_kept() {
        const QList<input_slot> typed = distinct_slots();
        const history energy = snapshot_of(calculator_kind::tdee, typed, {0, 0, 1, 2}, 0, false);
        QCOMPARE(energy.mg_age, typed[slot_index::age].value);
        QVERIFY(energy.mg_bmi.isEmpty());
        QCOMPARE(energy.mga_selectable, (std::array<bool, 3>{false, false, false}));
        const history bmi = snapshot_of(calculator_kind::bmi, typed, {0, 0, 1, 2}, 0, false);
        QCOMPARE(bmi.mg_bmi, typed[slot_index::bmi].value);
        QVERIFY(bmi.mg_age.isEmpty());
    }

    // The entry's flags are the BMI's, the weight's and the height's, in that order: the
    // settings file reads them so.
    void lock_flags_in_order() {
        QList<input_slot> slots = empty_slots();
        slots[slot_index::bmi].selectable = false;
        slots[slot_index::height].selectable = false;
        const history h = snapshot_of(calculator_kind::bmi, slots, {0, 0, 1, 2}, 0, false);
        QCOMPARE(h.mga_selectable, (std::array<bool, 3>{false, true, false}));
    }

    void shown_rows_by_height_unit_data() {
        QTest::addColumn<int>("height_unit");
        QTest::addColumn<int>("rows");
        QTest::newRow("ft: with inches") << 0 << 4;
        QTest::newRow("cm: no inches") << 1 << 3;
        QTest::newRow("outside the list: as ft") << 7 << 4;
    }
    void shown_rows_by_height_unit() {
        QFETCH(int, height_unit);
        QFETCH(int, rows);
        for (const calculator_kind c :
             {calculator_kind::tdee, calculator_kind::bmr, calculator_kind::bmi})
            QCOMPARE(shown_rows(form_of(c), {0, height_unit, 1, 2}), rows);
    }

    // A unit list's own row takes the focus when the list opens; gender and activity have none.
    void rows_in_a_unit() {
        for (const calculator_kind c :
             {calculator_kind::tdee, calculator_kind::bmr, calculator_kind::bmi}) {
            const form_table& form = form_of(c);
            QCOMPARE(form.rows[size_t(row_in_unit(form, choice::weight_unit))].slot,
                     slot_index::weight);
            QCOMPARE(form.rows[size_t(row_in_unit(form, choice::height_unit))].slot,
                     slot_index::height);
            QCOMPARE(row_in_unit(form, choice::gender), -1);
            QCOMPARE(row_in_unit(form, choice::activity), -1);
        }
    }
};

QTEST_GUILESS_MAIN(tst_form_table)
#include "tst_form_table.moc"
