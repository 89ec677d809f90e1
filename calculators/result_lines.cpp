/*
 * Composes the pieces of text that results share: failure messages, labels of the selected
 * choices, unit markup and the height line. The functions only read the document. selected_index
 * turns a stored choice into a usable list position, and selected_label and height_line build on
 * it; labels and messages lose their trailing space so that a colon or bracket can follow
 * directly.
 */
#include "calculators/result_lines.h"

#include "shell/document.h"
#include "shell/text_forms.h"

#include <QLocale>
#include <array>

namespace {

// Catalogue language number to the locale whose case rules apply.
constexpr std::array<QLocale::Language, 19> case_locales{
    QLocale::Czech,   QLocale::English,  QLocale::Russian,    QLocale::German,
    QLocale::French,  QLocale::Spanish,  QLocale::Portuguese, QLocale::Danish,
    QLocale::Dutch,   QLocale::Italian,  QLocale::Finnish,    QLocale::Greek,
    QLocale::Turkish, QLocale::Japanese, QLocale::Korean,     QLocale::NorwegianBokmal,
    QLocale::Swedish, QLocale::Chinese,  QLocale::Polish,
};

// The stacked fraction is rows 4 to 8 of the result formats: open with numerator, close
// numerator, divider, open denominator, close denominator and fraction.
constexpr int fraction_first_row = 4;

QString fraction_piece(const document_class& doc, int piece) {
    const int row = fraction_first_row + piece;
    // Row and format are both checked against the filled table; a piece that is not there reads as
    // empty, so a unit keeps its numerator and denominator and loses only the markup.
    if (row >= doc.ma_mg_resFormat.size() || doc.mg_resFormat < 0 ||
        doc.mg_resFormat >= doc.ma_mg_resFormat[row].size())
        return {};
    return doc.ma_mg_resFormat[row][doc.mg_resFormat];
}

} // namespace

QString failure_text(const document_class& doc, calc_failure failure) {
    switch (failure) {
    case calc_failure::incorrect_value:
        return doc.msg(1);
    case calc_failure::missing_field:
        return QStringLiteral("Please fill in all fields");
    case calc_failure::out_of_range:
        return QStringLiteral("ERROR: Please check the values");
    }
    return {};
}

QString trimmed_message(const document_class& doc, int n) {
    return text_form::without_trailing_space(doc.msg(n));
}

int selected_index(const document_class& doc, int list) {
    if (list < 0 || list >= doc.mg_format_data.size()) return 0;
    const int index = doc.mga_format[size_t(list)];
    // In a list of two units a stored 2 or -1 gives 0. An empty list gives 0 as well, so the
    // result alone does not prove that an item exists.
    return index >= 0 && index < doc.mg_format_data[list].size() ? index : 0;
}

QString selected_label(const document_class& doc, int list) {
    // Emptiness is tested here because selected_index answers 0 for an empty list too.
    if (list < 0 || list >= doc.mg_format_data.size() || doc.mg_format_data[list].isEmpty())
        return {};
    return text_form::without_trailing_space(
        doc.mg_format_data[list][selected_index(doc, list)].label);
}

QString lower_case_in(int language, const QString& text) {
    // Number 12 picks Turkish; -1 or 19 lies outside the table and falls back to English.
    const bool known = language >= 0 && language < int(case_locales.size());
    return QLocale(known ? case_locales[size_t(language)] : QLocale::English).toLower(text);
}

QString unit_fraction(const document_class& doc, const QString& numerator,
                      const QString& denominator) {
    return fraction_piece(doc, 0) + numerator + fraction_piece(doc, 1) + fraction_piece(doc, 2) +
           fraction_piece(doc, 3) + denominator + fraction_piece(doc, 4);
}

QString height_line(const document_class& doc) {
    const auto& slots = doc.ma_mg_Coefficients;
    QString line =
        trimmed_message(doc, 15) + ": " + slots[2][0].value + "(" + selected_label(doc, 1) + ")";
    // Inches appear only while the first height unit is selected, so text left in slot 3 stays out
    // of a line in centimetres.
    if (selected_index(doc, 1) == 0 && !slots[3][0].value.isEmpty())
        line += " " + slots[3][0].value + "(" + trimmed_message(doc, 29) + ")";
    return line;
}
