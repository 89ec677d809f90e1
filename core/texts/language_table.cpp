#include "language_table.h"
#include "texts/messages/message_rows.h"

namespace {

// One row per language, in language-number order. Japanese and Korean keep a trailing space in
// their names; Norwegian is Bokmål and Chinese simplified, as the metadata's locales say; the
// maker's site keeps Czech under its historical "cz".
// clang-format off
constexpr language_row rows[] = {
    // number                code  other    name in the list       locale                     metadata site  unit messages
    {language::czech,      "cs", "cz",    u"Čeština",            QLocale::Czech,           "cs",    "cz", 1, messages_cs},
    {language::english,    "en", nullptr, u"English",            QLocale::English,         "en",    "en", 0, messages_en},
    {language::russian,    "ru", nullptr, u"Русский",            QLocale::Russian,         "ru",    "ru", 1, messages_ru},
    {language::german,     "de", nullptr, u"Deutsch",            QLocale::German,          "de",    "de", 1, messages_de},
    {language::french,     "fr", nullptr, u"Français",           QLocale::French,          "fr",    "fr", 1, messages_fr},
    {language::spanish,    "es", nullptr, u"Español",            QLocale::Spanish,         "es",    "es", 0, messages_es},
    {language::portuguese, "pt", nullptr, u"Português",          QLocale::Portuguese,      "pt",    "pt", 1, messages_pt},
    {language::danish,     "da", nullptr, u"Dansk",              QLocale::Danish,          "da",    "da", 1, messages_da},
    {language::dutch,      "nl", nullptr, u"Nederlands",         QLocale::Dutch,           "nl",    "nl", 1, messages_nl},
    {language::italian,    "it", nullptr, u"Italiano",           QLocale::Italian,         "it",    "it", 1, messages_it},
    {language::finnish,    "fi", nullptr, u"Suomi",              QLocale::Finnish,         "fi",    "fi", 1, messages_fi},
    {language::greek,      "el", nullptr, u"Ελληνικά",           QLocale::Greek,           "el",    "el", 1, messages_el},
    {language::turkish,    "tr", nullptr, u"Türkçe",             QLocale::Turkish,         "tr",    "tr", 1, messages_tr},
    {language::japanese,   "ja", nullptr, u"日本語 ",            QLocale::Japanese,        "ja",    "ja", 1, messages_ja},
    {language::korean,     "ko", nullptr, u"한국어 ",            QLocale::Korean,          "ko",    "ko", 1, messages_ko},
    {language::norwegian,  "no", nullptr, u"Norsk (bokmål)",     QLocale::NorwegianBokmal, "nb",    "no", 1, messages_no},
    {language::swedish,    "sv", nullptr, u"Svenska",            QLocale::Swedish,         "sv",    "sv", 1, messages_sv},
    {language::chinese,    "zh", nullptr, u"简体中文",           QLocale::Chinese,         "zh_CN", "zh", 1, messages_zh},
    {language::polish,     "pl", nullptr, u"Polski",             QLocale::Polish,          "pl",    "pl", 1, messages_pl},
};
// clang-format on

// Each row where its number says, with every column filled in (a row cannot leave out its
// messages: the column is a reference).
constexpr bool rows_complete() {
    for (int n = 0; n < language_count; ++n) {
        const language_row& row = rows[n];
        if (row.number != n || !row.code || !row.name || !row.metadata_locale || !row.site_folder ||
            (row.start_unit != 0 && row.start_unit != 1))
            return false;
    }
    return true;
}
static_assert(rows_complete(), "a language's row is out of order or lacks a column");

} // namespace

std::span<const language_row, language_count> language_rows() {
    return every_language(rows);
}

const language_row& language_row_of(int language) {
    const bool known = language >= 0 && language < language_count;
    return rows[known ? language : language::english];
}
