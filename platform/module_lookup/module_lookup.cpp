#include "module_lookup.h"

#include <dlfcn.h>
#include <filesystem>

// The default of every program but the build tree's tests and benchmarks, which link a strong
// definition of their own (platform/build_tree_modules/).
__attribute__((weak)) const char* build_tree_module_folder() {
    return nullptr;
}

std::vector<std::string> module_paths(const char* file_name) {
    // Read before any Qt object exists: the launcher asks before it makes one.
    std::error_code error;
    const std::filesystem::path bin =
        std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
    std::vector<std::filesystem::path> folders{bin, bin / CALDRANO_MODULE_DIR_FROM_BIN};
    if (const char* built = build_tree_module_folder()) folders.emplace_back(built);
    std::vector<std::string> paths;
    for (const std::filesystem::path& folder : folders)
        paths.push_back((folder / file_name).lexically_normal().string());
    return paths;
}

void* open_module(const char* file_name, std::vector<module_failure>& failures) {
    for (const std::string& path : module_paths(file_name)) {
        // Bound lazily, as the loader binds a program's own libraries: binding at once every
        // library that Qt GUI or the web view pulls in costs a millisecond at each start.
        if (void* module = ::dlopen(path.c_str(), RTLD_LAZY | RTLD_LOCAL)) return module;
        failures.push_back({path, ::dlerror()});
    }
    return nullptr;
}
