#pragma once

#include <QString>

#include <litehtml/litehtml.h>

#include <vector>

// How the light pane prepares a result page for its engine. The page string is the one both
// panes get; what changes here is only how the engine reads it.

// The browser's defaults that the page relies on and the engine does not bring: breaks,
// hidden head elements, bold, raised and lowered text.
extern const char* const page_default_style;

// The page with every CSS length in px (in tags and style sheets, not in the text) multiplied
// by factor, so that the engine, which lays out in whole units, keeps fractions of a pixel.
QString scaled_lengths(const QString& html, double factor);

// The page with every run of white space in its text written as one space, as browsers
// show text outside <pre>; the engine would keep them all on a line that does not wrap.
QString collapsed_spaces(const QString& html);

// For each break of the laid-out page in document order: true when it ends a line with
// nothing on it (a blank line), which the engine would give no height.
std::vector<bool> blank_breaks(const litehtml::element::ptr& root);

// The page with a no-break space put before each break marked true, in document order, so
// that the blank line it ends is as tall as a line of text.
QString with_blank_lines(const QString& html, const std::vector<bool>& blank);

// The page with a strut (page_container::strut_tag) before each inline block its tags style,
// so that a line of inline blocks alone sits as a browser sets it.
QString with_struts(const QString& html);
