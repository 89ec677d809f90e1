/*
 * Writes and flushes before reporting success, because fwrite may only fill a buffer and a full
 * disk then shows at fflush; errno is cleared first so that no stale reason is printed.
 */
#include "checked_output.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>

bool write_stdout(const QByteArray& bytes) {
    std::signal(SIGPIPE, SIG_IGN);
    errno = 0;
    const size_t size = size_t(bytes.size());
    const bool written = std::fwrite(bytes.constData(), 1, size, stdout) == size;
    if (written && std::fflush(stdout) == 0) return true;
    std::fprintf(stderr, "caldrano: cannot write the output: %s\n",
                 errno ? std::strerror(errno) : "short write");
    return false;
}
