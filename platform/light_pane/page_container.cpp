#include "page_container.h"

#include <QFontMetricsF>
#include <QStringList>
#include <QTextBoundaryFinder>
#include <litehtml/el_font.h>
#include <litehtml/el_style.h>
#include <litehtml/el_text.h>

#include <algorithm>
#include <cmath>

namespace {

QColor to_qcolor(const litehtml::web_color& c) {
    return QColor(c.red, c.green, c.blue, c.alpha);
}

// "Helvetica,Verdana,'Sans-serif'" as a list of family names.
QStringList families(const char* face) {
    QStringList list;
    for (QString name : QString::fromUtf8(face).split(u',', Qt::SkipEmptyParts)) {
        name = name.trimmed();
        if (name.size() > 1 && (name.front() == u'"' || name.front() == u'\''))
            name = name.mid(1, name.size() - 2);
        if (name.compare(u"sans-serif", Qt::CaseInsensitive) == 0) name = "Helvetica";
        if (!name.isEmpty()) list << name;
    }
    if (list.isEmpty()) list << "Helvetica";
    return list;
}

int rounded(qreal v) {
    return int(std::lround(v));
}

// Between two words, before the space, the engine is handed a "kerning" element of no text:
// as wide as the space's kerning with the letters on either side ("A A" is narrower than
// its letters and a plain space), and drawn as nothing. The space stays an element of its
// own, so a wrapped line starts with its word. The element's text is this mark and the two
// letters, each after a mark; with no letters it is a strut.
constexpr char kerning_mark = '\x1f';
constexpr char strut_text[] = {kerning_mark, kerning_mark, 0};

bool is_kerning(const char* text) {
    return text && text[0] == kerning_mark;
}

// The first or the last character of a word, as UTF-8.
std::string_view first_character(std::string_view word) {
    size_t n = word.empty() ? 0 : 1;
    while (n < word.size() && (static_cast<unsigned char>(word[n]) & 0xc0) == 0x80)
        ++n;
    return word.substr(0, n);
}
std::string_view last_character(std::string_view word) {
    size_t start = word.empty() ? 0 : word.size() - 1;
    while (start > 0 && (static_cast<unsigned char>(word[start]) & 0xc0) == 0x80)
        --start;
    return word.substr(start);
}

// How much narrower (or wider) "before after" is than its two letters and a plain space.
qreal space_kerning(const QFontMetricsF& m, const QString& before, const QString& after) {
    return m.horizontalAdvance(before + u' ' + after) - m.horizontalAdvance(before) -
           m.horizontalAdvance(u' ') - m.horizontalAdvance(after);
}

std::string kerning_between(std::string_view before, std::string_view after) {
    std::string text(1, kerning_mark);
    text += last_character(before);
    text += kerning_mark;
    text += first_character(after);
    return text;
}

// Whether the page's text face, regular or bold, kerns a space with the letters around it:
// most pairs it does not, and a page is laid out faster without their elements.
bool may_kern(std::string_view before, std::string_view after) {
    static QHash<QByteArray, bool> known;
    const QByteArray key = kerning_between(before, after).c_str();
    if (const auto k = known.constFind(key); k != known.cend()) return k.value();
    const QString b = QString::fromUtf8(last_character(before));
    const QString a = QString::fromUtf8(first_character(after));
    bool kerns = false;
    for (const bool bold : {false, true}) {
        QFont face("Helvetica");
        face.setPixelSize(2048); // a unit of the outlines a pixel
        face.setBold(bold);
        face.setHintingPreference(QFont::PreferNoHinting);
        kerns = kerns || std::abs(space_kerning(QFontMetricsF(face), b, a)) >= 0.5;
    }
    known.insert(key, kerns);
    return kerns;
}

// A word as the pieces a line may break between: Chinese, Japanese and Korean text breaks
// between most of its characters, and a line may break after a hyphen, as a browser breaks
// lines (Unicode's line-breaking rules).
void emit_breakable_parts(std::string_view word,
                          const std::function<void(const litehtml::tchar_t*)>& on_word) {
    const bool one_piece = std::all_of(word.begin(), word.end(), [](char c) {
        return static_cast<unsigned char>(c) < 0x80 && c != '-';
    });
    if (one_piece) {
        on_word(std::string(word).c_str());
        return;
    }
    const QString text = QString::fromUtf8(word.data(), qsizetype(word.size()));
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    qsizetype from = 0;
    while (breaks.toNextBoundary() > 0) {
        const qsizetype to = breaks.position();
        if (to > from) on_word(text.mid(from, to - from).toUtf8().constData());
        from = to;
    }
    if (from < text.size()) on_word(text.mid(from).toUtf8().constData());
}

// The page's style sheet is read from its text children: the kerning elements between its
// words are no part of it.
class page_style : public litehtml::el_style {
  public:
    using el_style::el_style;
    bool appendChild(const litehtml::element::ptr& el) override {
        litehtml::tstring text;
        el->get_text(text);
        return is_kerning(text.c_str()) || el_style::appendChild(el);
    }
};

} // namespace

