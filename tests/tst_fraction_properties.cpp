#include "fraction_test_text.h"
#include "numbers/fraction_ops.h"
#include "numbers/number_limits.h"

#include <QRandomGenerator64>
#include <QTest>
#include <numeric>
#include <utility>

// Seeded random fractions against exact 128-bit integer arithmetic: every operation, with and
// without reduction, gives the exact value or the invalid fraction, and the invalid fraction
// only where a value the operation forms on the way leaves the range.
namespace {

using i128 = __int128;
constexpr double n_max = number_limit;
constexpr i128 limit = i128(number_limit);
constexpr i128 exact_limit = i128(1) << 53;

i128 abs128(i128 x) {
    return x < 0 ? -x : x;
}
i128 gcd128(i128 a, i128 b) {
    a = abs128(a);
    b = abs128(b);
    while (b != 0) {
        const i128 r = a % b;
        a = b;
        b = r;
    }
    return a;
}

struct exact {
    i128 n = 0;
    i128 d = 1;
};

exact to_exact(const fraction& f) {
    return {i128(f.numerator), i128(f.denominator)};
}

// The same steps as the operations, on exact integers: reduction by the true divisor.
exact reduced(exact f) {
    const i128 g = gcd128(f.n, f.d);
    if (g != 0) {
        f.n /= g;
        f.d /= g;
    }
    return f;
}

// True when p × q, its factors reduced first when asked, leaves the range: a product pairs
// each numerator with the other denominator, a quotient the numerators and the denominators.
bool cross_fails(exact p, exact q, bool r) {
    if (r) {
        p = reduced(p);
        q = reduced(q);
    }
    return abs128(p.n * q.n) > limit || abs128(p.d * q.d) > limit;
}

bool product_fails(exact a, exact b, bool r) {
    return cross_fails({a.n, b.d}, {b.n, a.d}, r);
}

bool quotient_fails(exact a, exact b, bool r) {
    return cross_fails({a.n, b.n}, {b.d, a.d}, r);
}

bool sum_fails(exact a, exact b, bool r, int sign) {
    if (a.n == 0 || b.n == 0) return false;
    const i128 g = gcd128(a.d, b.d);
    const i128 l = a.d / g * b.d;
    const i128 sa = a.n * (l / a.d);
    const i128 sb = b.n * (l / b.d);
    if (abs128(sa) > exact_limit || abs128(sb) > exact_limit) return true;
    const i128 s = sa + sign * sb;
    if (abs128(s) > limit) return true;
    exact t{s, a.d};
    if (r) t = reduced(t);
    exact u{g, t.d};
    exact v{t.n, b.d};
    if (r) {
        u = reduced(u);
        v = reduced(v);
    }
    return product_fails(u, v, false);
}

class random_fractions {
  public:
    explicit random_fractions(quint64 seed) : m_random(seed) {}

    // Whole numbers from every scale up to the limit, so that both small and range-filling
    // values occur.
    qint64 whole(qint64 lowest) {
        const int digits = 1 + int(m_random.bounded(15));
        qint64 top = 1;
        for (int i = 0; i < digits; ++i)
            top *= 10;
        if (top > qint64(limit)) top = qint64(limit);
        return lowest + qint64(m_random.bounded(quint64(top - lowest + 1)));
    }

    fraction next() {
        qint64 n = m_random.bounded(12) == 0 ? 0 : whole(1);
        if (m_random.bounded(2) == 0) n = -n;
        qint64 d = whole(1);
        // Shared factors in about a third of the cases, unreduced operands in some.
        if (m_random.bounded(3) == 0) {
            const qint64 k = 1 + qint64(m_random.bounded(quint64(1000)));
            if (qAbs(n) <= qint64(limit) / k && d <= qint64(limit) / k) {
                n *= k;
                d *= k;
            }
        }
        fraction f{double(n), double(d)};
        if (m_random.bounded(2) == 0) reduce(f);
        return f;
    }

    // Two fractions of nearly equal value with large coprime denominators, so that their
    // scaled numerators pass 2^53 while their difference falls back into range.
    std::pair<fraction, fraction> nearly_equal() {
        qint64 d1 = 0;
        qint64 d2 = 0;
        do {
            d1 = 10 + qint64(m_random.bounded(quint64(990)));
            d2 = 10 + qint64(m_random.bounded(quint64(990)));
        } while (std::gcd(d1, d2) != 1);
        const qint64 m = qint64(limit) / 2 + qint64(m_random.bounded(quint64(limit / 2)));
        const qint64 n =
            qint64((i128(m) * d1 + d2 / 2) / d2) - 50 + qint64(m_random.bounded(quint64(100)));
        if (n > qint64(limit)) return {{1, 1}, {1, 1}};
        return {{double(n), double(d1)}, {double(m), double(d2)}};
    }

  private:
    QRandomGenerator64 m_random;
};

QString describe(const char* op, const fraction& a, const fraction& b, bool r,
                 const fraction& result) {
    return QStringLiteral("%1 %2 %3 (reduce %4) gave %5")
        .arg(fraction_text(a), QString::fromLatin1(op), fraction_text(b),
             r ? QStringLiteral("on") : QStringLiteral("off"), fraction_text(result));
}

// Checks one result against the exact value a op b = value_n/value_d.
bool check(const fraction& result, bool expect_invalid, i128 value_n, i128 value_d, bool r,
           QString& why) {
    if (expect_invalid != !result.is_valid()) {
        why = expect_invalid ? QStringLiteral("valid where a step leaves the range")
                             : QStringLiteral("invalid though every step stays in range");
        return false;
    }
    if (expect_invalid) return true;
    const exact got = to_exact(result);
    if (double(got.n) != result.numerator || double(got.d) != result.denominator) {
        why = QStringLiteral("not whole numbers");
        return false;
    }
    if (got.d <= 0) {
        why = QStringLiteral("denominator not positive");
        return false;
    }
    // Compared in lowest terms: the cross products can pass 128 bits.
    const exact want = reduced({value_n, value_d});
    const exact have = reduced(got);
    if (have.n != want.n || have.d != want.d) {
        why = QStringLiteral("wrong value");
        return false;
    }
    if (r && gcd128(got.n, got.d) != 1) {
        why = QStringLiteral("not reduced");
        return false;
    }
    return true;
}

} // namespace

