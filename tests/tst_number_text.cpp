/*
 * Checks how doubles become text, how text becomes doubles or ints, and how halves round, with
 * tables of fixed cases and one run over random values. Each slot ending in _data fills a table,
 * and Qt Test then calls the slot of the same name without that ending once per row. The reading
 * and rounding results are turned into text by number_text before they are compared, so a mistake
 * in number_text can fail those tables too. Comparing text lets NaN rows match, which == on
 * doubles could not do.
 */
#include "numbers/number_text.h"

#include <QRandomGenerator64>
#include <QTest>
#include <climits>
#include <cmath>
#include <cstring>
#include <limits>

// Number text, number reading and round half up: the shared number rules of the app.
class tst_number_text : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void text_of_value_data();
    void text_of_value();
    void reading_data();
    void reading();
    void reading_int32_data();
    void reading_int32();
    void half_up_data();
    void half_up();
    void text_reads_back_to_the_same_value();
};

// clang-format off
void tst_number_text::text_of_value_data() {
    QTest::addColumn<double>("value");
    // The expected literals may be plain char strings: Qt Test stores a const char* streamed into
    // a row as a QString, which matches this column's type.
    QTest::addColumn<QString>("expected");
    QTest::newRow("zero") << 0.0 << "0";
    // -0.0 equals 0.0 in a comparison but carries a sign bit; the text must not show it.
    QTest::newRow("negative zero") << -0.0 << "0";
    QTest::newRow("not a number") << qQNaN() << "NaN";
    QTest::newRow("infinity") << qInf() << "Infinity";
    QTest::newRow("negative infinity") << -qInf() << "-Infinity";
    QTest::newRow("whole value has no point") << 65.0 << "65";
    QTest::newRow("fraction") << 65.5 << "65.5";
    QTest::newRow("negative") << -1482.75 << "-1482.75";
    QTest::newRow("shortest digits") << 0.1 << "0.1";
    // The sum is not the double nearest to 0.3, so the text needs 17 digits to read back as this
    // value and not as 0.3.
    QTest::newRow("sum with a rounding error") << 0.1 + 0.2 << "0.30000000000000004";
    QTest::newRow("below one") << 0.85714286 << "0.85714286";
    QTest::newRow("trailing zeros of a whole value") << 1500.0 << "1500";
    QTest::newRow("2^53") << 9007199254740992.0 << "9007199254740992";
    QTest::newRow("largest plain value") << 1e20 << "100000000000000000000";
    // The 17 significant digits fill only part of the 21 places before the point, so four zeros
    // pad the rest.
    QTest::newRow("plain with padding zeros") << 1.2345678901234568e20
                                              << "123456789012345680000";
    // Plain digits end here: 1e20 is still written out, 1e21 takes an exponent, with its plus
    // sign.
    QTest::newRow("first exponent form") << 1e21 << "1e+21";
    QTest::newRow("exponent with digits") << 1.5e22 << "1.5e+22";
    // The lower limit of the plain form: 1e-6 is written out, while 3e-7 below takes an exponent.
    QTest::newRow("smallest plain value") << 1e-6 << "0.000001";
    QTest::newRow("plain small digits") << 1.234e-6 << "0.000001234";
    QTest::newRow("small exponent form") << 3e-7 << "3e-7";
    QTest::newRow("small exponent with digits") << -1.5e-7 << "-1.5e-7";
    QTest::newRow("writer's smallest digit") << 1e-15 << "1e-15";
    QTest::newRow("largest real") << 1.7976931348623157e308 << "1.7976931348623157e+308";
    QTest::newRow("smallest subnormal") << 5e-324 << "5e-324";
}
// clang-format on

void tst_number_text::text_of_value() {
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(number_text(value), expected);
}

