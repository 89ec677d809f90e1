#include "platform/request_seal.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QObject>
#if defined(CALDRANO_SEAL_MODULE)
#include <dlfcn.h>
#endif

#if defined(CALDRANO_SEAL_MODULE)

namespace {

using seal_fn = bool (*)(QObject*);

// The sealing function of the seal module, opened beside the program or where the build
// put it; nullptr when neither can be opened.
seal_fn open_seal_module() {
    const QString beside =
        QDir(QCoreApplication::applicationDirPath()).filePath(CALDRANO_SEAL_MODULE_NAME);
    for (const QString& path : {beside, QStringLiteral(CALDRANO_SEAL_MODULE)}) {
        if (void* module = ::dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL))
            return reinterpret_cast<seal_fn>(::dlsym(module, "caldrano_seal_web_engine"));
    }
    qWarning("result view: the page seal module could not be opened: %s", ::dlerror());
    return nullptr;
}

} // namespace

bool seal_result_page(QObject* root) {
    static const seal_fn seal = open_seal_module();
    return seal && seal(root);
}

#elif defined(CALDRANO_SEAL_LINKED)

extern "C" bool caldrano_seal_web_engine(QObject* root);
bool seal_result_page(QObject* root) {
    return caldrano_seal_web_engine(root);
}

#else

bool seal_result_page(QObject*) {
    return true;
} // the phones' engines load only the page

#endif
