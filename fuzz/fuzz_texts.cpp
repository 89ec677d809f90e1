// libFuzzer target over the page and mail conversions of result texts. The input is a text
// in which markup counts only where it is one of the pieces the app writes (the rest of
// "<", ">" and "&" is dropped), so that every tag is whole; "\x03" stands for a marker,
// "\x01" and "\x02" for a lone high and low surrogate. Checked: each marker, text that no
// rule touches, comes out of the page, the mail and the terminal text whole and exactly
// once; the page holds no line feed and no lone surrogate; the mail URL has its fixed
// shape, and its body decodes to the mail text.
#include "results/mail_text.h"
#include "results/page_text.h"

#include <QByteArray>
#include <QRegularExpression>
#include <QString>
#include <array>
#include <cstdint>

namespace {

void require(bool condition) {
    if (!condition) __builtin_trap();
}

// The markup pieces of the app's result texts, as the input may write them.
const std::array<const char*, 29> pieces{"<br>",
                                         "<BR>",
                                         "<b>",
                                         "</b>",
                                         "<sup>",
                                         "</sup>",
                                         "<sub>",
                                         "</sub>",
                                         "<small>",
                                         "</small>",
                                         R"(<div class="green">)",
                                         R"(<div class="fraction"><div class="numerator">)",
                                         R"(<div class="divider">/</div>)",
                                         R"(<div class="denominator">)",
                                         "</div>",
                                         "</div></div>",
                                         R"(<div class="wholenumber">)",
                                         R"(<div class="font2">)",
                                         R"(<div class="end"></end>)",
                                         "<font color='#E51B16'>",
                                         "</font>",
                                         "&nbsp;",
                                         "&#8209;",
                                         "&#8734;",
                                         "&#177;",
                                         "&#8746;",
                                         "&#60; ",
                                         "&#62;",
                                         "< "};

// The piece of markup that starts at i, or an empty text.
QString piece_at(const QString& in, qsizetype i) {
    for (const char* p : pieces) {
        const QString piece = QString::fromUtf8(p);
        if (QStringView(in).mid(i).startsWith(piece)) return piece;
    }
    return {};
}

struct source_text {
    QString text;
    int markers = 0;
};

QString marker(int n) {
    return QString("Z%1Y").arg(n);
}

// The text the conversions get: known pieces kept, stray markup and the marker letters
// dropped, markers and surrogates put in.
source_text make_source(const QString& in) {
    source_text s;
    for (qsizetype i = 0; i < in.size(); ++i) {
        const QChar c = in[i];
        if (c == u'<' || c == u'&') {
            const QString piece = piece_at(in, i);
            s.text += piece;
            i += std::max<qsizetype>(piece.size(), 1) - 1;
        } else if (c == u'\x03') {
            s.text += marker(s.markers++);
        } else if (c == u'\x01') {
            s.text += QChar(0xd800);
        } else if (c == u'\x02') {
            s.text += QChar(0xdc00);
        } else if (c != u'>' && c != u'Z' && c != u'Y') {
            s.text += c;
        }
    }
    return s;
}

void require_markers_once(const QString& out, int markers) {
    for (int n = 0; n < markers; ++n)
        require(out.count(marker(n)) == 1);
}

bool lone_surrogate_in(const QString& t) {
    for (qsizetype i = 0; i < t.size(); ++i) {
        if (t[i].isHighSurrogate() && i + 1 < t.size() && t[i + 1].isLowSurrogate())
            ++i;
        else if (t[i].isSurrogate())
            return true;
    }
    return false;
}

void check_page(const source_text& s) {
    const QString page = normalised_result_text(s.text);
    require_markers_once(page, s.markers);
    require(!page.contains(u'\n'));
    require(!lone_surrogate_in(page));
}

void check_mail(const source_text& s) {
    const QString address = "caldrano.example";
    const QString slogan = "Count on it";
    const QString text = mail_text(s.text, address, slogan);
    require_markers_once(text, s.markers);
    require(text.endsWith("\r\n" + address + "\r\n" + slogan + "\r\n"));
    require_markers_once(result_plain_text(s.text), s.markers);

    static const QString head = "mailto: ?subject=Caldrano Calculator&body=";
    static const QRegularExpression encoded(R"(^(?:[A-Za-z0-9\-_.!~*'()]|%[0-9A-F]{2})*$)");
    const QString url = mail_url(s.text, address, slogan);
    require(url.startsWith(head));
    const QString body = url.mid(head.size());
    require(encoded.match(body).hasMatch());
    require(QByteArray::fromPercentEncoding(body.toLatin1()) == text.toUtf8());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 4096) return 0;
    const source_text s =
        make_source(QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size)));
    check_page(s);
    check_mail(s);
    return 0;
}
