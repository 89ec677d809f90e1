#pragma once

#include "input_model.h"

#include <QList>
#include <QString>
#include <array>

// A calculator's history as data: the snapshot of its inputs, the log of result texts and
// the entries behind it, and which toolbar buttons a position allows. Qt Core only.

// Adds a result: its text before the log (newest first, each followed by delimiter), its
// snapshot after the entries (oldest first). Beyond max entries the oldest goes from both.
void append_to_history(QString& log, QList<history>& entries, const QString& text,
                       const history& entry, int max, const QString& delimiter);

// Which toolbar buttons are on.
struct toolbar_state {
    bool history = false;
    bool back = false;
    bool forward = false;
    bool undo = false;
};

// The buttons for a log that holds text or not, count entries, the position among them,
// a result just calculated (solved) and a full undo buffer.
toolbar_state toolbar_for(bool has_text, int count, int position, bool solved, bool undo_full);
