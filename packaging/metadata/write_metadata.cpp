// Writes the desktop entry or the AppStream metainfo from its template with the texts of the
// app's own catalogue in every language, so that no translation is copied by hand. A template
// line that holds a message's name in braces, `Key={message}` in a desktop entry or
// `<tag>{message}</tag>` in the metainfo, becomes the English line followed by one line per
// other language; every other line is copied as it stands.
//
// Usage: caldrano_write_metadata desktop|metainfo TEMPLATE OUTPUT

#include "texts/catalogue.h"

#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringList>
#include <QTextStream>
#include <cstdio>

namespace {

// The messages a template may name.
const struct {
    const char* name;
    message role;
} named_messages[] = {
    {"desktop_generic_name", message::desktop_generic_name},
    {"desktop_comment", message::desktop_comment},
    {"desktop_keywords", message::desktop_keywords},
    {"metainfo_summary", message::metainfo_summary},
    {"metainfo_about", message::metainfo_about},
    {"metainfo_units", message::metainfo_units},
    {"metainfo_exact", message::metainfo_exact},
    {"metainfo_history", message::metainfo_history},
    {"metainfo_mail", message::metainfo_mail},
    {"metainfo_languages", message::metainfo_languages},
    {"metainfo_command_line", message::metainfo_command_line},
};

// A message as the desktop entry and the metainfo give it: without its trailing space, and
// the count of languages filled in where the text names it.
QString metadata_text(int language, message role) {
    const QString text = texts_of(language).trimmed(role);
    return role == message::metainfo_languages ? text.arg(language_count) : text;
}

bool find_message(const QString& name, message& found) {
    for (const auto& row : named_messages) {
        if (name == QLatin1String(row.name)) {
            found = row.role;
            return true;
        }
    }
    return false;
}

QString xml_escaped(const QString& text) {
    return text.toHtmlEscaped();
}

// English first, unmarked, then each other language under its locale name.
QStringList desktop_lines(const QString& key, message role) {
    QStringList lines{key + u'=' + metadata_text(language::english, role)};
    for (int language = 0; language < language_count; ++language) {
        if (language == language::english) continue;
        lines << QStringLiteral("%1[%2]=%3")
                     .arg(key, metadata_locale(language), metadata_text(language, role));
    }
    return lines;
}

QStringList metainfo_lines(const QString& indent, const QString& tag, message role) {
    QStringList lines{QStringLiteral("%1<%2>%3</%2>")
                          .arg(indent, tag, xml_escaped(metadata_text(language::english, role)))};
    for (int language = 0; language < language_count; ++language) {
        if (language == language::english) continue;
        lines << QStringLiteral("%1<%2 xml:lang=\"%3\">%4</%2>")
                     .arg(indent, tag, metadata_locale(language),
                          xml_escaped(metadata_text(language, role)));
    }
    return lines;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4 || (qstrcmp(argv[1], "desktop") != 0 && qstrcmp(argv[1], "metainfo") != 0)) {
        std::fprintf(stderr, "usage: %s desktop|metainfo TEMPLATE OUTPUT\n", argv[0]);
        return 2;
    }
    const bool desktop = qstrcmp(argv[1], "desktop") == 0;
    QFile in(QString::fromLocal8Bit(argv[2]));
    if (!in.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "cannot read %s\n", argv[2]);
        return 1;
    }
    static const QRegularExpression desktop_line(QStringLiteral("^([A-Za-z]+)=\\{([a-z_]+)\\}$"));
    static const QRegularExpression metainfo_line(
        QStringLiteral("^(\\s*)<([a-z]+)>\\{([a-z_]+)\\}</\\2>$"));
    QStringList out;
    int line_number = 0;
    for (const QString& line : QString::fromUtf8(in.readAll()).split(u'\n')) {
        ++line_number;
        const auto match = (desktop ? desktop_line : metainfo_line).match(line);
        if (!match.hasMatch()) {
            out << line;
            continue;
        }
        message role{};
        const QString name = match.captured(desktop ? 2 : 3);
        if (!find_message(name, role)) {
            std::fprintf(stderr, "%s:%d: no message named %s\n", argv[2], line_number,
                         qPrintable(name));
            return 1;
        }
        out << (desktop ? desktop_lines(match.captured(1), role)
                        : metainfo_lines(match.captured(1), match.captured(2), role));
    }
    QSaveFile file(QString::fromLocal8Bit(argv[3]));
    if (!file.open(QIODevice::WriteOnly) || file.write(out.join(u'\n').toUtf8()) < 0 ||
        !file.commit()) {
        std::fprintf(stderr, "cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
