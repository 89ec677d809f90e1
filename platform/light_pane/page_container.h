#pragma once

#include <QColor>
#include <QFont>
#include <QHash>
#include <QRectF>
#include <QString>
#include <QVector>

#include <litehtml/litehtml.h>

#include <memory>
#include <vector>

// What the light pane draws of a page, recorded once per layout and replayed at every paint,
// in device pixels of the unscrolled page.
struct page_text_run {
    QString text;
    QFont font; // at the layout size: drawn through a painter scaled to device pixels
    QColor colour;
    QRectF box;     // the run's box: its advance by the font's height
    qreal baseline; // the y of the baseline
    bool is_space;  // a space between words: part of the text, drawn as nothing
};
struct page_fill {
    QRectF box;
    QColor colour;
};
struct page_drawing {
    std::vector<page_fill> fills; // backgrounds and border sides, in painting order
    std::vector<page_text_run> runs;
    QSizeF size;       // the whole page
    QColor background; // the page's own, under and around it
    int units_per_device_px = 1;
};

// litehtml's window on Qt: fonts from QFont, text measured with QFontMetricsF, and the page
// recorded as fills and text runs (page_drawing) instead of painted at once. The engine lays
// out in whole units; one CSS pixel is `units_per_px` units (the layout scale times the
// zoom), so lengths, line pitches and word widths keep a fraction of a pixel, and the
// recording divides by `units_per_device_px` back to device pixels.
//
// Sealed: the page may name images, style sheets or links, but nothing is ever fetched;
// every such hook refuses and counts the refusal.
class page_container : public litehtml::document_container {
  public:
    // The tag of an element of no text and no width that gives its line the height of its
    // block's font, as a browser's strut does: the engine leaves the font out of a line that
    // holds only inline blocks, and places them too low.
    static constexpr char strut_tag[] = "page-strut";

    explicit page_container(int units_per_device_px) : units_(units_per_device_px) {}
    ~page_container() = default;

    // The width the page is laid out in, in units.
    void set_client_width(int units) { client_width_ = units; }
    void set_units_per_px(double units) { units_per_px_ = units; }
    int refused_requests() const { return refused_; }
    // Plays the engine's draw of doc into a recording.
    page_drawing record(litehtml::document& doc);

    litehtml::uint_ptr create_font(const litehtml::tchar_t* face, int size, int weight,
                                   litehtml::font_style italic, unsigned int decoration,
                                   litehtml::font_metrics* fm) override;
    void delete_font(litehtml::uint_ptr font) override;
    int text_width(const litehtml::tchar_t* text, litehtml::uint_ptr font) override;
    void draw_text(litehtml::uint_ptr hdc, const litehtml::tchar_t* text, litehtml::uint_ptr font,
                   litehtml::web_color colour, const litehtml::position& pos) override;
    int pt_to_px(int pt) const override;
    int get_default_font_size() const override;
    const litehtml::tchar_t* get_default_font_name() const override;
    void draw_list_marker(litehtml::uint_ptr, const litehtml::list_marker&) override {}
    void load_image(const litehtml::tchar_t*, const litehtml::tchar_t*, bool) override;
    void get_image_size(const litehtml::tchar_t*, const litehtml::tchar_t*,
                        litehtml::size& sz) override;
    void draw_background(litehtml::uint_ptr hdc, const litehtml::background_paint& bg) override;
    void draw_borders(litehtml::uint_ptr hdc, const litehtml::borders& borders,
                      const litehtml::position& draw_pos, bool root) override;
    void set_caption(const litehtml::tchar_t*) override {}
    void set_base_url(const litehtml::tchar_t*) override;
    void link(const std::shared_ptr<litehtml::document>&, const litehtml::element::ptr&) override;
    void on_anchor_click(const litehtml::tchar_t*, const litehtml::element::ptr&) override;
    void set_cursor(const litehtml::tchar_t*) override {}
    void transform_text(litehtml::tstring& text, litehtml::text_transform tt) override;
    void import_css(litehtml::tstring& text, const litehtml::tstring& url,
                    litehtml::tstring& baseurl) override;
    void set_clip(const litehtml::position&, const litehtml::border_radiuses&, bool,
                  bool) override {}
    void del_clip() override {}
    void get_client_rect(litehtml::position& client) const override;
    std::shared_ptr<litehtml::element>
    create_element(const litehtml::tchar_t*, const litehtml::string_map&,
                   const std::shared_ptr<litehtml::document>&) override;
    void get_media_features(litehtml::media_features& media) const override;
    void get_language(litehtml::tstring& language, litehtml::tstring& culture) const override;
    // Words and the spaces between them, each space measured with the letters on either
    // side, so that it takes their kerning (" A") as a browser shapes the line.
    void split_text(const char* text, const std::function<void(const litehtml::tchar_t*)>& on_word,
                    const std::function<void(const litehtml::tchar_t*)>& on_space) override;

  private:
    QRectF device_rect(const litehtml::position& p) const; // from units
    QRectF device_rect(const QRectF& units) const;
    void refuse() { ++refused_; }

    const int units_;         // layout units per device pixel
    double units_per_px_ = 1; // layout units per CSS pixel
    int client_width_ = 0;
    int refused_ = 0;
    struct unit_font {
        QFont font;                     // at the layout size, in units
        int ascent;                     // in units
        QHash<QByteArray, int> kerning; // of a space, by its neighbours' text, in units
    };
    std::vector<std::unique_ptr<unit_font>> fonts_;
    page_drawing* recording_ = nullptr;
};
