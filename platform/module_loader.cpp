#include "module_loader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

#include <dlfcn.h>

// The default of every program but the build tree's tests and benchmarks, which link a strong
// definition of their own (platform/build_tree_modules.cpp).
__attribute__((weak)) const char* build_tree_module_folder() {
    return nullptr;
}

void* open_app_module(const char* file_name, const char* symbol, const char* what) {
    const QDir bin(QCoreApplication::applicationDirPath());
    QStringList paths = {bin.filePath(file_name),
                         bin.filePath(CALDRANO_MODULE_DIR_FROM_BIN "/" + QString(file_name))};
    if (const char* built = build_tree_module_folder())
        paths << QDir(QString::fromUtf8(built)).filePath(file_name);
    for (const QString& path : paths) {
        // Lazily bound, as the app module is: the web view's libraries are many.
        if (void* module = ::dlopen(QFile::encodeName(path).constData(), RTLD_LAZY | RTLD_LOCAL))
            return ::dlsym(module, symbol);
    }
    qWarning("result view: the %s module could not be opened: %s", what, ::dlerror());
    return nullptr;
}
