#include "image_loader.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QTimer>

image_loader::image_loader(QObject* parent) : QObject(parent) {}

void image_loader::load(const QString& resource_path) {
    QTimer::singleShot(0, this, [this, resource_path] {
        QFile f(resource_path);
        if (!f.exists()) {
            Q_EMIT io_error(QString("Error #2035: URL Not Found. %1").arg(resource_path));
            return;
        }
        if (!f.open(QIODevice::ReadOnly)) {
            Q_EMIT security_error(
                QString("cannot open %1: %2").arg(resource_path, f.errorString()));
            return;
        }
        QImageReader reader(&f);
        // Told its format, the reader decodes at once; left to guess, it first loads every
        // image plugin to ask each whether it knows the file.
        reader.setFormat(QFileInfo(resource_path).suffix().toLatin1());
        reader.setAutoDetectImageFormat(false);
        QImage image = reader.read();
        if (image.isNull()) {
            Q_EMIT io_error(
                QString("cannot decode %1: %2").arg(resource_path, reader.errorString()));
            return;
        }
        Q_EMIT loaded(image);
    });
}
