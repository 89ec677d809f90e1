#include "fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QResource>
#include <QStringList>
#include <algorithm>

static void init_font_resources() {
    Q_INIT_RESOURCE(fonts);
}

namespace {

// Font Awesome 4.7 code points.
constexpr char32_t code_points[] = {
    0xf0c9, // main_menu: bars
    0xf1da, // history: clock with a back arrow
    0xf0d9, // back: caret left
    0xf0da, // forward: caret right
    0xf0e2, // undo: counter-clockwise arrow
    0xf0e0, // email: envelope
    0xf0d8, // show_keypad: caret up
    0xf1f8, // clear_history: bin
    0xf054, // indicator: chevron right
};

struct loaded_fonts {
    bool done = false;
    QString icon_family = "FontAwesome";
};

// The font database is process-wide, so what was registered is remembered process-wide too.
loaded_fonts& state() {
    static loaded_fonts s;
    return s;
}

// A packaged font registered where the resources hold it: reading it into a copy first would
// touch most of a megabyte of fresh memory at every start. The resources stay registered for the
// process's life, so the font data stays valid.
int add_packaged_font(const QString& path) {
    const QResource resource(path);
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression)
        return QFontDatabase::addApplicationFont(path);
    return QFontDatabase::addApplicationFontFromData(QByteArray::fromRawData(
        reinterpret_cast<const char*>(resource.data()), qsizetype(resource.size())));
}

QString first_family(int id) {
    if (id < 0) return {};
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    return families.isEmpty() ? QString() : families.first();
}

} // namespace

bool load_app_fonts() {
    loaded_fonts& s = state();
    if (s.done) return !s.icon_family.isEmpty();
    s.done = true;
    init_font_resources();
    // The icon font goes by its path: registered from memory, its glyphs come out a shade
    // different here, where the system has a Font Awesome of its own.
    const QString icons = first_family(QFontDatabase::addApplicationFont(":/fonts/icons.font"));
    const QString text = first_family(add_packaged_font(":/fonts/LiberationSans-Regular.ttf"));
    add_packaged_font(":/fonts/LiberationSans-Bold.ttf");
    if (!icons.isEmpty())
        s.icon_family = icons;
    else if (!QFontDatabase::families().contains(s.icon_family))
        s.icon_family.clear();
    const QString sans = text.isEmpty() ? QStringLiteral("Liberation Sans") : text;
    if (!QFont::substitutes("Helvetica").contains(sans))
        QFont::insertSubstitution("Helvetica", sans);
    return !s.icon_family.isEmpty();
}

QString icon_font_family() {
    return state().icon_family;
}

char32_t icon_code_point(icon_role role) {
    return code_points[int(role)];
}

QString icon_text(icon_role role) {
    const char32_t cp = icon_code_point(role);
    return QString::fromUcs4(&cp, 1);
}

int fitting_pixel_size(QFont font, const QString& text, int width) {
    int px = std::max(1, font.pixelSize());
    for (; px > 1; --px) {
        font.setPixelSize(px);
        if (QFontMetrics(font).horizontalAdvance(text) <= width) break;
    }
    return px;
}

QFont fitted_font(QFont font, const QString& text, int width) {
    if (font.pixelSize() > 0) font.setPixelSize(fitting_pixel_size(font, text, width));
    return font;
}
