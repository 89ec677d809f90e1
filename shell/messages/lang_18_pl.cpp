#include "shell/maker.h"
#include "shell/messages/message_rows.h"

using namespace Qt::StringLiterals;

// Polish (Polski), language 18: the 47 texts of the catalogue, numbered, with the
// role of each on the left. Labels end in one space, 9 to 11 in two; the addresses, the
// error text and the rights notice end in none. An empty 32 shows the TDEE value without a
// name before it.
QStringList messages_pl() {
    constexpr int language = 18;
    // clang-format off
    return {
        /*  0 maker's web address            */ maker::web_address(),
        /*  1 error: incorrect value         */ u"<font color='#E51B16'>Nieprawidłowa wartość</font>"_s,
        /*  2 reserved, never shown          */ u"Caldrano "_s,
        /*  3 Settings                       */ u"Ustawienia "_s,
        /*  4 Language                       */ u"Język "_s,
        /*  5 Terms of Use                   */ u"Warunki korzystania "_s,
        /*  6 rights notice                  */ maker::rights_notice(language),
        /*  7 terms of use address           */ maker::terms_address(language),
        /*  8 maker's home page              */ maker::home_page(language),
        /*  9 Help                           */ u"Pomoc  "_s,
        /* 10 Our Apps                       */ u"Nasze aplikacje  "_s,
        /* 11 Appearance                     */ u"Wygląd  "_s,
        /* 12 About (tab)                    */ u"O aplikacji "_s,
        /* 13 Age                            */ u"Wiek "_s,
        /* 14 Weight                         */ u"Waga "_s,
        /* 15 Height                         */ u"Wzrost "_s,
        /* 16 Gender                         */ u"Płeć "_s,
        /* 17 Activity level                 */ u"Poziom aktywności "_s,
        /* 18 lb                             */ u"lb "_s,
        /* 19 kg                             */ u"kg "_s,
        /* 20 ft                             */ u"ft "_s,
        /* 21 cm                             */ u"cm "_s,
        /* 22 Male                           */ u"Mężczyzna "_s,
        /* 23 Female                         */ u"Kobieta "_s,
        /* 24 Little to no exercise          */ u"Brak lub mało ruchu "_s,
        /* 25 Light (1-3x week)              */ u"Niska (1-3x w tyg.) "_s,
        /* 26 Moderate (3-5x week)           */ u"Umiarkowana (3-5x w tyg.) "_s,
        /* 27 Heavy (6-7x week)              */ u"Wysoka (6-7x w tyg.) "_s,
        /* 28 Very heavy (2x day)            */ u"Bardzo wysoka (2x/dzień) "_s,
        /* 29 in                             */ u"in "_s,
        /* 30 Calculate                      */ u"Oblicz "_s,
        /* 31 Total daily energy expenditure */ u"Całkowita przemiana materii "_s,
        /* 32 TDEE name in the result line   */ u"TDEE"_s,
        /* 33 energy unit                    */ u"kcal "_s,
        /* 34 per day                        */ u"dzień "_s,
        /* 35 Basal metabolic rate           */ u"Podstawowa przemiana materii "_s,
        /* 36 Body mass index                */ u"Wskaźnik masy ciała "_s,
        /* 37 Underweight                    */ u"Niedowaga "_s,
        /* 38 Normal/Healthy Weight          */ u"Waga prawidłowa "_s,
        /* 39 Overweight                     */ u"Nadwaga "_s,
        /* 40 Obese                          */ u"Otyłość "_s,
        /* 41 short name of TDEE             */ u"TDEE "_s,
        /* 42 short name of BMR              */ u"PPM "_s,
        /* 43 short name of BMI              */ u"BMI "_s,
        /* 44 Settings (start screen)        */ u"Ustawienia "_s,
        /* 45 About (start screen)           */ u"O aplikacji "_s,
        /* 46 Number of decimal places       */ u"Liczba miejsc po przecinku "_s,
        /* 47 Clear all (key C)              */ u"Wyczyść wszystko "_s,
        /* 48 Clear entry (key CE)           */ u"Wyczyść pole "_s,
        /* 49 inches (spoken in)             */ u"cale "_s,
        /* 50 Weight unit (list)             */ u"Jednostka wagi "_s,
        /* 51 Height unit (list)             */ u"Jednostka wzrostu "_s,
        /* 52 Blue (theme 0)                 */ u"Niebieski "_s,
        /* 53 Light blue (theme 1)           */ u"Jasnoniebieski "_s,
        /* 54 Green (theme 2)                */ u"Zielony "_s,
        /* 55 Orange (theme 3)               */ u"Pomarańczowy "_s,
        /* 56 Red (theme 4)                  */ u"Czerwony "_s,
        /* 57 Purple (theme 5)               */ u"Fioletowy "_s,
        /* 58 Grey (theme 6)                 */ u"Szary "_s,
        /* 59 Result (pane)                  */ u"Wynik "_s,
        /* 60 failure: a field is empty      */ u"Wypełnij wszystkie pola"_s,
        /* 61 failure: a value out of range  */ u"BŁĄD: Sprawdź wartości"_s,
    };
    // clang-format on
}
