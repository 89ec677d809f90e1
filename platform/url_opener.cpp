/*
 * Parses the address tolerantly and passes it to the system's handler.
 */
#include "url_opener.h"

#include <QDesktopServices>
#include <QUrl>

void open_url_outside(const QString& url) {
    QDesktopServices::openUrl(QUrl(url, QUrl::TolerantMode));
}
