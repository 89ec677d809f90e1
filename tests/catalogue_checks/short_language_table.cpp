// A language table with one row, as a new language_count without its new row leaves it: the
// catalogue must refuse to compile it.
#include "texts/language_table.h"
#include "texts/messages/message_rows.h"

namespace {

constexpr language_row rows[] = {
    {language::english, "en", nullptr, u"English", QLocale::English, "en", "en", 0, messages_en},
};

} // namespace

std::span<const language_row, language_count> probe_rows() {
    return every_language(rows);
}
