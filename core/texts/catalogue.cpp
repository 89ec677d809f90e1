/*
 * Answers questions about a language from the rows of the language table. A language number
 * doubles as an index: message_table and language_names follow it, and texts_of picks its row by
 * it. Numbers outside the table fall back to English, in language_row_of or in texts_of itself.
 * Code lookups go through known_language, which reports when nothing matched.
 */
#include "catalogue.h"
#include "language_table.h"
#include "text_forms.h"

using namespace Qt::StringLiterals;

QList<QStringList> message_table() {
    QList<QStringList> table;
    for (const language_row& language : language_rows())
        table << language.messages();
    return table;
}

const std::array<QString, language_count>& language_names() {
    // Built on the first call and kept, so the returned reference stays valid for later use.
    static const std::array<QString, language_count> names = [] {
        std::array<QString, language_count> list;
        for (const language_row& language : language_rows())
            list[size_t(language.number)] = QString::fromUtf16(language.name);
        return list;
    }();
    return names;
}

int start_unit(int language) {
    return language_row_of(language).start_unit;
}

QLocale language_locale(int language) {
    return QLocale(language_row_of(language).locale);
}

QString metadata_locale(int language) {
    return QLatin1String(language_row_of(language).metadata_locale);
}

std::optional<int> known_language(const QString& code) {
    // "en_GB" and "en-GB" both shorten to "en"; "EN" matches no row.
    const QString two = code.left(2);
    for (const language_row& language : language_rows())
        if (two == QLatin1String(language.code) ||
            (language.other_code && two == QLatin1String(language.other_code)))
            return language.number;
    return std::nullopt;
}

int language_from_code(const QString& code) {
    return known_language(code).value_or(language::english);
}

QStringList language_codes() {
    QStringList codes;
    for (const language_row& language : language_rows()) {
        codes << QLatin1String(language.code);
        if (language.other_code) codes << QLatin1String(language.other_code);
    }
    return codes;
}

QString system_language_code() {
    const QLocale system = QLocale::system();
    const QStringList ui = system.uiLanguages();
    return ui.isEmpty() ? system.name() : ui.first();
}

QString language_texts::operator[](message m) const {
    const int n = int(m);
    // A default-constructed language_texts has an empty row, so every message reads as empty.
    return n >= 0 && n < row.size() ? row[n] : QString();
}

QString language_texts::trimmed(message m) const {
    return text_form::without_trailing_space((*this)[m]);
}

language_texts texts_of(int language) {
    static const QList<QStringList> table = message_table();
    // Only the row falls back: for 19 the texts are English, yet language_number stays 19.
    const int row = language >= 0 && language < table.size() ? language : language::english;
    return {language, table[row]};
}
