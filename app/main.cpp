#include "app/calc_cli.h"

#include <QElapsedTimer>
#include <QStringList>

#ifdef CALDRANO_GUI_MODULE
#include <cstdio>
#include <dlfcn.h>
#include <filesystem>
#else
#include "app/app_main.h"
#endif

// The launcher: a calculation from the command line runs on the core alone; everything else
// is the app with its windows. On the desktop the windowed app lives in a module of its own,
// loaded only then, so a calculation never loads the GUI libraries.

namespace {

#ifdef CALDRANO_GUI_MODULE
int run_gui_module(int argc, char** argv, const QElapsedTimer& since_start) {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    const std::string module = (self.parent_path() / CALDRANO_GUI_MODULE).string();
    void* handle = ::dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
    using run_function = int (*)(int, char**, const QElapsedTimer*);
    const auto run =
        handle ? reinterpret_cast<run_function>(::dlsym(handle, "caldrano_run_app")) : nullptr;
    if (!run) {
        std::fprintf(stderr, "caldrano: cannot load %s: %s\n", module.c_str(), ::dlerror());
        return 1;
    }
    return run(argc, argv, &since_start);
}
#endif

} // namespace

int main(int argc, char** argv) {
    QElapsedTimer since_start;
    since_start.start();
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    if (is_calc_command(args)) return run_calc_cli(argc, argv);
#ifdef CALDRANO_GUI_MODULE
    return run_gui_module(argc, argv, since_start);
#else
    return run_app(argc, argv, since_start);
#endif
}
