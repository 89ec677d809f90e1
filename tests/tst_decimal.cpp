/*
 * Checks how decimal text becomes an exact fraction and how fractions and quotients become rounded
 * text again. Tables of cases call the free functions with the limit and precision passed in, then
 * a random run writes fractions and measures how far the text lies from the exact value. The last
 * slot repeats a selection through the controller, which takes its limit and scales from fields of
 * the document's result. Values are compared as text, so that results holding NaN can be compared
 * as well.
 */
#include "fraction_test_text.h"
#include "numbers/decimal.h"
#include "numbers/fraction_ops.h"
#include "numbers/number_rules.h"
#include "step_access.h"
#include "test_support.h"

#include <QRandomGenerator64>
#include <QTest>
#include <cmath>

// The decimal reader and writer, the writer's rounding and the display rounding, and the
// controller's methods that use them with its own limit and precisions.
class tst_decimal : public QObject {
    Q_OBJECT

  private:
    static constexpr double n_max = number_limit;
    static constexpr writer_precision precision{};

  private Q_SLOTS:
    void reader_data();
    void reader();
    void writer_data();
    void writer();
    void quotient_rounding_data();
    void quotient_rounding();
    void display_data();
    void display();
    void display_scale_data();
    void display_scale();
    void writer_text_reads_back_within_its_precision();
    void controller_uses_its_fields();
};

// clang-format off
void tst_decimal::reader_data() {
    QTest::addColumn<QString>("text");
    // Fractions are written as numerator/denominator in lowest terms, and NaN/0 stands for text
    // the reader refuses. For example, 70.5 is 705/10, which reduces by 5 to 141/2.
    QTest::addColumn<QString>("expected");
    QTest::newRow("whole") << "70" << "70/1";
    QTest::newRow("half") << "70.5" << "141/2";
    QTest::newRow("trailing point") << "5." << "5/1";
    QTest::newRow("leading point") << ".5" << "1/2";
    // An empty field counts as zero, whereas a point without digits is refused.
    QTest::newRow("empty field") << "" << "0/1";
    QTest::newRow("lone point") << "." << "NaN/0";
    QTest::newRow("pound factor") << "0.45359237" << "45359237/100000000";
    QTest::newRow("activity factor") << "1.375" << "11/8";
    QTest::newRow("foot factor") << "0.3048" << "381/1250";
    QTest::newRow("leading and trailing zeros") << "0050.50" << "101/2";
    QTest::newRow("zero fraction digits") << "2.000" << "2/1";
    // The length of the text is limited apart from its value: 70 padded to 16 characters is read,
    // and one more zero makes it unreadable.
    QTest::newRow("16 characters") << "0000000000000070" << "70/1";
    QTest::newRow("17 characters") << "00000000000000070" << "NaN/0";
    QTest::newRow("largest whole part") << "999999999999999" << "999999999999999/1";
    QTest::newRow("whole part beyond the limit") << "1000000000000000" << "NaN/0";
    // The digits count together once the point is removed: 14 nines and one more after the point
    // make a numerator of 999999999999999, the largest value the rows above accept.
    QTest::newRow("fills the limit") << "99999999999999.9" << "999999999999999/10";
    // The denominator here is 1000000000000000, a number that is refused as a whole part two rows
    // up but accepted as a power of ten below the line.
    QTest::newRow("fifteen fraction digits") << ".000000000000001" << "1/1000000000000000";
    QTest::newRow("letters") << "abc" << "NaN/0";
    QTest::newRow("two points") << "1..5" << "NaN/0";
    // Texts the keypad never makes still read as their own value or not at all.
    QTest::newRow("white space at both ends") << " 1.5 " << "3/2";
    QTest::newRow("white space only") << "  " << "0/1";
    QTest::newRow("negative with fraction digits") << "-1.5" << "-3/2";
    // The whole part is -0, which as an integer has no sign. The minus has to be taken from the
    // text, or this would read as +1/2.
    QTest::newRow("negative below one") << "-0.5" << "-1/2";
    QTest::newRow("negative leading point") << "-.5" << "-1/2";
    QTest::newRow("plus sign") << "+2.5" << "5/2";
    QTest::newRow("lone sign") << "-" << "NaN/0";
    // The writer can produce exponent forms such as 3e-9, but read_decimal refuses them. The
    // random test below therefore reads texts back with read_number.
    QTest::newRow("exponent form") << "1e5" << "NaN/0";
    QTest::newRow("exponent form with point") << "1.5e3" << "NaN/0";
}
// clang-format on