// clang-format off
void tst_number_text::reading_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected"); // the number text of the value read
    // Empty or blank text counts as 0, unlike a lone point or sign, which reads as NaN.
    QTest::newRow("empty") << "" << "0";
    QTest::newRow("white space only") << " \t " << "0";
    QTest::newRow("whole") << "70" << "70";
    QTest::newRow("white space at both ends") << "\t 70.5 \n" << "70.5";
    QTest::newRow("trailing point") << "5." << "5";
    QTest::newRow("leading point") << ".5" << "0.5";
    QTest::newRow("leading zeros") << "0050.50" << "50.5";
    QTest::newRow("minus") << "-2.5" << "-2.5";
    QTest::newRow("plus") << "+3" << "3";
    QTest::newRow("minus with leading point") << "-.5" << "-0.5";
    QTest::newRow("exponent") << "3e-7" << "3e-7";
    QTest::newRow("exponent with plus") << "1e+21" << "1e+21";
    QTest::newRow("capital exponent") << "1.5E3" << "1500";
    QTest::newRow("exponent after a point") << "1.e2" << "100";
    QTest::newRow("beyond the largest real") << "1e400" << "Infinity";
    QTest::newRow("negative beyond the largest real") << "-1e400" << "-Infinity";
    // Too small for even the smallest subnormal, 5e-324, so it becomes 0 and is not refused as
    // NaN.
    QTest::newRow("below the smallest real") << "1e-400" << "0";
    QTest::newRow("many leading zeros below one") << "0.0000000000000000000001e-400" << "0";
    // The exponent itself is too large for an int, so gathering its digits in one without a limit
    // would overflow.
    QTest::newRow("huge exponent digits") << "1e99999999999999999999" << "Infinity";
    // 200 ones shifted down by 199 places give 1.111..., whose nearest double prints as
    // 1.1111111111111112.
    QTest::newRow("long digit string") << QString(200, '1') + "e-199" << "1.1111111111111112";
    QTest::newRow("lone point") << "." << "NaN";
    QTest::newRow("lone minus") << "-" << "NaN";
    QTest::newRow("sign and point") << "+." << "NaN";
    QTest::newRow("two points") << "1.2.3" << "NaN";
    QTest::newRow("letters") << "abc" << "NaN";
    QTest::newRow("digits then letters") << "12a" << "NaN";
    QTest::newRow("inner white space") << "1 2" << "NaN";
    QTest::newRow("exponent without digits") << "1e" << "NaN";
    QTest::newRow("exponent sign without digits") << "1e+" << "NaN";
    QTest::newRow("exponent without mantissa") << "e5" << "NaN";
    QTest::newRow("point in the exponent") << "1e2.5" << "NaN";
    QTest::newRow("two signs") << "--1" << "NaN";
    // C's strtod accepts hexadecimal, "inf" and "nan"; these three rows require the reader to
    // refuse them.
    QTest::newRow("hexadecimal") << "0x10" << "NaN";
    QTest::newRow("infinity word") << "inf" << "NaN";
    QTest::newRow("nan word") << "nan" << "NaN";
    QTest::newRow("comma") << "1,5" << "NaN";
    // Arabic-Indic digits: QChar::isDigit is true for them, so a check built on it would let them
    // through.
    QTest::newRow("other digits") << QString::fromUtf8("\u0661\u0662") << "NaN";
}
// clang-format on

void tst_number_text::reading() {
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(number_text(read_number(text)), expected);
}

// clang-format off
void tst_number_text::reading_int32_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected");
    QTest::newRow("whole") << "25" << 25;
    QTest::newRow("fraction dropped") << "25.9" << 25;
    // The fraction is cut off, not floored: floor would give -26.
    QTest::newRow("toward zero when negative") << "-25.9" << -25;
    QTest::newRow("empty") << "" << 0;
    // NaN has to be caught before the conversion, since casting it to int is undefined in C++.
    QTest::newRow("not a number") << "abc" << 0;
    // The fraction is dropped before the range matters: 2147483647.9 becomes 2147483647, which
    // still fits.
    QTest::newRow("largest int") << "2147483647.9" << INT_MAX;
    QTest::newRow("smallest int") << "-2147483648.5" << INT_MIN;
    // Values outside the range stop at the nearest limit; a bare cast would be undefined
    // behaviour.
    QTest::newRow("above the int range") << "3000000000" << INT_MAX;
    QTest::newRow("below the int range") << "-3000000000" << INT_MIN;
    QTest::newRow("infinite") << "1e400" << INT_MAX;
}
// clang-format on

