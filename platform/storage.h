#pragma once

#include <QString>

// The app's private storage directory.
namespace storage {

bool file_exists(const QString& path);

// Reads at most limit bytes as UTF-8 (bytes that are not UTF-8 become U+FFFD).
// Returns false when the file exists but cannot be opened or read.
bool read_text(const QString& path, QString& text, qint64 limit = 64 * 1024);

// Replaces the file's content atomically; on failure the old file stays whole.
bool write_text(const QString& path, const QString& text);

} // namespace storage
