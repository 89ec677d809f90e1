#pragma once

// Opens a module of the app's own, looked for beside the program, in the installed app's
// module folder and at built_path (a build tree, where tests run from other folders), and
// returns its function symbol; nullptr, with one warning naming what, when none opens.
// The module stays loaded for the life of the process.
void* open_app_module(const char* file_name, const char* built_path, const char* symbol,
                      const char* what);
