#include "shell/maker.h"
#include "shell/messages/message_rows.h"

using namespace Qt::StringLiterals;

// Dutch (Nederlands), language 8: the 47 texts of the catalogue, numbered, with the
// role of each on the left. Labels end in one space, 9 to 11 in two; the addresses, the
// error text and the rights notice end in none. An empty 32 shows the TDEE value without a
// name before it.
QStringList messages_nl() {
    constexpr int language = 8;
    // clang-format off
    return {
        /*  0 maker's web address            */ maker::web_address(),
        /*  1 error: incorrect value         */ u"<font color='#E51B16'>Ongeldige waarde</font>"_s,
        /*  2 reserved, never shown          */ u"Caldrano "_s,
        /*  3 Settings                       */ u"Instellingen "_s,
        /*  4 Language                       */ u"Taal "_s,
        /*  5 Terms of Use                   */ u"Gebruiksvoorwaarden "_s,
        /*  6 rights notice                  */ maker::rights_notice(language),
        /*  7 terms of use address           */ maker::terms_address(language),
        /*  8 maker's home page              */ maker::home_page(language),
        /*  9 Help                           */ u"Help  "_s,
        /* 10 Our Apps                       */ u"Onze apps  "_s,
        /* 11 Appearance                     */ u"Weergave  "_s,
        /* 12 About (tab)                    */ u"Over "_s,
        /* 13 Age                            */ u"Leeftijd "_s,
        /* 14 Weight                         */ u"Gewicht "_s,
        /* 15 Height                         */ u"Lengte "_s,
        /* 16 Gender                         */ u"Geslacht "_s,
        /* 17 Activity level                 */ u"Activiteitsniveau "_s,
        /* 18 lb                             */ u"lb "_s,
        /* 19 kg                             */ u"kg "_s,
        /* 20 ft                             */ u"ft "_s,
        /* 21 cm                             */ u"cm "_s,
        /* 22 Male                           */ u"Man "_s,
        /* 23 Female                         */ u"Vrouw "_s,
        /* 24 Little to no exercise          */ u"Weinig tot geen beweging "_s,
        /* 25 Light (1-3x week)              */ u"Licht (1-3x per week) "_s,
        /* 26 Moderate (3-5x week)           */ u"Matig (3-5x per week) "_s,
        /* 27 Heavy (6-7x week)              */ u"Zwaar (6-7x per week) "_s,
        /* 28 Very heavy (2x day)            */ u"Zeer zwaar (2x per dag) "_s,
        /* 29 in                             */ u"in "_s,
        /* 30 Calculate                      */ u"Bereken "_s,
        /* 31 Total daily energy expenditure */ u"Totaal dagelijks energieverbruik "_s,
        /* 32 TDEE name in the result line   */ u""_s,
        /* 33 energy unit                    */ u"kcal "_s,
        /* 34 per day                        */ u"dag "_s,
        /* 35 Basal metabolic rate           */ u"Basaal metabolisme "_s,
        /* 36 Body mass index                */ u"Body-mass-index "_s,
        /* 37 Underweight                    */ u"Ondergewicht "_s,
        /* 38 Normal/Healthy Weight          */ u"Gezond gewicht "_s,
        /* 39 Overweight                     */ u"Overgewicht "_s,
        /* 40 Obese                          */ u"Obesitas "_s,
        /* 41 short name of TDEE             */ u"TDEE "_s,
        /* 42 short name of BMR              */ u"BMR "_s,
        /* 43 short name of BMI              */ u"BMI "_s,
        /* 44 Settings (start screen)        */ u"Instellingen "_s,
        /* 45 About (start screen)           */ u"Over "_s,
        /* 46 Number of decimal places       */ u"Aantal decimalen "_s,
        /* 47 Clear all (key C)              */ u"Alles wissen "_s,
        /* 48 Clear entry (key CE)           */ u"Invoer wissen "_s,
        /* 49 inches (spoken in)             */ u"inch "_s,
        /* 50 Weight unit (list)             */ u"Gewichtseenheid "_s,
        /* 51 Height unit (list)             */ u"Lengte-eenheid "_s,
        /* 52 Blue (theme 0)                 */ u"Blauw "_s,
        /* 53 Light blue (theme 1)           */ u"Lichtblauw "_s,
        /* 54 Green (theme 2)                */ u"Groen "_s,
        /* 55 Orange (theme 3)               */ u"Oranje "_s,
        /* 56 Red (theme 4)                  */ u"Rood "_s,
        /* 57 Purple (theme 5)               */ u"Paars "_s,
        /* 58 Grey (theme 6)                 */ u"Grijs "_s,
        /* 59 Result (pane)                  */ u"Resultaat "_s,
        /* 60 failure: a field is empty      */ u"Vul alle velden in"_s,
        /* 61 failure: a value out of range  */ u"FOUT: Controleer de waarden"_s,
    };
    // clang-format on
}
