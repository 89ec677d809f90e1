/*
 * Supplies the wording for icon-only buttons from a constant table compiled into the program, so a
 * lookup reads no file and changes no state. A language number picks the row and the enumerator's
 * numeric value picks the column, which ties the table to two orders kept elsewhere: the
 * catalogue's languages and the enumerators of toolbar_text. Reordering either without moving the
 * table's entries still compiles but pairs buttons with the wrong words.
 */
#include "toolbar_texts.h"

#include <array>

namespace {

// Must equal the number of toolbar_text enumerators. A row with too many texts does not compile,
// but a row with too few does: its last entries become null pointers and those captions come out
// empty. A new enumerator therefore needs this count raised and a text added to all 19 rows.
constexpr int text_count = 9;
using row = std::array<const char*, text_count>;

// One row per language, in the catalogue's language order; columns as in toolbar_text.
// clang-format off
constexpr std::array<row, 19> captions{{
    //  main menu            history          back           forward          undo               e-mail       show keypad              clear history              backspace
    {"Hlavní nabídka",     "Historie",      "Zpět",        "Vpřed",         "Vrátit zpět",     "E-mail",    "Zobrazit klávesnici",   "Smazat historii",         "Smazat znak"},
    {"Main menu",          "History",       "Back",        "Forward",       "Undo",            "E-mail",    "Show keypad",           "Clear history",           "Backspace"},
    {"Главное меню",       "История",       "Назад",       "Вперёд",        "Отменить",        "E-mail",    "Показать клавиатуру",   "Очистить историю",        "Стереть"},
    {"Hauptmenü",          "Verlauf",       "Zurück",      "Vorwärts",      "Rückgängig",      "E-Mail",    "Tastenfeld einblenden", "Verlauf löschen",         "Rücktaste"},
    {"Menu principal",     "Historique",    "Précédent",   "Suivant",       "Annuler",         "E-mail",    "Afficher le clavier",   "Effacer l'historique",    "Effacer"},
    {"Menú principal",     "Historial",     "Atrás",       "Adelante",      "Deshacer",        "Correo",    "Mostrar teclado",       "Borrar historial",        "Retroceso"},
    {"Menu principal",     "Histórico",     "Voltar",      "Avançar",       "Desfazer",        "E-mail",    "Mostrar teclado",       "Limpar histórico",        "Apagar"},
    {"Hovedmenu",          "Historik",      "Tilbage",     "Frem",          "Fortryd",         "E-mail",    "Vis tastatur",          "Ryd historik",            "Slet tegn"},
    {"Hoofdmenu",          "Geschiedenis",  "Terug",       "Vooruit",       "Ongedaan maken",  "E-mail",    "Toetsenblok tonen",     "Geschiedenis wissen",     "Backspace"},
    {"Menu principale",    "Cronologia",    "Indietro",    "Avanti",        "Annulla",         "E-mail",    "Mostra tastierino",     "Cancella cronologia",     "Cancella"},
    {"Päävalikko",         "Historia",      "Takaisin",    "Eteenpäin",     "Kumoa",           "Sähköposti","Näytä näppäimistö",     "Tyhjennä historia",       "Askelpalautin"},
    {"Κύριο μενού",        "Ιστορικό",      "Πίσω",        "Εμπρός",        "Αναίρεση",        "E-mail",    "Εμφάνιση πληκτρολογίου","Διαγραφή ιστορικού",      "Διαγραφή"},
    {"Ana menü",           "Geçmiş",        "Geri",        "İleri",         "Geri al",         "E-posta",   "Tuş takımını göster",   "Geçmişi temizle",         "Geri sil"},
    {"メインメニュー",      "履歴",          "戻る",        "進む",          "元に戻す",         "メール",     "キーパッドを表示",       "履歴を消去",               "1文字削除"},
    {"메인 메뉴",           "기록",          "뒤로",        "앞으로",        "실행 취소",        "이메일",     "키패드 보기",            "기록 지우기",              "백스페이스"},
    {"Hovedmeny",          "Historikk",     "Tilbake",     "Fremover",      "Angre",           "E-post",    "Vis tastatur",          "Tøm historikk",           "Slett tegn"},
    {"Huvudmeny",          "Historik",      "Bakåt",       "Framåt",        "Ångra",           "E-post",    "Visa knappsats",        "Rensa historik",          "Radera tecken"},
    {"主菜单",              "历史记录",      "后退",        "前进",          "撤销",             "电子邮件",   "显示键盘",               "清除历史记录",             "退格"},
    {"Menu główne",        "Historia",      "Wstecz",      "Dalej",         "Cofnij",          "E-mail",    "Pokaż klawiaturę",      "Wyczyść historię",        "Usuń znak"},
}};
// clang-format on

} // namespace

// The enumerator is used as an index without a range check, so pass only declared toolbar_text
// values; only the language number may be out of range.
QString toolbar_caption(toolbar_text which, int language) {
    // Row 1 is the English one, so this fallback must change if that row moves. For example, 18
    // stays 18 and picks the last row, while -1 and 19 both become 1.
    const int lang = language >= 0 && language < int(captions.size()) ? language : 1;
    // The table holds UTF-8 bytes, hence the explicit decoding. Language 3 with undo, whose value
    // is 4, gives "Rückgängig".
    return QString::fromUtf8(captions[size_t(lang)][size_t(which)]);
}
