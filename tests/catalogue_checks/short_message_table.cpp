// A language's message table with one text: the catalogue must refuse to compile it.
#include "texts/messages/message_rows.h"

QStringList messages_probe() {
    const QString texts[] = {QStringLiteral("Caldrano ")};
    return message_row(texts);
}
