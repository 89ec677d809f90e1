#include "document.h"
#include "results/mail_text.h"
#include "texts/maker.h"
#include "url_opener.h"

// Mails what the result pane shows: the history while it is shown, else the last result.
void document_class::btn_emailClick() {
    QString source = hist.mg_ishistory ? hist.mg_history.value(nav.mg_scene) : result.mg_result;
    // The shown result's goals table follows it as plain lines; the BMI scale stays out.
    if (!hist.mg_ishistory && result.extras.belong_to(source)) source += extras_mail(result.extras);
    open_url_outside(mail_url(source, maker::signature_address(), maker::signature_slogan()));
}
