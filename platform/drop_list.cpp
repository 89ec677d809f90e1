#include "drop_list.h"
#include "focus_frame.h"
#include "fonts.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyledItemDelegate>
#include <QWheelEvent>
#include <algorithm>

namespace {

// Gives every row the list's row height and alignment, without the style's focus frame.
class row_delegate : public QStyledItemDelegate {
  public:
    row_delegate(int height, Qt::Alignment alignment, QObject* parent)
        : QStyledItemDelegate(parent), height_(height), alignment_(alignment) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize s = QStyledItemDelegate::sizeHint(option, index);
        if (height_ > 0) s.setHeight(height_);
        return s;
    }

  protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        option->displayAlignment = alignment_;
        option->state &= ~QStyle::State_HasFocus;
        // A long row is shown smaller until it fits, never cut in the middle of a word.
        option->font = fitted_font(option->font, option->text,
                                   drop_list::row_text_width(option->rect.width()));
        option->fontMetrics = QFontMetrics(option->font);
    }

  private:
    int height_;
    Qt::Alignment alignment_;
};

// Fusion opens a non-editable list as a menu over its box with every row shown, whatever
// maxVisibleItems says; as a plain list it keeps to the row count and scrolls.
class plain_list_style : public QProxyStyle {
  public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override {
        if (hint == SH_ComboBox_Popup) return 0;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

QStyle* list_style() {
    static QPointer<QStyle> style;
    if (!style) {
        style = new plain_list_style;
        style->setParent(qApp);
    }
    return style;
}

// The frame round the rows: a QComboBox's popup is a QFrame holding the view.
QFrame* popup_frame_of(QAbstractItemView* view) {
    return qobject_cast<QFrame*>(view->parentWidget());
}
} // namespace

drop_list::drop_list(QWidget* parent) : QComboBox(parent) {
    setFocusPolicy(Qt::TabFocus);
    setStyle(list_style());
    connect(model(), &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int first, int last) { name_rows(first, last); });
    // The chosen row stays the selected one of the closed list too: a screen reader reads it.
    // Selected, not current: the current row of a list claims the focus, and a closed list's
    // rows must not.
    connect(this, &QComboBox::currentIndexChanged, this, [this](int row) {
        view()->selectionModel()->select(model()->index(row, modelColumn()),
                                         QItemSelectionModel::ClearAndSelect);
    });
}

// Entries keep the catalogue's trailing space on screen; a screen reader gets them without.
void drop_list::name_rows(int first, int last) {
    for (int row = first; row <= last; ++row)
        setItemData(row, itemText(row).trimmed(), Qt::AccessibleTextRole);
}

void drop_list::set_row_height(int px) {
    row_height_ = px;
    apply_row_looks();
}

void drop_list::set_popup_width(int px) {
    popup_width_ = px;
}

void drop_list::set_looks(const looks& l) {
    looks_ = l;
    QFont f = font();
    f.setFamily("Helvetica");
    f.setPixelSize(l.pixel_size > 0 ? l.pixel_size : 1);
    setFont(f);
    view()->setFont(f);
    const QColor rows = l.popup_face.isValid() ? l.popup_face : QColor(Qt::white);
    QPalette p = view()->palette();
    p.setColor(QPalette::Base, rows);
    p.setColor(QPalette::Text, l.popup_text);
    if (l.popup_current_face.isValid()) p.setColor(QPalette::Highlight, l.popup_current_face);
    if (l.popup_current_text.isValid()) p.setColor(QPalette::HighlightedText, l.popup_current_text);
    view()->setPalette(p);
    apply_row_looks();
    update();
}

void drop_list::apply_row_looks() {
    const Qt::Alignment alignment =
        looks_.centred ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignVCenter);
    QAbstractItemDelegate* old = view()->itemDelegate();
    view()->setItemDelegate(new row_delegate(row_height_, alignment, view()));
    if (old && old->parent() == view()) old->deleteLater();
}

void drop_list::showPopup() {
    if (open_) return;
    open_ = true;
    Q_EMIT opened();
    // Qt sets the popup's frame again on a style change, so it is framed at each opening.
    if (QFrame* frame = popup_frame_of(view()); frame && looks_.popup_frame.isValid()) {
        frame->setFrameStyle(QFrame::Box | QFrame::Plain);
        frame->setLineWidth(looks_.popup_frame_width);
        QPalette p = frame->palette();
        p.setColor(QPalette::WindowText, looks_.popup_frame);
        p.setColor(QPalette::Window, view()->palette().color(QPalette::Base));
        frame->setPalette(p);
    }
    // The open rows take the list's spoken name, which comes from its title.
    if (QAccessible::isActive())
        if (QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(this))
            view()->setAccessibleName(spoken->text(QAccessible::Name));
    QComboBox::showPopup();
    place_popup();
}

