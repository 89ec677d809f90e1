#include "platform/drop_list.h"

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QPainter>
#include <QWheelEvent>
#include <QStyledItemDelegate>
#include <algorithm>

namespace {
// Gives every row the list's row height.
class row_delegate : public QStyledItemDelegate {
  public:
    row_delegate(int height, QObject* parent) : QStyledItemDelegate(parent), height_(height) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize s = QStyledItemDelegate::sizeHint(option, index);
        if (height_ > 0) s.setHeight(height_);
        return s;
    }

  private:
    int height_;
};
} // namespace

drop_list::drop_list(QWidget* parent) : QComboBox(parent) {
    setFocusPolicy(Qt::NoFocus);
}

void drop_list::set_row_height(int px) {
    row_height_ = px;
    view()->setItemDelegate(new row_delegate(px, view()));
}

void drop_list::set_popup_width(int px) {
    popup_width_ = px;
    view()->setMinimumWidth(px);
}

void drop_list::set_looks(const looks& l) {
    looks_ = l;
    QFont f = font();
    f.setFamily("Helvetica");
    f.setPixelSize(l.pixel_size > 0 ? l.pixel_size : 1);
    setFont(f);
    view()->setFont(f);
    QPalette p = view()->palette();
    p.setColor(QPalette::Base, l.popup_face.isValid() ? l.popup_face : Qt::white);
    p.setColor(QPalette::Text, l.popup_text);
    view()->setPalette(p);
    update();
}

void drop_list::showPopup() {
    if (open_) return;
    open_ = true;
    Q_EMIT opened();
    QComboBox::showPopup();
}

void drop_list::hidePopup() {
    QComboBox::hidePopup();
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
    p.setPen(looks_.text);
    const QRect area = rect().adjusted(6, 0, -std::max(6, looks_.text_right_margin), 0);
    // A long entry (some languages' activity levels) is drawn smaller until it fits, down to
    // three quarters of the size, and elided beyond that.
    QFont f = font();
    const int full = f.pixelSize();
    const QString text = currentText().trimmed();
    for (int px = full; px > 0 && px * 4 >= full * 3; --px) {
        f.setPixelSize(px);
        if (QFontMetrics(f).horizontalAdvance(text) <= area.width()) break;
    }
    p.setFont(f);
    p.drawText(area, (looks_.centred ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignVCenter)),
               QFontMetrics(f).elidedText(text, Qt::ElideRight, area.width()));
}

void drop_list::wheelEvent(QWheelEvent* event) {
    // A closed list changes only by a pick: a stray scroll over the weight-unit list would
    // otherwise choose another unit and empty the weight.
    event->ignore();
}
