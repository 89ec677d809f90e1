#include "module_lookup/module_lookup.h"

// Linked into the build tree's tests and benchmarks alone, which run from folders other than
// the modules': it replaces the default that knows no build tree.
const char* build_tree_module_folder() {
    return CALDRANO_BUILD_TREE_MODULE_DIR;
}
