#pragma once

// Makes a screen reader take every light_page_view as one read-only document, named like
// the web view's pane ("Result" in the app's language), that says the shown result's plain
// text as its description and gives its text line by line, each character with its
// rectangle on the screen, so that the arrows read a line at a time. Once per process.
void install_page_accessible();
