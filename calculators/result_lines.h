#pragma once

#include <QString>

class document_class;

// Pieces of text that the calculators' results share.

// The three ways a calculation can fail.
enum class calc_failure {
    incorrect_value, // a text that does not read, or a value out of the arithmetic range
    missing_field,   // a field left empty
    out_of_range,    // a value outside what the body measures allow
};

// The result text of a failure in the current language.
QString failure_text(const document_class& doc, calc_failure failure);

// Message n of the current language without its trailing white space.
QString trimmed_message(const document_class& doc, int n);

// The selected item of choice list `list`; an index outside the list counts as 0.
int selected_index(const document_class& doc, int list);

// The label of the selected item of choice list `list`, without its trailing white space.
QString selected_label(const document_class& doc, int list);

// text in lower case by the rules of the catalogue language (Turkish "I" gives dotless "ı").
QString lower_case_in(int language, const QString& text);

// The stacked-fraction markup of a unit such as kcal over day.
QString unit_fraction(const document_class& doc, const QString& numerator,
                      const QString& denominator);

// "Height: 5(ft) 10(in)" or "Height: 175(cm)" from the height slots, without a line break.
QString height_line(const document_class& doc);