QRectF page_container::device_rect(const QRectF& units) const {
    const qreal u = units_;
    return QRectF(units.x() / u, units.y() / u, units.width() / u, units.height() / u);
}

QRectF page_container::device_rect(const litehtml::position& p) const {
    return device_rect(QRectF(p.x, p.y, p.width, p.height));
}

page_drawing page_container::record(litehtml::document& doc) {
    page_drawing drawing;
    drawing.units_per_device_px = units_;
    drawing.background = Qt::white;
    recording_ = &drawing;
    litehtml::position all(0, 0, std::max(doc.width(), client_width_), doc.height());
    doc.draw(reinterpret_cast<litehtml::uint_ptr>(&drawing), 0, 0, &all);
    recording_ = nullptr;
    drawing.size = QSizeF(doc.width(), doc.height()) / units_;
    return drawing;
}

litehtml::uint_ptr page_container::create_font(const litehtml::tchar_t* face, int size, int weight,
                                               litehtml::font_style italic, unsigned int decoration,
                                               litehtml::font_metrics* fm) {
    auto f = std::make_unique<unit_font>();
    f->font.setFamilies(families(face));
    f->font.setPixelSize(std::max(1, size));
    f->font.setWeight(QFont::Weight(std::clamp(weight, 100, 900)));
    f->font.setItalic(italic == litehtml::fontStyleItalic);
    f->font.setUnderline(decoration & litehtml::font_decoration_underline);
    f->font.setStrikeOut(decoration & litehtml::font_decoration_linethrough);
    f->font.setOverline(decoration & litehtml::font_decoration_overline);
    // Unhinted, the outlines scale linearly: measured at the layout size and drawn scaled
    // down, a word is as wide as it was measured.
    f->font.setHintingPreference(QFont::PreferNoHinting);
    // The ascent and descent in whole device pixels, as browsers place text in its line.
    const QFontMetricsF m(f->font);
    const auto whole_pixels = [this](qreal units) { return rounded(units / units_) * units_; };
    f->ascent = whole_pixels(m.ascent());
    if (fm) {
        fm->ascent = f->ascent;
        fm->descent = whole_pixels(m.descent());
        fm->height = fm->ascent + fm->descent;
        fm->x_height = rounded(m.xHeight());
        fm->draw_spaces = true; // spaces are recorded too: they are part of the text
    }
    fonts_.push_back(std::move(f));
    return reinterpret_cast<litehtml::uint_ptr>(fonts_.back().get());
}

void page_container::delete_font(litehtml::uint_ptr font) {
    std::erase_if(fonts_, [font](const std::unique_ptr<unit_font>& f) {
        return reinterpret_cast<litehtml::uint_ptr>(f.get()) == font;
    });
}

int page_container::text_width(const litehtml::tchar_t* text, litehtml::uint_ptr font) {
    auto* f = reinterpret_cast<unit_font*>(font);
    const QFontMetricsF m(f->font);
    if (!is_kerning(text)) return rounded(m.horizontalAdvance(QString::fromUtf8(text)));
    // A page has few pairs of letters around its spaces, and each is shaped four times.
    const QByteArray key(text);
    if (const auto known = f->kerning.constFind(key); known != f->kerning.cend())
        return known.value();
    const QStringList letters = QString::fromUtf8(text + 1).split(QChar(kerning_mark));
    const int width = rounded(space_kerning(m, letters.value(0), letters.value(1)));
    f->kerning.insert(key, width);
    return width;
}

void page_container::draw_text(litehtml::uint_ptr hdc, const litehtml::tchar_t* text,
                               litehtml::uint_ptr font, litehtml::web_color colour,
                               const litehtml::position& pos) {
    auto* drawing = reinterpret_cast<page_drawing*>(hdc);
    const auto* f = reinterpret_cast<const unit_font*>(font);
    if (!drawing || !f || is_kerning(text)) return;
    const QString t = QString::fromUtf8(text);
    const bool space = !t.isEmpty() && t.trimmed().isEmpty() && t.front() != QChar(0xa0);
    drawing->runs.push_back({t, f->font, to_qcolor(colour), device_rect(pos),
                             qreal(pos.y + f->ascent) / units_, space});
}

int page_container::pt_to_px(int pt) const {
    return rounded(pt * 96.0 / 72.0 * units_per_px_);
}

int page_container::get_default_font_size() const {
    return rounded(16 * units_per_px_);
}

const litehtml::tchar_t* page_container::get_default_font_name() const {
    return "Helvetica";
}

void page_container::load_image(const litehtml::tchar_t*, const litehtml::tchar_t*, bool) {
    refuse();
}

void page_container::get_image_size(const litehtml::tchar_t*, const litehtml::tchar_t*,
                                    litehtml::size& sz) {
    sz.width = sz.height = 0; // nothing is loaded, so an image has no size
}

void page_container::draw_background(litehtml::uint_ptr hdc, const litehtml::background_paint& bg) {
    auto* drawing = reinterpret_cast<page_drawing*>(hdc);
    if (!drawing) return;
    if (!bg.image.empty()) refuse(); // a background picture is never fetched
    if (bg.color.alpha == 0) return;
    if (bg.is_root) {
        drawing->background = to_qcolor(bg.color);
        return;
    }
    drawing->fills.push_back({device_rect(bg.clip_box), to_qcolor(bg.color)});
}

