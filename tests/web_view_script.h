#pragma once

#include "result_webview.h"

#include <QSignalSpy>
#include <QString>

// The value of script in the page shown by view, as text; "(no answer)" when the engine gives
// none within ten seconds.
inline QString evaluate(result_web_view& view, const QString& script) {
    QSignalSpy done(&view, &result_web_view::script_result);
    const int ticket = view.evaluate(script);
    for (int i = 0; i < 100; ++i) {
        for (const auto& args : done)
            if (args.value(0).toInt() == ticket) return args.value(1).toString();
        done.wait(100);
    }
    return "(no answer)";
}
