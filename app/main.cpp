#include "caldrano_version.h"
#include "cli/calc_cli.h"
#include "cli/checked_output.h"
#include "cli/command_line.h"
#include "cli/message_filter.h"

#include <QElapsedTimer>
#include <QStringList>

#include <csignal>
#include <cstdio>

#ifdef CALDRANO_GUI_MODULE
#include "module_lookup/module_lookup.h"

#include <dlfcn.h>
#include <string>
#else
#include "app_main.h"
#endif

// The launcher: it reads the command line of both modes; a calculation runs on the core alone,
// everything else is the app with its windows. On the desktop the windowed app lives in a
// module of its own, loaded only then, so a calculation never loads the GUI libraries.

namespace {

#ifdef CALDRANO_GUI_MODULE
// Every path tried, each with the loader's reason.
std::string tried_paths(const std::vector<module_failure>& failures) {
    std::string tried;
    for (const module_failure& failure : failures)
        tried += (tried.empty() ? "" : "; ") + failure.path + ": " + failure.reason;
    return tried;
}

int run_app(int argc, char** argv, const app_options& options, const QElapsedTimer& since_start) {
    std::vector<module_failure> failures;
    void* handle = open_module(CALDRANO_GUI_MODULE, failures);
    using run_function = int (*)(int, char**, const app_options*, const QElapsedTimer*);
    const auto run =
        handle ? reinterpret_cast<run_function>(::dlsym(handle, "caldrano_run_app")) : nullptr;
    if (!run) {
        std::fprintf(stderr, "caldrano: cannot load the windowed app: %s\n",
                     handle ? ::dlerror() : tried_paths(failures).c_str());
        return 1;
    }
    return run(argc, argv, &options, &since_start);
}
#endif

} // namespace

int main(int argc, char** argv) {
    QElapsedTimer since_start;
    since_start.start();
    // Under a file size limit (ulimit -f) a write that would pass it fails instead of ending
    // the app, so the settings save and the output take their error paths.
    std::signal(SIGXFSZ, SIG_IGN);
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    const command_line line = read_command_line(args);
    if (!line.error.isEmpty()) {
        std::fprintf(stderr, "caldrano: %s\n", qPrintable(line.error));
        return 2;
    }
    if (!line.notice.isEmpty()) std::fprintf(stderr, "caldrano: %s\n", qPrintable(line.notice));
    install_message_filter(line.verbose);
    quiet_engine_logging(line.verbose);
    switch (line.mode) {
    case command_line::run::help:
        return write_stdout(help_text().toUtf8()) ? 0 : 1;
    case command_line::run::version:
        return write_stdout("caldrano " CALDRANO_VERSION "\n") ? 0 : 1;
    case command_line::run::calc:
        return run_calc_cli(argc, argv, line.calc);
    case command_line::run::window:
        break;
    }
    return run_app(argc, argv, line.window, since_start);
}
