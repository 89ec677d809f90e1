#include "document.h"
#include "result_pane_view.h"
#include "results/mail_text.h"
#include "results/page_text.h"
#include "results/result_formats.h"
#include "scene.h"

void document_class::fill_result_formats() {
    result.ma_mg_resFormat = result_format_table();
}

void document_class::build_page_head() {
    result.m_header = result_page_head(to_css(current_theme().btnovercolor));
    result.m_header1 = result_page_frame();
    result.m_footter1 = result_page_foot;
}

void document_class::prepare_page_composer() const {
    // A text with each of the parts the text rules rewrite, put through them and dropped: the
    // first result's page then finds their patterns compiled.
    const QString sample = "TDEE <br> <b>2,000</b> kcal<br> 18.5 < BMI > 25<br>"
                           R"(<div class="wholenumber">1</div><div class="end"></end>)";
    const QString accent = to_css(current_theme().btnovercolor);
    (void)(result_page_head(accent) + result_page_frame() + normalised_result_text(sample) +
           extras_page(result.extras, accent) + result_page_foot);
    (void)(result_plain_text(sample) + extras_spoken(result.extras));
}

namespace {
// Set while opening the result view re-shows the stored text, whose page the caller's own
// load replaces at once: that re-show composes its page but does not hand it over, so a
// Calculate loads the web view once.
bool page_follows = false;
} // namespace

void document_class::show_results(const QString& text, int mode) {
    if (scene::is_calculator(nav.mg_scene) && (mode == 1 || mode == 2) && result.mg_keyboard) {
        page_follows = true;
        button_hide();
        page_follows = false;
    }
    const QString body = normalised_result_text(text);
    build_page_head();
    // A result's goals table or BMI scale follows its text; a history shows the texts alone.
    const bool extras = result.extras.belong_to(text);
    const QString added =
        extras ? extras_page(result.extras, to_css(current_theme().btnovercolor)) : QString();
    result.ml_page = result.m_header + result.m_header1 + body + added + result.m_footter1;
    if (result_webview)
        result_webview->set_spoken(msg(message::result).trimmed(),
                                   result_plain_text(text) +
                                       (extras ? '\n' + extras_spoken(result.extras) : QString()));
    if (result_webview && !page_follows) result_webview->load_html(result.ml_page);
}
