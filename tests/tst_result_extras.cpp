#include "calculators/result_extras.h"
#include "results/mail_text.h"

#include <QRegularExpression>
#include <QTest>

// What a result adds around its text: the daily calories for each goal under a TDEE (exact,
// in the weight unit, with the safe minimum) and the BMI scale with its marker; and the markup
// both result panes draw, which loads nothing and runs nothing.

namespace {

const int lb = 0, kg = 1, ft = 0, cm = 1, male = 0, female = 1;

calc_input tdee_form(const QStringList& fields, int weight_unit, int height_unit, int gender,
                     int activity, int places, int language = language::english) {
    calc_input in;
    in.fields = fields;
    in.format = {weight_unit, height_unit, gender, activity};
    in.numbers = number_rules::with_places(places);
    in.texts = texts_of(language);
    return in;
}

calc_input bmi_form(const QStringList& fields, int weight_unit, int height_unit,
                    int language = language::english) {
    calc_input in = tdee_form(fields, weight_unit, height_unit, male, 0, 1, language);
    // The BMI row is the input only when it holds text; otherwise the weight is.
    in.slots[slot_index::bmi].selectable = !fields.value(0).isEmpty();
    in.slots[slot_index::weight].selectable = fields.value(0).isEmpty();
    return in;
}

// The man of the worked example: 30, 5 ft 10 in, 160 lb, moderate exercise.
const QStringList man_lb{"30", "160", "5", "10"};
// The same man in kg and cm (72.5747792 kg, 177.8 cm): the same TDEE.
const QStringList man_kg{"30", "72.5747792", "177.8"};
// The woman of the worked example: 60, 150 cm, 45 kg, little exercise.
const QStringList woman_kg{"60", "45", "150"};
// The same woman in lb (45 kg is 99.2080179... lb; 99.208 lb is 44.99999... kg).
const QStringList woman_lb{"60", "99.208", "150"};

// A shown goal: its number, or "min" where it is below the safe minimum.
QStringList shown_goals(const calc_outcome& out) {
    QStringList shown;
    for (const calorie_goal& goal : out.goals)
        shown << (goal.below_minimum ? QStringLiteral("min") : goal.shown);
    return shown;
}

QList<double> changes(const calc_outcome& out) {
    QList<double> list;
    for (const calorie_goal& goal : out.goals)
        list << goal.change_per_week;
    return list;
}

// The marker's place in the page: the width of the box before it, or after it past the middle.
double place_in_page(const QString& page) {
    static const QRegularExpression before(
        R"(text-align: left;"><div style="display: inline-block; width: ([0-9.]+)%)");
    static const QRegularExpression after(R"(</b></div><div style="display: inline-block; )"
                                          R"(width: ([0-9.]+)%; ">)");
    if (const auto m = before.match(page); m.hasMatch()) return m.captured(1).toDouble();
    if (const auto m = after.match(page); m.hasMatch()) return 100 - m.captured(1).toDouble();
    return -1;
}

} // namespace

