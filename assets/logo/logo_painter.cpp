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
#include <QtEndian>
#include <cstdio>
#include <zlib.h>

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

void append_chunk(QByteArray& png, const char* type, const QByteArray& data) {
    char length[4];
    qToBigEndian<quint32>(quint32(data.size()), length);
    png.append(length, 4);
    const QByteArray body = QByteArray(type, 4) + data;
    png.append(body);
    char crc[4];
    qToBigEndian<quint32>(
        quint32(crc32(0, reinterpret_cast<const Bytef*>(body.constData()), uInt(body.size()))),
        crc);
    png.append(crc, 4);
}

// The rows of a PNG without filters: a zero byte before each row of RGBA pixels.
QByteArray unfiltered_rows(const QImage& rgba) {
    const qsizetype row_bytes = qsizetype(rgba.width()) * 4;
    QByteArray rows;
    rows.reserve((row_bytes + 1) * rgba.height());
    for (int y = 0; y < rgba.height(); ++y) {
        rows.append('\0');
        rows.append(reinterpret_cast<const char*>(rgba.constScanLine(y)), row_bytes);
    }
    return rows;
}

// The zlib stream of data; empty if zlib fails.
QByteArray deflated(const QByteArray& data) {
    uLongf size = compressBound(uLong(data.size()));
    QByteArray stream(qsizetype(size), '\0');
    if (compress2(reinterpret_cast<Bytef*>(stream.data()), &size,
                  reinterpret_cast<const Bytef*>(data.constData()), uLong(data.size()),
                  Z_BEST_COMPRESSION) != Z_OK)
        return {};
    stream.truncate(qsizetype(size));
    return stream;
}

QByteArray png_header(const QImage& image) {
    QByteArray header(13, '\0');
    qToBigEndian<quint32>(quint32(image.width()), header.data());
    qToBigEndian<quint32>(quint32(image.height()), header.data() + 4);
    header[8] = 8; // bits per channel
    header[9] = 6; // RGBA
    return header;
}

QByteArray png_resolution(const QImage& image) {
    QByteArray resolution(9, '\0');
    qToBigEndian<quint32>(quint32(image.dotsPerMeterX()), resolution.data());
    qToBigEndian<quint32>(quint32(image.dotsPerMeterY()), resolution.data() + 4);
    resolution[8] = 1; // per metre
    return resolution;
}

// The logo is decoded at every visit to the start screen. Written without row filters, its
// PNG decodes in half the time (undoing the filters was most of the work) and is smaller, as
// its flat colours compress well as they are. The pixels are RGBA, and the resolution is the
// image's, as Qt's own writer puts them, so the decoded picture is the same.
int save_unfiltered(const QImage& picture, const char* path) {
    const QImage image = picture.convertToFormat(QImage::Format_RGBA8888);
    const QByteArray pixels = deflated(unfiltered_rows(image));
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    append_chunk(png, "IHDR", png_header(image));
    append_chunk(png, "pHYs", png_resolution(image));
    append_chunk(png, "IDAT", pixels);
    append_chunk(png, "IEND", {});
    std::FILE* out = pixels.isEmpty() ? nullptr : std::fopen(path, "wb");
    const bool written =
        out && std::fwrite(png.constData(), 1, size_t(png.size()), out) == size_t(png.size());
    if (out && std::fclose(out) == 0 && written) return 0;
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
    return save_unfiltered(draw_logo(family), argv[1]);
}
