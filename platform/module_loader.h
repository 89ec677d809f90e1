#pragma once

// Opens a module of the app's own and returns its function symbol; nullptr, with one warning
// naming what, when none opens. It is looked for beside the program, then in the installed
// app's module folder; a program of the build tree that runs from another folder (a test, a
// benchmark) also looks in the build tree's module folder, which only those programs know
// (build_tree_module_folder). The module stays loaded for the life of the process.
void* open_app_module(const char* file_name, const char* symbol, const char* what);

// The build tree's module folder, or nullptr: the app and its installed modules are linked
// without one, so that they never open a module from where they were built.
const char* build_tree_module_folder();
