#include "fonts.h"
#include "light_pane/light_result_pane.h"
#include "light_pane/page_container.h"
#include "light_pane/page_markup.h"
#include "results/page_text.h"
#include "test_support.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>
#include <QWidget>

// The light result pane: the page as a browser lays it out, its seal, and what a person
// expects of a text pane (scrolling, selection, copying, Tab, a screen reader's lines).

namespace {

// The page as the app frames it: its style sheet, its frame and the closing breaks.
QString framed(const QString& body) {
    return result_page_head("#94436b") + result_page_frame() + normalised_result_text(body) +
           result_page_foot;
}

// A pane of the given size on a shown display, with a page.
struct pane_on_display {
    explicit pane_on_display(const QString& page, QSize size = QSize(400, 300)) {
        display.resize(size.width() + 100, size.height() + 100);
        before = new QPushButton("before", &display);
        before->setGeometry(0, size.height() + 10, 80, 30);
        display.show();
        QApplication::setActiveWindow(&display);
        (void)QTest::qWaitForWindowActive(&display);
        pane.set_rect(QRect(QPoint(0, 0), size));
        pane.show_pane();
        pane.load_html(page);
        view = pane.view();
    }
    QWidget display;
    QPushButton* before = nullptr;
    light_result_pane pane{&display};
    light_page_view* view = nullptr;
};

// A local server that stands for the network: nothing may reach it.
struct network_stand_in {
    QTcpServer server;
    int requests = 0;
    bool listen() {
        if (!server.listen(QHostAddress::LocalHost)) return false;
        QObject::connect(&server, &QTcpServer::newConnection, &server, [this] { ++requests; });
        return true;
    }
    QString host() const { return QString("127.0.0.1:%1").arg(server.serverPort()); }
};

QString lines_of(light_page_view* v) {
    QStringList lines;
    for (int i = 0; i < v->line_count(); ++i)
        lines << v->line_text(i);
    return lines.join('|');
}

} // namespace

