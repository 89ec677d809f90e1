#pragma once

#include <QColor>
#include <QString>

// "0xrrggbb" (a theme's colour text) as a colour for the toolkit; a malformed text paints
// black rather than some accidental colour.
QColor to_qcolor(const QString& hex);
