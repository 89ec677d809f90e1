#pragma once

#include <QList>

class QWidget;

// What a screen reader sees of the app: the display's controls with their roles, names,
// values and states, and nothing of the shapes, markers, titles and icon glyphs that only
// draw. Qt's own interfaces serve every other widget.

// Installs the interfaces of the app's controls and of the application itself; later calls
// do nothing.
void install_accessibility();

// Leaves w out of the accessibility tree: it draws what another control already says.
void keep_silent(QWidget* w);
bool is_silent(const QWidget* w);

// What a screen reader says of an HTML text: its plain text, spaces run together.
QString spoken_html(const QString& html);

// The controls inside surface that Tab reaches, in screen order: line by line from the top,
// each line from the left. Of a set of radio buttons only the current one is reached.
QList<QWidget*> focus_chain(const QWidget* surface);