void page_container::draw_borders(litehtml::uint_ptr hdc, const litehtml::borders& b,
                                  const litehtml::position& p, bool) {
    auto* drawing = reinterpret_cast<page_drawing*>(hdc);
    if (!drawing) return;
    const auto side = [&](const litehtml::border& s, QRectF box) {
        if (s.width <= 0 || s.style == litehtml::border_style_none ||
            s.style == litehtml::border_style_hidden)
            return;
        drawing->fills.push_back({device_rect(box), to_qcolor(s.color)});
    };
    side(b.top, QRectF(p.x, p.y, p.width, b.top.width));
    side(b.bottom, QRectF(p.x, p.bottom() - b.bottom.width, p.width, b.bottom.width));
    side(b.left, QRectF(p.x, p.y, b.left.width, p.height));
    side(b.right, QRectF(p.right() - b.right.width, p.y, b.right.width, p.height));
}

void page_container::set_base_url(const litehtml::tchar_t* base_url) {
    if (base_url && *base_url) refuse(); // the page has no address to resolve against
}

void page_container::link(const std::shared_ptr<litehtml::document>&,
                          const litehtml::element::ptr&) {
    refuse(); // a linked style sheet, icon or preload is never fetched
}

void page_container::on_anchor_click(const litehtml::tchar_t*, const litehtml::element::ptr&) {
    refuse(); // the page never navigates
}

void page_container::transform_text(litehtml::tstring& text, litehtml::text_transform tt) {
    QString t = QString::fromUtf8(text.c_str());
    if (tt == litehtml::text_transform_uppercase)
        t = t.toUpper();
    else if (tt == litehtml::text_transform_lowercase)
        t = t.toLower();
    else if (tt == litehtml::text_transform_capitalize && !t.isEmpty())
        t[0] = t[0].toUpper();
    text = t.toStdString();
}

void page_container::import_css(litehtml::tstring& text, const litehtml::tstring&,
                                litehtml::tstring&) {
    refuse(); // @import: the sheet stays empty
    text.clear();
}

void page_container::get_client_rect(litehtml::position& client) const {
    client = litehtml::position(0, 0, client_width_, 0);
}

namespace {

// <font size> as browsers read it: 7 and above is three times the normal size, where the
// engine stops at twice.
class page_font : public litehtml::el_font {
  public:
    page_font(const std::shared_ptr<litehtml::document>& doc, double units_per_px)
        : el_font(doc), units_per_px_(units_per_px) {}
    void parse_attributes() override {
        el_font::parse_attributes();
        const char* size = get_attr("size");
        if (!size || *size == '+' || *size == '-' || std::atoi(size) < 7) return;
        const std::string largest =
            QString::number(48 * units_per_px_, 'f', 2).toStdString() + "px";
        m_style.add_property("font-size", largest.c_str(), nullptr, false, this);
    }

  private:
    const double units_per_px_;
};

} // namespace

std::shared_ptr<litehtml::element>
page_container::create_element(const litehtml::tchar_t* tag, const litehtml::string_map&,
                               const std::shared_ptr<litehtml::document>& doc) {
    if (litehtml::t_strcasecmp(tag, "font") == 0)
        return std::make_shared<page_font>(doc, units_per_px_);
    if (litehtml::t_strcasecmp(tag, "style") == 0) return std::make_shared<page_style>(doc);
    if (litehtml::t_strcasecmp(tag, strut_tag) == 0)
        return std::make_shared<litehtml::el_text>(strut_text, doc);
    return nullptr; // the engine's own elements
}

void page_container::get_media_features(litehtml::media_features& media) const {
    media.type = litehtml::media_type_screen;
    media.width = media.device_width = int(client_width_ / units_per_px_);
    media.color = 8;
    media.resolution = 96;
}

void page_container::split_text(const char* text,
                                const std::function<void(const litehtml::tchar_t*)>& on_word,
                                const std::function<void(const litehtml::tchar_t*)>& on_space) {
    const auto is_space = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
    };
    const std::string_view all(text);
    std::string_view word; // the last one
    for (size_t i = 0; i < all.size();) {
        size_t end = i;
        if (is_space(all[i])) {
            while (end < all.size() && is_space(all[end]))
                ++end;
            size_t next_end = end;
            while (next_end < all.size() && !is_space(all[next_end]))
                ++next_end;
            const std::string_view next = all.substr(end, next_end - end);
            if (!next.empty() && may_kern(word, next)) on_word(kerning_between(word, next).c_str());
            for (; i < end; ++i)
                on_space(" ");
            continue;
        }
        while (end < all.size() && !is_space(all[end]))
            ++end;
        word = all.substr(i, end - i);
        emit_breakable_parts(word, on_word);
        i = end;
    }
}

void page_container::get_language(litehtml::tstring& language, litehtml::tstring& culture) const {
    language = "en";
    culture.clear();
}
