#pragma once

#include <QList>
#include <QStringList>

// Result markup by row, in the three result formats: plain text, simple HTML, styled HTML.
// The calculators' texts use rows 4 to 8 (the stacked unit, such as kcal over day).

namespace result_format {
inline constexpr int plain = 0, simple_html = 1, styled_html = 2;
inline constexpr int count = 3;
} // namespace result_format

// The stacked fraction's rows: open with numerator, close numerator, divider, open
// denominator, close denominator and fraction.
inline constexpr int fraction_first_row = 4;

// The 24 rows, each with one text per result format.
const QList<QStringList>& result_format_table();

// The piece of row `row` in format `format`; empty outside the table.
QString result_piece(int row, int format);
