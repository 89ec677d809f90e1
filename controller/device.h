#pragma once

#include "texts/catalogue.h" // language_from_code

#include <QString>

// Device kind from the operating-system text: 0 iPhone, 1 iPod, 2 iPad, 3 anything else.
// The tests are case-sensitive and made in this order, so "iPad" wins over "iPhone".
int device_kind_from_os(const QString& os_text);

// The iPhone model text ("10.3" from "... iPhone10,3"); the whole text when "iPhone" occurs
// only at its very start.
QString iphone_model_from_os(const QString& os_text);