void tst_number_text::reading_int32() {
    QFETCH(QString, text);
    QFETCH(int, expected);
    QCOMPARE(read_int32(text), expected);
}

// clang-format off
void tst_number_text::half_up_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("half goes up") << 2.5 << "3";
    // Halves go toward positive infinity, so -2.5 gives -2, where std::round would give -3.
    QTest::newRow("negative half goes up") << -2.5 << "-2";
    QTest::newRow("half") << 0.5 << "1";
    // The result may be 0 or -0, as number_text writes both as "0".
    QTest::newRow("negative half") << -0.5 << "0";
    QTest::newRow("one and a half") << 1.5 << "2";
    QTest::newRow("negative one and a half") << -1.5 << "-1";
    // floor(x + 0.5) gives 1 here: the sum 0.99999999999999994 rounds up to 1.
    QTest::newRow("largest real below a half") << 0.49999999999999994 << "0";
    QTest::newRow("negative largest real below a half") << -0.49999999999999994 << "0";
    QTest::newRow("just below two and a half") << 2.4999999999999996 << "2";
    QTest::newRow("just above a half") << 0.5000000000000001 << "1";
    QTest::newRow("below the nearest") << 2.4 << "2";
    QTest::newRow("above the nearest") << -2.6 << "-3";
    // Just below 2^52 doubles lie 0.5 apart, so this is the last half that exists; it rounds to
    // 2^52 exactly.
    QTest::newRow("half below 2^52") << 4503599627370495.5 << "4503599627370496";
    QTest::newRow("negative half below 2^52") << -4503599627370495.5 << "-4503599627370495";
    // Here doubles lie 1 apart. Adding 0.5 would fall midway between two of them and round to the
    // even one, 4503599627370498, so whole values must come back untouched.
    QTest::newRow("odd whole above 2^52") << 4503599627370497.0 << "4503599627370497";
    // Far beyond any 64-bit integer, so rounding cannot go through an integer type.
    QTest::newRow("large whole") << 1e300 << "1e+300";
    QTest::newRow("small negative") << -0.3 << "0";
    QTest::newRow("not a number") << qQNaN() << "NaN";
    QTest::newRow("infinity") << -qInf() << "-Infinity";
}
// clang-format on

void tst_number_text::half_up() {
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(number_text(round_half_up(value)), expected);
}

void tst_number_text::text_reads_back_to_the_same_value() {
    // The fixed seed gives the same values on every run, so a failure can be repeated.
    QRandomGenerator64 random(424242);
    for (int i = 0; i < 200000; ++i) {
        double x = 0;
        if (i % 2 == 0) {
            // Any bit pattern: every scale, subnormals included.
            const quint64 bits = random.generate64();
            // Copying the bytes reinterprets the bits as a double without breaking the aliasing
            // rules.
            std::memcpy(&x, &bits, sizeof x);
            // Infinities and NaN are left to the tables; NaN would fail the comparison below even
            // when read back correctly, as it never equals itself.
            if (!std::isfinite(x)) continue;
        } else {
            // Values of everyday size with up to 17 significant digits.
            x = random.generateDouble() * std::pow(10.0, int(random.bounded(30)) - 12);
        }
        const QString text = number_text(x);
        const double back = read_number(text);
        // The comparison is exact, with no tolerance, but it cannot tell 0 from -0.
        if (back != x) QFAIL(qPrintable(text + " read back differently"));
        // True for -0.0 as well, so both zeros must give a bare "0".
        if (x == 0 && text != "0") QFAIL(qPrintable(text));
    }
}

// Runs under a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(tst_number_text)
#include "tst_number_text.moc"
