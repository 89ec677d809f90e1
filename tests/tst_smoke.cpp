#include "test_support.h"

#include <QTest>

// The app starts and shows its window.
class tst_smoke : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void starts() {
        app_fixture app;
        document_class& doc = app.start();
        QCOMPARE(doc.nav.mg_scene, 0);
    }
};

QTEST_MAIN(tst_smoke)
#include "tst_smoke.moc"
