#pragma once

#include <QString>

// The app's private storage directory.
namespace storage {

bool file_exists(const QString& path);

// Reads the whole file as UTF-8 (bytes that are not UTF-8 become U+FFFD).
// Returns false when the file exists but cannot be opened or read.
bool read_text(const QString& path, QString& text);

// Replaces the file's content atomically; on failure the old file stays whole.
bool write_text(const QString& path, const QString& text);

// Removes what an interrupted write_text of path left behind: the files beside it named
// like its temporary files (the name, ".", six letters or digits). Nothing else is touched.
void remove_stale_temporaries(const QString& path);

} // namespace storage
