#include "shell/maker.h"
#include "shell/messages/message_rows.h"

using namespace Qt::StringLiterals;

// Simplified Chinese (简体中文), language 17: the 47 texts of the catalogue, numbered, with the
// role of each on the left. Labels end in one space, 9 to 11 in two; the addresses, the
// error text and the rights notice end in none. An empty 32 shows the TDEE value without a
// name before it.
QStringList messages_zh() {
    constexpr int language = 17;
    // clang-format off
    return {
        /*  0 maker's web address            */ maker::web_address(),
        /*  1 error: incorrect value         */ u"<font color='#E51B16'>数值无效</font>"_s,
        /*  2 reserved, never shown          */ u"Caldrano "_s,
        /*  3 Settings                       */ u"设置 "_s,
        /*  4 Language                       */ u"语言 "_s,
        /*  5 Terms of Use                   */ u"使用条款 "_s,
        /*  6 rights notice                  */ maker::rights_notice(language),
        /*  7 terms of use address           */ maker::terms_address(language),
        /*  8 maker's home page              */ maker::home_page(language),
        /*  9 Help                           */ u"帮助  "_s,
        /* 10 Our Apps                       */ u"更多应用  "_s,
        /* 11 Appearance                     */ u"外观  "_s,
        /* 12 About (tab)                    */ u"关于 "_s,
        /* 13 Age                            */ u"年龄 "_s,
        /* 14 Weight                         */ u"体重 "_s,
        /* 15 Height                         */ u"身高 "_s,
        /* 16 Gender                         */ u"性别 "_s,
        /* 17 Activity level                 */ u"活动水平 "_s,
        /* 18 lb                             */ u"lb "_s,
        /* 19 kg                             */ u"kg "_s,
        /* 20 ft                             */ u"ft "_s,
        /* 21 cm                             */ u"cm "_s,
        /* 22 Male                           */ u"男 "_s,
        /* 23 Female                         */ u"女 "_s,
        /* 24 Little to no exercise          */ u"很少或不运动 "_s,
        /* 25 Light (1-3x week)              */ u"轻度 (每周1-3次) "_s,
        /* 26 Moderate (3-5x week)           */ u"中度 (每周3-5次) "_s,
        /* 27 Heavy (6-7x week)              */ u"高强度 (每周6-7次) "_s,
        /* 28 Very heavy (2x day)            */ u"极高强度 (每天2次) "_s,
        /* 29 in                             */ u"in "_s,
        /* 30 Calculate                      */ u"计算 "_s,
        /* 31 Total daily energy expenditure */ u"每日总能量消耗 "_s,
        /* 32 TDEE name in the result line   */ u""_s,
        /* 33 energy unit                    */ u"kcal "_s,
        /* 34 per day                        */ u"天 "_s,
        /* 35 Basal metabolic rate           */ u"基础代谢率 "_s,
        /* 36 Body mass index                */ u"体重指数 "_s,
        /* 37 Underweight                    */ u"体重过低 "_s,
        /* 38 Normal/Healthy Weight          */ u"体重正常 "_s,
        /* 39 Overweight                     */ u"超重 "_s,
        /* 40 Obese                          */ u"肥胖 "_s,
        /* 41 short name of TDEE             */ u"TDEE "_s,
        /* 42 short name of BMR              */ u"基础代谢率 "_s,
        /* 43 short name of BMI              */ u"BMI "_s,
        /* 44 Settings (start screen)        */ u"设置 "_s,
        /* 45 About (start screen)           */ u"关于 "_s,
        /* 46 Number of decimal places       */ u"小数位数 "_s,
        /* 47 Clear all (key C)              */ u"全部清除 "_s,
        /* 48 Clear entry (key CE)           */ u"清除输入 "_s,
        /* 49 inches (spoken in)             */ u"英寸 "_s,
        /* 50 Weight unit (list)             */ u"体重单位 "_s,
        /* 51 Height unit (list)             */ u"身高单位 "_s,
        /* 52 Blue (theme 0)                 */ u"蓝色 "_s,
        /* 53 Light blue (theme 1)           */ u"浅蓝色 "_s,
        /* 54 Green (theme 2)                */ u"绿色 "_s,
        /* 55 Orange (theme 3)               */ u"橙色 "_s,
        /* 56 Red (theme 4)                  */ u"红色 "_s,
        /* 57 Purple (theme 5)               */ u"紫色 "_s,
        /* 58 Grey (theme 6)                 */ u"灰色 "_s,
        /* 59 Result (pane)                  */ u"结果 "_s,
        /* 60 failure: a field is empty      */ u"请填写所有字段"_s,
        /* 61 failure: a value out of range  */ u"错误：请检查数值"_s,
    };
    // clang-format on
}
