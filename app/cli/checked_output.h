#pragma once

#include <QByteArray>

// Writes bytes to stdout and flushes them. False, with one line on stderr, when they could not
// all be written: a full disk, or a closed pipe (SIGPIPE is ignored from then on, so the
// process lives to say so).
bool write_stdout(const QByteArray& bytes);
