/*
 * Passes the page's root object to a seal function from a separate module, where the build names
 * one.
 */
#include "request_seal.h"

#include <QObject>
#if defined(CALDRANO_SEAL_MODULE_NAME)
#include "module_loader.h"
#endif

#if defined(CALDRANO_SEAL_MODULE_NAME)

namespace {

using seal_fn = bool (*)(QObject*);

seal_fn open_seal_module() {
    return reinterpret_cast<seal_fn>(
        open_app_module(CALDRANO_SEAL_MODULE_NAME, "caldrano_seal_web_engine", "page seal"));
}

} // namespace

bool seal_result_page(QObject* root) {
    // Opened at the first call only; a failure is kept, and later calls return false.
    static const seal_fn seal = open_seal_module();
    return seal && seal(root);
}

#else

bool seal_result_page(QObject*) {
    return true;
} // the phones' engines load only the page

#endif