class tst_result_extras : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // The worked examples: the rates follow the weight unit, a loss below the gender's safe
    // minimum shows no number, and the targets are rounded like the TDEE.
    void goals_data() {
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<int>("weight_unit");
        QTest::addColumn<int>("height_unit");
        QTest::addColumn<int>("gender");
        QTest::addColumn<int>("activity");
        QTest::addColumn<int>("places");
        QTest::addColumn<QString>("tdee");
        QTest::addColumn<QStringList>("goals"); // keep, three losses, two gains
        QTest::newRow("man in lb")
            << man_lb << lb << ft << male << 2 << 1 << "2622.6"
            << QStringList{"2622.6", "2372.6", "2122.6", "1622.6", "2872.6", "3122.6"};
        QTest::newRow("man in lb, 0 places")
            << man_lb << lb << ft << male << 2 << 0 << "2623"
            << QStringList{"2623", "2373", "2123", "1623", "2873", "3123"};
        QTest::newRow("man in lb, 3 places")
            << man_lb << lb << ft << male << 2 << 3 << "2622.597"
            << QStringList{"2622.597", "2372.597", "2122.597", "1622.597", "2872.597", "3122.597"};
        QTest::newRow("man in kg: 275, 550 and 1100 a day")
            << man_kg << kg << cm << male << 2 << 1 << "2622.6"
            << QStringList{"2622.6", "2347.6", "2072.6", "1522.6", "2897.6", "3172.6"};
        QTest::newRow("man in kg, 3 places")
            << man_kg << kg << cm << male << 2 << 3 << "2622.597"
            << QStringList{"2622.597", "2347.597", "2072.597", "1522.597", "2897.597", "3172.597"};
        QTest::newRow("woman in kg: every loss below 1200, keeping shown")
            << woman_kg << kg << cm << female << 0 << 1 << "1111.8"
            << QStringList{"1111.8", "min", "min", "min", "1386.8", "1661.8"};
        QTest::newRow("woman in kg, 0 places")
            << woman_kg << kg << cm << female << 0 << 0 << "1112"
            << QStringList{"1112", "min", "min", "min", "1387", "1662"};
        QTest::newRow("woman in lb: 250, 500 and 1000 a day")
            << woman_lb << lb << cm << female << 0 << 3 << "1111.8"
            << QStringList{"1111.8", "min", "min", "min", "1361.8", "1611.8"};
        // The same day's energy is too little for a man and enough for a woman.
        QTest::newRow("1428.5 a day: below a man's 1500")
            << QStringList{"30", "70", "175"} << kg << cm << male << 0 << 1 << "1978.5"
            << QStringList{"1978.5", "1703.5", "min", "min", "2253.5", "2528.5"};
        QTest::newRow("1488.8 a day: above a woman's 1200")
            << QStringList{"30", "70", "175"} << kg << cm << female << 1 << 1 << "2038.8"
            << QStringList{"2038.8", "1763.8", "1488.8", "min", "2313.8", "2588.8"};
        // A TDEE of exactly 2200: losing 2 lb a week leaves exactly 1200, which is allowed.
        QTest::newRow("exactly the minimum is not below it")
            << QStringList{"30", "200", "160.6104416"} << lb << cm << female << 1 << 1 << "2200"
            << QStringList{"2200", "1950", "1700", "1200", "2450", "2700"};
    }
    void goals() {
        QFETCH(QStringList, fields);
        QFETCH(int, weight_unit);
        QFETCH(int, height_unit);
        QFETCH(int, gender);
        QFETCH(int, activity);
        QFETCH(int, places);
        QFETCH(QString, tdee);
        QFETCH(QStringList, goals);
        const calc_outcome out =
            compute_tdee(tdee_form(fields, weight_unit, height_unit, gender, activity, places));
        QVERIFY2(out.solved(), qPrintable(out.text));
        QCOMPARE(out.shown, tdee);
        QCOMPARE(shown_goals(out), goals);
        const QList<double> kg_rates{0, -0.25, -0.5, -1, 0.25, 0.5};
        const QList<double> lb_rates{0, -0.5, -1, -2, 0.5, 1};
        QCOMPARE(changes(out), weight_unit == lb ? lb_rates : kg_rates);
    }

    // Exact: a third of an energy stays a third; the target is the TDEE plus the day's share
    // of the week's change, not a sum of rounded numbers.
    void goals_are_exact() {
        const calc_outcome out =
            compute_tdee(tdee_form({"30", "160", "5", "10"}, lb, ft, male, 2, 8));
        QCOMPARE(out.value, QString("2622.5965776"));
        QCOMPARE(out.goals.value(1).kcal_per_day, 2372.5965776);
        QCOMPARE(out.goals.value(3).shown, QString("1622.5965776"));
    }

    void only_a_tdee_result_has_goals() {
        QVERIFY(compute_bmr(tdee_form(man_lb, lb, ft, male, 2, 1)).goals.isEmpty());
        QVERIFY(
            compute_tdee(tdee_form({"2", "160", "5", "10"}, lb, ft, male, 2, 1)).goals.isEmpty());
        QVERIFY(!extras_of({}, compute_bmr(tdee_form(man_lb, lb, ft, male, 2, 1))).belong_to(""));
    }

    // The scale runs from 15 to 40; a BMI beyond an end sits at that end.
    void marker_place_data() {
        QTest::addColumn<double>("bmi");
        QTest::addColumn<double>("place");
        QTest::newRow("12: left end") << 12.0 << 0.0;
        QTest::newRow("18.5") << 18.5 << 14.0;
        QTest::newRow("22.9") << 22.9 << 31.6;
        QTest::newRow("25") << 25.0 << 40.0;
        QTest::newRow("30") << 30.0 << 60.0;
        QTest::newRow("45: right end") << 45.0 << 100.0;
    }
    void marker_place() {
        QFETCH(double, bmi);
        QFETCH(double, place);
        QCOMPARE(bmi_scale_place(bmi), place);
        // On the page, a BMI typed to solve for the weight: the marker shows it at its place
        // with its value as typed, even beyond the scale's end.
        const QString typed = QString::number(bmi);
        const calc_outcome out = compute_bmi(bmi_form({typed, "", "175"}, kg, cm));
        QVERIFY2(out.solved(), qPrintable(out.text));
        const QString page =
            extras_page(extras_of(bmi_form({typed, "", "175"}, kg, cm), out), "#94436b");
        QCOMPARE(place_in_page(page), place);
        QVERIFY2(page.contains("<b>" + typed + "</b>"), qPrintable(page));
    }

    // The marker of a computed BMI sits at the unrounded value and shows the rounded one.
    void computed_bmi_marker() {
        const calc_input in = bmi_form({"", "70", "175"}, kg, cm);
        const calc_outcome out = compute_bmi(in);
        const result_extras e = extras_of(in, out);
        QVERIFY(e.belong_to(out.text));
        QVERIFY(e.goals.isEmpty());
        const QString page = extras_page(e, "#94436b");
        QCOMPARE(place_in_page(page), 31.43); // 22.857..., two places in the markup
        QVERIFY(page.contains("<b>22.9</b>"));
        QCOMPARE(extras_spoken(e), QString("BMI 22.9: normal/healthy weight; underweight below "
                                           "18.5, overweight from 25, obese from 30"));
        // The mail leaves the scale out.
        QCOMPARE(extras_mail(e), QString());
    }

    // The scale's text in the result's language, with the category as its sentence wants it.
    void scale_text_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("text");
        QTest::newRow("German keeps the noun's capital")
            << int(language::german)
            << "BMI 22.9: Normalgewicht; Untergewicht unter 18.5, Übergewicht ab 25, "
               "Adipositas ab 30";
        QTest::newRow("French") << int(language::french)
                                << QString::fromUtf8("IMC 22.9\u00a0: poids normal\u00a0; "
                                                     "insuffisance pondérale sous 18.5, surpoids "
                                                     "dès 25, obésité dès 30");
    }
    void scale_text() {
        QFETCH(int, language);
        QFETCH(QString, text);
        const calc_input in = bmi_form({"", "70", "175"}, kg, cm, language);
        const result_extras e = extras_of(in, compute_bmi(in));
        QCOMPARE(extras_spoken(e), text);
    }

    // The mail and the command line carry the table as plain lines after the result.
    void goals_as_lines() {
        const calc_input in = tdee_form(woman_kg, kg, cm, female, 0, 1);
        const calc_outcome out = compute_tdee(in);
        const result_extras e = extras_of(in, out);
        QCOMPARE(result_plain_text(extras_mail(e)),
                 QString("\nGoal - Daily calories\n"
                         "Keep your weight - 1111.8\n"
                         "Lose 0.25 kg a week - Below the safe minimum\n"
                         "Lose 0.5 kg a week - Below the safe minimum\n"
                         "Lose 1 kg a week - Below the safe minimum\n"
                         "Gain 0.25 kg a week - 1386.8\n"
                         "Gain 0.5 kg a week - 1661.8\n"
                         "Estimates from the energy rule of thumb; loss slows over time. Ask a "
                         "doctor before eating below 1,500 kcal a day (women 1,200).\n"));
        // The result text itself is what it was: the history keeps it alone.
        QVERIFY(!out.text.contains("Goal"));
        QVERIFY(extras_spoken(e).startsWith("Goal - Daily calories\nKeep your weight - 1111.8\n"));
    }

    // The page's additions in every language: a table with column headers, the scale as one
    // picture with its text; markup that both panes draw and that loads and runs nothing.
    void page_markup_data() {
        QTest::addColumn<int>("language");
        for (int n = 0; n < language_count; ++n)
            QTest::addRow("language %d", n) << n;
    }
    void page_markup() {
        QFETCH(int, language);
        const calc_input tdee_in = tdee_form(woman_kg, kg, cm, female, 0, 1, language);
        const calc_input bmi_in = bmi_form({"", "70", "175"}, kg, cm, language);
        const QString tdee_page = extras_page(extras_of(tdee_in, compute_tdee(tdee_in)), "#1921d1");
        const QString bmi_page = extras_page(extras_of(bmi_in, compute_bmi(bmi_in)), "#1921d1");
        QCOMPARE(tdee_page.count("<th scope=\"col\""), 2);
        QCOMPARE(tdee_page.count("<tr>"), 7);
        QVERIFY(tdee_page.contains("background: #1921d1;")); // the theme's colour
        QVERIFY(!tdee_page.contains("%1"));
        QCOMPARE(bmi_page.count("role=\"img\" aria-label=\""), 1);
        QVERIFY(!bmi_page.contains("%1") && !bmi_page.contains("%2"));
        static const QRegularExpression forbidden(
            "<script|<svg|<img|<link|<style|url\\(|src=|href=|@import|position:|display: "
            "flex|display: grid|float:|calc\\(",
            QRegularExpression::CaseInsensitiveOption);
        for (const QString& page : {tdee_page, bmi_page})
            QVERIFY2(!forbidden.match(page).hasMatch(),
                     qPrintable(forbidden.match(page).captured()));
        // The scale's bands fill its width exactly.
        static const QRegularExpression band(R"(width: ([0-9.]+)%; height: 12px;)");
        double total = 0;
        for (auto it = band.globalMatch(bmi_page); it.hasNext();)
            total += it.next().captured(1).toDouble();
        QCOMPARE(total, 100.0);
    }
};

QTEST_GUILESS_MAIN(tst_result_extras)
#include "tst_result_extras.moc"
