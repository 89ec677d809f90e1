#pragma once

#include <QImage>
#include <QObject>
#include <QString>

// Loads an image packaged with the app without blocking; the outcome arrives later as a
// signal on the event thread.
class image_loader : public QObject {
    Q_OBJECT
  public:
    explicit image_loader(QObject* parent = nullptr);
    void load(const QString& resource_path);

  Q_SIGNALS:
    void loaded(const QImage& image);
    void io_error(const QString& description);
    void security_error(const QString& description);
};
