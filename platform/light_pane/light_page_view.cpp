/*
 * Shows an HTML page, laid out by litehtml, in a scrolling pane whose text can be selected and
 * copied. A new page, zoom or size only sets dirty_; ensure_layout() then has lay_out_at() record
 * the page as runs and fills, build_text() turn the runs into lines and one plain text, and
 * update_scroll_bars() set the ranges. Painting, hit testing and the keyboard work from that
 * record, not from the engine. The selection is two offsets into the plain text, anchor_ and
 * cursor_, which are equal when nothing is selected.
 */
#include "light_page_view.h"
#include "page_markup.h"
#include "results/page_text.h"

#include <QAccessible>
#include <QClipboard>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QScroller>

#include <cmath>

namespace {

// Layout units per device pixel: the engine lays out in whole units, so a 64th of a pixel is
// what a line pitch, a length or a word width can be off by.
constexpr int layout_units = 64;
// Below half its size text is too small to read: a page that would need less scrolls sideways.
constexpr double smallest_fit = 0.5;
// Text need not narrow in exact proportion to its scale, so the fit is corrected over several
// layouts; this bounds how many.
constexpr int fit_rounds = 5;
constexpr int scroll_step = 20;

// One context with the default style sheet, built at first use and shared by every view. It is
// never deleted, so it outlives the documents made with it.
litehtml::context& engine_context() {
    static litehtml::context* context = [] {
        auto* c = new litehtml::context;
        c->load_master_stylesheet(page_default_style);
        return c;
    }();
    return *context;
}

// Tells build_text() which runs hold nothing visible. trimmed() strips no-break spaces too, so a
// run of those counts as filler.
bool is_filler(const page_text_run& r) {
    return r.is_space || r.text.trimmed().isEmpty();
}

} // namespace

// Works once per process: a later call returns at once, even with another zoom.
void light_page_view::prepare(double zoom) {
    static bool prepared = false;
    if (prepared) return;
    prepared = true;
    // A page of every kind of part a result page has (the style sheet, the frame, bold text,
    // blank lines, a stacked fraction, a table, a note that wraps, inline blocks), laid out
    // and drawn once at the app's zoom in a pane of its own: the first result then finds the
    // fonts at their sizes, the glyphs in Qt's cache and the markup's patterns compiled.
    const QString body =
        "Total daily energy expenditure<br>18.5 ≤ BMI: <b>2,000</b> kcal "
        "<div class=\"fraction\"><div class=\"numerator\">1</div>"
        "<div class=\"denominator\">2</div></div><br><br>"
        "<table style=\"white-space: normal;\"><tr><th>Goal</th><th>Daily</th></tr>"
        "<tr><td>Keep weight</td><td><b>2,000</b></td></tr></table>"
        "<div style=\"white-space: normal; font-size: 0.8em;\">Ask a doctor before eating.</div>"
        "<div style=\"font-size: 0.8em;\"><div style=\"display: inline-block; width: 10%;\">"
        "</div><div style=\"display: inline-block;\"><b>23</b></div></div>";
    // This view is never shown, so set_page() does not lay the page out; that happens when
    // render() draws it below.
    light_page_view view(nullptr);
    view.resize(400, 300);
    view.set_zoom(zoom);
    view.set_page(result_page_head("#000000") + result_page_frame() + body + result_page_foot);
    QImage picture(view.size(), QImage::Format_ARGB32_Premultiplied);
    view.viewport()->render(&picture);
}

light_page_view::light_page_view(QWidget* parent)
    : QAbstractScrollArea(parent), container_(layout_units) {
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // paintEvent() fills the whole viewport itself, so Qt need not fill it first.
    viewport()->setAutoFillBackground(false);
    viewport()->setCursor(Qt::IBeamCursor);
    // Only touch drives the scroller; mouse drags stay with the mouse handlers below, which select
    // text or move the page.
    QScroller::grabGesture(viewport(), QScroller::TouchGesture);
}

light_page_view::~light_page_view() = default;

