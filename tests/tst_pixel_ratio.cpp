#include "display_surface.h"
#include "scene.h"
#include "test_support.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <cmath>
#include <map>

// The layout at every pixel ratio: on the same physical screen each control covers the same
// pixels as at ratio 1, the notch band and the visible bounds stay the phone's own figures.
// The offscreen platform is given one screen per ratio, and the window moves between them.
namespace {

// Before the application object exists: the screens of pixel_ratio_screens.json.
const bool screens_given = [] {
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + CALDRANO_RATIO_SCREENS);
    return true;
}();

// The five screen shapes of the layout tests, and a phone with a navigation bar.
const screen_shape shapes[] = {
    {"portrait", {410, 640}, "Linux", -1},
    {"landscape", {640, 410}, "Linux", -1},
    {"odd portrait", {433, 701}, "Linux", -1},
    {"notched landscape", {2436, 1125}, "iPhone OS 13.3 iPhone10,3", -1},
    {"notched portrait", {1125, 2436}, "iPhone OS 13.3 iPhone10,3", -1},
    {"android with bar", {1080, 2400}, "Linux; Android 13", 2352},
};

const char* screen_names[] = {"start", "tdee", "bmr", "bmi", "settings"};

QScreen* screen_at_ratio(double ratio) {
    for (QScreen* s : QGuiApplication::screens())
        if (s->devicePixelRatio() == ratio) return s;
    return nullptr;
}

void move_to(document_class& doc, QScreen* screen) {
    doc.m_display->setScreen(screen);
    doc.m_display->move(screen->geometry().topLeft() + QPoint(10, 10));
    settle(20);
}

using placement = std::map<QString, QRect>;

// Every shown control with a name, by name (a repeated name by its order), in the window.
placement placed_controls(document_class& doc) {
    placement out;
    std::map<QString, int> seen;
    for (QWidget* w : doc.m_display->findChildren<QWidget*>()) {
        if (w->objectName().isEmpty() || !w->isVisible()) continue;
        const int n = seen[w->objectName()]++;
        const QString key = n == 0 ? w->objectName() : w->objectName() + "#" + QString::number(n);
        out[key] = QRect(w->mapTo(doc.m_display, QPoint(0, 0)), w->size());
    }
    return out;
}

// Each screen's controls, as shown: the start screen, the three calculators entered from
// it, and the Settings and About screen; back on the start screen at the end.
std::map<int, placement> every_screen(document_class& doc) {
    std::map<int, placement> out;
    out[scene::start] = placed_controls(doc);
    for (int calculator : {scene::tdee, scene::bmr, scene::bmi}) {
        doc.btn_ProductClick(QString("btn_Product_%1").arg(calculator));
        settle(20);
        out[calculator] = placed_controls(doc);
        doc.btn_mainClick();
        settle(20);
    }
    doc.btn_infoClick();
    settle(20);
    out[scene::settings] = placed_controls(doc);
    press(doc, "btn_ok");
    settle(20);
    return out;
}

QString describe(const QRect& r) {
    return QString("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

bool within(const QRect& a, const QRect& b, double tolerance) {
    return std::abs(a.x() - b.x()) <= tolerance && std::abs(a.y() - b.y()) <= tolerance &&
           std::abs(a.width() - b.width()) <= tolerance &&
           std::abs(a.height() - b.height()) <= tolerance;
}

} // namespace

class tst_pixel_ratio : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void initTestCase() {
        QVERIFY(screens_given);
        for (double r : {1.0, 1.25, 1.5, 2.0, 3.0})
            QVERIFY2(screen_at_ratio(r), qPrintable(QString("no screen at ratio %1").arg(r)));
    }

    void same_pixels_at_every_ratio_data() {
        QTest::addColumn<int>("shape");
        QTest::addColumn<double>("ratio");
        for (int shape = 0; shape < int(std::size(shapes)); ++shape)
            for (double r : {1.25, 1.5, 2.0, 3.0})
                QTest::addRow("%s at %g", shapes[shape].name, r) << shape << r;
    }
    // Laid out at ratio 1, then moved to a screen of ratio r: the layout is redone, and every
    // control's rectangle in physical pixels (geometry x r) is within r of its ratio-1 one.
    void same_pixels_at_every_ratio() {
        QFETCH(int, shape);
        QFETCH(double, ratio);
        const screen_shape& s = shapes[shape];
        app_fixture app(s);
        document_class& doc = app.make();
        move_to(doc, screen_at_ratio(1));
        app.start();
        const std::map<int, placement> reference = every_screen(doc);
        const QSize usable = doc.layout.m_usable_pixels;
        const QPoint origin = doc.layout.m_origin_pixels;

        move_to(doc, screen_at_ratio(ratio));
        QCOMPARE(doc.m_display->devicePixelRatio(), ratio);
        QCOMPARE(doc.m_display->full_screen_size(), s.size);
        // The notch band and the visible bounds: the same physical figures.
        QCOMPARE(doc.layout.m_usable_pixels, usable);
        QCOMPARE(doc.layout.m_origin_pixels, origin);
        QCOMPARE(doc.layout.mg_TOP, int(origin.y() / ratio));
        QCOMPARE(doc.layout.mg_screen_height, int(usable.height() / ratio));

        const std::map<int, placement> scaled = every_screen(doc);
        for (const auto& [scene, controls] : reference) {
            QCOMPARE(scaled.at(scene).size(), controls.size());
            for (const auto& [name, at_one] : controls) {
                QVERIFY2(scaled.at(scene).count(name), qPrintable(name + " missing"));
                const QRect r = scaled.at(scene).at(name);
                const QRect physical(qRound(r.x() * ratio), qRound(r.y() * ratio),
                                     qRound(r.width() * ratio), qRound(r.height() * ratio));
                QVERIFY2(within(physical, at_one, ratio),
                         qPrintable(QString("%1 %2: %3 at ratio %4 against %5 at ratio 1")
                                        .arg(screen_names[scene], name, describe(physical))
                                        .arg(ratio)
                                        .arg(describe(at_one))));
            }
        }
    }
};

QTEST_MAIN(tst_pixel_ratio)
#include "tst_pixel_ratio.moc"