class tst_fraction_properties : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void exact_or_invalid_data();
    void exact_or_invalid();
    void nod_is_the_greatest_common_divisor();
    void cancelling_sums_data();
    void cancelling_sums();
};

void tst_fraction_properties::exact_or_invalid_data() {
    QTest::addColumn<quint64>("seed");
    QTest::newRow("seed 1") << quint64(1);
    QTest::newRow("seed 20240611") << quint64(20240611);
    QTest::newRow("seed 987654321") << quint64(987654321);
}

void tst_fraction_properties::exact_or_invalid() {
    QFETCH(quint64, seed);
    random_fractions source(seed);
    int valid_results = 0;
    for (int i = 0; i < 30000; ++i) {
        const fraction a = source.next();
        const fraction b = source.next();
        const exact x = to_exact(a);
        const exact y = to_exact(b);
        for (bool r : {false, true}) {
            QString why;
            fraction got = add(a, b, r, n_max);
            if (!check(got, sum_fails(x, y, r, 1), x.n * y.d + y.n * x.d, x.d * y.d, r, why))
                QFAIL(qPrintable(describe("+", a, b, r, got) + ": " + why));
            valid_results += got.is_valid();
            got = subtract(a, b, r, n_max);
            if (!check(got, sum_fails(x, y, r, -1), x.n * y.d - y.n * x.d, x.d * y.d, r, why))
                QFAIL(qPrintable(describe("-", a, b, r, got) + ": " + why));
            valid_results += got.is_valid();
            got = multiply(a, b, r, n_max);
            if (!check(got, product_fails(x, y, r), x.n * y.n, x.d * y.d, r, why))
                QFAIL(qPrintable(describe("*", a, b, r, got) + ": " + why));
            valid_results += got.is_valid();
            if (y.n != 0) {
                got = divide(a, b, r, n_max);
                // The sign of an exact quotient lives in the numerator.
                const i128 qn = y.n < 0 ? -x.n * y.d : x.n * y.d;
                if (!check(got, quotient_fails(x, y, r), qn, abs128(x.d * y.n), r, why))
                    QFAIL(qPrintable(describe("/", a, b, r, got) + ": " + why));
                valid_results += got.is_valid();
            }
        }
    }
    // The draw must exercise the exact path, not only the range protection.
    QVERIFY2(valid_results > 50000, qPrintable(QString::number(valid_results)));
}

void tst_fraction_properties::nod_is_the_greatest_common_divisor() {
    QRandomGenerator64 random(5);
    for (int i = 0; i < 100000; ++i) {
        // Whole numbers up to 2^62 with shared factors, signs mixed.
        const int bits = 1 + int(random.bounded(62));
        const qint64 factor = 1 + qint64(random.bounded(quint64(1) << random.bounded(20)));
        qint64 a = qint64(random.bounded(quint64(1) << bits)) / factor * factor;
        qint64 b = qint64(random.bounded(quint64(1) << bits)) / factor * factor;
        if (random.bounded(2) == 0) a = -a;
        if (random.bounded(2) == 0) b = -b;
        // Only exactly held values: a whole number above 2^53 may round on conversion.
        if (qint64(double(a)) != a || qint64(double(b)) != b) continue;
        const i128 expected = (a == 1 || b == 1) ? 1 : gcd128(a, b);
        if (i128(nod(double(a), double(b))) != expected)
            QFAIL(qPrintable(QStringLiteral("nod(%1, %2)").arg(a).arg(b)));
    }
}

void tst_fraction_properties::cancelling_sums_data() {
    exact_or_invalid_data();
}

void tst_fraction_properties::cancelling_sums() {
    QFETCH(quint64, seed);
    random_fractions source(seed);
    int beyond_exact = 0;
    for (int i = 0; i < 20000; ++i) {
        const auto [a, negated_b] = source.nearly_equal();
        const fraction b{-negated_b.numerator, negated_b.denominator};
        const exact x = to_exact(a);
        const exact y = to_exact(b);
        beyond_exact += abs128(x.n * y.d) > exact_limit;
        for (bool r : {false, true}) {
            QString why;
            fraction got = add(a, b, r, n_max);
            if (!check(got, sum_fails(x, y, r, 1), x.n * y.d + y.n * x.d, x.d * y.d, r, why))
                QFAIL(qPrintable(describe("+", a, b, r, got) + ": " + why));
            got = subtract(a, negated_b, r, n_max);
            if (!check(got, sum_fails(x, y, r, 1), x.n * y.d + y.n * x.d, x.d * y.d, r, why))
                QFAIL(qPrintable(describe("-", a, negated_b, r, got) + ": " + why));
        }
    }
    QVERIFY2(beyond_exact > 1000, qPrintable(QString::number(beyond_exact)));
}

QTEST_GUILESS_MAIN(tst_fraction_properties)
#include "tst_fraction_properties.moc"
