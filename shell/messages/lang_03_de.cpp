#include "shell/maker.h"
#include "shell/messages/message_rows.h"

using namespace Qt::StringLiterals;

// German (Deutsch), language 3: the 47 texts of the catalogue, numbered, with the
// role of each on the left. Labels end in one space, 9 to 11 in two; the addresses, the
// error text and the rights notice end in none. An empty 32 shows the TDEE value without a
// name before it.
QStringList messages_de() {
    constexpr int language = 3;
    // clang-format off
    return {
        /*  0 maker's web address            */ maker::web_address(),
        /*  1 error: incorrect value         */ u"<font color='#E51B16'>Ungültiger Wert</font>"_s,
        /*  2 reserved, never shown          */ u"Caldrano "_s,
        /*  3 Settings                       */ u"Einstellungen "_s,
        /*  4 Language                       */ u"Sprache "_s,
        /*  5 Terms of Use                   */ u"Nutzungsbedingungen "_s,
        /*  6 rights notice                  */ maker::rights_notice(language),
        /*  7 terms of use address           */ maker::terms_address(language),
        /*  8 maker's home page              */ maker::home_page(language),
        /*  9 Help                           */ u"Hilfe  "_s,
        /* 10 Our Apps                       */ u"Unsere Apps  "_s,
        /* 11 Appearance                     */ u"Darstellung  "_s,
        /* 12 About (tab)                    */ u"Info "_s,
        /* 13 Age                            */ u"Alter "_s,
        /* 14 Weight                         */ u"Gewicht "_s,
        /* 15 Height                         */ u"Größe "_s,
        /* 16 Gender                         */ u"Geschlecht "_s,
        /* 17 Activity level                 */ u"Aktivitätsniveau "_s,
        /* 18 lb                             */ u"lb "_s,
        /* 19 kg                             */ u"kg "_s,
        /* 20 ft                             */ u"ft "_s,
        /* 21 cm                             */ u"cm "_s,
        /* 22 Male                           */ u"Männlich "_s,
        /* 23 Female                         */ u"Weiblich "_s,
        /* 24 Little to no exercise          */ u"Wenig bis keine Bewegung "_s,
        /* 25 Light (1-3x week)              */ u"Leicht (1-3x pro Woche) "_s,
        /* 26 Moderate (3-5x week)           */ u"Mäßig (3-5x pro Woche) "_s,
        /* 27 Heavy (6-7x week)              */ u"Stark (6-7x pro Woche) "_s,
        /* 28 Very heavy (2x day)            */ u"Sehr stark (2x täglich) "_s,
        /* 29 in                             */ u"in "_s,
        /* 30 Calculate                      */ u"Berechnen "_s,
        /* 31 Total daily energy expenditure */ u"Täglicher Gesamtenergieumsatz "_s,
        /* 32 TDEE name in the result line   */ u""_s,
        /* 33 energy unit                    */ u"kcal "_s,
        /* 34 per day                        */ u"Tag "_s,
        /* 35 Basal metabolic rate           */ u"Grundumsatz "_s,
        /* 36 Body mass index                */ u"Body-Mass-Index "_s,
        /* 37 Underweight                    */ u"Untergewicht "_s,
        /* 38 Normal/Healthy Weight          */ u"Normalgewicht "_s,
        /* 39 Overweight                     */ u"Übergewicht "_s,
        /* 40 Obese                          */ u"Adipositas "_s,
        /* 41 short name of TDEE             */ u"TDEE "_s,
        /* 42 short name of BMR              */ u"Gm "_s,
        /* 43 short name of BMI              */ u"BMI "_s,
        /* 44 Settings (start screen)        */ u"Einstellungen "_s,
        /* 45 About (start screen)           */ u"Info "_s,
        /* 46 Number of decimal places       */ u"Nachkommastellen "_s,
        /* 47 Clear all (key C)              */ u"Alles löschen "_s,
        /* 48 Clear entry (key CE)           */ u"Eingabe löschen "_s,
        /* 49 inches (spoken in)             */ u"Zoll "_s,
        /* 50 Weight unit (list)             */ u"Gewichtseinheit "_s,
        /* 51 Height unit (list)             */ u"Größeneinheit "_s,
        /* 52 Blue (theme 0)                 */ u"Blau "_s,
        /* 53 Light blue (theme 1)           */ u"Hellblau "_s,
        /* 54 Green (theme 2)                */ u"Grün "_s,
        /* 55 Orange (theme 3)               */ u"Orange "_s,
        /* 56 Red (theme 4)                  */ u"Rot "_s,
        /* 57 Purple (theme 5)               */ u"Violett "_s,
        /* 58 Grey (theme 6)                 */ u"Grau "_s,
        /* 59 Result (pane)                  */ u"Ergebnis "_s,
        /* 60 failure: a field is empty      */ u"Bitte alle Felder ausfüllen"_s,
        /* 61 failure: a value out of range  */ u"FEHLER: Bitte die Werte prüfen"_s,
    };
    // clang-format on
}
