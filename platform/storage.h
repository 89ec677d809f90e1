#pragma once

#include <QString>

// The app's private storage directory.
namespace storage {

bool file_exists(const QString& path);

// Reads the whole file as UTF-8 (bytes that are not UTF-8 become U+FFFD). Returns false when
// the file exists but cannot be opened or read, is not a regular file (a FIFO, a device, a
// directory) or holds more than max_bytes. Nothing here waits for a writer or reads more
// than max_bytes and one byte.
bool read_text(const QString& path, QString& text, qint64 max_bytes);

// Replaces the file's content atomically; on failure the old file stays whole and error says
// why. A link to a regular file is followed; a link to anything else is replaced by the file.
bool write_text(const QString& path, const QString& text, QString& error);

// Removes what an interrupted write_text of path left behind: the files beside it named
// like its temporary files (the name, ".", six letters or digits). Nothing else is touched.
void remove_stale_temporaries(const QString& path);

} // namespace storage
