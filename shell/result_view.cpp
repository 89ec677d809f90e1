/*
 * Wraps a result text in a page coloured from the current theme and hands it to the web view.
 */
#include "platform/result_webview.h"
#include "results/page_text.h"
#include "results/result_formats.h"
#include "shell/document.h"

void document_class::fill_result_formats() {
    result.ma_mg_resFormat = result_format_table();
}

void document_class::build_page_head() {
    result.m_header = result_page_head(to_css(current_theme().btnovercolor));
    result.m_header1 = result_page_frame();
    result.m_footter1 = result_page_foot;
}

void document_class::show_results(const QString& text, int mode) {
    const bool on_calculator = nav.mg_scene >= 1 && nav.mg_scene <= 3;
    // Opening the result view re-shows the stored text; the load below replaces it.
    if (on_calculator && (mode == 1 || mode == 2) && result.mg_keyboard) button_hide();
    const QString body = normalised_result_text(text);
    // The head is rebuilt on every call, so the page takes the colour of the theme in force now.
    build_page_head();
    result.ml_page = result.m_header + result.m_header1 + body + result.m_footter1;
    // Without a web view the finished page still stays in ml_page.
    if (result_webview) result_webview->load_html(result.ml_page);
}
