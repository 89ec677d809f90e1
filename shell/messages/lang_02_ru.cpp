#include "shell/maker.h"
#include "shell/messages/message_rows.h"

using namespace Qt::StringLiterals;

// Russian (Русский), language 2: the 47 texts of the catalogue, numbered, with the
// role of each on the left. Labels end in one space, 9 to 11 in two; the addresses, the
// error text and the rights notice end in none. An empty 32 shows the TDEE value without a
// name before it.
QStringList messages_ru() {
    constexpr int language = 2;
    // clang-format off
    return {
        /*  0 maker's web address            */ maker::web_address(),
        /*  1 error: incorrect value         */ u"<font color='#E51B16'>Неверное значение</font>"_s,
        /*  2 reserved, never shown          */ u"Caldrano "_s,
        /*  3 Settings                       */ u"Настройки "_s,
        /*  4 Language                       */ u"Язык "_s,
        /*  5 Terms of Use                   */ u"Условия использования "_s,
        /*  6 rights notice                  */ maker::rights_notice(language),
        /*  7 terms of use address           */ maker::terms_address(language),
        /*  8 maker's home page              */ maker::home_page(language),
        /*  9 Help                           */ u"Справка  "_s,
        /* 10 Our Apps                       */ u"Наши приложения  "_s,
        /* 11 Appearance                     */ u"Оформление  "_s,
        /* 12 About (tab)                    */ u"О программе "_s,
        /* 13 Age                            */ u"Возраст "_s,
        /* 14 Weight                         */ u"Вес "_s,
        /* 15 Height                         */ u"Рост "_s,
        /* 16 Gender                         */ u"Пол "_s,
        /* 17 Activity level                 */ u"Активность "_s,
        /* 18 lb                             */ u"lb "_s,
        /* 19 kg                             */ u"кг "_s,
        /* 20 ft                             */ u"ft "_s,
        /* 21 cm                             */ u"см "_s,
        /* 22 Male                           */ u"Мужской "_s,
        /* 23 Female                         */ u"Женский "_s,
        /* 24 Little to no exercise          */ u"Почти без нагрузок "_s,
        /* 25 Light (1-3x week)              */ u"Лёгкая (1-3 раза/нед.) "_s,
        /* 26 Moderate (3-5x week)           */ u"Умеренная (3-5 раз/нед.) "_s,
        /* 27 Heavy (6-7x week)              */ u"Высокая (6-7 раз/нед.) "_s,
        /* 28 Very heavy (2x day)            */ u"Очень высокая (2 р./сут.) "_s,
        /* 29 in                             */ u"in "_s,
        /* 30 Calculate                      */ u"Рассчитать "_s,
        /* 31 Total daily energy expenditure */ u"Общий суточный расход энергии "_s,
        /* 32 TDEE name in the result line   */ u"TDEE "_s,
        /* 33 energy unit                    */ u"ккал "_s,
        /* 34 per day                        */ u"сут "_s,
        /* 35 Basal metabolic rate           */ u"Основной обмен "_s,
        /* 36 Body mass index                */ u"Индекс массы тела "_s,
        /* 37 Underweight                    */ u"Дефицит массы тела "_s,
        /* 38 Normal/Healthy Weight          */ u"Нормальная масса тела "_s,
        /* 39 Overweight                     */ u"Избыточная масса тела "_s,
        /* 40 Obese                          */ u"Ожирение "_s,
        /* 41 short name of TDEE             */ u"TDEE "_s,
        /* 42 short name of BMR              */ u"ОО "_s,
        /* 43 short name of BMI              */ u"BMI "_s,
        /* 44 Settings (start screen)        */ u"Настройки "_s,
        /* 45 About (start screen)           */ u"О программе "_s,
        /* 46 Number of decimal places       */ u"Число знаков после запятой "_s,
        /* 47 Clear all (key C)              */ u"Очистить всё "_s,
        /* 48 Clear entry (key CE)           */ u"Очистить поле "_s,
        /* 49 inches (spoken in)             */ u"дюймы "_s,
        /* 50 Weight unit (list)             */ u"Единица веса "_s,
        /* 51 Height unit (list)             */ u"Единица роста "_s,
        /* 52 Blue (theme 0)                 */ u"Синий "_s,
        /* 53 Light blue (theme 1)           */ u"Голубой "_s,
        /* 54 Green (theme 2)                */ u"Зелёный "_s,
        /* 55 Orange (theme 3)               */ u"Оранжевый "_s,
        /* 56 Red (theme 4)                  */ u"Красный "_s,
        /* 57 Purple (theme 5)               */ u"Фиолетовый "_s,
        /* 58 Grey (theme 6)                 */ u"Серый "_s,
        /* 59 Result (pane)                  */ u"Результат "_s,
        /* 60 failure: a field is empty      */ u"Пожалуйста, заполните все поля"_s,
        /* 61 failure: a value out of range  */ u"ОШИБКА: Пожалуйста, проверьте значения"_s,
    };
    // clang-format on
}
