#pragma once

// Opens a module of the app's own that the build puts beside the program (an installed app)
// or at built_path (a build tree, where tests run from other folders) and returns its
// function symbol; nullptr, with one warning naming what, when neither can be opened.
// The module stays loaded for the life of the process.
void* open_app_module(const char* file_name, const char* built_path, const char* symbol,
                      const char* what);
