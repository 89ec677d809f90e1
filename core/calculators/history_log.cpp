#include "history_log.h"

void append_to_history(QString& log, QList<history>& entries, const QString& text,
                       const history& entry, int max, const QString& delimiter) {
    log = log.isEmpty() ? text + delimiter : text + delimiter + "<br><br>" + log;
    entries.append(entry);
    if (entries.size() > max) {
        // Entries hold "<br><br>" themselves (the BMI text); only the delimiter followed by
        // the joint marks where the oldest entry begins.
        const qsizetype joint = log.lastIndexOf(delimiter + "<br><br>");
        if (joint >= 0) log.truncate(joint + delimiter.size());
        entries.removeFirst();
    }
}

toolbar_state toolbar_for(bool has_text, int count, int position, bool solved, bool undo_full) {
    toolbar_state s;
    s.history = has_text;
    // With one snapshot Back stays on at 0, so each press restores the same inputs again.
    s.back =
        (position <= 0 && count == 1) || (has_text && position > 0 && !(position == 1 && solved));
    s.forward = has_text && position < count - 1;
    s.undo = undo_full;
    return s;
}
