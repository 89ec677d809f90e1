#pragma once

#include "page_container.h"
#include "page_lines.h"

#include <QAbstractScrollArea>
#include <QPainter>
#include <QPoint>

#include <memory>

// A result page laid out by litehtml and drawn with QPainter, in a scrolling area. The
// wheel, the scroll keys, a drag on the page's background and a finger scroll it; a mouse
// drag over the text or Shift with the arrow keys selects, Ctrl+A selects it all and Ctrl+C
// copies the selection (with none, the text a screen reader is given: the result as the
// e-mail writes it). Tab goes on to the next control.
class light_page_view : public QAbstractScrollArea {
    Q_OBJECT
  public:
    explicit light_page_view(QWidget* parent);
    ~light_page_view() override;

    // Readies what the first page at the zoom is laid out and drawn with, for an idle moment
    // before a result is likely.
    static void prepare(double zoom);

    void set_page(const QString& html);
    // The page's CSS pixel in device pixels, before it is fitted to the width.
    void set_zoom(double factor);
    // The scale the page is drawn at: the zoom, times the fit to the width when it is wider.
    double page_scale();
    int refused_requests() const;

    // The laid-out page: its lines, their text and boxes in the viewport's coordinates.
    int line_count();
    QString line_text(int line);
    QRectF line_rect(int line);         // on the page, unscrolled
    QString text();                     // the lines joined by "\n"
    QRect character_rect(int offset);   // in the viewport, scrolled
    int offset_at(const QPoint& point); // a viewport point; -1 off the text
    QString selected_text();
    void selection(int* start, int* end) const;
    void set_selection(int start, int end);

  protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void scrollContentsBy(int dx, int dy) override;

  private:
    struct text_piece { // one run's place in the text
        int run;
        int start; // offset in the text
    };
    void ensure_layout();
    void lay_out_at(double css_px);
    void build_text();
    void update_scroll_bars();
    QPointF page_point(const QPoint& viewport_point) const;
    QRectF run_part(int run, int from, int to) const; // on the page, device pixels
    static void draw_text(QPainter& p, const page_drawing& drawing);
    void copy();
    void move_selection_end(int offset);
    void move_reading_point(int key);

    page_container container_;
    litehtml::document::ptr doc_; // of html_, read at doc_css_px_
    double doc_css_px_ = 0;
    QString html_;
    double zoom_ = 1;
    double fit_ = 1;
    bool dirty_ = false;
    page_drawing drawing_;
    std::vector<page_line> lines_;
    std::vector<text_piece> pieces_; // in text order
    std::vector<int> line_starts_;   // offset of each line in the text
    QString text_;
    int anchor_ = 0, cursor_ = 0; // the selection, as offsets in the text
    bool selecting_ = false, dragging_ = false;
    QPoint drag_from_;
};
