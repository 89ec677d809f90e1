#include "shell/maker.h"
#include "shell/messages/message_rows.h"

using namespace Qt::StringLiterals;

// Korean (한국어), language 14: the 47 texts of the catalogue, numbered, with the
// role of each on the left. Labels end in one space, 9 to 11 in two; the addresses, the
// error text and the rights notice end in none. An empty 32 shows the TDEE value without a
// name before it.
QStringList messages_ko() {
    constexpr int language = 14;
    // clang-format off
    return {
        /*  0 maker's web address            */ maker::web_address(),
        /*  1 error: incorrect value         */ u"<font color='#E51B16'>잘못된 값</font>"_s,
        /*  2 reserved, never shown          */ u"Caldrano "_s,
        /*  3 Settings                       */ u"설정 "_s,
        /*  4 Language                       */ u"언어 "_s,
        /*  5 Terms of Use                   */ u"이용 약관 "_s,
        /*  6 rights notice                  */ maker::rights_notice(language),
        /*  7 terms of use address           */ maker::terms_address(language),
        /*  8 maker's home page              */ maker::home_page(language),
        /*  9 Help                           */ u"도움말  "_s,
        /* 10 Our Apps                       */ u"다른 앱  "_s,
        /* 11 Appearance                     */ u"테마  "_s,
        /* 12 About (tab)                    */ u"정보 "_s,
        /* 13 Age                            */ u"나이 "_s,
        /* 14 Weight                         */ u"체중 "_s,
        /* 15 Height                         */ u"키 "_s,
        /* 16 Gender                         */ u"성별 "_s,
        /* 17 Activity level                 */ u"활동 수준 "_s,
        /* 18 lb                             */ u"lb "_s,
        /* 19 kg                             */ u"kg "_s,
        /* 20 ft                             */ u"ft "_s,
        /* 21 cm                             */ u"cm "_s,
        /* 22 Male                           */ u"남성 "_s,
        /* 23 Female                         */ u"여성 "_s,
        /* 24 Little to no exercise          */ u"운동을 거의 안 함 "_s,
        /* 25 Light (1-3x week)              */ u"가벼운 운동 (주 1-3회) "_s,
        /* 26 Moderate (3-5x week)           */ u"보통 운동 (주 3-5회) "_s,
        /* 27 Heavy (6-7x week)              */ u"격한 운동 (주 6-7회) "_s,
        /* 28 Very heavy (2x day)            */ u"매우 격한 운동 (하루 2회) "_s,
        /* 29 in                             */ u"in "_s,
        /* 30 Calculate                      */ u"계산 "_s,
        /* 31 Total daily energy expenditure */ u"일일 총 에너지 소비량 "_s,
        /* 32 TDEE name in the result line   */ u""_s,
        /* 33 energy unit                    */ u"kcal "_s,
        /* 34 per day                        */ u"일 "_s,
        /* 35 Basal metabolic rate           */ u"기초대사량 "_s,
        /* 36 Body mass index                */ u"체질량지수 "_s,
        /* 37 Underweight                    */ u"저체중 "_s,
        /* 38 Normal/Healthy Weight          */ u"정상 체중 "_s,
        /* 39 Overweight                     */ u"과체중 "_s,
        /* 40 Obese                          */ u"비만 "_s,
        /* 41 short name of TDEE             */ u"TDEE "_s,
        /* 42 short name of BMR              */ u"기초대사율 "_s,
        /* 43 short name of BMI              */ u"BMI "_s,
        /* 44 Settings (start screen)        */ u"설정 "_s,
        /* 45 About (start screen)           */ u"정보 "_s,
        /* 46 Number of decimal places       */ u"소수 자릿수 "_s,
        /* 47 Clear all (key C)              */ u"모두 지우기 "_s,
        /* 48 Clear entry (key CE)           */ u"입력 지우기 "_s,
        /* 49 inches (spoken in)             */ u"인치 "_s,
        /* 50 Weight unit (list)             */ u"체중 단위 "_s,
        /* 51 Height unit (list)             */ u"키 단위 "_s,
        /* 52 Blue (theme 0)                 */ u"파랑 "_s,
        /* 53 Light blue (theme 1)           */ u"하늘색 "_s,
        /* 54 Green (theme 2)                */ u"초록 "_s,
        /* 55 Orange (theme 3)               */ u"주황 "_s,
        /* 56 Red (theme 4)                  */ u"빨강 "_s,
        /* 57 Purple (theme 5)               */ u"보라 "_s,
        /* 58 Grey (theme 6)                 */ u"회색 "_s,
        /* 59 Result (pane)                  */ u"결과 "_s,
        /* 60 failure: a field is empty      */ u"모든 항목을 입력해 주세요"_s,
        /* 61 failure: a value out of range  */ u"오류: 값을 확인해 주세요"_s,
    };
    // clang-format on
}
