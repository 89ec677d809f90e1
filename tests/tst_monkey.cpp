#include "monkey_walk.h"

#include <QTest>

// A short random walk per seed over every screen: no action breaks what must always hold.
// `make soak` runs a long one (soak_monkey).
class tst_monkey : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void walk_holds_data() {
        QTest::addColumn<quint64>("seed");
        for (quint64 seed : {1u, 17u, 2024u, 31337u})
            QTest::newRow(qPrintable(QString("seed %1").arg(seed))) << seed;
    }
    void walk_holds() {
        QFETCH(quint64, seed);
        monkey_walk walk(seed);
        walk.run(300);
        QVERIFY2(walk.violation_count() == 0, qPrintable(walk.first_violations().join("\n")));
    }
};

QTEST_MAIN(tst_monkey)
#include "tst_monkey.moc"