// Replaces the page and goes back to its top with nothing selected. An empty string gives an empty
// page without calling the engine.
void light_page_view::set_page(const QString& html) {
    html_ = html;
    doc_.reset();
    if (!html.isEmpty()) {
        // Parsed once as it stands to find the blank lines; their fillers go in before
        // the page is laid out.
        const QString collapsed = collapsed_spaces(html);
        // The blank lines are looked for and filled in the same collapsed text, so what
        // blank_breaks() finds still matches the markup that with_blank_lines() changes.
        const QByteArray utf8 = collapsed.toUtf8();
        const auto plain =
            litehtml::document::createFromUTF8(utf8.constData(), &container_, &engine_context());
        html_ = with_struts(with_blank_lines(collapsed, blank_breaks(plain->root())));
    }
    // The old offsets pointed into the previous page's text.
    anchor_ = cursor_ = 0;
    dirty_ = true;
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
    // A shown page is laid out at once: its scroll range and text are there from the load.
    if (isVisible()) ensure_layout();
    viewport()->update();
}

// Zero and negative factors are dropped, since ensure_layout() divides by zoom_. The layout itself
// waits until something needs it.
void light_page_view::set_zoom(double factor) {
    if (factor <= 0 || factor == zoom_) return;
    zoom_ = factor;
    dirty_ = true;
    viewport()->update();
}

// Device pixels per page pixel, after fitting: a zoom of 2 on a page shrunk to 0.75 gives 1.5.
double light_page_view::page_scale() {
    ensure_layout();
    return zoom_ * fit_;
}

int light_page_view::refused_requests() const {
    return container_.refused_requests();
}

// Lays the page out with css_px device pixels to a page pixel and records the result in drawing_.
// At a css_px of 2 a page pixel is 128 layout units, and a pane 400 wide is 25600 units. The width
// is at least one pixel, so a pane not yet sized still gives the engine a width.
void light_page_view::lay_out_at(double css_px) {
    const double units_per_px = layout_units * css_px;
    const int width = std::max(1, viewport()->width()) * layout_units;
    // litehtml calls back into the container while it parses and lays out, so scale and width must
    // be in place before either starts.
    container_.set_units_per_px(units_per_px);
    container_.set_client_width(width);
    // A new width alone (the scroll bar shown or hidden, the pane resized) lays the same
    // document out again; a new scale reads the page again with its lengths scaled.
    if (!doc_ || css_px != doc_css_px_) {
        const QByteArray utf8 = scaled_lengths(html_, units_per_px).toUtf8();
        doc_ = litehtml::document::createFromUTF8(utf8.constData(), &container_, &engine_context());
        doc_css_px_ = css_px;
    }
    // The positions exist only after render(), so the recording comes last.
    doc_->render(width);
    drawing_ = container_.record(*doc_);
}

// Brings drawing_, fit_, the lines, the text and the scroll ranges up to date together; it costs
// nothing while dirty_ is false.
void light_page_view::ensure_layout() {
    if (!dirty_) return;
    // Cleared before the work: new scroll ranges can show or hide a bar, and the resized viewport
    // comes back here through resizeEvent().
    dirty_ = false;
    drawing_ = {};
    fit_ = 1;
    if (!html_.isEmpty()) {
        // Lines do not wrap: a page wider than the pane is drawn smaller until it fits, a
        // pixel to spare, as the web view fits it: in whole page pixels.
        const int w = viewport()->width();
        // The pane's width in page pixels: 400 device pixels at a zoom of 2 are 200.
        const double client = w / zoom_;
        for (int round = 0; round < fit_rounds; ++round) {
            lay_out_at(zoom_ * fit_);
            qreal right = 0;
            for (const page_text_run& r : drawing_.runs)
                right = std::max(right, r.box.right());
            for (const page_fill& f : drawing_.fills)
                right = std::max(right, f.box.right());
            // right already includes the present fit_, so the correction multiplies it. With a
            // client of 200 and a right edge at 500 device pixels, zoom 2 gives 250, and fit_ goes
            // from 1 to 199 / 250 = 0.796. A page still too wide at smallest_fit is left to scroll
            // sideways.
            const double scroll = right / zoom_;
            if (scroll <= client || fit_ <= smallest_fit || client <= 1) break;
            fit_ = std::max(smallest_fit, fit_ * (client - 1) / scroll);
        }
    }
    build_text();
    update_scroll_bars();
}

