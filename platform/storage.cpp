#include "storage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace storage {

bool file_exists(const QString& path) {
    return QFileInfo::exists(path);
}

bool read_text(const QString& path, QString& text, qint64 max_bytes) {
    // Opened without blocking: a FIFO opened for reading would otherwise wait for a writer,
    // before the event loop runs and so deaf to SIGTERM. On a regular file it changes nothing.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    QFile f;
    if (!f.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    // Only a regular file: /dev/zero and its kind never end.
    struct stat st = {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > max_bytes) return false;
    // One byte more than the bound tells a file that grew since fstat from one that fits.
    const QByteArray bytes = f.read(max_bytes + 1);
    if (f.error() != QFileDevice::NoError || bytes.size() > max_bytes) return false;
    text = QString::fromUtf8(bytes);
    return true;
}

// A link that leads to anything but a regular file (a device, a FIFO, nothing) is itself
// replaced: the save follows a link only to a regular file, so that it can never put a file
// in place of /dev/zero or create one wherever a dangling link points.
static void unlink_unless_to_regular_file(const QString& path) {
    const QFileInfo link(path);
    if (!link.isSymLink()) return;
    struct stat st = {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        QFile::remove(path); // the link, not what it leads to
}

bool write_text(const QString& path, const QString& text, QString& error) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    unlink_unless_to_regular_file(path);
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)) {
        error = f.errorString();
        return false;
    }
    const QByteArray bytes = text.toUtf8();
    // Flush by hand: commit() alone can report success after a failed buffered write
    // (a full disk, a file size limit) and would then replace the old file with a cut one.
    if (f.write(bytes) != bytes.size() || !f.flush()) {
        error = f.errorString();
        f.cancelWriting();
        f.commit();
        return false;
    }
    if (!f.commit()) {
        error = f.errorString();
        return false;
    }
    return true;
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
