/*
 * Checks the fraction arithmetic against hand-worked cases. Inputs and expected results are mostly
 * written as text such as 3/4, turned into fractions by the helpers and compared again as text, so
 * numerator and denominator are both pinned and NaN can be matched. The table-driven tests cover
 * divisor, multiple, reduction and the four operations. The remaining ones check what a table of
 * values cannot show: untouched operands, the spread of invalid input, and copying. No state is
 * shared between tests, so their order does not matter.
 */
#include "fraction_test_text.h"
#include "numbers/fraction_ops.h"
#include "numbers/number_limits.h"

#include <QTest>

// Fraction arithmetic: greatest common divisor, least common multiple, reduction and the four
// operations with their range protection.
class tst_fraction : public QObject {
    Q_OBJECT

  private:
    // Passed to all four operations as their range bound. It is inclusive: the tables accept
    // 999999999999999 as a result and expect NaN/NaN one step further.
    static constexpr double n_max = number_limit;

  private Q_SLOTS:
    // Qt Test pairs a slot with the one of the same name plus _data and runs it once per row, so
    // both must be renamed together.
    void nod_nok_data();
    void nod_nok();
    void reduce_in_place_data();
    void reduce_in_place();
    void operations_data();
    void operations();
    void operands_stay_unchanged();
    void invalid_operand_spreads();
    void eq_copies_both_fields();
};

// clang-format off
void tst_fraction::nod_nok_data() {
    QTest::addColumn<QString>("op");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<QString>("expected");
    const double nan = qQNaN();
    QTest::newRow("nod of 12 and 18") << "nod" << 12.0 << 18.0 << "6";
    QTest::newRow("nod ignores a negative sign") << "nod" << -12.0 << 18.0 << "6";
    QTest::newRow("nod of 18 and -12") << "nod" << 18.0 << -12.0 << "6";
    QTest::newRow("nod with zero is the other") << "nod" << 0.0 << 7.0 << "7";
    QTest::newRow("nod with zero, negative other") << "nod" << -7.0 << 0.0 << "7";
    QTest::newRow("nod of zeros") << "nod" << 0.0 << 0.0 << "0";
    QTest::newRow("nod with one") << "nod" << 1.0 << 9.0 << "1";
    QTest::newRow("nod with minus one") << "nod" << -1.0 << 9.0 << "1";
    QTest::newRow("nod of coprimes") << "nod" << 17.0 << 19.0 << "1";
    // The larger number is exactly three times the smaller, so the smaller is itself the divisor.
    QTest::newRow("nod of large numbers") << "nod" << 999999999999999.0 << 333333333333333.0
                                          << "333333333333333";
    // Euclid's steps on the raw values would run 2.5, 1.5, 1, 0.5 and end at 0.5; the expected
    // answer is 1.
    QTest::newRow("nod of values that are not whole") << "nod" << 2.5 << 1.5 << "1";
    // 3e19 does not fit a signed 64-bit integer, yet a double holds it exactly and 12 divides it.
    QTest::newRow("nod beyond 2^63") << "nod" << 3e19 << 12.0 << "12";
    QTest::newRow("nod with NaN") << "nod" << nan << 4.0 << "0";
    QTest::newRow("nod with infinity") << "nod" << qInf() << 4.0 << "0";
    QTest::newRow("nok of 4 and 6") << "nok" << 4.0 << 6.0 << "12";
    QTest::newRow("nok with zero") << "nok" << 0.0 << 6.0 << "0";
    // Unlike nod, which drops the sign, nok answers a negative argument with 0.
    QTest::newRow("nok with a negative") << "nok" << -4.0 << 6.0 << "0";
    QTest::newRow("nok with NaN") << "nok" << 4.0 << nan << "0";
    QTest::newRow("nok of coprime denominators") << "nok" << 17.0 << 19.0 << "323";
}
// clang-format on

void tst_fraction::nod_nok() {
    QFETCH(QString, op);
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(QString, expected);
    QCOMPARE(number_text(op == "nod" ? nod(a, b) : nok(a, b)), expected);
}

