#include "colour.h"
#include "display_surface.h"
#include "drop_list.h"
#include "settings/themes.h"
#include "test_support.h"

#include <QAbstractItemView>
#include <QPixmapCache>
#include <QScrollBar>
#include <QTest>

// The open lists of the Settings face and the calculators, measured on the real popup: how
// many rows it shows, where it stands against its box and the window, and its colours.
namespace {

// The screen (1 TDEE, 2 BMR, 3 BMI, 4 Settings) entered as a user does, in the given theme.
document_class& enter(app_fixture& app, int scene, int theme_index) {
    app.write_settings(QString("btncolor_%1_0;").arg(theme_index));
    document_class& doc = app.start();
    settle(20);
    if (scene == 4)
        press(doc, "btn_info");
    else
        doc.btn_ProductClick(QStringLiteral("btn_Product_%1").arg(scene));
    settle();
    return doc;
}

QRect global_rect(const QWidget* w) {
    return QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
}

QString text_of(const QRect& r) {
    return QString("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The colour at the middle of a row's left end, inside the row but clear of its text.
QColor row_fill(const QImage& image, const QRect& row) {
    return image.pixelColor(row.left() + 2, row.center().y());
}

// True when some pixel of the row has exactly the colour: a glyph stem drawn in it.
bool row_has(const QImage& image, const QRect& row, const QColor& colour) {
    for (int y = row.top(); y <= row.bottom(); ++y)
        for (int x = row.left(); x <= row.right(); ++x)
            if (image.pixelColor(x, y) == colour) return true;
    return false;
}

// The free room left and right of what is not the row's fill: its text.
std::pair<int, int> side_gaps(const QImage& image, const QRect& row, const QColor& fill) {
    int left = row.right(), right = row.left();
    for (int y = row.top(); y <= row.bottom(); ++y)
        for (int x = row.left(); x <= row.right(); ++x)
            if (image.pixelColor(x, y) != fill) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    return {left - row.left(), row.right() - right};
}

// Next to its box, as wide as it and inside the window: below unless it has no room there.
void stands_beside_its_box(const drop_list& list, const QWidget& window_widget, bool below) {
    const QRect window = global_rect(&window_widget);
    const QRect box = global_rect(&list);
    const QRect open = global_rect(list.view()->window());
    const QString where = "list at " + text_of(open) + ", box at " + text_of(box);
    QVERIFY2(window.contains(open), qPrintable(where));
    if (below) {
        QCOMPARE(open.top(), box.bottom() + 1);
    } else {
        QCOMPARE(open.bottom(), box.top() - 1);
        QVERIFY2(open.height() > window.bottom() - box.bottom(), qPrintable(where));
    }
    QCOMPARE(open.left(), box.left());
    QCOMPARE(open.width(), box.width());
}

// Whole rows as high as the box, as many as the list may show or as fit, the rest a scroll
// away, and the chosen row in sight.
void shows_whole_rows(const drop_list& list, const QWidget& window_widget, int cap, bool below) {
    const QAbstractItemView* view = list.view();
    const QRect window = global_rect(&window_widget);
    const QRect open = global_rect(view->window());
    const int row_height = view->visualRect(view->model()->index(0, 0)).height();
    QCOMPARE(row_height, list.height());
    const int shown = view->viewport()->height() / row_height;
    QCOMPARE(view->viewport()->height(), shown * row_height);
    QVERIFY(shown >= 1 && shown <= cap);
    if (shown < std::min(cap, list.count()))
        QVERIFY2(below ? open.bottom() + row_height > window.bottom()
                       : open.top() - row_height < window.top(),
                 qPrintable(QString("%1 rows at ").arg(shown) + text_of(open)));
    QCOMPARE(view->verticalScrollBar()->maximum() > 0, list.count() > shown);
    QVERIFY(view->viewport()->rect().contains(view->visualRect(view->currentIndex())));
}

// The frame and the chosen row in the theme's main colour with its text in light; the other
// rows in light with their text in the list's text colour, centred or not.
void takes_the_theme(const drop_list& list, const QColor& main, const QColor& light,
                     const QColor& text, bool centred) {
    const QAbstractItemView* view = list.view();
    QWidget* popup = view->window();
    const QImage image = popup->grab().toImage();
    const QPoint offset = view->viewport()->mapTo(popup, QPoint(0, 0));
    const QModelIndex current = view->currentIndex();
    const QRect chosen = view->visualRect(current).translated(offset);
    const QRect other =
        view->visualRect(view->model()->index(current.row() == 0 ? 1 : 0, 0)).translated(offset);
    QCOMPARE(image.pixelColor(0, 0), main);
    QCOMPARE(row_fill(image, chosen), main);
    QVERIFY(row_has(image, chosen, light));
    QCOMPARE(row_fill(image, other), light);
    QVERIFY(row_has(image, other, text));
    const auto [left, right] = side_gaps(image, other, light);
    const bool balanced = std::abs(left - right) <= std::max(3, (left + right) / 20);
    QVERIFY2(balanced == centred, qPrintable(QString("gaps %1 and %2").arg(left).arg(right)));
}

} // namespace

class tst_drop_lists : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void open_list_data() {
        QTest::addColumn<int>("scene");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QString>("os");
        QTest::addColumn<int>("theme_index");
        QTest::addColumn<int>("cap"); // most rows shown at once
        QTest::addColumn<bool>("centred");
        struct list_row {
            const char* label;
            int scene;
            const char* name;
            int portrait_cap, landscape_cap;
            bool centred;
        };
        static const list_row lists[] = {
            {"language", 4, "btn_language", 16, 9, true},
            {"decimal places", 4, "btn_DecimalPlaces", 9, 9, true},
            {"TDEE weight unit", 1, "btn_format_0", 2, 2, false},
            {"TDEE height unit", 1, "btn_format_1", 2, 2, false},
            {"TDEE gender", 1, "btn_format_2", 2, 2, false},
            {"TDEE activity", 1, "btn_format_3", 5, 5, false},
            {"BMR gender", 2, "btn_format_2", 2, 2, false},
            {"BMI weight unit", 3, "btn_format_0", 2, 2, false},
            {"BMI height unit", 3, "btn_format_1", 2, 2, false},
        };
        struct shape_row {
            const char* label;
            QSize screen;
            const char* os;
        };
        static const shape_row shapes[] = {
            {"portrait", QSize(410, 640), "Linux"},
            {"landscape", QSize(640, 410), "Linux"},
            {"notched portrait", QSize(1125, 2436), "iPhone OS 13.3 iPhone10,3"},
            {"notched landscape", QSize(2436, 1125), "iPhone OS 13.3 iPhone10,3"},
        };
        int theme_index = 0;
        for (const list_row& l : lists)
            for (const shape_row& s : shapes) {
                const bool portrait = s.screen.height() > s.screen.width();
                QTest::addRow("%s, %s", l.label, s.label)
                    << l.scene << l.name << s.screen << s.os << theme_index++ % theme_count
                    << (portrait ? l.portrait_cap : l.landscape_cap) << l.centred;
            }
    }
    void open_list() {
        QFETCH(int, scene);
        QFETCH(QString, name);
        QFETCH(QSize, screen);
        QFETCH(QString, os);
        QFETCH(int, theme_index);
        QFETCH(int, cap);
        QFETCH(bool, centred);
        app_fixture app("en", screen, os);
        document_class& doc = enter(app, scene, theme_index);
        auto* list = qobject_cast<drop_list*>(find_control(doc, name));
        QVERIFY(list && list->isVisible());
        QTest::mouseClick(list, Qt::LeftButton, {}, list->rect().center());
        settle();
        QVERIFY(list->is_open());
        QWidget* popup = list->view()->window();
        QVERIFY(popup != doc.m_display && popup->isVisible());

        const bool below = popup->geometry().top() > global_rect(list).top();
        stands_beside_its_box(*list, *doc.m_display, below);
        if (QTest::currentTestFailed()) return;
        shows_whole_rows(*list, *doc.m_display, cap, below);
        if (QTest::currentTestFailed()) return;
        const theme t = theme_table()[size_t(theme_index)];
        takes_the_theme(*list, to_qcolor(t.bgcolor), to_qcolor(t.btncolor),
                        scene == 4 ? to_qcolor(t.textcolor2) : to_qcolor(t.bgcolor), centred);
        list->close();
    }

    // Qt's cache of style pieces keeps the name of every piece it has held, past its cap and
    // past being emptied, and a list's scroll bar is a new piece at each size and slider place:
    // with the app's window open, the cache keeps no piece, and so no name.
    void style_pieces_are_not_kept() {
        app_fixture app("en", QSize(410, 640), "Linux");
        enter(app, 4, 0);
        QPixmap piece(8, 8);
        piece.fill(Qt::black);
        QPixmapCache::insert("a piece", piece);
        QPixmap found;
        QVERIFY(!QPixmapCache::find("a piece", &found));
    }
};

QTEST_MAIN(tst_drop_lists)
#include "tst_drop_lists.moc"
