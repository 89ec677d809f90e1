#include "document.h"
#include "texts/catalogue.h"
#include "texts/text_forms.h"

// The controller's catalogue: its copy of the messages, the language list, the start-screen
// entries and the choice lists' labels in the current language.

namespace {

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
    texts.ma_mg_message = message_table();
    texts.mg_language_number = language_count;

    texts.mg_lang_data.clear();
    for (int n = 0; n < language_count; ++n)
        texts.mg_lang_data << choice_item{language_names()[size_t(n)], QString::number(n), {}};

    texts.mga_products = unnamed_products();
}

const QStringList& document_class::messages() const {
    // The language is kept in range elsewhere; a stray value still reads English.
    static const QStringList none;
    const auto& table = texts.ma_mg_message;
    const int row = prefs.mg_language >= 0 && prefs.mg_language < table.size() ? prefs.mg_language
                                                                               : language::english;
    return row < table.size() ? table[row] : none;
}

QString document_class::msg(int n) const {
    return messages().value(n);
}

void document_class::name_products() {
    // The short name follows in landscape, and always on a tablet.
    const bool with_short_name = layout.mg_orientation == 1 || device.mg_device == 2;
    const auto entry = [&](message title, message short_name) {
        QString label = text_form::as_stored(msg(title));
        if (with_short_name) label += " (" + text_form::without_spaces(msg(short_name)) + ")";
        return label;
    };
    if (texts.mga_products.size() != product_count) texts.mga_products = unnamed_products();
    texts.mga_products[0].label = entry(message::tdee_title, message::tdee_short);
    texts.mga_products[1].label = entry(message::bmr_title, message::bmr_short);
    texts.mga_products[2].label = entry(message::bmi_title, message::bmi_short);
    texts.mga_products[3].label = msg(message::settings_entry);
    texts.mga_products[4].label = msg(message::about_entry);
}

void document_class::name_choice_lists() {
    for (int list = 0; list < input.mg_format_data.size(); ++list)
        for (int k = 0; k < input.mg_format_data[list].size(); ++k)
            input.mg_format_data[list][k].label = msg(choice_message(list, k));
}