// Joins the lines into one string with a newline between them, and notes where each line and each
// run starts in it. Lines "Total" and "2,000 kcal" give starts 0 and 6, the newline being offset
// 5. The selection survives a new layout by its offsets, cut to the new text's length.
void light_page_view::build_text() {
    QVector<QRectF> boxes;
    std::vector<bool> skip;
    // Entry i of both lists stands for run i, so the run numbers in a page_line index
    // drawing_.runs directly.
    for (const page_text_run& r : drawing_.runs) {
        boxes << r.box;
        skip.push_back(is_filler(r));
    }
    lines_ = group_lines(boxes, skip);
    text_.clear();
    pieces_.clear();
    line_starts_.clear();
    for (const page_line& l : lines_) {
        if (!line_starts_.empty()) text_ += u'\n';
        line_starts_.push_back(int(text_.size()));
        for (int run : l.runs) {
            pieces_.push_back({run, int(text_.size())});
            text_ += drawing_.runs[size_t(run)].text;
        }
    }
    // Spaces at a line's ends belong to no word.
    anchor_ = std::clamp(anchor_, 0, int(text_.size()));
    cursor_ = std::clamp(cursor_, 0, int(text_.size()));
}

void light_page_view::update_scroll_bars() {
    // Rounded up so that the last part of a pixel can be reached: a page 612.3 high in a pane of
    // 300 scrolls to 313. A page that fits gets a range of 0, which hides the bar.
    const QSize page(int(std::ceil(drawing_.size.width())), int(std::ceil(drawing_.size.height())));
    const QSize shown = viewport()->size();
    horizontalScrollBar()->setRange(0, std::max(0, page.width() - shown.width()));
    horizontalScrollBar()->setPageStep(shown.width());
    horizontalScrollBar()->setSingleStep(scroll_step);
    verticalScrollBar()->setRange(0, std::max(0, page.height() - shown.height()));
    verticalScrollBar()->setPageStep(shown.height());
    verticalScrollBar()->setSingleStep(scroll_step);
}

// From viewport to page coordinates: with the page scrolled down by 40, the point (10, 5) is (10,
// 45) on the page.
QPointF light_page_view::page_point(const QPoint& p) const {
    return QPointF(p) + QPointF(horizontalScrollBar()->value(), verticalScrollBar()->value());
}

// The box, in page coordinates, of characters from up to but not including to, counted within the
// run. Its font measures in layout units while the box is in device pixels, hence the division: at
// 64 units a pixel, an advance of 640 is 10 pixels.
QRectF light_page_view::run_part(int run, int from, int to) const {
    const page_text_run& r = drawing_.runs[size_t(run)];
    const QFontMetricsF m(r.font);
    const qreal u = drawing_.units_per_device_px;
    const qreal left = m.horizontalAdvance(r.text.left(from)) / u;
    const qreal width = m.horizontalAdvance(r.text.mid(from, to - from)) / u;
    return QRectF(r.box.left() + left, r.box.top(), width, r.box.height());
}

void light_page_view::paintEvent(QPaintEvent*) {
    ensure_layout();
    QPainter p(viewport());
    p.fillRect(viewport()->rect(), drawing_.background.isValid() ? drawing_.background : Qt::white);
    p.translate(-horizontalScrollBar()->value(), -verticalScrollBar()->value());
    // Fills, then the highlight, then the text: each would hide what is drawn before it, so the
    // glyphs come last.
    for (const page_fill& f : drawing_.fills)
        p.fillRect(f.box, f.colour);
    int start = 0, end = 0;
    selection(&start, &end);
    if (start < end)
        for (const text_piece& piece : pieces_) {
            // The part of the selection inside this piece, in the run's own offsets. A selection
            // of 3 to 8 over a piece of 6 characters starting at 5 gives 0 to 3; a piece outside
            // it gives from >= to and is passed over.
            const int n = int(drawing_.runs[size_t(piece.run)].text.size());
            const int from = std::max(start, piece.start) - piece.start;
            const int to = std::min(end, piece.start + n) - piece.start;
            if (from < to) p.fillRect(run_part(piece.run, from, to), palette().highlight());
        }
    draw_text(p, drawing_);
}

