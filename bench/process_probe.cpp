/*
 * Spawns a program with its standard output on a pipe, collects its lines until one starts with
 * the wanted word, then ends the program and its descendants. With the watch on, each turn of the
 * reading loop also walks /proc, sums the tree's resident memory and keeps the largest sum. The
 * tree is rebuilt for each sample, so helpers started late count too.
 */
#include "process_probe.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <map>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

using clock_type = std::chrono::steady_clock;

double ms_since(clock_type::time_point t0) {
    return std::chrono::duration<double, std::milli>(clock_type::now() - t0).count();
}

// A file of /proc, read with plain calls: a process that ends meanwhile gives an empty text
// (the C++ streams throw when a read fails half-way).
std::string read_small_file(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY);
    if (fd < 0) return {};
    char buf[1024];
    const ssize_t n = ::read(fd, buf, sizeof buf - 1);
    ::close(fd);
    return n > 0 ? std::string(buf, size_t(n)) : std::string();
}

// Every process below root (root included), by its parent links in /proc.
std::vector<pid_t> process_tree(pid_t root) {
    std::map<pid_t, pid_t> parent;
    if (DIR* d = ::opendir("/proc")) {
        while (dirent* e = ::readdir(d)) {
            const pid_t pid = std::atoi(e->d_name);
            // Names that are not numbers, such as "self", become 0 here.
            if (pid <= 0) continue;
            const std::string text = read_small_file("/proc/" + std::string(e->d_name) + "/stat");
            const auto close = text.rfind(')'); // the name may hold spaces
            if (close == std::string::npos) continue;
            char state = 0;
            int ppid = 0;
            if (std::sscanf(text.c_str() + close + 1, " %c %d", &state, &ppid) == 2)
                parent[pid] = ppid;
        }
        ::closedir(d);
    }
    std::vector<pid_t> tree{root};
    // The list grows while it is walked, hence the index: push_back may move the elements. With
    // 200 a child of 100 and 300 a child of 200, root 100 gives 100, 200, 300.
    for (size_t i = 0; i < tree.size(); ++i)
        for (const auto& [pid, ppid] : parent)
            if (ppid == tree[i]) tree.push_back(pid);
    return tree;
}

double rss_mb(pid_t pid) {
    const std::string statm = read_small_file("/proc/" + std::to_string(pid) + "/statm");
    long pages = 0, resident = 0;
    if (std::sscanf(statm.c_str(), "%ld %ld", &pages, &resident) != 2) return 0;
    // statm counts pages: 25600 resident pages of 4096 bytes make 100 MB.
    return double(resident) * double(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Pages shared between processes count once for each process that maps them.
double tree_rss_mb(pid_t root) {
    double sum = 0;
    for (pid_t p : process_tree(root))
        sum += rss_mb(p);
    return sum;
}

void end_tree(pid_t root) {
    // Listed before the signal, because children of a dead parent are given a new one and could no
    // longer be traced to root.
    const std::vector<pid_t> tree = process_tree(root);
    ::kill(root, SIGTERM);
    int status = 0;
    // Allows about two seconds (200 times 10 ms). Once root is reaped here, the next waitpid
    // returns -1, not 0, and SIGKILL is skipped.
    for (int i = 0; i < 200 && ::waitpid(root, &status, WNOHANG) == 0; ++i)
        ::usleep(10000);
    if (::waitpid(root, &status, WNOHANG) == 0) {
        ::kill(root, SIGKILL);
        ::waitpid(root, &status, 0);
    }
    for (pid_t p : tree)
        if (p != root) ::kill(p, SIGKILL); // helpers left behind by a killed parent
}

} // namespace

process_run run_until_line(const std::vector<std::string>& argv, const std::string& word,
                           memory_watch watch, int linger_ms) {
    constexpr int timeout_ms = 60000;
    process_run r;
    int out[2];
    if (::pipe(out) != 0) return r;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    // posix_spawn takes non-const pointers, and argp points into these copies, so args must stay
    // unchanged until the spawn.
    std::vector<std::string> args = argv;
    std::vector<char*> argp;
    for (auto& a : args)
        argp.push_back(a.data());
    argp.push_back(nullptr);
    const auto t0 = clock_type::now();
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, argp[0], &actions, nullptr, argp.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    if (rc != 0) {
        ::close(out[0]);
        return r;
    }
    // Keeps an unfinished line between reads, as a line may arrive in pieces.
    std::string pending;
    double line_at = -1;
    while (ms_since(t0) < timeout_ms) {
        pollfd p{out[0], POLLIN, 0};
        if (line_at < 0 && ::poll(&p, 1, 5) > 0) {
            char buf[256];
            const ssize_t n = ::read(out[0], buf, sizeof buf);
            if (n <= 0) break; // the process ended without the line
            pending.append(buf, size_t(n));
            // Stops at the matching line, which is therefore the last one in r.lines.
            for (size_t nl; line_at < 0 && (nl = pending.find('\n')) != std::string::npos;) {
                const std::string line = pending.substr(0, nl);
                pending.erase(0, nl + 1);
                r.lines.push_back(line);
                if (line.rfind(word, 0) == 0) line_at = ms_since(t0);
            }
        } else if (line_at >= 0) {
            ::usleep(5000);
        }
        if (watch == memory_watch::on) r.peak_tree_mb = std::max(r.peak_tree_mb, tree_rss_mb(pid));
        // A line at 400 ms with a linger of 1000 ends the loop at the first check from 1400 ms on.
        if (line_at >= 0 && ms_since(t0) >= line_at + linger_ms) break;
    }
    ::close(out[0]);
    end_tree(pid);
    r.ok = line_at >= 0;
    r.wall_ms = line_at;
    return r;
}

double own_rss_mb() {
    return rss_mb(::getpid());
}

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    // 1, 2, 3 gives 2; 1, 2, 3, 4 gives 2.5.
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}
