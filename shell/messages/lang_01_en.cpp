#include "shell/maker.h"
#include "shell/messages/message_rows.h"

using namespace Qt::StringLiterals;

// English (English), language 1: the 47 texts of the catalogue, numbered, with the
// role of each on the left. Labels end in one space, 9 to 11 in two; the addresses, the
// error text and the rights notice end in none. An empty 32 shows the TDEE value without a
// name before it.
QStringList messages_en() {
    constexpr int language = 1;
    // clang-format off
    return {
        /*  0 maker's web address            */ maker::web_address(),
        /*  1 error: incorrect value         */ u"<font color='#E51B16'>Incorrect value</font>"_s,
        /*  2 reserved, never shown          */ u"Caldrano "_s,
        /*  3 Settings                       */ u"Settings "_s,
        /*  4 Language                       */ u"Language "_s,
        /*  5 Terms of Use                   */ u"Terms of Use "_s,
        /*  6 rights notice                  */ maker::rights_notice(language),
        /*  7 terms of use address           */ maker::terms_address(language),
        /*  8 maker's home page              */ maker::home_page(language),
        /*  9 Help                           */ u"Help  "_s,
        /* 10 Our Apps                       */ u"Our Apps  "_s,
        /* 11 Appearance                     */ u"Appearance  "_s,
        /* 12 About (tab)                    */ u"About "_s,
        /* 13 Age                            */ u"Age "_s,
        /* 14 Weight                         */ u"Weight "_s,
        /* 15 Height                         */ u"Height "_s,
        /* 16 Gender                         */ u"Gender "_s,
        /* 17 Activity level                 */ u"Activity level "_s,
        /* 18 lb                             */ u"lb "_s,
        /* 19 kg                             */ u"kg "_s,
        /* 20 ft                             */ u"ft "_s,
        /* 21 cm                             */ u"cm "_s,
        /* 22 Male                           */ u"Male "_s,
        /* 23 Female                         */ u"Female "_s,
        /* 24 Little to no exercise          */ u"Little to no exercise "_s,
        /* 25 Light (1-3x week)              */ u"Light (1-3x week) "_s,
        /* 26 Moderate (3-5x week)           */ u"Moderate (3-5x week) "_s,
        /* 27 Heavy (6-7x week)              */ u"Heavy (6-7x week) "_s,
        /* 28 Very heavy (2x day)            */ u"Very heavy (2x day) "_s,
        /* 29 in                             */ u"in "_s,
        /* 30 Calculate                      */ u"Calculate "_s,
        /* 31 Total daily energy expenditure */ u"Total daily energy expenditure "_s,
        /* 32 TDEE name in the result line   */ u"TDEE "_s,
        /* 33 energy unit                    */ u"Cal(kcal) "_s,
        /* 34 per day                        */ u"day "_s,
        /* 35 Basal metabolic rate           */ u"Basal metabolic rate "_s,
        /* 36 Body mass index                */ u"Body mass index "_s,
        /* 37 Underweight                    */ u"Underweight "_s,
        /* 38 Normal/Healthy Weight          */ u"Normal/Healthy Weight "_s,
        /* 39 Overweight                     */ u"Overweight "_s,
        /* 40 Obese                          */ u"Obese "_s,
        /* 41 short name of TDEE             */ u"TDEE "_s,
        /* 42 short name of BMR              */ u"BMR "_s,
        /* 43 short name of BMI              */ u"BMI "_s,
        /* 44 Settings (start screen)        */ u"Settings "_s,
        /* 45 About (start screen)           */ u"About "_s,
        /* 46 Number of decimal places       */ u"Number of decimal places "_s,
        /* 47 Clear all (key C)              */ u"Clear all "_s,
        /* 48 Clear entry (key CE)           */ u"Clear entry "_s,
        /* 49 inches (spoken in)             */ u"inches "_s,
        /* 50 Weight unit (list)             */ u"Weight unit "_s,
        /* 51 Height unit (list)             */ u"Height unit "_s,
        /* 52 Blue (theme 0)                 */ u"Blue "_s,
        /* 53 Light blue (theme 1)           */ u"Light blue "_s,
        /* 54 Green (theme 2)                */ u"Green "_s,
        /* 55 Orange (theme 3)               */ u"Orange "_s,
        /* 56 Red (theme 4)                  */ u"Red "_s,
        /* 57 Purple (theme 5)               */ u"Purple "_s,
        /* 58 Grey (theme 6)                 */ u"Grey "_s,
        /* 59 Result (pane)                  */ u"Result "_s,
        /* 60 failure: a field is empty      */ u"Please fill in all fields"_s,
        /* 61 failure: a value out of range  */ u"ERROR: Please check the values"_s,
    };
    // clang-format on
}