// The fonts are sized in layout units, so the painter is scaled down by u and the positions scaled
// up to match: at 64 units, a left edge of 10 is drawn at 640 and lands on 10. save() and
// restore() keep the scale from adding up over the runs.
void light_page_view::draw_text(QPainter& p, const page_drawing& drawing) {
    p.setRenderHint(QPainter::TextAntialiasing);
    const qreal u = drawing.units_per_device_px;
    for (const page_text_run& r : drawing.runs) {
        if (r.is_space) continue;
        p.save();
        p.scale(1 / u, 1 / u);
        p.setFont(r.font);
        p.setPen(r.colour);
        p.drawText(QPointF(r.box.left() * u, r.baseline * u), r.text);
        p.restore();
    }
}

// The fit depends on the width, so a new size means a new layout, made at once to keep the scroll
// ranges in step with the pane.
void light_page_view::resizeEvent(QResizeEvent* e) {
    QAbstractScrollArea::resizeEvent(e);
    dirty_ = true;
    ensure_layout();
}

// paintEvent() shifts the painter by the bars' values, so scrolling needs a repaint but no layout.
void light_page_view::scrollContentsBy(int, int) {
    viewport()->update();
}

int light_page_view::line_count() {
    ensure_layout();
    return int(lines_.size());
}

QString light_page_view::line_text(int line) {
    ensure_layout();
    if (line < 0 || line >= int(lines_.size())) return {};
    const int from = line_starts_[size_t(line)];
    const int to =
        line + 1 < int(lines_.size()) ? line_starts_[size_t(line + 1)] - 1 : int(text_.size());
    return text_.mid(from, to - from);
}

// In page coordinates, whatever the scroll position, unlike character_rect(), which answers in
// viewport coordinates. A line number out of range gives an empty rectangle.
QRectF light_page_view::line_rect(int line) {
    ensure_layout();
    if (line < 0 || line >= int(lines_.size())) return {};
    return lines_[size_t(line)].box;
}

QString light_page_view::text() {
    ensure_layout();
    return text_;
}

// The newlines between lines and the end of the text belong to no piece, so their offsets give an
// empty rectangle; callers must expect that.
QRect light_page_view::character_rect(int offset) {
    ensure_layout();
    const QPointF scroll(horizontalScrollBar()->value(), verticalScrollBar()->value());
    for (const text_piece& piece : pieces_) {
        const int n = int(drawing_.runs[size_t(piece.run)].text.size());
        if (offset >= piece.start && offset < piece.start + n)
            return run_part(piece.run, offset - piece.start, offset - piece.start + 1)
                .translated(-scroll)
                .toAlignedRect();
    }
    return {};
}

// The text offset nearest to a viewport point, or -1 when the page has no lines. The line is
// picked by height first, then the place within it by x.
int light_page_view::offset_at(const QPoint& point) {
    ensure_layout();
    if (lines_.empty()) return -1;
    const QPointF at = page_point(point);
    // The line at the point's height, or the nearest one.
    size_t line = 0;
    qreal nearest = std::numeric_limits<qreal>::max();
    for (size_t i = 0; i < lines_.size(); ++i) {
        const QRectF& b = lines_[i].box;
        const qreal d = at.y() < b.top() ? b.top() - at.y() : std::max(0.0, at.y() - b.bottom());
        // Strictly less, so a point midway between two lines goes to the earlier one.
        if (d < nearest) {
            nearest = d;
            line = i;
        }
    }
    // A point left of the whole line gets the line's start. Each run that begins left of the point
    // then moves best to that run's end, so a point in a gap or past the line gets the end of the
    // text before it.
    int best = line_starts_[line];
    for (const text_piece& piece : pieces_) {
        if (piece.start < line_starts_[line] ||
            (line + 1 < lines_.size() && piece.start >= line_starts_[line + 1]))
            continue;
        const page_text_run& r = drawing_.runs[size_t(piece.run)];
        if (at.x() < r.box.left()) continue;
        best = piece.start + int(r.text.size());
        if (at.x() >= r.box.right()) continue;
        const QFontMetricsF m(r.font);
        const qreal u = drawing_.units_per_device_px;
        // The boundary is each character's middle: for one spanning 10 to 18 pixels, 13 gives the
        // offset before it and 15 the offset after it.
        for (int i = 0; i < r.text.size(); ++i)
            if (r.box.left() + m.horizontalAdvance(r.text.left(i + 1)) / u -
                    m.horizontalAdvance(r.text.mid(i, 1)) / (2 * u) >
                at.x())
                return piece.start + i;
    }
    return best;
}

