#include "shell/maker.h"
#include "shell/messages/message_rows.h"

using namespace Qt::StringLiterals;

// Norwegian Bokmål (Norsk (bokmål)), language 15: the 47 texts of the catalogue, numbered, with the
// role of each on the left. Labels end in one space, 9 to 11 in two; the addresses, the
// error text and the rights notice end in none. An empty 32 shows the TDEE value without a
// name before it.
QStringList messages_no() {
    constexpr int language = 15;
    // clang-format off
    return {
        /*  0 maker's web address            */ maker::web_address(),
        /*  1 error: incorrect value         */ u"<font color='#E51B16'>Ugyldig verdi</font>"_s,
        /*  2 reserved, never shown          */ u"Caldrano "_s,
        /*  3 Settings                       */ u"Innstillinger "_s,
        /*  4 Language                       */ u"Språk "_s,
        /*  5 Terms of Use                   */ u"Vilkår for bruk "_s,
        /*  6 rights notice                  */ maker::rights_notice(language),
        /*  7 terms of use address           */ maker::terms_address(language),
        /*  8 maker's home page              */ maker::home_page(language),
        /*  9 Help                           */ u"Hjelp  "_s,
        /* 10 Our Apps                       */ u"Våre apper  "_s,
        /* 11 Appearance                     */ u"Utseende  "_s,
        /* 12 About (tab)                    */ u"Om "_s,
        /* 13 Age                            */ u"Alder "_s,
        /* 14 Weight                         */ u"Vekt "_s,
        /* 15 Height                         */ u"Høyde "_s,
        /* 16 Gender                         */ u"Kjønn "_s,
        /* 17 Activity level                 */ u"Aktivitetsnivå "_s,
        /* 18 lb                             */ u"lb "_s,
        /* 19 kg                             */ u"kg "_s,
        /* 20 ft                             */ u"ft "_s,
        /* 21 cm                             */ u"cm "_s,
        /* 22 Male                           */ u"Mann "_s,
        /* 23 Female                         */ u"Kvinne "_s,
        /* 24 Little to no exercise          */ u"Lite eller ingen trening "_s,
        /* 25 Light (1-3x week)              */ u"Lett (1-3x i uken) "_s,
        /* 26 Moderate (3-5x week)           */ u"Moderat (3-5x i uken) "_s,
        /* 27 Heavy (6-7x week)              */ u"Hard (6-7x i uken) "_s,
        /* 28 Very heavy (2x day)            */ u"Svært hard (2x om dagen) "_s,
        /* 29 in                             */ u"in "_s,
        /* 30 Calculate                      */ u"Beregn "_s,
        /* 31 Total daily energy expenditure */ u"Totalt daglig energiforbruk "_s,
        /* 32 TDEE name in the result line   */ u""_s,
        /* 33 energy unit                    */ u"kcal "_s,
        /* 34 per day                        */ u"dag "_s,
        /* 35 Basal metabolic rate           */ u"Basalstoffskifte "_s,
        /* 36 Body mass index                */ u"Kroppsmasseindeks "_s,
        /* 37 Underweight                    */ u"Undervekt "_s,
        /* 38 Normal/Healthy Weight          */ u"Normalvekt "_s,
        /* 39 Overweight                     */ u"Overvekt "_s,
        /* 40 Obese                          */ u"Fedme "_s,
        /* 41 short name of TDEE             */ u"TDEE "_s,
        /* 42 short name of BMR              */ u"BMR "_s,
        /* 43 short name of BMI              */ u"BMI "_s,
        /* 44 Settings (start screen)        */ u"Innstillinger "_s,
        /* 45 About (start screen)           */ u"Om "_s,
        /* 46 Number of decimal places       */ u"Antall desimaler "_s,
        /* 47 Clear all (key C)              */ u"Fjern alt "_s,
        /* 48 Clear entry (key CE)           */ u"Fjern felt "_s,
        /* 49 inches (spoken in)             */ u"tommer "_s,
        /* 50 Weight unit (list)             */ u"Vektenhet "_s,
        /* 51 Height unit (list)             */ u"Høydeenhet "_s,
        /* 52 Blue (theme 0)                 */ u"Blå "_s,
        /* 53 Light blue (theme 1)           */ u"Lyseblå "_s,
        /* 54 Green (theme 2)                */ u"Grønn "_s,
        /* 55 Orange (theme 3)               */ u"Oransje "_s,
        /* 56 Red (theme 4)                  */ u"Rød "_s,
        /* 57 Purple (theme 5)               */ u"Lilla "_s,
        /* 58 Grey (theme 6)                 */ u"Grå "_s,
        /* 59 Result (pane)                  */ u"Resultat "_s,
        /* 60 failure: a field is empty      */ u"Fyll ut alle feltene"_s,
        /* 61 failure: a value out of range  */ u"FEIL: Kontroller verdiene"_s,
    };
    // clang-format on
}
