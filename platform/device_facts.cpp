#include "platform/device_facts.h"

#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <QStandardPaths>
#include <QSysInfo>

device_facts detect_device_facts() {
    device_facts f;
    f.os_text = QSysInfo::prettyProductName();
    f.manufacturer = QSysInfo::productType();
    const QStringList ui = QLocale::system().uiLanguages();
    f.language_code = ui.isEmpty() ? QLocale::system().name() : ui.first();
    if (const QScreen* s = QGuiApplication::primaryScreen()) f.screen = s->size();
    f.storage_dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return f;
}
