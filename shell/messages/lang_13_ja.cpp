#include "shell/maker.h"
#include "shell/messages/message_rows.h"

using namespace Qt::StringLiterals;

// Japanese (日本語), language 13: the 47 texts of the catalogue, numbered, with the
// role of each on the left. Labels end in one space, 9 to 11 in two; the addresses, the
// error text and the rights notice end in none. An empty 32 shows the TDEE value without a
// name before it.
QStringList messages_ja() {
    constexpr int language = 13;
    // clang-format off
    return {
        /*  0 maker's web address            */ maker::web_address(),
        /*  1 error: incorrect value         */ u"<font color='#E51B16'>無効な値</font>"_s,
        /*  2 reserved, never shown          */ u"Caldrano "_s,
        /*  3 Settings                       */ u"設定 "_s,
        /*  4 Language                       */ u"言語 "_s,
        /*  5 Terms of Use                   */ u"利用規約 "_s,
        /*  6 rights notice                  */ maker::rights_notice(language),
        /*  7 terms of use address           */ maker::terms_address(language),
        /*  8 maker's home page              */ maker::home_page(language),
        /*  9 Help                           */ u"ヘルプ  "_s,
        /* 10 Our Apps                       */ u"その他のアプリ  "_s,
        /* 11 Appearance                     */ u"外観  "_s,
        /* 12 About (tab)                    */ u"情報 "_s,
        /* 13 Age                            */ u"年齢 "_s,
        /* 14 Weight                         */ u"体重 "_s,
        /* 15 Height                         */ u"身長 "_s,
        /* 16 Gender                         */ u"性別 "_s,
        /* 17 Activity level                 */ u"活動レベル "_s,
        /* 18 lb                             */ u"lb "_s,
        /* 19 kg                             */ u"kg "_s,
        /* 20 ft                             */ u"ft "_s,
        /* 21 cm                             */ u"cm "_s,
        /* 22 Male                           */ u"男性 "_s,
        /* 23 Female                         */ u"女性 "_s,
        /* 24 Little to no exercise          */ u"ほとんど運動しない "_s,
        /* 25 Light (1-3x week)              */ u"軽い運動 (週1-3回) "_s,
        /* 26 Moderate (3-5x week)           */ u"適度な運動 (週3-5回) "_s,
        /* 27 Heavy (6-7x week)              */ u"激しい運動 (週6-7回) "_s,
        /* 28 Very heavy (2x day)            */ u"非常に激しい運動 (1日2回) "_s,
        /* 29 in                             */ u"in "_s,
        /* 30 Calculate                      */ u"計算 "_s,
        /* 31 Total daily energy expenditure */ u"1日の総消費エネルギー "_s,
        /* 32 TDEE name in the result line   */ u""_s,
        /* 33 energy unit                    */ u"kcal "_s,
        /* 34 per day                        */ u"日 "_s,
        /* 35 Basal metabolic rate           */ u"基礎代謝量 "_s,
        /* 36 Body mass index                */ u"ボディマス指数 "_s,
        /* 37 Underweight                    */ u"低体重 "_s,
        /* 38 Normal/Healthy Weight          */ u"普通体重 "_s,
        /* 39 Overweight                     */ u"肥満(1度) "_s,
        /* 40 Obese                          */ u"肥満(2度以上) "_s,
        /* 41 short name of TDEE             */ u"TDEE "_s,
        /* 42 short name of BMR              */ u"基礎代謝 "_s,
        /* 43 short name of BMI              */ u"BMI "_s,
        /* 44 Settings (start screen)        */ u"設定 "_s,
        /* 45 About (start screen)           */ u"情報 "_s,
        /* 46 Number of decimal places       */ u"小数点以下の桁数 "_s,
        /* 47 Clear all (key C)              */ u"すべてクリア "_s,
        /* 48 Clear entry (key CE)           */ u"入力をクリア "_s,
        /* 49 inches (spoken in)             */ u"インチ "_s,
        /* 50 Weight unit (list)             */ u"体重の単位 "_s,
        /* 51 Height unit (list)             */ u"身長の単位 "_s,
        /* 52 Blue (theme 0)                 */ u"青 "_s,
        /* 53 Light blue (theme 1)           */ u"水色 "_s,
        /* 54 Green (theme 2)                */ u"緑 "_s,
        /* 55 Orange (theme 3)               */ u"オレンジ "_s,
        /* 56 Red (theme 4)                  */ u"赤 "_s,
        /* 57 Purple (theme 5)               */ u"紫 "_s,
        /* 58 Grey (theme 6)                 */ u"グレー "_s,
        /* 59 Result (pane)                  */ u"結果 "_s,
        /* 60 failure: a field is empty      */ u"すべての項目を入力してください"_s,
        /* 61 failure: a value out of range  */ u"エラー：値を確認してください"_s,
    };
    // clang-format on
}
