/*
 * Starts the program named by an environment variable as a child process for each case and checks
 * its exit code, standard output and standard error. The expected codes are 0 for a result, 1 for
 * a calculation or a write that fails, and 2 for wrong usage. Qt Test calls a function ending in
 * _data first, then runs its partner once per row, which fetches the columns by name. Each child
 * gets an environment from pinned_environment() and is waited for in finish(), so a result depends
 * on the row and not on the caller's language settings.
 */
#include <QJsonDocument>
#include <QProcess>
#include <QTest>

#include <unistd.h>

namespace {
// Gives an empty string when the variable is not set; initTestCase() relies on that to skip the
// run.
QString app_path() {
    return qEnvironmentVariable("CALDRANO_APP");
}

// The code stays -1 unless the child ended normally, so a crash, a timeout or a failed start
// cannot match an expected 0, 1 or 2.
struct run_result {
    int code = -1;
    QString out;
    QString err;
};

// The process's environment pins the system language to C (English), unless env says more.
QProcessEnvironment pinned_environment(const QStringList& env) {
    // Starting from the caller's environment keeps entries such as PATH that the child may need;
    // only the display platform and the language are forced.
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert("QT_QPA_PLATFORM", "offscreen");
    // These variables take precedence over LANG, so a value left from the caller's shell would
    // hide the LANG set below. They go before env is applied, which lets a row put one back, as
    // the LANGUAGE=fr row does.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        e.remove(name);
    e.insert("LANG", "C.UTF-8");
    // Splits at the first '=' only: "LANG=de_DE.UTF-8" gives the name LANG and the value
    // de_DE.UTF-8, and a further '=' would stay in the value. Coming last, these entries replace
    // the pinned ones.
    for (const QString& assignment : env)
        e.insert(assignment.section('=', 0, 0), assignment.section('=', 1));
    return e;
}

// Waits for a process that the caller has set up and started, and collects what it left. The
// caller keeps ownership; if the wait times out, the child is killed when the caller's QProcess is
// destroyed.
run_result finish(QProcess& p) {
    run_result r;
    // The exit code has a meaning only after a normal exit. A child killed by a signal counts as a
    // crash here and leaves the default result with code -1 and empty texts.
    if (!p.waitForFinished(20000) || p.exitStatus() != QProcess::NormalExit) return r;
    r.code = p.exitCode();
    // The two channels are read separately, so a stray message on stderr cannot slip into the
    // compared output. Decoding as UTF-8 matters for characters such as the ≤ in bmi_html.
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

// The plain way to run a case. Tests that need a special standard output set up their own QProcess
// and call finish() themselves.
run_result run(const QStringList& args, const QStringList& env = {}) {
    QProcess p;
    p.setProcessEnvironment(pinned_environment(env));
    p.start(app_path(), args);
    return finish(p);
}

// 70 kg at 175 cm gives 70 / 1.75² = 22.857, shown as 22.9. The units are given because the
// English defaults are lb and ft. No output format is included, so that tests can append --json.
const QStringList bmi_example{"--calc",        "bmi", "--weight",      "70", "--height", "175",
                              "--weight-unit", "kg",  "--height-unit", "cm"};

const QString tdee_html =
    "Total daily energy expenditure <br>TDEE = <b>2552.3</b> <div class=\"fraction\"><div "
    "class=\"numerator\">Cal(kcal)</div><div class=\"divider\">/</div><div "
    "class=\"denominator\">day</div></div><br>Gender: Male<br>Age: 30<br>Height: 5(ft) "
    "10(in)<br>Weight: 150(lb)<br>Activity level: Moderate (3-5x week)<br>";

// The healthy range follows from the height: 18.5 × 1.75² = 56.66 and 24.99 × 1.75² = 76.53, shown
// as 56.7 and 76.5. The upper end lies just under 25 because 25 already counts as overweight.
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
        // A skip in initTestCase() skips the whole class, so a build without the program reports a
        // skip and not a row of failed starts.
        if (app_path().isEmpty()) QSKIP("CALDRANO_APP is not set");
    }

