#include "shell/maker.h"
#include "shell/messages/message_rows.h"

using namespace Qt::StringLiterals;

// Turkish (Türkçe), language 12: the 47 texts of the catalogue, numbered, with the
// role of each on the left. Labels end in one space, 9 to 11 in two; the addresses, the
// error text and the rights notice end in none. An empty 32 shows the TDEE value without a
// name before it.
QStringList messages_tr() {
    constexpr int language = 12;
    // clang-format off
    return {
        /*  0 maker's web address            */ maker::web_address(),
        /*  1 error: incorrect value         */ u"<font color='#E51B16'>Geçersiz değer</font>"_s,
        /*  2 reserved, never shown          */ u"Caldrano "_s,
        /*  3 Settings                       */ u"Ayarlar "_s,
        /*  4 Language                       */ u"Dil "_s,
        /*  5 Terms of Use                   */ u"Kullanım koşulları "_s,
        /*  6 rights notice                  */ maker::rights_notice(language),
        /*  7 terms of use address           */ maker::terms_address(language),
        /*  8 maker's home page              */ maker::home_page(language),
        /*  9 Help                           */ u"Yardım  "_s,
        /* 10 Our Apps                       */ u"Uygulamalarımız  "_s,
        /* 11 Appearance                     */ u"Görünüm  "_s,
        /* 12 About (tab)                    */ u"Hakkında "_s,
        /* 13 Age                            */ u"Yaş "_s,
        /* 14 Weight                         */ u"Kilo "_s,
        /* 15 Height                         */ u"Boy "_s,
        /* 16 Gender                         */ u"Cinsiyet "_s,
        /* 17 Activity level                 */ u"Aktivite düzeyi "_s,
        /* 18 lb                             */ u"lb "_s,
        /* 19 kg                             */ u"kg "_s,
        /* 20 ft                             */ u"ft "_s,
        /* 21 cm                             */ u"cm "_s,
        /* 22 Male                           */ u"Erkek "_s,
        /* 23 Female                         */ u"Kadın "_s,
        /* 24 Little to no exercise          */ u"Az veya hiç egzersiz "_s,
        /* 25 Light (1-3x week)              */ u"Hafif (haftada 1-3 kez) "_s,
        /* 26 Moderate (3-5x week)           */ u"Orta (haftada 3-5 kez) "_s,
        /* 27 Heavy (6-7x week)              */ u"Yoğun (haftada 6-7 kez) "_s,
        /* 28 Very heavy (2x day)            */ u"Çok yoğun (günde 2 kez) "_s,
        /* 29 in                             */ u"in "_s,
        /* 30 Calculate                      */ u"Hesapla "_s,
        /* 31 Total daily energy expenditure */ u"Toplam günlük enerji harcaması "_s,
        /* 32 TDEE name in the result line   */ u""_s,
        /* 33 energy unit                    */ u"kcal "_s,
        /* 34 per day                        */ u"gün "_s,
        /* 35 Basal metabolic rate           */ u"Bazal metabolizma hızı "_s,
        /* 36 Body mass index                */ u"Vücut kitle indeksi "_s,
        /* 37 Underweight                    */ u"Zayıf "_s,
        /* 38 Normal/Healthy Weight          */ u"Normal kilo "_s,
        /* 39 Overweight                     */ u"Fazla kilolu "_s,
        /* 40 Obese                          */ u"Obez "_s,
        /* 41 short name of TDEE             */ u"TDEE "_s,
        /* 42 short name of BMR              */ u"BMR "_s,
        /* 43 short name of BMI              */ u"VKI "_s,
        /* 44 Settings (start screen)        */ u"Ayarlar "_s,
        /* 45 About (start screen)           */ u"Hakkında "_s,
        /* 46 Number of decimal places       */ u"Ondalık basamak sayısı "_s,
        /* 47 Clear all (key C)              */ u"Tümünü temizle "_s,
        /* 48 Clear entry (key CE)           */ u"Girişi temizle "_s,
        /* 49 inches (spoken in)             */ u"inç "_s,
        /* 50 Weight unit (list)             */ u"Ağırlık birimi "_s,
        /* 51 Height unit (list)             */ u"Boy birimi "_s,
        /* 52 Blue (theme 0)                 */ u"Mavi "_s,
        /* 53 Light blue (theme 1)           */ u"Açık mavi "_s,
        /* 54 Green (theme 2)                */ u"Yeşil "_s,
        /* 55 Orange (theme 3)               */ u"Turuncu "_s,
        /* 56 Red (theme 4)                  */ u"Kırmızı "_s,
        /* 57 Purple (theme 5)               */ u"Mor "_s,
        /* 58 Grey (theme 6)                 */ u"Gri "_s,
        /* 59 Result (pane)                  */ u"Sonuç "_s,
        /* 60 failure: a field is empty      */ u"Lütfen tüm alanları doldurun"_s,
        /* 61 failure: a value out of range  */ u"HATA: Lütfen değerleri kontrol edin"_s,
    };
    // clang-format on
}
