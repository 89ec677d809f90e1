#include "shell/maker.h"

#include <QUrl>

// Placeholder texts until the catalogue lands.
namespace maker {
QString web_address() { return QStringLiteral(CALDRANO_MAKER_URL); }
QString home_page(int) { return web_address() + "/"; }
QString rights_notice(int) { return "Caldrano<br>All rights reserved."; }
QString signature_address() { return QUrl(web_address()).host(); }
QString signature_slogan() { return "Caldrano"; }
} // namespace maker