    // An empty "out" means that runs() does not compare the text. Such a row still checks the exit
    // code and that stderr is empty.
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
        // At 160 lb the daily need is 2622.6, and each pound a week moves it by 500: losing 0.5 lb
        // gives 2372.6 and gaining 1 lb gives 3122.6. The goals follow the normal text after an
        // empty line.
        QTest::newRow("tdee with its goals as text")
            << QStringList{"--calc",   "tdee",     "--age",      "30",       "--weight",
                           "160",      "--height", "5",          "--inches", "10",
                           "--gender", "male",     "--activity", "2",        "--goals"}
            << 0
            << "Total daily energy expenditure \nTDEE = 2622.6 Cal(kcal)/day\nGender: Male\nAge: "
               "30\nHeight: 5(ft) 10(in)\nWeight: 160(lb)\nActivity level: Moderate (3-5x week)\n"
               "\nGoal - Daily calories\nKeep your weight - 2622.6\nLose 0.5 lb a week - 2372.6\n"
               "Lose 1 lb a week - 2122.6\nLose 2 lb a week - 1622.6\nGain 0.5 lb a week - "
               "2872.6\nGain 1 lb a week - 3122.6\nEstimates from the energy rule of thumb; loss "
               "slows over time. Ask a doctor before eating below 1,500 kcal a day (women "
               "1,200).\n";
        // The text is left empty because runs() checks this case by its beginning and its number
        // of table rows. The inputs must stay those of tdee_html, which is the beginning it
        // expects.
        QTest::newRow("tdee with its goals as html: the table after the text")
            << QStringList{"--calc",     "tdee", "--age",    "30",    "--weight", "150",
                           "--height",   "5",    "--inches", "10",    "--gender", "male",
                           "--activity", "2",    "--goals",  "--html"}
            << 0 << "";
        // 150 lb is 68.0388555 kg and 5 ft 10 in is 177.8 cm, so 10 × 68.0388555 + 6.25 × 177.8 -
        // 5 × 30 + 5 = 1646.638555, shown as 1646.6.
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
        // Age and height are missing too, yet the answer is the incorrect value: an unreadable
        // entry is reported before a missing one. The point itself passes as input, so the code is
        // 1 and not the 2 of a usage error.
        QTest::newRow("failure a: a lone point")
            << QStringList{"--calc", "bmr", "--weight", "."} << 1 << "Incorrect value\n";
        QTest::newRow("failure b: a missing field")
            << QStringList{"--calc", "bmr", "--age", "30"} << 1 << "Please fill in all fields\n";
        // All fields are filled and readable here, so only the range check can refuse the age of
        // 2.
        QTest::newRow("failure c: too young")
            << QStringList{"--calc",   "bmr", "--age",         "2",  "--weight",      "70",
                           "--height", "175", "--weight-unit", "kg", "--height-unit", "cm"}
            << 1 << "ERROR: Please check the values\n";
        // No unit is given, yet 175 is accepted as a height. In feet the keypad would refuse it,
        // so a code of 0 shows that --language de also brings centimetres.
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
        // Applies to the failing rows as well: a calculation that fails prints its reason on
        // stdout, and stderr is kept for usage and write errors.
        QVERIFY(r.err.isEmpty());
        // The page's table follows the result text, which stays as it is.
        if (args.contains("--html") && args.contains("--goals")) {
            // Every row with both options is compared with the 150 lb example, so a new row of
            // this kind with other inputs would fail here.
            QVERIFY2(r.out.startsWith(tdee_html + "<table"), qPrintable(r.out));
            // One heading row and six goals: keep the weight, three losses and three gains.
            QCOMPARE(r.out.count("<tr>"), 7);
        }
    }

    // No activity is given, so this also relies on the default level. The unit must be the German
    // one and the English abbreviation must be gone, which catches a text that is only partly
    // translated.
    void german_uses_its_own_words() {
        const run_result r = run({"--calc", "tdee", "--age", "30", "--weight", "70", "--height",
                                  "175", "--gender", "male", "--language", "de"});
        QCOMPARE(r.code, 0);
        QVERIFY2(r.out.contains("kcal/Tag"), qPrintable(r.out));
        QVERIFY(!r.out.contains("TDEE ="));
    }

    // "names" is a part of the error message, in most rows just the option at fault, so the rest
    // of the wording may change without breaking the test.
    void usage_errors_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("names");
        QTest::newRow("unknown calculator") << QStringList{"--calc", "bmx"} << "--calc";
        // The value is a three followed by the letter o, not thirty.
        QTest::newRow("letters in a value")
            << QStringList{"--calc", "bmr", "--age", "3o"} << "--age";
        QTest::newRow("two points")
            << QStringList{"--calc", "bmr", "--weight", "1.2.3"} << "--weight";
        // The two exclude each other, since --bmi asks for the weight as the result while --weight
        // is the input for a BMI.
        QTest::newRow("bmi and weight together")
            << QStringList{"--calc", "bmi", "--bmi", "22", "--weight", "70"} << "--bmi";
        QTest::newRow("inches with cm")
            << QStringList{"--calc", "bmr", "--height-unit", "cm", "--inches", "3"} << "--inches";
        QTest::newRow("keypad refuses a fifth age digit")
            << QStringList{"--calc", "bmr", "--age", "12345"} << "--age";
        // Feet take whole numbers only; the rest of the height goes into --inches.
        QTest::newRow("keypad refuses a point in feet")
            << QStringList{"--calc", "bmr", "--height-unit", "ft", "--height", "5.5"} << "--height";
        // With English defaults the height is in feet. The value is fed in character by character:
        // "17" is still accepted and the next "5" is refused, so the message can quote both and
        // point to the unit as the likely cause.
        QTest::newRow("a refusal names the field and its unit")
            << QStringList{"--calc", "bmi", "--weight", "70", "--height", "175"}
            << "--height: the keypad refuses \"5\" after \"17\" in the height in ft (see "
               "--height-unit)";
        QTest::newRow("activity out of range")
            << QStringList{"--calc", "tdee", "--activity", "5"} << "--activity";
    }
    void usage_errors() {
        QFETCH(QStringList, args);
        QFETCH(QString, names);
        const run_result r = run(args);
        QCOMPARE(r.code, 2);
        // Exactly one line, so a usage error does not bring the whole help text with it.
        QCOMPARE(r.err.count('\n'), 1);
        QVERIFY2(r.err.contains(names), qPrintable(r.err));
        QVERIFY(r.out.isEmpty());
    }

    // An option with an empty value is valid usage and acts like a field nobody filled in. That
    // gives code 1 with the calculator's own message, not code 2.
    void empty_value_leaves_the_field_empty() {
        const run_result r = run({"--calc", "bmr", "--age", "", "--weight", "70", "--height", "175",
                                  "--height-unit", "cm", "--weight-unit", "kg"});
        QCOMPARE(r.code, 1);
        QCOMPARE(r.out, QString("Please fill in all fields\n"));
    }
    // Without --language the system's language counts, as in the app; --language wins.
    void language_from_the_system_data() {
        // Each entry is a NAME=value assignment that pinned_environment() applies over the C
        // language.
        QTest::addColumn<QStringList>("env");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("says");
        // Each set fits only its own units: --inches is refused with cm, and 175 is refused in
        // feet. A wrong default unit therefore fails the row even before the text is compared.
        const QStringList feet{"--calc", "bmr",      "--age", "30",       "--weight",
                               "150",    "--height", "5",     "--inches", "10"};
        const QStringList metric{"--calc",   "bmr", "--age",    "30",
                                 "--weight", "70",  "--height", "175"};
        // No gender is given, so the expected text also fixes the default, female.
        QTest::newRow("C is English, in lb and ft")
            << QStringList{} << feet << "Weight: 150(lb)\nGender: Female";
        // 10 × 70 + 6.25 × 175 - 5 × 30 - 161 = 1482.75, shown as 1482.8.
        QTest::newRow("de_DE is German, in kg and cm")
            << QStringList{"LANG=de_DE.UTF-8"} << metric << "Gm = 1482.8 kcal/Tag";
        QTest::newRow("LANGUAGE before LANG")
            << QStringList{"LANG=C.UTF-8", "LANGUAGE=fr"} << metric << "Poids: 70(kg)";
        // The feet arguments also prove that --language en brings back lb and ft, because the
        // system language alone would select cm and refuse --inches.
        QTest::newRow("--language wins")
            << QStringList{"LANG=de_DE.UTF-8"} << feet + QStringList{"--language", "en"}
            << "Weight: 150(lb)\nGender: Female";
    }
    void language_from_the_system() {
        QFETCH(QStringList, env);
        QFETCH(QStringList, args);
        QFETCH(QString, says);
        const run_result r = run(args, env);
        // Comparing with an empty string, rather than asking isEmpty(), makes a failing run print
        // the message it found.
        QCOMPARE(r.err, QString());
        QVERIFY2(r.out.contains(says), qPrintable(r.out));
    }

    // One JSON object on one line, for each worked example and each failure.
    void json_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("code");
        QTest::addColumn<QByteArray>("json");
        const QStringList person{"--age", "30",       "--weight", "150",      "--height",
                                 "5",     "--inches", "10",       "--gender", "male"};
        // A fragment without outer braces, to be placed inside "inputs". Each field keeps the text
        // as typed next to the number read from it. The order of the keys is free, since json()
        // compares parsed documents.
        const QByteArray person_json =
            R"("age":{"text":"30","unit":"years","value":30},"gender":"male",)"
            R"("height":{"text":"5","unit":"ft","value":5},)"
            R"("inches":{"text":"10","unit":"in","value":10},)"
            R"("weight":{"text":"150","unit":"lb","value":150})";
        // The exact limits for 175 cm stand next to the rounded ones for display; 56.65625 is 18.5
        // × 3.0625.
        const QByteArray healthy_kg =
            R"("healthy_weight":{"high":76.531875,"high_displayed":"76.5","low":56.65625,)"
            R"("low_displayed":"56.7","unit":"kg"})";
        const QByteArray cm = R"("height":{"text":"175","unit":"cm","value":175})";
        // The goals are always there for a TDEE, in the weight unit: ±250, 500, 1000 a day in lb.
        const QByteArray person_goals =
            R"("goals":[{"change_per_week":0,"unit":"lb","kcal_per_day":2552.28976025,)"
            R"("displayed":"2552.3","below_minimum":false},)"
            R"({"change_per_week":-0.5,"unit":"lb","kcal_per_day":2302.28976025,)"
            R"("displayed":"2302.3","below_minimum":false},)"
            R"({"change_per_week":-1,"unit":"lb","kcal_per_day":2052.28976025,)"
            R"("displayed":"2052.3","below_minimum":false},)"
            R"({"change_per_week":-2,"unit":"lb","kcal_per_day":1552.28976025,)"
            R"("displayed":"1552.3","below_minimum":false},)"
            R"({"change_per_week":0.5,"unit":"lb","kcal_per_day":2802.28976025,)"
            R"("displayed":"2802.3","below_minimum":false},)"
            R"({"change_per_week":1,"unit":"lb","kcal_per_day":3052.28976025,)"
            R"("displayed":"3052.3","below_minimum":false}])";
        QTest::newRow("tdee worked example")
            << QStringList{"--calc", "tdee", "--activity", "2", "--json"} + person << 0
            << R"({"calculator":"tdee","ok":true,"value":2552.28976025,"displayed":"2552.3",)"
               R"("unit":"kcal/day",)" +
                   person_goals + R"(,"inputs":{"activity":2,)" + person_json + "}}";
        // --goals must change nothing here: the expected object is the same as in the row above.
        QTest::newRow("tdee with --goals: the same object")
            << QStringList{"--calc", "tdee", "--activity", "2", "--json", "--goals"} + person << 0
            << R"({"calculator":"tdee","ok":true,"value":2552.28976025,"displayed":"2552.3",)"
               R"("unit":"kcal/day",)" +
                   person_goals + R"(,"inputs":{"activity":2,)" + person_json + "}}";
        // 10 × 45 + 6.25 × 150 - 5 × 60 - 161 = 926.5, times 1.2 is 1111.8. In kg the steps are
        // 275, 550 and 1100 a day, so losing 0.25 kg leaves 836.8. Keeping the weight is also
        // under 1200 but is not marked: below_minimum is set for the losses only.
        QTest::newRow("tdee of a small woman: losses below 1200, in kg, 0 places")
            << QStringList{"--calc",   "tdee",   "--age",         "60", "--weight",      "45",
                           "--height", "150",    "--weight-unit", "kg", "--height-unit", "cm",
                           "--gender", "female", "--activity",    "0",  "--decimals",    "0",
                           "--json"}
            << 0
            << QByteArray(R"({"calculator":"tdee","ok":true,"value":1111.8,"displayed":"1112",)"
                          R"("unit":"kcal/day","goals":[)"
                          R"({"change_per_week":0,"unit":"kg","kcal_per_day":1111.8,)"
                          R"("displayed":"1112","below_minimum":false},)"
                          R"({"change_per_week":-0.25,"unit":"kg","kcal_per_day":836.8,)"
                          R"("displayed":"837","below_minimum":true},)"
                          R"({"change_per_week":-0.5,"unit":"kg","kcal_per_day":561.8,)"
                          R"("displayed":"562","below_minimum":true},)"
                          R"({"change_per_week":-1,"unit":"kg","kcal_per_day":11.8,)"
                          R"("displayed":"12","below_minimum":true},)"
                          R"({"change_per_week":0.25,"unit":"kg","kcal_per_day":1386.8,)"
                          R"("displayed":"1387","below_minimum":false},)"
                          R"({"change_per_week":0.5,"unit":"kg","kcal_per_day":1661.8,)"
                          R"("displayed":"1662","below_minimum":false}],)"
                          R"("inputs":{"activity":0,"age":{"text":"60","unit":"years","value":60},)"
                          R"("gender":"female","height":{"text":"150","unit":"cm","value":150},)"
                          R"("weight":{"text":"45","unit":"kg","value":45}}})");
        // A failed TDEE keeps "goals" as an empty list, whereas a failed BMR has no such key. The
        // inputs show the defaults, activity 2 and female, and leave out fields that were not
        // given.
        QTest::newRow("tdee failure: no goals")
            << QStringList{"--calc", "tdee", "--age", "30", "--json"} << 1
            << QByteArray(R"({"calculator":"tdee","ok":false,"failure":"missing_field",)"
                          R"("failure_text":"Please fill in all fields","goals":[],"inputs":)"
                          R"({"activity":2,"age":{"text":"30","unit":"years","value":30},)"
                          R"("gender":"female"}})");
        QTest::newRow("bmr of the same person")
            << QStringList{"--calc", "bmr", "--json"} + person << 0
            << R"({"calculator":"bmr","ok":true,"value":1646.638555,"displayed":"1646.6",)"
               R"("unit":"kcal/day","inputs":{)" +
                   person_json + "}}";
        QTest::newRow("bmi worked example")
            << bmi_example + QStringList{"--json"} << 0
            << R"({"calculator":"bmi","ok":true,"value":22.85714286,"displayed":"22.9",)"
               R"("unit":"kg/m2","category":"healthy","category_text":"Normal/Healthy Weight",)" +
                   healthy_kg + R"(,"inputs":{)" + cm +
                   R"(,"weight":{"text":"70","unit":"kg","value":70}}})";
        // Solves for the weight: 22 × 1.75² = 67.375. The result's unit is then kg, and the BMI
        // appears among the inputs.
        QTest::newRow("weight for a bmi")
            << QStringList{"--calc",        "bmi", "--bmi",         "22", "--height", "175",
                           "--weight-unit", "kg",  "--height-unit", "cm", "--json"}
            << 0
            << R"({"calculator":"bmi","ok":true,"value":67.375,"displayed":"67.4","unit":"kg",)"
               R"("category":"healthy","category_text":"Normal/Healthy Weight",)" +
                   healthy_kg + R"(,"inputs":{"bmi":{"text":"22","unit":"kg/m2","value":22},)" +
                   cm + "}}";
        // 250 lb is 113.398 kg and 66 in is 1.6764 m, so the BMI is 113.398 / 2.8103 = 40.35. The
        // healthy range is turned back into lb, the unit of the weight.
        QTest::newRow("obese, in lb and ft")
            << QStringList{"--calc", "bmi",      "--weight", "250",   "--height",
                           "5",      "--inches", "6",        "--json"}
            << 0
            << QByteArray(R"({"calculator":"bmi","ok":true,"value":40.35064162,"displayed":"40.4",)"
                          R"("unit":"kg/m2","category":"obese","category_text":"Obese",)"
                          R"("healthy_weight":{"high":154.83025173,"high_displayed":"154.8",)"
                          R"("low":114.62023437,"low_displayed":"114.6","unit":"lb"},)"
                          R"("inputs":{"height":{"text":"5","unit":"ft","value":5},)"
                          R"("inches":{"text":"6","unit":"in","value":6},)"
                          R"("weight":{"text":"250","unit":"lb","value":250}}})");
        // Only category_text is translated. The keys, the category "healthy" and the decimal point
        // stay the same, so a reader of the JSON does not depend on the language.
        QTest::newRow("category in the result's language")
            << bmi_example + QStringList{"--language", "de", "--json"} << 0
            << R"({"calculator":"bmi","ok":true,"value":22.85714286,"displayed":"22.9",)"
               R"("unit":"kg/m2","category":"healthy","category_text":"Normalgewicht",)" +
                   healthy_kg + R"(,"inputs":{)" + cm +
                   R"(,"weight":{"text":"70","unit":"kg","value":70}}})";
        // The typed text is kept and the value is null, which tells an unreadable entry from a
        // missing one, whose key is absent.
        QTest::newRow("failure a: a lone point")
            << QStringList{"--calc", "bmr", "--weight", ".", "--json"} << 1
            << QByteArray(R"({"calculator":"bmr","ok":false,"failure":"incorrect_value",)"
                          R"("failure_text":"Incorrect value","inputs":{"gender":"female",)"
                          R"("weight":{"text":".","unit":"lb","value":null}}})");
        QTest::newRow("failure b: a missing field")
            << QStringList{"--calc", "bmr", "--age", "30", "--json"} << 1
            << QByteArray(R"({"calculator":"bmr","ok":false,"failure":"missing_field",)"
                          R"("failure_text":"Please fill in all fields","inputs":)"
                          R"({"age":{"text":"30","unit":"years","value":30},"gender":"female"}})");
        QTest::newRow("failure c: too young")
            << QStringList{"--calc",   "bmr", "--age",         "2",  "--weight",      "70",
                           "--height", "175", "--weight-unit", "kg", "--height-unit", "cm",
                           "--json"}
            << 1
            << R"({"calculator":"bmr","ok":false,"failure":"out_of_range",)"
               R"("failure_text":"ERROR: Please check the values",)"
               R"("inputs":{"age":{"text":"2","unit":"years","value":2},"gender":"female",)" +
                   cm + R"(,"weight":{"text":"70","unit":"kg","value":70}}})";
    }
    void json() {
        QFETCH(QStringList, args);
        QFETCH(int, code);
        QFETCH(QByteArray, json);
        const run_result r = run(args);
        QCOMPARE(r.code, code);
        QCOMPARE(r.err, QString());
        // Together with the next check this proves a single line: the one newline there is must be
        // the last character.
        QCOMPARE(r.out.count('\n'), 1);
        QVERIFY(r.out.endsWith('\n'));
        QJsonParseError error;
        const QJsonDocument expected = QJsonDocument::fromJson(json, &error);
        // A typing error in a row would give an empty document, and that would equal the empty
        // document from unreadable output. This check stops such a row from passing.
        QVERIFY2(expected.isObject(), qPrintable(error.errorString()));
        // Key order and spacing do not matter, but numbers must match as written: 22.857142857… is
        // expected as 22.85714286, rounded to eight decimals.
        QCOMPARE(QJsonDocument::fromJson(r.out.toUtf8()), expected);
    }

    // A result that cannot be written is a failure with its reason on stderr.
    void failed_writes_data() {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("text") << bmi_example;
        QTest::newRow("json") << bmi_example + QStringList{"--json"};
        // The help text goes through the same check as a result, although nothing is calculated.
        QTest::newRow("help") << QStringList{"--help"};
    }
    void failed_writes() {
        QFETCH(QStringList, args);
        QProcess full;
        full.setProcessEnvironment(pinned_environment({}));
        // On Linux every write to this device fails with "No space left on device". Only stdout is
        // redirected, so finish() can still read the message from stderr.
        full.setStandardOutputFile("/dev/full");
        full.start(app_path(), args);
        const run_result r = finish(full);
        QCOMPARE(r.code, 1);
        // The reason is the system's own error text, which is in English because the environment
        // is pinned.
        QCOMPARE(r.err, QString("caldrano: cannot write the output: No space left on device\n"));
    }
    // Covers a reader that has gone away, as when output is piped into a command that ends early.
    // The pipe is made by hand because QProcess would keep its own reading end open.
    void closed_pipe() {
        int ends[2];
        QVERIFY(::pipe(ends) == 0);
        ::close(ends[0]); // nobody reads
        QProcess p;
        p.setProcessEnvironment(pinned_environment({}));
        const int write_end = ends[1];
        // Runs in the child after the fork and before the program is loaded, where only simple
        // system calls are allowed. It puts the broken pipe in place of the stdout that QProcess
        // has prepared.
        p.setChildProcessModifier([write_end] { ::dup2(write_end, STDOUT_FILENO); });
        p.start(app_path(), bmi_example);
        // The writing end has to stay open here until the child has been started. It is closed
        // before the comparisons, because a failing one returns at once and would leave the
        // descriptor open.
        const run_result r = finish(p);
        ::close(write_end);
        // A child killed by the signal would not have exited normally, and finish() would return
        // -1.
        QCOMPARE(r.code, 1); // not killed by SIGPIPE
        QCOMPARE(r.err, QString("caldrano: cannot write the output: Broken pipe\n"));
    }
};

// The class with Q_OBJECT is defined in a .cpp, so the generated .moc must be included after it;
// without that its meta-object code would be missing at link time.
QTEST_MAIN(tst_calc_cli)
#include "tst_calc_cli.moc"
