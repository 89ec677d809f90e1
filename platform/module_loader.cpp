/*
 * Looks up a symbol in the first module that open_module can open, and keeps no handle to close it
 * by.
 */
#include "module_loader.h"
#include "module_lookup/module_lookup.h"

#include <QtGlobal>

#include <dlfcn.h>

void* open_app_module(const char* file_name, const char* symbol, const char* what) {
    std::vector<module_failure> failures;
    if (void* module = open_module(file_name, failures)) return ::dlsym(module, symbol);
    // Only the last path's reason is reported.
    qWarning("result view: the %s module could not be opened: %s", what,
             failures.empty() ? "" : failures.back().reason.c_str());
    return nullptr;
}
