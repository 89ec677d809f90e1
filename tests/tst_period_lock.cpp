#include "keypad_fixture.h"

#include <QAccessible>

// The period lock after every way into a calculator: the "." key is disabled exactly while the
// focused field holds a "." or is a feet or inches field, whatever the screen left before.

namespace {

// Turns the screen a quarter and waits for the rebuild of the layout pass.
bool rotate(document_class& doc) {
    const int before = doc.layout.mg_orientation;
    const QSize s = doc.m_display->size();
    doc.m_display->resize(s.height(), s.width());
    for (int i = 0; i < 100 && doc.layout.mg_orientation == before; ++i)
        settle(10);
    settle(20);
    return doc.layout.mg_orientation != before;
}

// Like run(), with the ways between screens: "M" the main menu, "P1" to "P3" a start-screen
// entry, "O" Settings then OK, "R" a rotation.
bool go(document_class& doc, const QString& sequence, QString* failed) {
    for (const QString& token : sequence.split(' ', Qt::SkipEmptyParts)) {
        bool ok = true;
        if (token == "M")
            ok = press(doc, "btn_main_window");
        else if (token.size() == 2 && token[0] == 'P')
            ok = press(doc, "btn_Product_" + token.mid(1));
        else if (token == "O")
            ok = press(doc, "btn_info") && (settle(), press(doc, "btn_ok"));
        else if (token == "R")
            ok = rotate(doc);
        else
            ok = run(doc, token, failed);
        settle();
        if (!ok) {
            if (failed) *failed = token;
            return false;
        }
    }
    return true;
}

} // namespace

class tst_period_lock : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void lock_follows_the_focused_field_data();
    void lock_follows_the_focused_field();
};

void tst_period_lock::lock_follows_the_focused_field_data() {
    QTest::addColumn<int>("scene");       // 1 TDEE, 2 BMR, 3 BMI
    QTest::addColumn<int>("height_unit"); // 0 ft, 1 cm
    QTest::addColumn<QString>("way");     // the presses that lead to the check
    QTest::addColumn<int>("row");         // the row the way leaves focused
    QTest::addColumn<bool>("period_enabled");
    QTest::addColumn<QString>("typed"); // the field after "1", ".", "5"

    const QString values = tdee_values; // a TDEE or BMR calculation's inputs
    // clang-format off
    //                                            scene  unit  way                                         row  "."      typed
    QTest::newRow("start: TDEE age")             << 1 << 0 << ""                                       << 0 << true  << "1.5";
    QTest::newRow("start: BMI feet")             << 3 << 0 << ""                                       << 2 << false << "15";
    QTest::newRow("start: BMI cm")               << 3 << 1 << ""                                       << 2 << true  << "1.5";
    QTest::newRow("settings: weight loses '.'")  << 1 << 0 << "f1 1 2 . O"                             << 1 << true  << "121.5";
    QTest::newRow("settings: weight keeps '.'")  << 2 << 0 << "f1 2 . 5 O"                             << 1 << false << "2.515";
    QTest::newRow("settings: feet")              << 1 << 0 << "f2 O"                                   << 2 << false << "15";
    QTest::newRow("settings: cm loses '.'")      << 2 << 1 << "f2 1 . O"                               << 2 << true  << "11.5";
    QTest::newRow("settings: BMI field")         << 3 << 0 << "f0 2 . O"                               << 0 << true  << "21.5";
    QTest::newRow("rotation: age loses '.'")     << 1 << 0 << "f0 3 . R"                               << 0 << true  << "31.5";
    QTest::newRow("rotation: inches")            << 2 << 0 << "f3 R"                                   << 3 << false << "15";
    QTest::newRow("rotation twice: cm")          << 1 << 1 << "f2 1 . R R"                             << 2 << true  << "11.5";
    QTest::newRow("back: age after feet")        << 1 << 0 << values + " = f2 \u2190 5 <"              << 0 << true  << "301.";
    QTest::newRow("forward: age after feet")     << 2 << 0 << values + " = f0 \u2190 5 = < < f2 >"     << 0 << true  << "351.";
    QTest::newRow("back: BMI weight")            << 3 << 1 << "f1 7 0 f2 1 7 5 = f2 \u2190 5 <"        << 1 << true  << "701.5";
    QTest::newRow("menu: TDEE after feet")       << 1 << 0 << "f2 M P1"                                << 0 << true  << "1.5";
    QTest::newRow("menu: BMI feet, then TDEE")   << 3 << 0 << "M P1"                                   << 0 << true  << "1.5";
    QTest::newRow("menu: BMR '.', then BMI cm")  << 2 << 1 << "f1 1 . M P3"                            << 2 << true  << "1.5";
    QTest::newRow("menu: TDEE age, then BMI")    << 1 << 0 << "M P3"                                   << 2 << false << "15";
    // clang-format on
}

void tst_period_lock::lock_follows_the_focused_field() {
    QFETCH(int, scene);
    QFETCH(int, height_unit);
    QFETCH(QString, way);
    QFETCH(int, row);
    QFETCH(bool, period_enabled);
    QFETCH(QString, typed);
    calculator c(scene, 0, height_unit);
    document_class& doc = c.doc();
    QString failed;
    QVERIFY2(go(doc, way, &failed), qPrintable("could not press " + failed));
    QVERIFY(doc.nav.mg_scene >= 1 && doc.nav.mg_scene <= 3);
    QCOMPARE(doc.nav.mg_selected_index1, row);

    flat_button* period = key(doc, ".");
    QVERIFY(period);
    QCOMPARE(period->isEnabled(), period_enabled);
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(period);
    QVERIFY(spoken);
    QCOMPARE(bool(spoken->state().disabled), !period_enabled);

    RUN(doc, "1 . 5");
    QCOMPARE(text_of(doc, row), typed);
}

QTEST_MAIN(tst_period_lock)
#include "tst_period_lock.moc"
