#include "platform/url_opener.h"
#include "results/mail_text.h"
#include "shell/document.h"
#include "shell/maker.h"

// Mails what the result pane shows: the history while it is shown, else the last result.
void document_class::btn_emailClick() {
    const QString source =
        hist.mg_ishistory ? hist.mg_history.value(nav.mg_scene) : result.mg_result;
    open_url_outside(mail_url(source, maker::signature_address(), maker::signature_slogan()));
}