// Qt places the open list within the screen; the app's window is what the user sees, so
// the list stays inside it: below the box when all its rows fit there, else above when they
// fit there, else on the roomier side with as many whole rows as fit.
void drop_list::place_popup() {
    QWidget* popup = view()->window();
    if (popup == window() || !popup->isVisible()) return;
    const QRect bounds(window()->mapToGlobal(QPoint(0, 0)), window()->size());
    const QRect box(mapToGlobal(QPoint(0, 0)), size());
    const int row = row_height_ > 0 ? row_height_ : std::max(1, view()->sizeHintForRow(0));
    const int chrome = popup->height() - view()->viewport()->height();
    const int wanted = std::max(1, std::min(count(), maxVisibleItems()));
    const int room_below = bounds.bottom() - box.bottom();
    const int room_above = box.top() - bounds.top();
    const bool below = wanted * row + chrome <= room_below || room_below >= room_above;
    const int room = below ? room_below : room_above;
    const int rows = std::clamp((room - chrome) / row, 1, wanted);

    QRect r(0, 0, std::min(popup_width_ > 0 ? popup_width_ : width(), bounds.width()),
            rows * row + chrome);
    r.moveLeft(std::clamp(box.left(), bounds.left(), bounds.right() + 1 - r.width()));
    if (below)
        r.moveTop(box.bottom() + 1);
    else
        r.moveBottom(box.top() - 1);
    popup->setGeometry(r);
    view()->scrollTo(view()->currentIndex(), QAbstractItemView::PositionAtCenter);
}

void drop_list::hidePopup() {
    QComboBox::hidePopup();
    // The closed rows keep the chosen one selected but none current, so none claims the focus;
    // once the row taken has been read from the current one (the popup closes first).
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (open_) return;
            view()->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
            view()->selectionModel()->select(model()->index(currentIndex(), modelColumn()),
                                             QItemSelectionModel::ClearAndSelect);
        },
        Qt::QueuedConnection);
    if (!open_) return;
    open_ = false;
    Q_EMIT closed();
}

void drop_list::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), looks_.face);
    if (looks_.border_width > 0 && looks_.border.isValid()) {
        QPen pen(looks_.border);
        pen.setWidth(looks_.border_width);
        pen.setJoinStyle(Qt::MiterJoin);
        p.setPen(pen);
        const int h = looks_.border_width / 2;
        p.drawRect(rect().adjusted(h, h, -h - (looks_.border_width % 2 ? 1 : 0),
                                   -h - (looks_.border_width % 2 ? 1 : 0)));
    }
    if (tabbed_in_ && hasFocus()) {
        const int inside = looks_.border.isValid() ? looks_.border_width : 0;
        draw_focus_frame(p, rect().adjusted(inside, inside, -inside, -inside),
                         focus_mark_colour(looks_.text, looks_.face));
    }
    p.setPen(looks_.text);
    // A long entry (some languages' activity levels) is drawn smaller until it fits.
    p.setFont(text_font());
    p.drawText(text_area(), (looks_.centred ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignVCenter)),
               currentText().trimmed());
}

// The item view's text margin on either side, as the style lays a row out.
int drop_list::row_text_width(int row_width) {
    const int margin = QApplication::style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1;
    return row_width - 2 * margin;
}

QRect drop_list::text_area() const {
    return rect().adjusted(6, 0, -std::max(6, looks_.text_right_margin), 0);
}

QFont drop_list::text_font() const {
    return fitted_font(font(), currentText().trimmed(), text_area().width());
}

void drop_list::wheelEvent(QWheelEvent* event) {
    // A closed list changes only by a pick: a stray scroll over the weight-unit list would
    // otherwise choose another unit and empty the weight.
    event->ignore();
}

void drop_list::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (enter_key_ == enter_key::to_screen) {
            event->ignore();
            return;
        }
        showPopup();
        return;
    case Qt::Key_Space:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_F4:
        showPopup();
        return;
    default:
        // Letters would pick an entry by its first character, PageUp and Home another one:
        // they go to the screen instead (digits type into the selected field).
        event->ignore();
    }
}

void drop_list::focusInEvent(QFocusEvent* event) {
    const Qt::FocusReason why = event->reason();
    if (why != Qt::PopupFocusReason) tabbed_in_ = came_by_keyboard(why);
    QComboBox::focusInEvent(event);
    update();
}

void drop_list::focusOutEvent(QFocusEvent* event) {
    // The open list takes the focus for its rows; the frame is back when it closes.
    if (event->reason() != Qt::PopupFocusReason) tabbed_in_ = false;
    QComboBox::focusOutEvent(event);
    update();
}