void tst_decimal::reader() {
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(fraction_text(read_decimal(text, n_max)), expected);
}

// clang-format off
void tst_decimal::writer_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("zero") << "0/1" << "0";
    QTest::newRow("zero unreduced") << "0/4" << "0";
    QTest::newRow("whole") << "5/1" << "5";
    QTest::newRow("negative whole") << "-5/1" << "-5";
    QTest::newRow("one") << "7/7" << "1";
    QTest::newRow("minus one") << "-7/7" << "-1";
    QTest::newRow("whole unreduced") << "12/4" << "3";
    QTest::newRow("negative whole unreduced") << "-12/4" << "-3";
    // The whole part is split off and the rest rounded to 8 places: 160/7 is 22 and 6/7, and 6/7
    // gives 0.85714286.
    QTest::newRow("sevenths") << "160/7" << "22.85714286";
    QTest::newRow("quarters") << "7/4" << "1.75";
    QTest::newRow("negative quarters") << "-5931/4" << "-1482.75";
    QTest::newRow("seven places") << "136077711/2000000" << "68.0388555";
    // The remainder is 101/125000000, or 0.000000808, which rounds to 0.00000081. Printed as a
    // number by itself it would take exponent form, so joining the two parts must keep it in plain
    // digits.
    QTest::newRow("rounded eighth place stays plain") << "754375000101/125000000"
                                                      << "6035.00000081";
    QTest::newRow("small fraction part stays plain") << "2752000000303/1000000000"
                                                     << "2752.0000003";
    // 0.999999996 rounds up to 1 at 8 places, and that 1 has to be added to the whole part: 5
    // becomes 6, not 5 followed by a stray 1.
    QTest::newRow("fraction part carries") << "5999999996/1000000000" << "6";
    QTest::newRow("negative fraction part carries") << "-5999999996/1000000000" << "-6";
    QTest::newRow("below one carries") << "999999996/1000000000" << "1";
    QTest::newRow("below one") << "6/7" << "0.85714286";
    QTest::newRow("negative below one") << "-1/8" << "-0.125";
    QTest::newRow("rounds to 8 places") << "49999999996/1000000000000" << "0.05";
    // At 8 places this would be 0, so the writer goes on to the ninth place, where the first digit
    // appears.
    QTest::newRow("small value in exponent form") << "3/1000000000" << "3e-9";
    QTest::newRow("smallest value") << "1/999999999999999" << "1e-15";
    // The part after the point is about 1e-15 and vanishes at 8 places; it is kept at the
    // fifteenth.
    QTest::newRow("whole part with tiny fraction") << "999999999999999/999999999999998" << "1.000000000000001";
}
// clang-format on

void tst_decimal::writer() {
    QFETCH(QString, value);
    QFETCH(QString, expected);
    QCOMPARE(write_decimal(fraction_from_text(value), precision), expected);
}

// clang-format off
void tst_decimal::quotient_rounding_data() {
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<QString>("expected");
    QTest::newRow("eight places") << 6.0 << 7.0 << "0.85714286";
    QTest::newRow("exact") << 3.0 << 4.0 << "0.75";
    QTest::newRow("nine places") << 1.0 << 300000000.0 << "3e-9";
    // 1/2e15 is 5e-16, exactly half a unit of the fifteenth place, and rounds up to 1e-15. The
    // next quotient, about 3.3e-16, would round to 0 even there and is returned unrounded.
    QTest::newRow("half of the fifteenth place goes up") << 1.0 << 2e15 << "1e-15";
    QTest::newRow("below fifteen places unrounded") << 1.0 << 3e15 << "3.333333333333333e-16";
    QTest::newRow("carries to one") << 999999996.0 << 1e9 << "1";
}
// clang-format on

void tst_decimal::quotient_rounding() {
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(QString, expected);
    QCOMPARE(number_text(round_quotient(a, b, precision)), expected);
}

