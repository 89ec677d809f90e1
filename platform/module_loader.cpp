#include "platform/module_loader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QString>

#include <dlfcn.h>

void* open_app_module(const char* file_name, const char* built_path, const char* symbol,
                      const char* what) {
    const QDir bin(QCoreApplication::applicationDirPath());
    const QString installed = bin.filePath(CALDRANO_MODULE_DIR_FROM_BIN "/" + QString(file_name));
    for (const QString& path :
         {bin.filePath(file_name), installed, QString::fromUtf8(built_path)}) {
        // Lazily bound, as the app module is: the web view's libraries are many.
        if (void* module = ::dlopen(QFile::encodeName(path).constData(), RTLD_LAZY | RTLD_LOCAL))
            return ::dlsym(module, symbol);
    }
    qWarning("result view: the %s module could not be opened: %s", what, ::dlerror());
    return nullptr;
}
