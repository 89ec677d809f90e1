#pragma once

// Opens a module of the app's own where module_lookup/module_lookup.h looks for it and returns
// its function symbol; nullptr, with one warning naming what, when none opens. The module
// stays loaded for the life of the process.
void* open_app_module(const char* file_name, const char* symbol, const char* what);
