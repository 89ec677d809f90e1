#include "platform/module_loader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QString>

#include <dlfcn.h>

void* open_app_module(const char* file_name, const char* built_path, const char* symbol,
                      const char* what) {
    const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(file_name);
    for (const QString& path : {beside, QString::fromUtf8(built_path)}) {
        if (void* module = ::dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL))
            return ::dlsym(module, symbol);
    }
    qWarning("result view: the %s module could not be opened: %s", what, ::dlerror());
    return nullptr;
}
