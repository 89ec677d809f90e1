#include "shell/document.h"
#include "shell/messages/message_rows.h"
#include "shell/text_forms.h"

#include <array>

using namespace Qt::StringLiterals;

namespace {

// Rows in language-number order.
constexpr std::array<QStringList (*)(), language_count> message_rows{
    messages_cs, messages_en, messages_ru, messages_de, messages_fr, messages_es, messages_pt,
    messages_da, messages_nl, messages_it, messages_fi, messages_el, messages_tr, messages_ja,
    messages_ko, messages_no, messages_sv, messages_zh, messages_pl,
};

// Names in the language list; Japanese and Korean keep their trailing space.
const std::array<QString, language_count>& language_names() {
    static const std::array<QString, language_count> names{
        u"Čeština"_s,        u"English"_s,   u"Русский"_s,  u"Deutsch"_s,    u"Français"_s,
        u"Español"_s,        u"Português"_s, u"Dansk"_s,    u"Nederlands"_s, u"Italiano"_s,
        u"Suomi"_s,          u"Ελληνικά"_s,  u"Türkçe"_s,   u"日本語 "_s,    u"한국어 "_s,
        u"Norsk (bokmål)"_s, u"Svenska"_s,   u"简体中文"_s, u"Polski"_s,
    };
    return names;
}

constexpr int product_count = 5;

// The five start-screen entries (TDEE, BMR, BMI, Settings, About); labels are named per build.
QList<choice_item> unnamed_products() {
    QList<choice_item> products;
    for (int n = 0; n < product_count; ++n)
        products << choice_item{{}, QString::number(n), {}};
    return products;
}

} // namespace

void document_class::fill_messages() {
    ma_mg_message.clear();
    for (const auto row_of : message_rows) {
        QStringList row = row_of();
        // A row of the wrong length is a mistake in its table; keep lookups inside the row.
        Q_ASSERT(row.size() == message_count);
        row.resize(message_count);
        ma_mg_message << row;
    }
    mg_language_number = language_count;

    mg_lang_data.clear();
    for (int n = 0; n < language_count; ++n)
        mg_lang_data << choice_item{language_names()[size_t(n)], QString::number(n), {}};

    mga_products = unnamed_products();
}

QString document_class::msg(int n) const {
    // The language is kept in range elsewhere; a stray value still reads English.
    const int row = mg_language >= 0 && mg_language < ma_mg_message.size() ? mg_language : 1;
    if (row >= ma_mg_message.size()) return {};
    const QStringList& texts = ma_mg_message[row];
    return n >= 0 && n < texts.size() ? texts[n] : QString();
}

void document_class::name_products() {
    // The short name follows in landscape, and always on a tablet.
    const bool with_short_name = mg_orientation == 1 || mg_device == 2;
    const auto entry = [&](int title, int short_name) {
        QString label = text_form::as_stored(msg(title));
        if (with_short_name) label += " (" + text_form::without_spaces(msg(short_name)) + ")";
        return label;
    };
    if (mga_products.size() != product_count) mga_products = unnamed_products();
    mga_products[0].label = entry(31, 41);
    mga_products[1].label = entry(35, 42);
    mga_products[2].label = entry(36, 43);
    mga_products[3].label = msg(44);
    mga_products[4].label = msg(45);
}

void document_class::name_choice_lists() {
    // Entry k of list i is message 18 + k + the number of entries in the lists before i.
    int first = 18;
    for (QList<choice_item>& list : mg_format_data) {
        for (int k = 0; k < list.size(); ++k)
            list[k].label = msg(first + k);
        first += int(list.size());
    }
}
