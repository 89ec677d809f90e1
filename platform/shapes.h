#pragma once

#include <QColor>
#include <QWidget>

// A filled rectangle with an optional outline drawn inside its edge.
class filled_rect : public QWidget {
    Q_OBJECT
  public:
    explicit filled_rect(QWidget* parent = nullptr, QColor fill = Qt::black);
    void set_fill(const QColor& c);
    void set_outline(const QColor& c, int width);
    QColor fill() const { return fill_; }
    QColor outline() const { return outline_; }
    int outline_width() const { return outline_width_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QColor fill_;
    QColor outline_;
    int outline_width_ = 0;
};

// A small filled triangle pointing up or down; a tap emits tapped().
class triangle_shape : public QWidget {
    Q_OBJECT
  public:
    enum class direction { down, up };
    triangle_shape(QWidget* parent, direction d, QColor fill);
    direction pointing() const { return direction_; }

  Q_SIGNALS:
    void tapped();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

  private:
    direction direction_;
    QColor fill_;
};

// A bitmap shown at a given size.
class image_view : public QWidget {
    Q_OBJECT
  public:
    explicit image_view(QWidget* parent = nullptr);
    void set_image(const QImage& image);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QImage image_;
};