// Puts the two ends in order, since cursor_ lies before anchor_ when the selection was made
// backwards.
void light_page_view::selection(int* start, int* end) const {
    *start = std::min(anchor_, cursor_);
    *end = std::max(anchor_, cursor_);
}

// Laid out first, because the limits come from the current text. start becomes the fixed end and
// end the moving one.
void light_page_view::set_selection(int start, int end) {
    ensure_layout();
    anchor_ = std::clamp(start, 0, int(text_.size()));
    cursor_ = std::clamp(end, 0, int(text_.size()));
    viewport()->update();
}

QString light_page_view::selected_text() {
    int start = 0, end = 0;
    selection(&start, &end);
    return text().mid(start, end - start);
}

// With nothing selected, the widget's accessible description is copied instead.
void light_page_view::copy() {
    const QString selected = selected_text();
    QGuiApplication::clipboard()->setText(selected.isEmpty() ? accessibleDescription() : selected);
}

// Moves cursor_ and leaves anchor_, which extends or shrinks the selection, then scrolls towards
// the new end. The caller must have the layout up to date.
void light_page_view::move_selection_end(int offset) {
    cursor_ = std::clamp(offset, 0, int(text_.size()));
    // At the end of the text there is no character after the cursor, so the last one is used. On a
    // newline the rectangle is empty and the page stays put.
    const QRect r = character_rect(std::min(cursor_, int(text_.size()) - 1));
    if (!r.isEmpty() && !viewport()->rect().contains(r)) {
        // Scrolls by the part that sticks out: a left edge at -15 moves the page back by 15.
        horizontalScrollBar()->setValue(
            horizontalScrollBar()->value() +
            (r.left() < 0 ? r.left() : std::max(0, r.right() - viewport()->width())));
        verticalScrollBar()->setValue(
            verticalScrollBar()->value() +
            (r.top() < 0 ? r.top() : std::max(0, r.bottom() - viewport()->height())));
    }
    viewport()->update();
}

// Up and Down move the reading point (the empty selection) to the start of the next or the
// previous line, Home and End to the first and the last line, besides scrolling; a screen
// reader reads the line it lands on.
void light_page_view::move_reading_point(int key) {
    if (line_starts_.empty()) return;
    const int last = int(line_starts_.size()) - 1;
    int line = 0;
    while (line < last && line_starts_[size_t(line + 1)] <= cursor_)
        ++line;
    switch (key) {
    case Qt::Key_Up:
        line = std::max(0, line - 1);
        break;
    case Qt::Key_Down:
        line = std::min(last, line + 1);
        break;
    case Qt::Key_Home:
        line = 0;
        break;
    case Qt::Key_End:
        line = last;
        break;
    default:
        return;
    }
    const int to = line_starts_[size_t(line)];
    // The selection moves before the event goes out, so a screen reader that asks back finds the
    // new place.
    set_selection(to, to);
    QAccessibleTextCursorEvent moved(this, to);
    QAccessible::updateAccessibility(&moved);
}

