#include "result_formats.h"

const QList<QStringList>& result_format_table() {
    // clang-format off
    static const QList<QStringList> table{
        //  plain      simple HTML      styled HTML
        {"",        "<div>",         R"(<div class="math">)"},                        // 0 opens a formula
        {"",        "</div>",        "</div>"},                                       // 1 closes it
        {"",        "",              R"(<div class="wholenumber">)"},                 // 2 opens a whole number
        {" ",       " ",             "</div>"},                                       // 3 closes it
        {"",        "",              R"(<div class="fraction"><div class="numerator">)"}, // 4 fraction, numerator
        {"",        "",              "</div>"},                                       // 5 closes the numerator
        {"/",       "/",             R"(<div class="divider">/</div>)"},              // 6 the divider
        {"",        "",              R"(<div class="denominator">)"},                 // 7 opens the denominator
        {"",        "",              "</div></div>"},                                 // 8 closes it and the fraction
        {" ",       " ",             R"(<div class="operator">)"},                    // 9 opens an operator
        {" ",       " ",             "</div>"},                                       // 10 closes it
        {"sqrt(",   "&#8730;(",      R"(&#8730;<div class="sqrt">)"},                 // 11 opens a root
        {")",       ")",             "</div>"},                                       // 12 closes it
        {"^",       "<sup>",         "<sup>"},                                        // 13 opens a power
        {"",        "</sup>",        "</sup>"},                                       // 14 closes it
        {"_",       "<sub>",         "<sub>"},                                        // 15 opens an index
        {"",        "</sub>",        "</sub>"},                                       // 16 closes it
        {"",        "<b>",           R"(<div class="green">)"},                       // 17 opens the healthy mark
        {"",        "</b>",          "</div>"},                                       // 18 closes it
        {"",        "<b>",           R"(<div class="style_green">)"},                 // 19 opens a title band
        {"",        "</b>",          "</div>"},                                       // 20 closes it
        {"",        "<small>",       R"(<div class="style_grey">)"},                  // 21 opens a note
        {"",        "</small>",      "</div>"},                                       // 22 closes it
        {"\n",      "<br>",          "<br>"},                                         // 23 a line break
    };
    // clang-format on
    return table;
}

QString result_piece(int row, int format) {
    const QList<QStringList>& table = result_format_table();
    if (row < 0 || row >= table.size() || format < 0 || format >= table[row].size()) return {};
    return table[row][format];
}
