#include "maker.h"
#include "caldrano_version.h"

#include <QUrl>
#include <array>

using namespace Qt::StringLiterals;

namespace maker {
namespace {

constexpr int language_count = 19;

int known_language(int language) {
    return language >= 0 && language < language_count ? language : 1;
}

// The site's folder for each language (Czech keeps the site's historical "cz").
constexpr std::array<const char*, language_count> site_folder{
    "cz", "en", "ru", "de", "fr", "es", "pt", "da", "nl", "it",
    "fi", "el", "tr", "ja", "ko", "no", "sv", "zh", "pl",
};

// The reservation of rights, second line of the notice. Japanese keeps the English wording.
const std::array<QString, language_count>& reservations() {
    static const std::array<QString, language_count> texts{
        /*  0 cs */ u"Všechna práva vyhrazena."_s,
        /*  1 en */ u"All rights reserved."_s,
        /*  2 ru */ u"Все права защищены."_s,
        /*  3 de */ u"Alle Rechte vorbehalten."_s,
        /*  4 fr */ u"Tous droits réservés."_s,
        /*  5 es */ u"Todos los derechos reservados."_s,
        /*  6 pt */ u"Todos os direitos reservados."_s,
        /*  7 da */ u"Alle rettigheder forbeholdes."_s,
        /*  8 nl */ u"Alle rechten voorbehouden."_s,
        /*  9 it */ u"Tutti i diritti riservati."_s,
        /* 10 fi */ u"Kaikki oikeudet pidätetään."_s,
        /* 11 el */ u"Με την επιφύλαξη παντός δικαιώματος."_s,
        /* 12 tr */ u"Tüm hakları saklıdır."_s,
        /* 13 ja */ u"All rights reserved."_s,
        /* 14 ko */ u"모든 권리 보유."_s,
        /* 15 no */ u"Alle rettigheter forbeholdt."_s,
        /* 16 sv */ u"Alla rättigheter förbehållna."_s,
        /* 17 zh */ u"保留所有权利。"_s,
        /* 18 pl */ u"Wszelkie prawa zastrzeżone."_s,
    };
    return texts;
}

const QString ownership = u"Copyright © Caldrano"_s;

} // namespace

QString web_address() {
    QString address = QStringLiteral(CALDRANO_MAKER_URL);
    while (address.endsWith(u'/'))
        address.chop(1); // a stray "/" in the build setting
    return address;
}

QString terms_address(int language) {
    return web_address() +
           (known_language(language) == 0 ? u"/cz/eula.html"_s : u"/en/eula.html"_s);
}

QString help_address() {
    return web_address() + u"/en/support/"_s;
}

QString home_page(int language) {
    return web_address() + u'/' + QLatin1String(site_folder[size_t(known_language(language))]) +
           u'/';
}

QString rights_notice(int language) {
    return ownership + u"<br>"_s + reservations()[size_t(known_language(language))];
}

QString signature_address() {
    return QUrl(web_address()).host();
}

QString signature_slogan() {
    return u"Caldrano: exact TDEE, BMR and BMI calculators"_s;
}

} // namespace maker
