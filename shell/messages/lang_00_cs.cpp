#include "shell/maker.h"
#include "shell/messages/message_rows.h"

using namespace Qt::StringLiterals;

// Czech (Čeština), language 0: the 47 texts of the catalogue, numbered, with the
// role of each on the left. Labels end in one space, 9 to 11 in two; the addresses, the
// error text and the rights notice end in none. An empty 32 shows the TDEE value without a
// name before it.
QStringList messages_cs() {
    constexpr int language = 0;
    // clang-format off
    return {
        /*  0 maker's web address            */ maker::web_address(),
        /*  1 error: incorrect value         */ u"<font color='#E51B16'>Nesprávná hodnota</font>"_s,
        /*  2 reserved, never shown          */ u"Caldrano "_s,
        /*  3 Settings                       */ u"Nastavení "_s,
        /*  4 Language                       */ u"Jazyk "_s,
        /*  5 Terms of Use                   */ u"Podmínky použití "_s,
        /*  6 rights notice                  */ maker::rights_notice(language),
        /*  7 terms of use address           */ maker::terms_address(language),
        /*  8 maker's home page              */ maker::home_page(language),
        /*  9 Help                           */ u"Nápověda  "_s,
        /* 10 Our Apps                       */ u"Naše aplikace  "_s,
        /* 11 Appearance                     */ u"Vzhled  "_s,
        /* 12 About (tab)                    */ u"O aplikaci "_s,
        /* 13 Age                            */ u"Věk "_s,
        /* 14 Weight                         */ u"Hmotnost "_s,
        /* 15 Height                         */ u"Výška "_s,
        /* 16 Gender                         */ u"Pohlaví "_s,
        /* 17 Activity level                 */ u"Úroveň aktivity "_s,
        /* 18 lb                             */ u"lb "_s,
        /* 19 kg                             */ u"kg "_s,
        /* 20 ft                             */ u"ft "_s,
        /* 21 cm                             */ u"cm "_s,
        /* 22 Male                           */ u"Muž "_s,
        /* 23 Female                         */ u"Žena "_s,
        /* 24 Little to no exercise          */ u"Málo nebo žádný pohyb "_s,
        /* 25 Light (1-3x week)              */ u"Lehká (1-3× týdně) "_s,
        /* 26 Moderate (3-5x week)           */ u"Střední (3-5× týdně) "_s,
        /* 27 Heavy (6-7x week)              */ u"Vysoká (6-7× týdně) "_s,
        /* 28 Very heavy (2x day)            */ u"Velmi vysoká (2× denně) "_s,
        /* 29 in                             */ u"in "_s,
        /* 30 Calculate                      */ u"Vypočítat "_s,
        /* 31 Total daily energy expenditure */ u"Celkový denní energetický výdej "_s,
        /* 32 TDEE name in the result line   */ u"TDEE "_s,
        /* 33 energy unit                    */ u"kcal "_s,
        /* 34 per day                        */ u"den "_s,
        /* 35 Basal metabolic rate           */ u"Bazální metabolismus "_s,
        /* 36 Body mass index                */ u"Index tělesné hmotnosti "_s,
        /* 37 Underweight                    */ u"Podváha "_s,
        /* 38 Normal/Healthy Weight          */ u"Normální hmotnost "_s,
        /* 39 Overweight                     */ u"Nadváha "_s,
        /* 40 Obese                          */ u"Obezita "_s,
        /* 41 short name of TDEE             */ u"TDEE "_s,
        /* 42 short name of BMR              */ u"BMR "_s,
        /* 43 short name of BMI              */ u"BMI "_s,
        /* 44 Settings (start screen)        */ u"Nastavení "_s,
        /* 45 About (start screen)           */ u"O aplikaci "_s,
        /* 46 Number of decimal places       */ u"Počet desetinných míst "_s,
        /* 47 Clear all (key C)              */ u"Smazat vše "_s,
        /* 48 Clear entry (key CE)           */ u"Smazat položku "_s,
        /* 49 inches (spoken in)             */ u"palce "_s,
        /* 50 Weight unit (list)             */ u"Jednotka hmotnosti "_s,
        /* 51 Height unit (list)             */ u"Jednotka výšky "_s,
        /* 52 Blue (theme 0)                 */ u"Modrá "_s,
        /* 53 Light blue (theme 1)           */ u"Světle modrá "_s,
        /* 54 Green (theme 2)                */ u"Zelená "_s,
        /* 55 Orange (theme 3)               */ u"Oranžová "_s,
        /* 56 Red (theme 4)                  */ u"Červená "_s,
        /* 57 Purple (theme 5)               */ u"Fialová "_s,
        /* 58 Grey (theme 6)                 */ u"Šedá "_s,
        /* 59 Result (pane)                  */ u"Výsledek "_s,
        /* 60 failure: a field is empty      */ u"Vyplňte prosím všechna pole"_s,
        /* 61 failure: a value out of range  */ u"CHYBA: Zkontrolujte prosím hodnoty"_s,
    };
    // clang-format on
}
