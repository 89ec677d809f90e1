#pragma once

#include "texts/catalogue.h"

#include <QStringList>
#include <cstddef>
#include <iterator>

// One function per language, each returning that language's messages in order
// (lang_NN_xx.cpp, NN being the language number). language_table.cpp names each one in its
// language's row.

// A language's messages as its table lists them. A table with a message too few or too many
// does not compile, so a message added to the catalogue cannot be forgotten in one language.
template <std::size_t count> QStringList message_row(const QString (&texts)[count]) {
    static_assert(count == message_count, "a language's table holds every message once");
    return QStringList(std::begin(texts), std::end(texts));
}

QStringList messages_cs();
QStringList messages_en();
QStringList messages_ru();
QStringList messages_de();
QStringList messages_fr();
QStringList messages_es();
QStringList messages_pt();
QStringList messages_da();
QStringList messages_nl();
QStringList messages_it();
QStringList messages_fi();
QStringList messages_el();
QStringList messages_tr();
QStringList messages_ja();
QStringList messages_ko();
QStringList messages_no();
QStringList messages_sv();
QStringList messages_zh();
QStringList messages_pl();
