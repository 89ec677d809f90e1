#include "platform/storage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

namespace storage {

bool file_exists(const QString& path) {
    return QFileInfo::exists(path);
}

bool read_text(const QString& path, QString& text) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError) return false;
    text = QString::fromUtf8(bytes);
    return true;
}

bool write_text(const QString& path, const QString& text) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return false;
    const QByteArray bytes = text.toUtf8();
    // Flush by hand: commit() alone can report success after a failed buffered write
    // (a full disk, a file size limit) and would then replace the old file with a cut one.
    if (f.write(bytes) != bytes.size() || !f.flush()) {
        f.cancelWriting();
        f.commit();
        return false;
    }
    return f.commit();
}

void remove_stale_temporaries(const QString& path) {
    const QFileInfo file(path);
    // QSaveFile's temporary file: the target's name and a six-character suffix.
    const QRegularExpression temporary("^" + QRegularExpression::escape(file.fileName()) +
                                       "\\.[A-Za-z0-9]{6}$");
    QDir dir = file.dir();
    for (const QString& name :
         dir.entryList({file.fileName() + ".??????"}, QDir::Files | QDir::Hidden))
        if (temporary.match(name).hasMatch()) dir.remove(name);
}

} // namespace storage
