#pragma once

#include "languages.h"

#include <QLocale>
#include <QStringList>
#include <cstddef>
#include <span>

// What the app knows of a language besides its messages, and the function that gives those.
struct language_row {
    int number;                  // its constant in languages.h
    const char* code;            // the UI language code that selects it, by its first two letters
    const char* other_code;      // a second such code, or nullptr
    const char16_t* name;        // its entry in the language list, in its own language
    QLocale::Language locale;    // its case rules, and the language a screen reader speaks
    const char* metadata_locale; // its locale name in the desktop entry and the metainfo
    const char* site_folder;     // its folder on the maker's site
    int start_unit;              // 0: it starts in lb, ft and in; 1: in kg and cm
    QStringList (&messages)();   // its messages (messages/lang_NN_xx.cpp); never null
};

// Every language's row, in language-number order.
std::span<const language_row, language_count> language_rows();

// The language table as the rest of the catalogue reads it. A table a row short or long does
// not compile, so a new language cannot go without its row.
template <std::size_t count>
constexpr std::span<const language_row, language_count>
every_language(const language_row (&rows)[count]) {
    static_assert(count == language_count, "every language has one row in the language table");
    return std::span<const language_row, language_count>(rows);
}

// The row of a language number; English's for a number outside the table.
const language_row& language_row_of(int language);
