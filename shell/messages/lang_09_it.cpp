#include "shell/maker.h"
#include "shell/messages/message_rows.h"

using namespace Qt::StringLiterals;

// Italian (Italiano), language 9: the 47 texts of the catalogue, numbered, with the
// role of each on the left. Labels end in one space, 9 to 11 in two; the addresses, the
// error text and the rights notice end in none. An empty 32 shows the TDEE value without a
// name before it.
QStringList messages_it() {
    constexpr int language = 9;
    // clang-format off
    return {
        /*  0 maker's web address            */ maker::web_address(),
        /*  1 error: incorrect value         */ u"<font color='#E51B16'>Valore non valido</font>"_s,
        /*  2 reserved, never shown          */ u"Caldrano "_s,
        /*  3 Settings                       */ u"Impostazioni "_s,
        /*  4 Language                       */ u"Lingua "_s,
        /*  5 Terms of Use                   */ u"Condizioni d'uso "_s,
        /*  6 rights notice                  */ maker::rights_notice(language),
        /*  7 terms of use address           */ maker::terms_address(language),
        /*  8 maker's home page              */ maker::home_page(language),
        /*  9 Help                           */ u"Aiuto  "_s,
        /* 10 Our Apps                       */ u"Le nostre app  "_s,
        /* 11 Appearance                     */ u"Aspetto  "_s,
        /* 12 About (tab)                    */ u"Info "_s,
        /* 13 Age                            */ u"Età "_s,
        /* 14 Weight                         */ u"Peso "_s,
        /* 15 Height                         */ u"Altezza "_s,
        /* 16 Gender                         */ u"Sesso "_s,
        /* 17 Activity level                 */ u"Livello di attività "_s,
        /* 18 lb                             */ u"lb "_s,
        /* 19 kg                             */ u"kg "_s,
        /* 20 ft                             */ u"ft "_s,
        /* 21 cm                             */ u"cm "_s,
        /* 22 Male                           */ u"Uomo "_s,
        /* 23 Female                         */ u"Donna "_s,
        /* 24 Little to no exercise          */ u"Poco o nessun esercizio "_s,
        /* 25 Light (1-3x week)              */ u"Leggera (1-3x/sett.) "_s,
        /* 26 Moderate (3-5x week)           */ u"Moderata (3-5x/sett.) "_s,
        /* 27 Heavy (6-7x week)              */ u"Intensa (6-7x/sett.) "_s,
        /* 28 Very heavy (2x day)            */ u"Molto intensa (2x/giorno) "_s,
        /* 29 in                             */ u"in "_s,
        /* 30 Calculate                      */ u"Calcola "_s,
        /* 31 Total daily energy expenditure */ u"Dispendio energetico totale "_s,
        /* 32 TDEE name in the result line   */ u""_s,
        /* 33 energy unit                    */ u"kcal "_s,
        /* 34 per day                        */ u"giorno "_s,
        /* 35 Basal metabolic rate           */ u"Metabolismo basale "_s,
        /* 36 Body mass index                */ u"Indice di massa corporea "_s,
        /* 37 Underweight                    */ u"Sottopeso "_s,
        /* 38 Normal/Healthy Weight          */ u"Normopeso "_s,
        /* 39 Overweight                     */ u"Sovrappeso "_s,
        /* 40 Obese                          */ u"Obesità "_s,
        /* 41 short name of TDEE             */ u"TDEE "_s,
        /* 42 short name of BMR              */ u"MB "_s,
        /* 43 short name of BMI              */ u"IMC "_s,
        /* 44 Settings (start screen)        */ u"Impostazioni "_s,
        /* 45 About (start screen)           */ u"Info "_s,
        /* 46 Number of decimal places       */ u"Numero di decimali "_s,
        /* 47 Clear all (key C)              */ u"Cancella tutto "_s,
        /* 48 Clear entry (key CE)           */ u"Cancella voce "_s,
        /* 49 inches (spoken in)             */ u"pollici "_s,
        /* 50 Weight unit (list)             */ u"Unità di peso "_s,
        /* 51 Height unit (list)             */ u"Unità di altezza "_s,
        /* 52 Blue (theme 0)                 */ u"Blu "_s,
        /* 53 Light blue (theme 1)           */ u"Azzurro "_s,
        /* 54 Green (theme 2)                */ u"Verde "_s,
        /* 55 Orange (theme 3)               */ u"Arancione "_s,
        /* 56 Red (theme 4)                  */ u"Rosso "_s,
        /* 57 Purple (theme 5)               */ u"Viola "_s,
        /* 58 Grey (theme 6)                 */ u"Grigio "_s,
        /* 59 Result (pane)                  */ u"Risultato "_s,
        /* 60 failure: a field is empty      */ u"Compila tutti i campi"_s,
        /* 61 failure: a value out of range  */ u"ERRORE: Controlla i valori"_s,
    };
    // clang-format on
}
