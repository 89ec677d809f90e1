// Draws the app's logo, "logo-for-app.png", at build time: a rounded tile with a gauge-like
// arc and the word mark beside it, light on transparent, made to sit on the black logo band.
// With --icon it draws the tile alone, square, as the app's icon at one size.
//
// Usage: caldrano_logo_painter OUTPUT.png [FONT.ttf]
//        caldrano_logo_painter --icon SIZE OUTPUT.png

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>

namespace {

constexpr int logo_width = 600;
constexpr int logo_height = 208;
// The tile's square in logo units: the tile with its margin all round.
constexpr int icon_extent = 208;

void draw_tile(QPainter& p) {
    const QRectF tile(14, 14, 180, 180);
    QLinearGradient fill(tile.topLeft(), tile.bottomRight());
    fill.setColorAt(0, QColor(0xb1, 0x2a, 0x85));
    fill.setColorAt(1, QColor(0x54, 0x10, 0x3e));
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawRoundedRect(tile, 36, 36);

    // A gauge: an open arc with a needle, the picture of a daily energy figure.
    const QPointF centre = tile.center() + QPointF(0, 14);
    QPen arc(QColor(0xff, 0xff, 0xff), 14, Qt::SolidLine, Qt::RoundCap);
    p.setPen(arc);
    p.setBrush(Qt::NoBrush);
    const QRectF ring(centre.x() - 56, centre.y() - 56, 112, 112);
    p.drawArc(ring, -30 * 16, 240 * 16);
    QPen needle(QColor(0xff, 0x6f, 0xcd), 12, Qt::SolidLine, Qt::RoundCap);
    p.setPen(needle);
    p.drawLine(centre, centre + QPointF(34, -34));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xff, 0xff, 0xff));
    p.drawEllipse(centre, 11, 11);
}

void draw_word_mark(QPainter& p, const QString& family) {
    QFont name(family);
    name.setPixelSize(78);
    name.setBold(true);
    p.setFont(name);
    p.setPen(QColor(0xff, 0xff, 0xff));
    p.drawText(QRectF(218, 22, 382, 110), Qt::AlignLeft | Qt::AlignVCenter, "Caldrano");

    QFont tag(family);
    tag.setPixelSize(34);
    p.setFont(tag);
    p.setPen(QColor(0xc8, 0xc8, 0xc8));
    p.drawText(QRectF(222, 128, 378, 56), Qt::AlignLeft | Qt::AlignVCenter,
               QString::fromUtf8("TDEE \u00b7 BMR \u00b7 BMI"));
}

QImage draw_logo(const QString& family) {
    QImage image(logo_width, logo_height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    draw_tile(p);
    draw_word_mark(p, family);
    return image;
}

QImage draw_icon(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(double(size) / icon_extent, double(size) / icon_extent);
    draw_tile(p);
    return image;
}

int save(const QImage& image, const char* path) {
    if (image.save(QString::fromLocal8Bit(path), "PNG")) return 0;
    std::fprintf(stderr, "cannot write %s\n", path);
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    const bool icon = argc > 1 && QByteArray(argv[1]) == "--icon";
    if (argc < 2 || (icon && argc != 4)) {
        std::fprintf(stderr, "usage: %s OUTPUT.png [FONT.ttf]\n       %s --icon SIZE OUTPUT.png\n",
                     argv[0], argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (icon) {
        const int size = QByteArray(argv[2]).toInt();
        if (size < 16 || size > 1024) {
            std::fprintf(stderr, "icon size %s is not in 16..1024\n", argv[2]);
            return 2;
        }
        return save(draw_icon(size), argv[3]);
    }
    QString family = "Sans Serif";
    if (argc > 2) {
        const int id = QFontDatabase::addApplicationFont(QString::fromLocal8Bit(argv[2]));
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (!families.isEmpty()) family = families.first();
    }
    return save(draw_logo(family), argv[1]);
}
