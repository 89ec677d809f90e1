#include <QProcess>
#include <QTest>

namespace {
QString app_path() {
    return qEnvironmentVariable("CALDRANO_APP");
}

struct run_result {
    int code = -1;
    QString out;
    QString err;
};

run_result run(const QStringList& args) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    p.setProcessEnvironment(env);
    p.start(app_path(), args);
    run_result r;
    if (!p.waitForFinished(20000)) return r;
    r.code = p.exitCode();
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

const QString tdee_html =
    "Total daily energy expenditure <br>TDEE = <b>2552.3</b> <div class=\"fraction\"><div "
    "class=\"numerator\">Cal(kcal)</div><div class=\"divider\">/</div><div "
    "class=\"denominator\">day</div></div><br>Gender: Male<br>Age: 30<br>Height: 5(ft) "
    "10(in)<br>Weight: 150(lb)<br>Activity level: Moderate (3-5x week)<br>";

const QString bmi_html =
    "Calculate body mass index:<br>Height: 175(cm), Weight: 70(kg)<br>BMI = <div "
    "class=\"green\">22.9</div> - Normal/Healthy Weight <br>Normal/Healthy Weight: <b>56.7(kg) - "
    "76.5(kg)</b><br><br>BMI < 18.5 - Underweight <br>18.5 ≤ BMI < 25 - Normal/Healthy Weight "
    "<br>25 ≤ BMI < 30 - Overweight <br>30 ≤ BMI  - Obese <br>";
} // namespace

// Calculations from the command line, with the app's own texts and keypad rules.
class tst_calc_cli : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void initTestCase() {
        if (app_path().isEmpty()) QSKIP("CALDRANO_APP is not set");
    }

    void runs_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("out");
        QTest::newRow("tdee worked example as html")
            << QStringList{"--calc",   "tdee",     "--age",      "30",       "--weight",
                           "150",      "--height", "5",          "--inches", "10",
                           "--gender", "male",     "--activity", "2",        "--html"}
            << 0 << tdee_html + "\n";
        QTest::newRow("tdee worked example as text")
            << QStringList{"--calc",   "tdee",     "--age",      "30",       "--weight",
                           "150",      "--height", "5",          "--inches", "10",
                           "--gender", "male",     "--activity", "2"}
            << 0
            << "Total daily energy expenditure \nTDEE = 2552.3 Cal(kcal)/day\nGender: Male\nAge: "
               "30\nHeight: 5(ft) 10(in)\nWeight: 150(lb)\nActivity level: Moderate (3-5x week)\n";
        QTest::newRow("bmr of the same person")
            << QStringList{"--calc",   "bmr",      "--age", "30",       "--weight",
                           "150",      "--height", "5",     "--inches", "10",
                           "--gender", "male",     "--html"}
            << 0
            << "Basal metabolic rate <br>BMR = <b>1646.6</b> <div class=\"fraction\"><div "
               "class=\"numerator\">Cal(kcal)</div><div class=\"divider\">/</div><div "
               "class=\"denominator\">day</div></div><br>Age: 30<br>Height: 5(ft) "
               "10(in)<br>Weight: 150(lb)<br>Gender: Male\n";
        QTest::newRow("bmi worked example as html")
            << QStringList{"--calc",        "bmi", "--weight",      "70", "--height", "175",
                           "--weight-unit", "kg",  "--height-unit", "cm", "--html"}
            << 0 << bmi_html + "\n";
        QTest::newRow("failure a: a lone point")
            << QStringList{"--calc", "bmr", "--weight", "."} << 1 << "Incorrect value\n";
        QTest::newRow("failure b: a missing field")
            << QStringList{"--calc", "bmr", "--age", "30"} << 1 << "Please fill in all fields\n";
        QTest::newRow("failure c: too young")
            << QStringList{"--calc",   "bmr", "--age",         "2",  "--weight",      "70",
                           "--height", "175", "--weight-unit", "kg", "--height-unit", "cm"}
            << 1 << "ERROR: Please check the values\n";
        QTest::newRow("german texts")
            << QStringList{"--calc",     "bmr",      "--age",      "30",       "--weight",
                           "70",         "--height", "175",        "--gender", "female",
                           "--language", "de",       "--decimals", "2"}
            << 0 << "";
    }
    void runs() {
        QFETCH(QStringList, args);
        QFETCH(int, code);
        QFETCH(QString, out);
        const run_result r = run(args);
        QCOMPARE(r.code, code);
        if (!out.isEmpty()) QCOMPARE(r.out, out);
        QVERIFY(r.err.isEmpty());
    }

    void german_uses_its_own_words() {
        const run_result r = run({"--calc", "tdee", "--age", "30", "--weight", "70", "--height",
                                  "175", "--gender", "male", "--language", "de"});
        QCOMPARE(r.code, 0);
        QVERIFY2(r.out.contains("kcal/Tag"), qPrintable(r.out));
        QVERIFY(!r.out.contains("TDEE ="));
    }

    void usage_errors_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("names");
        QTest::newRow("unknown calculator") << QStringList{"--calc", "bmx"} << "--calc";
        QTest::newRow("letters in a value")
            << QStringList{"--calc", "bmr", "--age", "3o"} << "--age";
        QTest::newRow("two points")
            << QStringList{"--calc", "bmr", "--weight", "1.2.3"} << "--weight";
        QTest::newRow("bmi and weight together")
            << QStringList{"--calc", "bmi", "--bmi", "22", "--weight", "70"} << "--bmi";
        QTest::newRow("inches with cm")
            << QStringList{"--calc", "bmr", "--height-unit", "cm", "--inches", "3"} << "--inches";
        QTest::newRow("keypad refuses a fifth age digit")
            << QStringList{"--calc", "bmr", "--age", "12345"} << "--age";
        QTest::newRow("keypad refuses a point in feet")
            << QStringList{"--calc", "bmr", "--height-unit", "ft", "--height", "5.5"} << "--height";
        QTest::newRow("activity out of range")
            << QStringList{"--calc", "tdee", "--activity", "5"} << "--activity";
    }
    void usage_errors() {
        QFETCH(QStringList, args);
        QFETCH(QString, names);
        const run_result r = run(args);
        QCOMPARE(r.code, 2);
        QCOMPARE(r.err.count('\n'), 1);
        QVERIFY2(r.err.contains(names), qPrintable(r.err));
        QVERIFY(r.out.isEmpty());
    }

    void empty_value_leaves_the_field_empty() {
        const run_result r = run({"--calc", "bmr", "--age", "", "--weight", "70", "--height", "175",
                                  "--height-unit", "cm", "--weight-unit", "kg"});
        QCOMPARE(r.code, 1);
        QCOMPARE(r.out, QString("Please fill in all fields\n"));
    }
};

QTEST_MAIN(tst_calc_cli)
#include "tst_calc_cli.moc"
