/*
 * Builds the maker's addresses and notices, the addresses from the one set at build time.
 * web_address strips its trailing slashes, so the other functions can append paths that start with
 * one.
 */
#include "maker.h"
#include "caldrano_version.h"
#include "language_table.h"

#include <QUrl>

using namespace Qt::StringLiterals;

namespace maker {
namespace {

const QString ownership = u"Copyright © Caldrano"_s;

} // namespace

QString web_address() {
    QString address = QStringLiteral(CALDRANO_MAKER_URL);
    while (address.endsWith(u'/'))
        address.chop(1); // a stray "/" in the build setting
    return address;
}

QString terms_address(int language) {
    // Czech has its own terms; every other language reads the English ones.
    const bool czech = language_row_of(language).number == language::czech;
    return web_address() + (czech ? u"/cz/eula.html"_s : u"/en/eula.html"_s);
}

QString help_address() {
    return web_address() + u"/en/support/"_s;
}

QString home_page(int language) {
    // The folder can differ from the language code: Czech has the code "cs" but the folder "cz".
    return web_address() + u'/' + QLatin1String(language_row_of(language).site_folder) + u'/';
}

QString rights_notice(const QString& reservation) {
    return ownership + u"<br>"_s + reservation;
}

QString signature_address() {
    // Empty if the address has no scheme, since QUrl then reads the name as a path.
    return QUrl(web_address()).host();
}

QString signature_slogan() {
    return u"Caldrano: exact TDEE, BMR and BMI calculators"_s;
}

} // namespace maker
