#include "shell/maker.h"
#include "shell/messages/message_rows.h"

using namespace Qt::StringLiterals;

// Finnish (Suomi), language 10: the 47 texts of the catalogue, numbered, with the
// role of each on the left. Labels end in one space, 9 to 11 in two; the addresses, the
// error text and the rights notice end in none. An empty 32 shows the TDEE value without a
// name before it.
QStringList messages_fi() {
    constexpr int language = 10;
    // clang-format off
    return {
        /*  0 maker's web address            */ maker::web_address(),
        /*  1 error: incorrect value         */ u"<font color='#E51B16'>Virheellinen arvo</font>"_s,
        /*  2 reserved, never shown          */ u"Caldrano "_s,
        /*  3 Settings                       */ u"Asetukset "_s,
        /*  4 Language                       */ u"Kieli "_s,
        /*  5 Terms of Use                   */ u"Käyttöehdot "_s,
        /*  6 rights notice                  */ maker::rights_notice(language),
        /*  7 terms of use address           */ maker::terms_address(language),
        /*  8 maker's home page              */ maker::home_page(language),
        /*  9 Help                           */ u"Ohje  "_s,
        /* 10 Our Apps                       */ u"Sovelluksemme  "_s,
        /* 11 Appearance                     */ u"Ulkoasu  "_s,
        /* 12 About (tab)                    */ u"Tietoja "_s,
        /* 13 Age                            */ u"Ikä "_s,
        /* 14 Weight                         */ u"Paino "_s,
        /* 15 Height                         */ u"Pituus "_s,
        /* 16 Gender                         */ u"Sukupuoli "_s,
        /* 17 Activity level                 */ u"Aktiivisuustaso "_s,
        /* 18 lb                             */ u"lb "_s,
        /* 19 kg                             */ u"kg "_s,
        /* 20 ft                             */ u"ft "_s,
        /* 21 cm                             */ u"cm "_s,
        /* 22 Male                           */ u"Mies "_s,
        /* 23 Female                         */ u"Nainen "_s,
        /* 24 Little to no exercise          */ u"Vähän tai ei liikuntaa "_s,
        /* 25 Light (1-3x week)              */ u"Kevyt (1-3 krt/vko) "_s,
        /* 26 Moderate (3-5x week)           */ u"Kohtalainen (3-5 krt/vko) "_s,
        /* 27 Heavy (6-7x week)              */ u"Raskas (6-7 krt/vko) "_s,
        /* 28 Very heavy (2x day)            */ u"Erittäin raskas (2 krt/pv) "_s,
        /* 29 in                             */ u"in "_s,
        /* 30 Calculate                      */ u"Laske "_s,
        /* 31 Total daily energy expenditure */ u"Päivittäinen kokonaisenergiankulutus "_s,
        /* 32 TDEE name in the result line   */ u""_s,
        /* 33 energy unit                    */ u"kcal "_s,
        /* 34 per day                        */ u"vrk "_s,
        /* 35 Basal metabolic rate           */ u"Perusaineenvaihdunta "_s,
        /* 36 Body mass index                */ u"Painoindeksi "_s,
        /* 37 Underweight                    */ u"Alipaino "_s,
        /* 38 Normal/Healthy Weight          */ u"Normaalipaino "_s,
        /* 39 Overweight                     */ u"Ylipaino "_s,
        /* 40 Obese                          */ u"Lihavuus "_s,
        /* 41 short name of TDEE             */ u"TDEE "_s,
        /* 42 short name of BMR              */ u"BMR "_s,
        /* 43 short name of BMI              */ u"BMI "_s,
        /* 44 Settings (start screen)        */ u"Asetukset "_s,
        /* 45 About (start screen)           */ u"Tietoja "_s,
        /* 46 Number of decimal places       */ u"Desimaalien määrä "_s,
        /* 47 Clear all (key C)              */ u"Tyhjennä kaikki "_s,
        /* 48 Clear entry (key CE)           */ u"Tyhjennä kenttä "_s,
        /* 49 inches (spoken in)             */ u"tuumaa "_s,
        /* 50 Weight unit (list)             */ u"Painon yksikkö "_s,
        /* 51 Height unit (list)             */ u"Pituuden yksikkö "_s,
        /* 52 Blue (theme 0)                 */ u"Sininen "_s,
        /* 53 Light blue (theme 1)           */ u"Vaaleansininen "_s,
        /* 54 Green (theme 2)                */ u"Vihreä "_s,
        /* 55 Orange (theme 3)               */ u"Oranssi "_s,
        /* 56 Red (theme 4)                  */ u"Punainen "_s,
        /* 57 Purple (theme 5)               */ u"Violetti "_s,
        /* 58 Grey (theme 6)                 */ u"Harmaa "_s,
        /* 59 Result (pane)                  */ u"Tulos "_s,
        /* 60 failure: a field is empty      */ u"Täytä kaikki kentät"_s,
        /* 61 failure: a value out of range  */ u"VIRHE: Tarkista arvot"_s,
    };
    // clang-format on
}
