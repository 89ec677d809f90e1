/*
 * Fills a fresh device_facts on each call: the branch picked at build time asks the system, and
 * the device_readers functions turn its raw answers into texts and pixels. Nothing is kept between
 * calls, and visible_height stays at its default of -1.
 */
#include "device_facts.h"
#include "device_readers/device_readers.h"
#include "texts/catalogue.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStandardPaths>
#include <QSysInfo>

#if defined(Q_OS_IOS)
#include <sys/utsname.h>
#elif defined(Q_OS_ANDROID)
#include <QJniObject>
#endif

namespace {

// The operating-system text and the maker, each as the platform words them.
void read_system(device_facts& f) {
#if defined(Q_OS_IOS)
    utsname u{};
    uname(&u);
    f.os_text = ios_os_text(QSysInfo::productVersion(), QString::fromLatin1(u.machine),
                            qEnvironmentVariable("SIMULATOR_MODEL_IDENTIFIER"));
    f.manufacturer = "Apple";
#elif defined(Q_OS_ANDROID)
    f.os_text = android_os_text(QSysInfo::productVersion());
    f.manufacturer = android_manufacturer(
        QJniObject::getStaticObjectField<jstring>("android/os/Build", "MANUFACTURER").toString());
#else
    f.os_text = QSysInfo::prettyProductName();
    f.manufacturer = QSysInfo::productType();
#endif
}

} // namespace

device_facts detect_device_facts() {
    device_facts f;
    read_system(f);
    f.language_code = system_language_code();
    // With no primary screen the size stays a default QSize, which is invalid.
    if (const QScreen* s = QGuiApplication::primaryScreen())
        f.screen = physical_size(s->size(), s->devicePixelRatio());
    // On desktop systems this path is built from the application's name, so that must be set
    // before the call.
    f.storage_dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return f;
}
