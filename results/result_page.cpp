#include "platform/result_webview.h"
#include "results/page_text.h"
#include "shell/document.h"

// Result markup by row, in the three result formats: plain text, simple HTML, styled HTML.
// The calculators' texts use rows 4 to 8 (the stacked unit, such as kcal over day).
void document_class::fill_result_formats() {
    ma_mg_resFormat = {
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
}

void document_class::update_header_font() {
    m_header = result_page_head(to_css(current_theme().btnovercolor));
    m_header1 = result_page_frame();
    m_footter1 = result_page_foot;
}

void document_class::show_results(const QString& text, int mode) {
    const bool on_calculator = mg_scene >= 1 && mg_scene <= 3;
    // Opening the result view re-shows the stored text; the load below replaces it.
    if (on_calculator && (mode == 1 || mode == 2) && mg_keyboard) button_hide();
    const QString body = normalised_result_text(text);
    update_header_font();
    ml_page = m_header + m_header1 + body + m_footter1;
    if (result_webview) result_webview->load_html(ml_page);
}