// clang-format off
void tst_fraction::reduce_in_place_data() {
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");
    QTest::newRow("zero becomes 0/1") << "0/5" << "0/1";
    // The common divisor here is 0, and dividing by it would turn both fields into NaN.
    QTest::newRow("0/0 stays") << "0/0" << "0/0";
    // The divisor is positive, here 2, so reducing never moves a minus sign from the denominator
    // to the numerator.
    QTest::newRow("signs stay") << "6/-4" << "3/-2";
    QTest::newRow("negative numerator") << "-6/4" << "-3/2";
    QTest::newRow("already reduced") << "5/6" << "5/6";
    QTest::newRow("whole number") << "12/4" << "3/1";
    QTest::newRow("invalid stays") << "NaN/NaN" << "NaN/NaN";
    QTest::newRow("reader's invalid stays") << "NaN/0" << "NaN/0";
}
// clang-format on

void tst_fraction::reduce_in_place() {
    QFETCH(QString, input);
    QFETCH(QString, expected);
    fraction f = fraction_from_text(input);
    fraction& same = reduce(f);
    // Comparing addresses proves that reduce returns its own argument and not a copy; the text
    // check then reads f to see that it was changed in place.
    QCOMPARE(&same, &f);
    QCOMPARE(fraction_text(f), expected);
}

// clang-format off
void tst_fraction::operations_data() {
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("op");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("reduced");
    QTest::addColumn<QString>("expected");
    QTest::newRow("sum") << "1/2" << "+" << "1/3" << true << "5/6";
    QTest::newRow("difference") << "1/2" << "-" << "1/3" << true << "1/6";
    // Without reduction the factor 3 shared by the denominators stays: (1×3 + 1×6) / (6×3) = 9/18.
    QTest::newRow("sum keeps its factor unreduced") << "1/6" << "+" << "1/3" << false << "9/18";
    QTest::newRow("sum reduced") << "1/6" << "+" << "1/3" << true << "1/2";
    QTest::newRow("zero plus") << "0/1" << "+" << "3/4" << true << "3/4";
    QTest::newRow("zero minus") << "0/1" << "-" << "3/4" << true << "-3/4";
    QTest::newRow("minus zero") << "3/4" << "-" << "0/1" << true << "3/4";
    QTest::newRow("plus zero") << "3/4" << "+" << "0/1" << true << "3/4";
    QTest::newRow("equal difference reduced") << "1/2" << "-" << "1/2" << true << "0/1";
    QTest::newRow("equal difference unreduced") << "1/2" << "-" << "1/2" << false << "0/4";
    QTest::newRow("unreduced copy of the other") << "0/1" << "+" << "6/8" << false << "6/8";
    QTest::newRow("reduced copy of the other") << "0/1" << "+" << "6/8" << true << "3/4";
    QTest::newRow("negative sum") << "-1/2" << "+" << "1/3" << true << "-1/6";
    QTest::newRow("product reduced") << "3/4" << "*" << "2/3" << true << "1/2";
    QTest::newRow("product unreduced") << "3/4" << "*" << "2/3" << false << "6/12";
    QTest::newRow("product with zero") << "0/1" << "*" << "2/3" << true << "0/1";
    QTest::newRow("product sign") << "-3/4" << "*" << "2/3" << true << "-1/2";
    // The plain quotient is 10/-12; the result must carry its sign in the numerator.
    QTest::newRow("quotient by a negative") << "2/3" << "/" << "-4/5" << true << "-5/6";
    QTest::newRow("quotient of negatives") << "-2/3" << "/" << "-4/5" << true << "5/6";
    QTest::newRow("quotient unreduced") << "2/3" << "/" << "4/5" << false << "10/12";
    QTest::newRow("quotient by zero is invalid") << "2/3" << "/" << "0/1" << true << "NaN/NaN";
    QTest::newRow("product beyond the limit") << "999999999999999/1" << "*" << "2/1" << true
                                              << "NaN/NaN";
    QTest::newRow("product at the limit") << "999999999999999/1" << "*" << "1/1" << true
                                          << "999999999999999/1";
    QTest::newRow("sum beyond the limit") << "999999999999999/1" << "+" << "1/1" << true
                                          << "NaN/NaN";
    QTest::newRow("difference beyond the limit") << "-999999999999999/1" << "-" << "1/1"
                                                 << true << "NaN/NaN";
    // Multiplied directly, the numerators would give 1999999999999998, beyond the limit.
    // Cancelling each numerator against the other denominator first leaves 1×1 over 1×1.
    QTest::newRow("cross-reduction keeps products small")
        << "999999999999999/2" << "*" << "2/999999999999999" << true << "1/1";
    QTest::newRow("denominator product beyond the limit")
        << "1/99999999" << "*" << "1/99999999" << true << "NaN/NaN";
    // Neighbouring whole numbers are coprime, so each numerator is scaled by the other
    // denominator, and their sum 1999999999999997 is already out of range.
    QTest::newRow("large denominators") << "1/999999999999999" << "+" << "1/999999999999998"
                                        << true << "NaN/NaN";
    // The scaled numerators 19 × 850000000000001 and 17 × 950000000000000 lie beyond 2^53,
    // where a 64-bit real holds only even whole numbers; their difference would come out as
    // 18/323 or 20/323 instead of 1/17.
    QTest::newRow("scaled numerators beyond 2^53 cancel")
        << "850000000000001/17" << "-" << "950000000000000/19" << true << "NaN/NaN";
    // 107 × 84179432287299 = 2^53 + 1 rounds to exactly 2^53.
    QTest::newRow("scaled numerator rounding to 2^53")
        << "84179432287299/11" << "+" << "-818836295885544/107" << true << "NaN/NaN";
    // 16 × 562949953421312 = 2^53 is exact and stays.
    QTest::newRow("scaled numerator exactly 2^53")
        << "562949953421312/11" << "+" << "-818836295885543/16" << true << "19/176";
}
// clang-format on