// clang-format off
void tst_decimal::display_data() {
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("places");
    // The two texts differ in the last row alone: 1e-20 rounds to 0, but the displayed text falls
    // back to the value itself, so a nonzero result is not shown as 0.
    QTest::addColumn<QString>("rounded"); // display rounding
    QTest::addColumn<QString>("shown");   // the displayed value
    QTest::newRow("one place") << 2552.28976025 << 1 << "2552.3" << "2552.3";
    QTest::newRow("one place, half up") << 1482.75 << 1 << "1482.8" << "1482.8";
    QTest::newRow("no places") << 1482.75 << 0 << "1483" << "1483";
    QTest::newRow("two places") << 1482.75 << 2 << "1482.75" << "1482.75";
    QTest::newRow("no trailing zeros") << 2000.5 << 2 << "2000.5" << "2000.5";
    QTest::newRow("whole result") << 1483.0 << 2 << "1483" << "1483";
    // 2.25 is exact in binary, so 22.5 is a true half after scaling by 10. It goes to 23, and its
    // negative to -23, away from zero in both directions.
    QTest::newRow("half away from zero") << 2.25 << 1 << "2.3" << "2.3";
    QTest::newRow("negative half away from zero") << -2.25 << 1 << "-2.3" << "-2.3";
    QTest::newRow("more places when 0 would show") << 0.3 << 0 << "0.3" << "0.3";
    // Places are added until a digit other than 0 appears: 0.004 is 0 at none, one and two places,
    // and 0.004 at three.
    QTest::newRow("three places when 0 would show") << 0.004 << 0 << "0.004" << "0.004";
    QTest::newRow("negative small value") << -0.004 << 1 << "-0.004" << "-0.004";
    QTest::newRow("writer's value rounds up") << 0.05 << 1 << "0.1" << "0.1";
    // 1.005 × 100 is 100.49999999999999 in 64-bit reals: the rounding follows the reals.
    QTest::newRow("product of the real") << 1.005 << 2 << "1" << "1";
    QTest::newRow("eight places") << 0.123456785 << 8 << "0.12345679" << "0.12345679";
    QTest::newRow("zero") << 0.0 << 2 << "0" << "0";
    QTest::newRow("too small for 15 places") << 1e-20 << 2 << "0" << "1e-20";
}
// clang-format on

void tst_decimal::display() {
    QFETCH(double, x);
    QFETCH(int, places);
    QFETCH(QString, rounded);
    QFETCH(QString, shown);
    const double scale = display_scale_of(places);
    QCOMPARE(number_text(display_round(x, scale, precision.max)), rounded);
    QCOMPARE(displayed_text(x, scale, precision.max), shown);
}

// The display precision of a number of decimal places; places beyond 0..8 (a settings file
// or a caller out of range) are held to the nearer end.
void tst_decimal::display_scale_data() {
    QTest::addColumn<int>("places");
    QTest::addColumn<double>("scale");
    QTest::newRow("below none") << -1 << 1.0;
    QTest::newRow("none") << 0 << 1.0;
    QTest::newRow("one") << 1 << 10.0;
    QTest::newRow("eight") << 8 << 100000000.0;
    QTest::newRow("beyond eight") << 9 << 100000000.0;
}

// The scale is 10 to the number of places. with_places has to hold values to the same range as
// display_scale_of, otherwise the two routes would round differently.
void tst_decimal::display_scale() {
    QFETCH(int, places);
    QFETCH(double, scale);
    QCOMPARE(display_scale_of(places), scale);
    QCOMPARE(number_rules::with_places(places).display_scale, scale);
}

