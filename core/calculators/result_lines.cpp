/*
 * Builds the wording that calculators share from catalogue messages and the calculation's inputs.
 * Labels go through the selected entry of a choice list, and a failure ends an outcome by setting
 * its code and text together, so the two always match.
 */
#include "result_lines.h"
#include "form_table.h"

#include <QLocale>

QString failure_text(const language_texts& texts, calc_failure failure) {
    switch (failure) {
    case calc_failure::incorrect_value:
        return texts[message::incorrect_value];
    case calc_failure::missing_field:
        return texts.trimmed(message::fill_in_all_fields);
    case calc_failure::out_of_range:
        return texts.trimmed(message::check_the_values);
    }
    // Reached only by a value without a case above, which gives an empty text.
    return {};
}

calc_outcome failed(calc_outcome out, const language_texts& texts, calc_failure failure) {
    out.failure = failure;
    out.text = failure_text(texts, failure);
    return out;
}

QString selected_label(const language_texts& texts, const std::array<int, 4>& format, int list) {
    return texts.trimmed(choice_message(list, selected_index(format, list)));
}

QString lower_case_in(int language, const QString& text) {
    return language_locale(language).toLower(text);
}

// Five consecutive markup pieces frame the two words: the numerator stands between pieces 0 and 1,
// the denominator between 3 and 4.
QString unit_fraction(int result_format, const QString& numerator, const QString& denominator) {
    const auto piece = [result_format](int n) {
        return result_piece(fraction_first_row + n, result_format);
    };
    return piece(0) + numerator + piece(1) + piece(2) + piece(3) + denominator + piece(4);
}

QString height_line(const calc_input& in, const QList<input_slot>& slots) {
    const QString height = slots.value(slot_index::height).value;
    const QString inches = slots.value(slot_index::inches).value;
    QString line = in.texts.trimmed(message::height) + ": " + height + "(" +
                   selected_label(in.texts, in.format, choice::height_unit) + ")";
    // Inches count only beside feet, so a value left in that slot stays out of a height in cm.
    if (height_in_feet(in.format) && !inches.isEmpty())
        line += " " + inches + "(" + in.texts.trimmed(message::inch) + ")";
    return line;
}
