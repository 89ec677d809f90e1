#include "shell/maker.h"
#include "shell/messages/message_rows.h"

using namespace Qt::StringLiterals;

// French (Français), language 4: the 47 texts of the catalogue, numbered, with the
// role of each on the left. Labels end in one space, 9 to 11 in two; the addresses, the
// error text and the rights notice end in none. An empty 32 shows the TDEE value without a
// name before it.
QStringList messages_fr() {
    constexpr int language = 4;
    // clang-format off
    return {
        /*  0 maker's web address            */ maker::web_address(),
        /*  1 error: incorrect value         */ u"<font color='#E51B16' size='14'>Valeur incorrecte</font>"_s,
        /*  2 reserved, never shown          */ u"Caldrano "_s,
        /*  3 Settings                       */ u"Réglages "_s,
        /*  4 Language                       */ u"Langue "_s,
        /*  5 Terms of Use                   */ u"Conditions d’utilisation "_s,
        /*  6 rights notice                  */ maker::rights_notice(language),
        /*  7 terms of use address           */ maker::terms_address(language),
        /*  8 maker's home page              */ maker::home_page(language),
        /*  9 Help                           */ u"Aide  "_s,
        /* 10 Our Apps                       */ u"Nos applications  "_s,
        /* 11 Appearance                     */ u"Apparence  "_s,
        /* 12 About (tab)                    */ u"À propos "_s,
        /* 13 Age                            */ u"Âge "_s,
        /* 14 Weight                         */ u"Poids "_s,
        /* 15 Height                         */ u"Taille "_s,
        /* 16 Gender                         */ u"Sexe "_s,
        /* 17 Activity level                 */ u"Niveau d’activité "_s,
        /* 18 lb                             */ u"lb "_s,
        /* 19 kg                             */ u"kg "_s,
        /* 20 ft                             */ u"pi "_s,
        /* 21 cm                             */ u"cm "_s,
        /* 22 Male                           */ u"Homme "_s,
        /* 23 Female                         */ u"Femme "_s,
        /* 24 Little to no exercise          */ u"Peu ou pas d’exercice "_s,
        /* 25 Light (1-3x week)              */ u"Léger (1-3x/semaine) "_s,
        /* 26 Moderate (3-5x week)           */ u"Modéré (3-5x/semaine) "_s,
        /* 27 Heavy (6-7x week)              */ u"Intense (6-7x/semaine) "_s,
        /* 28 Very heavy (2x day)            */ u"Très intense (2x/jour) "_s,
        /* 29 in                             */ u"po "_s,
        /* 30 Calculate                      */ u"Calculer "_s,
        /* 31 Total daily energy expenditure */ u"Dépense énergétique totale "_s,
        /* 32 TDEE name in the result line   */ u""_s,
        /* 33 energy unit                    */ u"kcal "_s,
        /* 34 per day                        */ u"jour "_s,
        /* 35 Basal metabolic rate           */ u"Métabolisme de base "_s,
        /* 36 Body mass index                */ u"Indice de masse corporelle "_s,
        /* 37 Underweight                    */ u"Insuffisance pondérale "_s,
        /* 38 Normal/Healthy Weight          */ u"Poids normal "_s,
        /* 39 Overweight                     */ u"Surpoids "_s,
        /* 40 Obese                          */ u"Obésité "_s,
        /* 41 short name of TDEE             */ u"TDEE "_s,
        /* 42 short name of BMR              */ u"MB "_s,
        /* 43 short name of BMI              */ u"IMC "_s,
        /* 44 Settings (start screen)        */ u"Réglages "_s,
        /* 45 About (start screen)           */ u"À propos "_s,
        /* 46 Number of decimal places       */ u"Nombre de décimales "_s,
        /* 47 Clear all (key C)              */ u"Tout effacer "_s,
        /* 48 Clear entry (key CE)           */ u"Effacer la saisie "_s,
        /* 49 inches (spoken in)             */ u"pouces "_s,
        /* 50 Weight unit (list)             */ u"Unité de poids "_s,
        /* 51 Height unit (list)             */ u"Unité de taille "_s,
        /* 52 Blue (theme 0)                 */ u"Bleu "_s,
        /* 53 Light blue (theme 1)           */ u"Bleu clair "_s,
        /* 54 Green (theme 2)                */ u"Vert "_s,
        /* 55 Orange (theme 3)               */ u"Orange "_s,
        /* 56 Red (theme 4)                  */ u"Rouge "_s,
        /* 57 Purple (theme 5)               */ u"Violet "_s,
        /* 58 Grey (theme 6)                 */ u"Gris "_s,
        /* 59 Result (pane)                  */ u"Résultat "_s,
        /* 60 failure: a field is empty      */ u"Veuillez remplir tous les champs"_s,
        /* 61 failure: a value out of range  */ u"ERREUR\u00a0: veuillez vérifier les valeurs"_s,
    };
    // clang-format on
}