void tst_decimal::writer_text_reads_back_within_its_precision() {
    // The whole part of the text is exact and its fraction digits lie within half a unit of
    // the 8th place of the exact fractional part.
    QRandomGenerator64 random(77);
    // The generator starts from a fixed seed, so a failing value turns up again on the next run.
    for (int i = 0; i < 100000; ++i) {
        // Draws a power of ten from 10 to 1e15 first, so that small and large denominators are
        // both frequent. An even draw over the full range would give almost only large ones.
        const qint64 scale = qint64(std::pow(10.0, int(random.bounded(15)) + 1));
        // bounded(n) yields 0 to n-1, so adding 1 keeps the denominator from being zero. The qMin
        // holds it to 999999999999999 when the scale is 1e15.
        const qint64 d = 1 + qint64(random.bounded(quint64(qMin<qint64>(scale, 999999999999999))));
        qint64 n = qint64(random.bounded(quint64(999999999999999)));
        if (i % 3 == 0) n %= 10 * d; // values near one
        if (random.bounded(2) == 0) n = -n;
        // Both numbers stay below 2^53, so the conversion to double is exact.
        fraction f{double(n), double(d)};
        reduce(f);
        const QString text = write_decimal(f, precision);
        const QString context = fraction_text(f) + " written " + text;
        QVERIFY2(!std::isnan(read_number(text)), qPrintable(context));
        const qint64 magnitude = qAbs(n);
        // Computed from the integers n and d, which reduce leaves alone. Splitting off the whole
        // part first keeps a large whole number from using up the digits needed to judge the
        // fraction.
        const long double exact_part = (long double)(magnitude % d) / d;
        QString body = text.startsWith('-') ? text.mid(1) : text;
        // Zero is left out because negating it changes nothing, so it has no sign to expect.
        if (n != 0) QVERIFY2(text.startsWith('-') == (n < 0), qPrintable(context));
        long double written_part = 0;
        qint64 whole = 0;
        if (body.contains('e')) {
            written_part = (long double)read_number(body); // below one: exponent form
        } else {
            // Without a point indexOf gives -1 and the complete text is the whole part.
            const qsizetype point = body.indexOf('.');
            whole = body.left(point < 0 ? body.size() : point).toLongLong();
            if (point >= 0) written_part = ("0" + body.mid(point)).toDouble();
        }
        // The difference of the whole parts is included so that a carry counts correctly:
        // 5.999999996 written as 6 gives 1 + 0 - 0.999999996, an error of 4e-9.
        long double error = (long double)(whole - magnitude / d) + written_part - exact_part;
        // Half a unit of the eighth place, plus a little room for the rounding of the real numbers
        // used in this check.
        QVERIFY2(std::fabs((double)error) <= 0.5e-8 + 1e-15, qPrintable(context));
    }
}

void tst_decimal::controller_uses_its_fields() {
    app_fixture app;
    document_class& doc = app.make();
    // The controller keeps scales, not numbers of places, in integer fields. They are set here by
    // hand because the results below depend on them.
    doc.result.mg_round = int(power_of_ten(doc.result.mg_decimal_max));
    doc.result.mg_DP_round = int(display_scale_of(1));
    const controller_steps steps = steps_of(doc);
    QCOMPARE(fraction_text(steps.prepare3("70.5")), QString("141/2"));
    QCOMPARE(fraction_text(steps.prepare3("")), QString("0/1"));
    QCOMPARE(fraction_text(steps.prepare3(".")), QString("NaN/0"));
    QCOMPARE(fraction_text(steps.convert_decimal("1.375")), QString("11/8"));
    QCOMPARE(steps.convert_fraction({754375000101, 125000000}), QString("6035.00000081"));
    QCOMPARE(number_text(steps.ml_round_check(6, 7)), QString("0.85714286"));
    QCOMPARE(number_text(steps.m_DP_round_check(1482.75)), QString("1482.8"));
    QCOMPARE(steps.displayed_value(1e-20), QString("1e-20"));
    QCOMPARE(number_text(steps.NOD(12, 18)), QString("6"));
    QCOMPARE(number_text(steps.NOK(4, 6)), QString("12"));
    fraction f{6, -4};
    // The controller's reduce divides by the common factor 2 and leaves the minus on the
    // denominator, while division below returns it on the numerator.
    QCOMPARE(fraction_text(steps.reduce(f)), QString("3/-2"));
    // The last argument chooses whether the result is reduced. With false the product of the
    // denominators stays: 1/6 + 1/3 is (3 + 6)/18, or 9/18.
    QCOMPARE(fraction_text(steps.summa({1, 6}, {1, 3}, false)), QString("9/18"));
    QCOMPARE(fraction_text(steps.subtraction({1, 2}, {1, 3}, true)), QString("1/6"));
    QCOMPARE(fraction_text(steps.multiplication({3, 4}, {2, 3}, true)), QString("1/2"));
    QCOMPARE(fraction_text(steps.division({2, 3}, {-4, 5}, true)), QString("-5/6"));
    // The controller's limit is the one the operations test.
    doc.result.mg_nMax = 100;
    // 60 times 2 is 120, beyond the new limit of 100. The steps object was made before the change,
    // so it must read the field at each call. An operation reports overflow as NaN/NaN, the reader
    // as NaN/0.
    QCOMPARE(fraction_text(steps.multiplication({60, 1}, {2, 1}, true)), QString("NaN/NaN"));
    QCOMPARE(fraction_text(steps.convert_decimal("101")), QString("NaN/0"));
    // A scale of 1 means no decimal places, so 1482.75 now shows as 1483 instead of 1482.8.
    doc.result.mg_DP_round = 1;
    QCOMPARE(steps.displayed_value(1482.75), QString("1483"));
}

QTEST_MAIN(tst_decimal)
#include "tst_decimal.moc"
