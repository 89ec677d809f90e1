#pragma once

#include <QString>

// The maker's addresses and texts, kept in one place. The web address comes from the build
// (CMake cache variable CALDRANO_MAKER_URL, by default the homepage of packaging/release.conf),
// so a build for a real maker changes one line.
// Every function taking a language number answers for English outside the catalogue's
// languages.
namespace maker {

QString web_address(); // without a trailing "/"
QString
terms_address(int language);     // the terms of use: "/cz/eula.html" in Czech, else "/en/eula.html"
QString help_address();          // the help pages: the web address followed by "/en/support/"
QString home_page(int language); // the maker's home page for a language
// Two lines of HTML: the ownership, then the reservation of rights in a language's own words.
QString rights_notice(const QString& reservation);
QString signature_address(); // first signature line of a mail (the site's host name)
QString signature_slogan();  // second signature line of a mail

} // namespace maker
