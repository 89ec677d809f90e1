#pragma once

#include "texts/catalogue.h"

#include <QStringList>

// One function per language, each returning that language's messages in order
// (lang_NN_xx.cpp, NN being the language number).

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