class tst_light_pane : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Breaks end lines, a blank line keeps a line's height, and the pitch keeps its fraction
    // of a pixel (1.3 times 16 px), so a long history does not drift.
    void breaks_and_line_pitch() {
        QStringList many;
        for (int i = 0; i < 30; ++i)
            many << QString("line %1").arg(i);
        pane_on_display p(framed("A<br><br>B<br>" + many.join("<br>")));
        QCOMPARE(p.view->line_text(0), "A");
        QCOMPARE(p.view->line_text(1), "B");
        const qreal pitch = 1.3 * 16;
        QVERIFY(std::abs(p.view->line_rect(1).top() - p.view->line_rect(0).top() - 2 * pitch) <
                0.5);
        const qreal last = p.view->line_rect(31).top() - p.view->line_rect(0).top();
        QVERIFY2(std::abs(last - 32 * pitch) < 1, qPrintable(QString::number(last)));
        // The three closing breaks: two blank lines below the last, in the page's height.
        const int page = p.view->verticalScrollBar()->maximum() + p.view->viewport()->height();
        const qreal below = page - p.view->line_rect(31).bottom();
        QVERIFY2(below > 2 * pitch && below < 3 * pitch + 10, qPrintable(QString::number(below)));
    }

    // Powers are raised and indexes lowered, in smaller text.
    void sup_and_sub() {
        pane_on_display p(framed("x<sup>2</sup> y<sub>i</sub>"));
        const QRectF line = p.view->line_rect(0);
        QCOMPARE(p.view->line_count(), 1);
        QCOMPARE(p.view->line_text(0), "x2 yi");
        const QRect x = p.view->character_rect(0), two = p.view->character_rect(1);
        const QRect y = p.view->character_rect(3), i = p.view->character_rect(4);
        QVERIFY2(two.top() < x.top() && two.height() < x.height(),
                 qPrintable(QString("x %1 %2, 2 %3 %4")
                                .arg(x.top())
                                .arg(x.height())
                                .arg(two.top())
                                .arg(two.height())));
        QVERIFY(i.bottom() > y.bottom() && i.height() < y.height());
        QVERIFY(line.height() > x.height());
    }

    // Text that may wrap breaks between words: each wrapped line starts with its word at the
    // block's left edge, holds as many words as fit, and is as wide as its text, a space
    // kerned with its neighbours as a browser shapes it ("A A" is narrower than two A and a
    // plain space).
    void wraps_between_words_data() {
        QTest::addColumn<QString>("words");
        QTest::newRow("plain words")
            << "Estimates from the energy rule of thumb; loss slows over time. Ask a doctor.";
        QTest::newRow("kerned spaces") << QStringList(30, "A").join(' ');
        QTest::newRow("kerned after a tag")
            << "<span>Total</span> A A A A A A A A A A A A A A A A A A";
        // Breaks between most characters, none before a full stop.
        QTest::newRow("Japanese") << QString::fromUtf8(
            "体重が減るにつれて減量の速度は遅くなります。"
            "医師に相談してください。");
    }
    void wraps_between_words() {
        QFETCH(QString, words);
        const int width = 180;
        pane_on_display p(framed("Total<div style=\"white-space: normal;\">" + words + "</div>"),
                          QSize(width, 300));
        // Measured as the pane measures: unhinted, at its layout scale.
        constexpr int scale = 64;
        QFont face("Helvetica");
        face.setPixelSize(16 * scale);
        face.setHintingPreference(QFont::PreferNoHinting);
        const QFontMetricsF m(face);
        const auto advance = [&](const QString& text) { return m.horizontalAdvance(text) / scale; };
        const qreal left = p.view->line_rect(0).left();
        const qreal room = width - 2 * left;
        QVERIFY(p.view->line_count() > 2);
        for (int line = 1; line < p.view->line_count(); ++line) {
            const QString text = p.view->line_text(line);
            const QRectF box = p.view->line_rect(line);
            QVERIFY2(!text.startsWith(' ') && !text.endsWith(' '), qPrintable(text));
            QCOMPARE(box.left(), left);
            QVERIFY2(box.right() <= left + room, qPrintable(text));
            QVERIFY(!text.startsWith(QChar(0x3002)));
            QVERIFY2(std::abs(box.width() - advance(text)) < 0.1,
                     qPrintable(QString("%1: %2 px, the text %3 px")
                                    .arg(text)
                                    .arg(box.width())
                                    .arg(advance(text))));
            if (line + 1 < p.view->line_count()) {
                const QString next = p.view->line_text(line + 1).section(' ', 0, 0);
                QVERIFY2(advance(text + ' ' + next) > room, qPrintable(text + " | " + next));
            }
        }
    }

    // A line of inline blocks alone is as tall as a line of text and holds them at its top,
    // as a browser's lines do (its strut): a scale of boxes lines up with the text around it.
    void inline_blocks_alone_on_a_line() {
        const QString row = "<div style=\"line-height: 2;\">%1</div>";
        pane_on_display p(framed(row.arg("A") +
                                 row.arg("<div style=\"display: inline-block; width: 10px;\"></div>"
                                         "<div style=\"display: inline-block;\">B</div>") +
                                 row.arg("C")));
        QCOMPARE(lines_of(p.view), "A|B|C");
        const qreal pitch = 2 * 16;
        QCOMPARE(p.view->line_rect(1).top() - p.view->line_rect(0).top(), pitch);
        QCOMPARE(p.view->line_rect(2).top() - p.view->line_rect(1).top(), pitch);
    }

    // Every run of the page is drawn in the app's own text face, which stands in for Helvetica
    // and the generic sans, also where the system has no Liberation of its own (ctest runs this
    // once more with such a font configuration).
    void embedded_text_face() {
        load_app_fonts(); // as the app does at its start
        pane_on_display p(framed("Total"));
        QCOMPARE(QFontInfo(QFont("Helvetica")).family(), QString("Liberation Sans"));
        QVERIFY(p.view->line_rect(0).width() > 30);
        page_container container(1);
        container.set_client_width(400);
        litehtml::context context;
        const QByteArray page =
            framed("<b>Total</b> <span style='font-family: sans-serif'>kcal</span>").toUtf8();
        const auto doc = litehtml::document::createFromUTF8(page.constData(), &container, &context);
        doc->render(400);
        const page_drawing drawn = container.record(*doc);
        QVERIFY(!drawn.runs.empty());
        for (const page_text_run& run : drawn.runs)
            QCOMPARE(QFontInfo(run.font).family(), QString("Liberation Sans"));
    }

    // The zoom scales the page like the app's fonts; a page wider than the pane is drawn
    // smaller until it fits, but never below half its size.
    void zoom_and_fit_data() {
        QTest::addColumn<QString>("body");
        QTest::addColumn<double>("zoom");
        QTest::addColumn<double>("least");
        QTest::addColumn<double>("most");
        QTest::newRow("fits") << "TDEE = 2000" << 2.0 << 2.0 << 2.0;
        QTest::newRow("too wide") << QString(40, u'W') << 1.0 << 0.5 << 0.99;
        QTest::newRow("far too wide") << QString(400, u'W') << 1.0 << 0.5 << 0.5;
    }
    void zoom_and_fit() {
        QFETCH(QString, body);
        QFETCH(double, zoom);
        QFETCH(double, least);
        QFETCH(double, most);
        pane_on_display p(framed(body));
        p.pane.set_zoom(zoom);
        const double scale = p.view->page_scale();
        QVERIFY2(scale >= least - 1e-9 && scale <= most + 1e-9, qPrintable(QString::number(scale)));
        if (scale > 0.5) QVERIFY(p.view->line_rect(0).right() <= p.view->viewport()->width());
        if (scale == zoom) QCOMPARE(p.view->line_rect(0).left(), 10 * zoom); // the margin
    }

    // Markup that asks for something from elsewhere: the engine is handed each request and
    // refuses it, and nothing reaches the network.
    void seals_the_page_data() {
        QTest::addColumn<QString>("markup");
        QTest::addColumn<bool>("asks");
        QTest::newRow("image") << "<img src='%1/image.png'>" << true;
        QTest::newRow("style sheet") << "<link rel='stylesheet' href='%1/sheet.css'>" << true;
        QTest::newRow("@import") << "<style>@import url('%1/import.css');</style>" << true;
        QTest::newRow("css background")
            << "<div style=\"background: url('%1/back.png')\">b</div>" << true;
        QTest::newRow("@font-face")
            << "<style>@font-face { font-family: f; src: url('%1/font.woff'); }</style>"
               "<span style='font-family: f'>f</span>"
            << false;
        QTest::newRow("script source") << "<script src='%1/script.js'></script>" << false;
        QTest::newRow("fetch") << "<script>fetch('%1/fetch');</script>" << false;
        QTest::newRow("base") << "<base href='%1/'>" << false;
        QTest::newRow("prefetch") << "<link rel='prefetch' href='%1/prefetch'>" << true;
        QTest::newRow("video") << "<video src='%1/video.mp4' autoplay muted></video>" << false;
    }
    void seals_the_page() {
        QFETCH(QString, markup);
        QFETCH(bool, asks);
        network_stand_in network;
        QVERIFY(network.listen());
        pane_on_display p(
            framed("TDEE = 2000<br>" + QString(markup).replace("%1", "http://" + network.host())));
        QCOMPARE(p.view->line_text(0), "TDEE = 2000");
        p.view->grab(); // painted
        if (asks) QVERIFY(p.view->refused_requests() > 0);
        QTest::qWait(200);
        QCOMPARE(network.requests, 0);
    }

    // The wheel, the keys and a drag on the background scroll the page.
    void scrolls_by_wheel_keys_and_drag() {
        QStringList many;
        for (int i = 0; i < 60; ++i)
            many << QString("line %1").arg(i);
        pane_on_display p(framed(many.join("<br>")), QSize(300, 200));
        QScrollBar* v = p.view->verticalScrollBar();
        QVERIFY(v->maximum() > 0);
        p.view->setFocus();
        QTest::keyClick(p.view, Qt::Key_Down);
        QVERIFY(v->value() > 0);
        QTest::keyClick(p.view, Qt::Key_End);
        QCOMPARE(v->value(), v->maximum());
        QTest::keyClick(p.view, Qt::Key_Home);
        QCOMPARE(v->value(), 0);
        QTest::keyClick(p.view, Qt::Key_PageDown);
        QVERIFY(v->value() >= 150);
        v->setValue(0);
        QWheelEvent wheel(QPointF(100, 100), p.view->viewport()->mapToGlobal(QPointF(100, 100)),
                          QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(p.view->viewport(), &wheel);
        QVERIFY(v->value() > 0);
        v->setValue(0);
        // Right of the text, on the page's background.
        QTest::mousePress(p.view->viewport(), Qt::LeftButton, {}, QPoint(280, 150));
        QTest::mouseMove(p.view->viewport(), QPoint(280, 50));
        QTest::mouseRelease(p.view->viewport(), Qt::LeftButton, {}, QPoint(280, 50));
        QCOMPARE(v->value(), 100);
    }

    // Mouse and keyboard select; Ctrl+C copies the selection, or with none the result's
    // plain text as the mail writes it.
    void selects_and_copies() {
        pane_on_display p(framed("Gender: Male<br>Age: 30"));
        p.pane.set_spoken("Result", "Gender: Male\nAge: 30 (spoken)");
        p.view->setFocus();
        QTest::keyClick(p.view, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), "Gender: Male\nAge: 30 (spoken)");
        QTest::keyClick(p.view, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(p.view, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), "Gender: Male\nAge: 30");
        // From the start of "Male", Shift+Right four times.
        const QRect m = p.view->character_rect(8);
        QTest::mouseClick(p.view->viewport(), Qt::LeftButton, {},
                          m.topLeft() + QPoint(1, m.height() / 2));
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(p.view, Qt::Key_Right, Qt::ShiftModifier);
        QCOMPARE(p.view->selected_text(), "Male");
        QTest::keyClick(p.view, Qt::Key_Down, Qt::ShiftModifier);
        QCOMPARE(p.view->selected_text(), "Male\nAge: 30");
        // A drag across the first line.
        const QRect g = p.view->character_rect(0);
        QTest::mousePress(p.view->viewport(), Qt::LeftButton, {}, g.topLeft() + QPoint(0, 3));
        QTest::mouseMove(p.view->viewport(), m.topLeft() + QPoint(-1, 3));
        QTest::mouseRelease(p.view->viewport(), Qt::LeftButton, {}, m.topLeft() + QPoint(-1, 3));
        QCOMPARE(p.view->selected_text(), "Gender: ");
    }

    // Tab goes in and out of the pane as of any control; the calculator's keys go on to the
    // screen.
    void tab_goes_in_and_out() {
        pane_on_display p(framed("TDEE = 2000"));
        p.before->setFocus();
        QTest::keyClick(p.before, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), p.view);
        QTest::keyClick(p.view, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), p.before);
        QKeyEvent digit(QEvent::KeyPress, Qt::Key_5, Qt::NoModifier, "5");
        QApplication::sendEvent(p.view, &digit);
        QVERIFY(!digit.isAccepted());
    }

    // A screen reader reads the pane as a document named by the app, with the result's plain
    // text as its description and its text line by line, each character on the screen.
    void read_by_lines() {
        pane_on_display p(framed("Gender: Male<br>Age: 30"));
        p.pane.set_spoken("Result", "Gender: Male\nAge: 30");
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(p.view);
        QVERIFY(a);
        QCOMPARE(a->role(), QAccessible::Document);
        QCOMPARE(a->text(QAccessible::Name), "Result");
        QCOMPARE(a->text(QAccessible::Description), "Gender: Male\nAge: 30");
        QAccessibleTextInterface* t = a->textInterface();
        QVERIFY(t);
        QCOMPARE(t->text(0, -1), "Gender: Male\nAge: 30");
        int start = 0, end = 0;
        QCOMPARE(t->textAtOffset(15, QAccessible::LineBoundary, &start, &end), "Age: 30");
        QCOMPARE(start, 13);
        const QRect first = t->characterRect(0), second = t->characterRect(13);
        QVERIFY(!first.isEmpty());
        QVERIFY(second.top() > first.bottom() - 2);
        QCOMPARE(t->offsetAtPoint(second.center()), 13);
        QCOMPARE(lines_of(p.view), "Gender: Male|Age: 30");
        // The arrows move the reading point a line at a time, and no further than the text.
        p.view->setFocus();
        const QList<std::pair<Qt::Key, int>> presses = {
            {Qt::Key_Down, 13}, {Qt::Key_Down, 13}, {Qt::Key_Up, 0}, {Qt::Key_End, 13}};
        for (const auto& [key, caret] : presses) {
            QTest::keyClick(p.view, key);
            QCOMPARE(t->cursorPosition(), caret);
        }
    }

    // Blank lines are found from the laid-out page: a break on an empty line, after a block
    // or at the start of one, but not one that ends a line of text or of a stacked unit.
    void marks_blank_lines() {
        const QString page =
            framed("A<br><br>B <div class=\"fraction\"><div class=\"numerator\">k</div>"
                   "<div class=\"denominator\">d</div></div><br>"
                   "<div class=\"style_green\">g</div><br>C");
        pane_on_display p(page);
        QCOMPARE(lines_of(p.view), "A|B kd|g|C");
        // A, blank, B with its unit, g, blank, C
        QVERIFY(p.view->line_rect(3).top() - p.view->line_rect(2).bottom() > 15);
        QVERIFY(p.view->line_rect(2).top() - p.view->line_rect(1).bottom() < 10);
    }

    void scaled_lengths_leave_the_text() {
        QCOMPARE(scaled_lengths("<div style='margin: 10px; top:-2px'>10px</div>", 4),
                 "<div style='margin: 40.000px; top:-8.000px'>10px</div>");
        QCOMPARE(collapsed_spaces("<b  class=a>A  \n B</b>"), "<b  class=a>A B</b>");
    }
};

QTEST_MAIN(tst_light_pane)
#include "tst_light_pane.moc"
