#include "catalogue.h"
#include "text_forms.h"
#include "texts/messages/message_rows.h"

#include <QLocale>

using namespace Qt::StringLiterals;

namespace {

// Rows in language-number order.
constexpr std::array<QStringList (*)(), language_count> message_rows{
    messages_cs, messages_en, messages_ru, messages_de, messages_fr, messages_es, messages_pt,
    messages_da, messages_nl, messages_it, messages_fi, messages_el, messages_tr, messages_ja,
    messages_ko, messages_no, messages_sv, messages_zh, messages_pl,
};

} // namespace

QList<QStringList> message_table() {
    QList<QStringList> table;
    for (const auto row_of : message_rows) {
        QStringList row = row_of();
        // A row of the wrong length is a mistake in its table; keep lookups inside the row.
        Q_ASSERT(row.size() == message_count);
        row.resize(message_count);
        table << row;
    }
    return table;
}

const std::array<QString, language_count>& language_names() {
    static const std::array<QString, language_count> names{
        u"Čeština"_s,        u"English"_s,   u"Русский"_s,  u"Deutsch"_s,    u"Français"_s,
        u"Español"_s,        u"Português"_s, u"Dansk"_s,    u"Nederlands"_s, u"Italiano"_s,
        u"Suomi"_s,          u"Ελληνικά"_s,  u"Türkçe"_s,   u"日本語 "_s,    u"한국어 "_s,
        u"Norsk (bokmål)"_s, u"Svenska"_s,   u"简体中文"_s, u"Polski"_s,
    };
    return names;
}

int start_unit(int language) {
    return language == language::english || language == language::spanish ? 0 : 1;
}

QLocale language_locale(int language) {
    static constexpr std::array<QLocale::Language, language_count> locales{
        QLocale::Czech,   QLocale::English,  QLocale::Russian,    QLocale::German,
        QLocale::French,  QLocale::Spanish,  QLocale::Portuguese, QLocale::Danish,
        QLocale::Dutch,   QLocale::Italian,  QLocale::Finnish,    QLocale::Greek,
        QLocale::Turkish, QLocale::Japanese, QLocale::Korean,     QLocale::NorwegianBokmal,
        QLocale::Swedish, QLocale::Chinese,  QLocale::Polish,
    };
    const bool known = language >= 0 && language < language_count;
    return QLocale(known ? locales[size_t(language)] : QLocale::English);
}

namespace {

// The codes that select a language, by their first two letters.
constexpr struct {
    const char* code;
    int language;
} language_codes_table[] = {
    {"cs", language::czech},   {"cz", language::czech},      {"en", language::english},
    {"ru", language::russian}, {"de", language::german},     {"fr", language::french},
    {"es", language::spanish}, {"pt", language::portuguese}, {"da", language::danish},
    {"nl", language::dutch},   {"it", language::italian},    {"fi", language::finnish},
    {"el", language::greek},   {"tr", language::turkish},    {"ja", language::japanese},
    {"ko", language::korean},  {"no", language::norwegian},  {"sv", language::swedish},
    {"zh", language::chinese}, {"pl", language::polish},
};

} // namespace

std::optional<int> known_language(const QString& code) {
    const QString two = code.left(2);
    for (const auto& row : language_codes_table)
        if (two == QLatin1String(row.code)) return row.language;
    return std::nullopt;
}

int language_from_code(const QString& code) {
    return known_language(code).value_or(language::english);
}

QStringList language_codes() {
    QStringList codes;
    for (const auto& row : language_codes_table)
        codes << QLatin1String(row.code);
    return codes;
}

QString system_language_code() {
    const QLocale system = QLocale::system();
    const QStringList ui = system.uiLanguages();
    return ui.isEmpty() ? system.name() : ui.first();
}

QString language_texts::operator[](message m) const {
    const int n = int(m);
    return n >= 0 && n < row.size() ? row[n] : QString();
}

QString language_texts::trimmed(message m) const {
    return text_form::without_trailing_space((*this)[m]);
}

language_texts texts_of(int language) {
    static const QList<QStringList> table = message_table();
    const int row = language >= 0 && language < table.size() ? language : language::english;
    return {language, table[row]};
}
