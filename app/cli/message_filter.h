#pragma once

#include <QString>
#include <QtGlobal>

// One message handler for the whole process: the browser engine's informational output and
// the toolkit's known harmless notes are dropped, everything else reaches stderr as Qt would
// print it. The app's own lines do not pass through here.

// True for a message that a normal start does not show.
bool is_routine_note(QtMsgType type, const char* category, const QString& message);

// Installs the filter, unless show_all or QT_LOGGING_RULES asks for every message.
void install_message_filter(bool show_all);

// The browser engine logs through its own channel, which the filter never sees: without
// show_all, its minimum level is raised to fatal (added to QTWEBENGINE_CHROMIUM_FLAGS, unless
// the caller's flags already name a level).
void quiet_engine_logging(bool show_all);