void light_page_view::keyPressEvent(QKeyEvent* e) {
    ensure_layout();
    if (e == QKeySequence::Copy) {
        copy();
        return;
    }
    if (e == QKeySequence::SelectAll) {
        set_selection(0, int(text_.size()));
        return;
    }
    // Shift with a movement key moves the selection's end by a character or a line.
    if (e->modifiers() & Qt::ShiftModifier) {
        int line = 0;
        while (line + 1 < int(line_starts_.size()) && line_starts_[size_t(line + 1)] <= cursor_)
            ++line;
        // How far into its line the cursor is. Up and Down keep this column, or stop at the end of
        // a shorter line: column 8 lands at 5 on a line of five characters.
        const int column = line_starts_.empty() ? 0 : cursor_ - line_starts_[size_t(line)];
        const auto line_start = [&](int l) { return line_starts_[size_t(l)]; };
        const auto line_end = [&](int l) {
            return l + 1 < int(line_starts_.size()) ? line_starts_[size_t(l + 1)] - 1
                                                    : int(text_.size());
        };
        switch (e->key()) {
        case Qt::Key_Left:
            move_selection_end(cursor_ - 1);
            return;
        case Qt::Key_Right:
            move_selection_end(cursor_ + 1);
            return;
        case Qt::Key_Home:
            if (!line_starts_.empty()) move_selection_end(line_start(line));
            return;
        case Qt::Key_End:
            if (!line_starts_.empty()) move_selection_end(line_end(line));
            return;
        case Qt::Key_Up:
            // On the first line Up goes to the start of the text; on the last, Down goes to its
            // end.
            if (line > 0)
                move_selection_end(std::min(line_start(line - 1) + column, line_end(line - 1)));
            else
                move_selection_end(0);
            return;
        case Qt::Key_Down:
            if (line + 1 < int(line_starts_.size()))
                move_selection_end(std::min(line_start(line + 1) + column, line_end(line + 1)));
            else
                move_selection_end(int(text_.size()));
            return;
        // Shift with another key, such as Space or Page Down, goes on to the plain handling below.
        default:
            break;
        }
    }
    // Before the scrolling, and for every key that gets this far; keys other than Up, Down, Home
    // and End leave the reading point alone.
    move_reading_point(e->key());
    QScrollBar* v = verticalScrollBar();
    QScrollBar* h = horizontalScrollBar();
    switch (e->key()) {
    case Qt::Key_Up:
        v->triggerAction(QAbstractSlider::SliderSingleStepSub);
        return;
    case Qt::Key_Down:
        v->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        return;
    case Qt::Key_Left:
        h->triggerAction(QAbstractSlider::SliderSingleStepSub);
        return;
    case Qt::Key_Right:
        h->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        return;
    case Qt::Key_PageUp:
        v->triggerAction(QAbstractSlider::SliderPageStepSub);
        return;
    case Qt::Key_PageDown:
    case Qt::Key_Space:
        v->triggerAction(QAbstractSlider::SliderPageStepAdd);
        return;
    case Qt::Key_Home:
        v->triggerAction(QAbstractSlider::SliderToMinimum);
        return;
    case Qt::Key_End:
        v->triggerAction(QAbstractSlider::SliderToMaximum);
        return;
    default:
        e->ignore(); // the calculator's own keys go on to the screen
    }
}

// The left button starts one of two drags, told apart by selecting_ and dragging_, which
// mouseMoveEvent() follows until a release.
void light_page_view::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return QAbstractScrollArea::mousePressEvent(e);
    ensure_layout();
    const QPointF at = page_point(e->position().toPoint());
    bool on_text = false;
    // Tested against whole line boxes, so a press in a gap between two words still starts a
    // selection.
    for (const page_line& l : lines_)
        on_text = on_text || l.box.contains(at);
    if (on_text) {
        selecting_ = true;
        const int offset = offset_at(e->position().toPoint());
        anchor_ = cursor_ = std::max(0, offset);
    } else {
        // A drag on the page's background moves the page, as a finger does.
        dragging_ = true;
        drag_from_ = e->position().toPoint();
        // A press on the background also drops the selection.
        anchor_ = cursor_;
    }
    viewport()->update();
}

void light_page_view::mouseMoveEvent(QMouseEvent* e) {
    const QPoint at = e->position().toPoint();
    if (selecting_) {
        // offset_at() gives -1 for a page without lines, which must not become an offset.
        cursor_ = std::max(0, offset_at(at));
        viewport()->update();
    } else if (dragging_) {
        const QPoint moved = at - drag_from_;
        // Each move is measured from the one before. The bars go the opposite way, so the page
        // follows the pointer: 12 pixels down lowers the vertical value by 12.
        drag_from_ = at;
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() - moved.x());
        verticalScrollBar()->setValue(verticalScrollBar()->value() - moved.y());
    }
}

// The release of any button ends either drag; the selection stays as it is.
void light_page_view::mouseReleaseEvent(QMouseEvent*) {
    selecting_ = dragging_ = false;
}
