#include "announcer.h"

announcer::announcer(QWidget* window) : QWidget(window) {
    setObjectName("announcer");
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
    setGeometry(0, 0, 1, 1);
    hide();
}

void announcer::announce(const QString& text) {
    if (text.trimmed().isEmpty()) return;
    // Hidden first, so that the same words said twice are shown (and spoken) twice.
    hide();
    setAccessibleName(text.trimmed());
    show();
}