void tst_fraction::operations() {
    QFETCH(QString, a);
    QFETCH(QString, op);
    QFETCH(QString, b);
    QFETCH(bool, reduced);
    QFETCH(QString, expected);
    const fraction x = fraction_from_text(a);
    const fraction y = fraction_from_text(b);
    fraction result;
    if (op == "+")
        result = add(x, y, reduced, n_max);
    else if (op == "-")
        result = subtract(x, y, reduced, n_max);
    else if (op == "*")
        result = multiply(x, y, reduced, n_max);
    else
        result = divide(x, y, reduced, n_max);
    // Text equality also tells 6/12 from 1/2, which a comparison by value would not.
    QCOMPARE(fraction_text(result), expected);
}

// Both operands can be reduced, so an operation that reduced its arguments in place would show up
// as 3/4 or -1/3.
void tst_fraction::operands_stay_unchanged() {
    const fraction a{6, 8};
    const fraction b{-3, 9};
    for (bool r : {false, true}) {
        fraction x = a;
        fraction y = b;
        (void)add(x, y, r, n_max);
        (void)subtract(x, y, r, n_max);
        (void)multiply(x, y, r, n_max);
        (void)divide(x, y, r, n_max);
        QCOMPARE(fraction_text(x), QString("6/8"));
        QCOMPARE(fraction_text(y), QString("-3/9"));
    }
}

// Invalid fractions come in two forms, NaN/NaN and NaN over 0. Either one, on either side and with
// or without reduction, must make the result invalid.
void tst_fraction::invalid_operand_spreads() {
    const fraction ops_invalid = invalid_fraction();
    const fraction reader_invalid{qQNaN(), 0};
    const fraction two{2, 3};
    for (const fraction& bad : {ops_invalid, reader_invalid}) {
        for (bool r : {false, true}) {
            QVERIFY(!add(bad, two, r, n_max).is_valid());
            QVERIFY(!add(two, bad, r, n_max).is_valid());
            QVERIFY(!subtract(bad, two, r, n_max).is_valid());
            QVERIFY(!subtract(two, bad, r, n_max).is_valid());
            QVERIFY(!multiply(bad, two, r, n_max).is_valid());
            QVERIFY(!multiply(two, bad, r, n_max).is_valid());
            QVERIFY(!divide(bad, two, r, n_max).is_valid());
            QVERIFY(!divide(two, bad, r, n_max).is_valid());
        }
    }
}

void tst_fraction::eq_copies_both_fields() {
    fraction f;
    QCOMPARE(fraction_text(f), QString("0/1"));
    // Both fields differ from the default 0/1, so a field left uncopied would show as -5/1 or 0/7.
    f.eq({-5, 7});
    QCOMPARE(fraction_text(f), QString("-5/7"));
}

QTEST_GUILESS_MAIN(tst_fraction)
#include "tst_fraction.moc"
