#pragma once

class QImage;

// True when a picture of a pane holds more than one colour: a page has been drawn in it,
// where an empty or not yet painted pane is one flat colour.
bool shows_content(const QImage& pane);
