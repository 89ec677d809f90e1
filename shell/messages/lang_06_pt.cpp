#include "shell/maker.h"
#include "shell/messages/message_rows.h"

using namespace Qt::StringLiterals;

// Portuguese (Português), language 6: the 47 texts of the catalogue, numbered, with the
// role of each on the left. Labels end in one space, 9 to 11 in two; the addresses, the
// error text and the rights notice end in none. An empty 32 shows the TDEE value without a
// name before it.
QStringList messages_pt() {
    constexpr int language = 6;
    // clang-format off
    return {
        /*  0 maker's web address            */ maker::web_address(),
        /*  1 error: incorrect value         */ u"<font color='#E51B16'>Valor incorreto</font>"_s,
        /*  2 reserved, never shown          */ u"Caldrano "_s,
        /*  3 Settings                       */ u"Configurações "_s,
        /*  4 Language                       */ u"Idioma "_s,
        /*  5 Terms of Use                   */ u"Termos de uso "_s,
        /*  6 rights notice                  */ maker::rights_notice(language),
        /*  7 terms of use address           */ maker::terms_address(language),
        /*  8 maker's home page              */ maker::home_page(language),
        /*  9 Help                           */ u"Ajuda  "_s,
        /* 10 Our Apps                       */ u"Nossos apps  "_s,
        /* 11 Appearance                     */ u"Aparência  "_s,
        /* 12 About (tab)                    */ u"Sobre "_s,
        /* 13 Age                            */ u"Idade "_s,
        /* 14 Weight                         */ u"Peso "_s,
        /* 15 Height                         */ u"Altura "_s,
        /* 16 Gender                         */ u"Sexo "_s,
        /* 17 Activity level                 */ u"Nível de atividade "_s,
        /* 18 lb                             */ u"lb "_s,
        /* 19 kg                             */ u"kg "_s,
        /* 20 ft                             */ u"ft "_s,
        /* 21 cm                             */ u"cm "_s,
        /* 22 Male                           */ u"Masculino "_s,
        /* 23 Female                         */ u"Feminino "_s,
        /* 24 Little to no exercise          */ u"Pouco/nenhum exercício "_s,
        /* 25 Light (1-3x week)              */ u"Leve (1-3x/semana) "_s,
        /* 26 Moderate (3-5x week)           */ u"Moderada (3-5x/semana) "_s,
        /* 27 Heavy (6-7x week)              */ u"Intensa (6-7x/semana) "_s,
        /* 28 Very heavy (2x day)            */ u"Muito intensa (2x/dia) "_s,
        /* 29 in                             */ u"in "_s,
        /* 30 Calculate                      */ u"Calcular "_s,
        /* 31 Total daily energy expenditure */ u"Gasto energético diário total "_s,
        /* 32 TDEE name in the result line   */ u""_s,
        /* 33 energy unit                    */ u"kcal "_s,
        /* 34 per day                        */ u"dia "_s,
        /* 35 Basal metabolic rate           */ u"Taxa metabólica basal "_s,
        /* 36 Body mass index                */ u"Índice de massa corporal "_s,
        /* 37 Underweight                    */ u"Abaixo do peso "_s,
        /* 38 Normal/Healthy Weight          */ u"Peso normal "_s,
        /* 39 Overweight                     */ u"Sobrepeso "_s,
        /* 40 Obese                          */ u"Obesidade "_s,
        /* 41 short name of TDEE             */ u"TDEE "_s,
        /* 42 short name of BMR              */ u"TMB "_s,
        /* 43 short name of BMI              */ u"IMC "_s,
        /* 44 Settings (start screen)        */ u"Configurações "_s,
        /* 45 About (start screen)           */ u"Sobre "_s,
        /* 46 Number of decimal places       */ u"Casas decimais "_s,
        /* 47 Clear all (key C)              */ u"Limpar tudo "_s,
        /* 48 Clear entry (key CE)           */ u"Limpar entrada "_s,
        /* 49 inches (spoken in)             */ u"polegadas "_s,
        /* 50 Weight unit (list)             */ u"Unidade de peso "_s,
        /* 51 Height unit (list)             */ u"Unidade de altura "_s,
        /* 52 Blue (theme 0)                 */ u"Azul "_s,
        /* 53 Light blue (theme 1)           */ u"Azul-claro "_s,
        /* 54 Green (theme 2)                */ u"Verde "_s,
        /* 55 Orange (theme 3)               */ u"Laranja "_s,
        /* 56 Red (theme 4)                  */ u"Vermelho "_s,
        /* 57 Purple (theme 5)               */ u"Roxo "_s,
        /* 58 Grey (theme 6)                 */ u"Cinza "_s,
        /* 59 Result (pane)                  */ u"Resultado "_s,
        /* 60 failure: a field is empty      */ u"Por favor, preencha todos os campos"_s,
        /* 61 failure: a value out of range  */ u"ERRO: Por favor, verifique os valores"_s,
    };
    // clang-format on
}
