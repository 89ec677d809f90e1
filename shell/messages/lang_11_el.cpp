#include "shell/maker.h"
#include "shell/messages/message_rows.h"

using namespace Qt::StringLiterals;

// Greek (Ελληνικά), language 11: the 47 texts of the catalogue, numbered, with the
// role of each on the left. Labels end in one space, 9 to 11 in two; the addresses, the
// error text and the rights notice end in none. An empty 32 shows the TDEE value without a
// name before it.
QStringList messages_el() {
    constexpr int language = 11;
    // clang-format off
    return {
        /*  0 maker's web address            */ maker::web_address(),
        /*  1 error: incorrect value         */ u"<font color='#E51B16'>Μη έγκυρη τιμή</font>"_s,
        /*  2 reserved, never shown          */ u"Caldrano "_s,
        /*  3 Settings                       */ u"Ρυθμίσεις "_s,
        /*  4 Language                       */ u"Γλώσσα "_s,
        /*  5 Terms of Use                   */ u"Όροι χρήσης "_s,
        /*  6 rights notice                  */ maker::rights_notice(language),
        /*  7 terms of use address           */ maker::terms_address(language),
        /*  8 maker's home page              */ maker::home_page(language),
        /*  9 Help                           */ u"Βοήθεια  "_s,
        /* 10 Our Apps                       */ u"Οι εφαρμογές μας  "_s,
        /* 11 Appearance                     */ u"Εμφάνιση  "_s,
        /* 12 About (tab)                    */ u"Πληροφορίες "_s,
        /* 13 Age                            */ u"Ηλικία "_s,
        /* 14 Weight                         */ u"Βάρος "_s,
        /* 15 Height                         */ u"Ύψος "_s,
        /* 16 Gender                         */ u"Φύλο "_s,
        /* 17 Activity level                 */ u"Δραστηριότητα "_s,
        /* 18 lb                             */ u"lb "_s,
        /* 19 kg                             */ u"kg "_s,
        /* 20 ft                             */ u"ft "_s,
        /* 21 cm                             */ u"cm "_s,
        /* 22 Male                           */ u"Άνδρας "_s,
        /* 23 Female                         */ u"Γυναίκα "_s,
        /* 24 Little to no exercise          */ u"Ελάχιστη ή καμία άσκηση "_s,
        /* 25 Light (1-3x week)              */ u"Ελαφριά (1-3 φορές/εβδ.) "_s,
        /* 26 Moderate (3-5x week)           */ u"Μέτρια (3-5 φορές/εβδ.) "_s,
        /* 27 Heavy (6-7x week)              */ u"Έντονη (6-7 φορές/εβδ.) "_s,
        /* 28 Very heavy (2x day)            */ u"Πολύ έντονη (2 φορές/ημ.) "_s,
        /* 29 in                             */ u"in "_s,
        /* 30 Calculate                      */ u"Υπολογισμός "_s,
        /* 31 Total daily energy expenditure */ u"Ημερήσια ενεργειακή δαπάνη "_s,
        /* 32 TDEE name in the result line   */ u""_s,
        /* 33 energy unit                    */ u"kcal "_s,
        /* 34 per day                        */ u"ημέρα "_s,
        /* 35 Basal metabolic rate           */ u"Βασικός μεταβολικός ρυθμός "_s,
        /* 36 Body mass index                */ u"Δείκτης μάζας σώματος "_s,
        /* 37 Underweight                    */ u"Χαμηλό βάρος "_s,
        /* 38 Normal/Healthy Weight          */ u"Φυσιολογικό βάρος "_s,
        /* 39 Overweight                     */ u"Υπερβάλλον βάρος "_s,
        /* 40 Obese                          */ u"Παχυσαρκία "_s,
        /* 41 short name of TDEE             */ u"TDEE "_s,
        /* 42 short name of BMR              */ u"BMR "_s,
        /* 43 short name of BMI              */ u"ΔΜΣ "_s,
        /* 44 Settings (start screen)        */ u"Ρυθμίσεις "_s,
        /* 45 About (start screen)           */ u"Πληροφορίες "_s,
        /* 46 Number of decimal places       */ u"Δεκαδικά ψηφία "_s,
        /* 47 Clear all (key C)              */ u"Διαγραφή όλων "_s,
        /* 48 Clear entry (key CE)           */ u"Διαγραφή καταχώρισης "_s,
        /* 49 inches (spoken in)             */ u"ίντσες "_s,
        /* 50 Weight unit (list)             */ u"Μονάδα βάρους "_s,
        /* 51 Height unit (list)             */ u"Μονάδα ύψους "_s,
        /* 52 Blue (theme 0)                 */ u"Μπλε "_s,
        /* 53 Light blue (theme 1)           */ u"Γαλάζιο "_s,
        /* 54 Green (theme 2)                */ u"Πράσινο "_s,
        /* 55 Orange (theme 3)               */ u"Πορτοκαλί "_s,
        /* 56 Red (theme 4)                  */ u"Κόκκινο "_s,
        /* 57 Purple (theme 5)               */ u"Μωβ "_s,
        /* 58 Grey (theme 6)                 */ u"Γκρι "_s,
        /* 59 Result (pane)                  */ u"Αποτέλεσμα "_s,
        /* 60 failure: a field is empty      */ u"Συμπληρώστε όλα τα πεδία"_s,
        /* 61 failure: a value out of range  */ u"ΣΦΑΛΜΑ: Ελέγξτε τις τιμές"_s,
    };
    // clang-format on
}
