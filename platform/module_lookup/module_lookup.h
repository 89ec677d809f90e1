#pragma once

#include <string>
#include <vector>

// Where the app's own modules (the windowed app, the web view's two) are looked for, one rule
// for the launcher and the app: the standard library and the loader alone, so that the
// launcher finds its module without loading anything of Qt's GUI.

// The paths of a module, in the order they are tried: beside the program (a build tree), then
// in the installed app's module folder, then in the build tree's module folder when the
// program knows one (build_tree_module_folder).
std::vector<std::string> module_paths(const char* file_name);

// A path that did not open, with the loader's reason.
struct module_failure {
    std::string path;
    std::string reason;
};

// The first of module_paths(file_name) that opens, bound lazily and loaded for the life of the
// process; nullptr when none opens, with every path's failure in failures.
void* open_module(const char* file_name, std::vector<module_failure>& failures);

// The build tree's module folder, or nullptr: the app and its installed modules are linked
// without one, so that they never open a module from where they were built. The build tree's
// tests and benchmarks, which run from other folders, link one of their own.
const char* build_tree_module_folder();
