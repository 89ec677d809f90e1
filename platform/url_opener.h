#pragma once

#include <QString>

// Hands a web or mailto address to the system (browser, mail client); never waits.
void open_url_outside(const QString& url);
