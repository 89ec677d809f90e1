// Compares a picture with a reference of the same physical size (scaled to it when the two
// differ by rounding): prints the mean difference of the colour channels (0 to 255) and the
// share of pixels that differ by more than a quarter of the range (64) in any channel. Exit 0
// when both stay within the limits given, 1 when not, 2 when a picture cannot be read.
// Usage: picture_compare REFERENCE PICTURE MAX_MEAN MAX_SHARE_PERCENT
#include <QImage>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

struct difference {
    double mean = 0;          // 0..255
    double share_percent = 0; // of the pixels
};

difference compare(const QImage& reference, const QImage& picture) {
    difference d;
    const qint64 pixels = qint64(reference.width()) * reference.height();
    if (pixels == 0) return d;
    qint64 sum = 0, differing = 0;
    for (int y = 0; y < reference.height(); ++y) {
        const QRgb* a = reinterpret_cast<const QRgb*>(reference.constScanLine(y));
        const QRgb* b = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < reference.width(); ++x) {
            const int dr = std::abs(qRed(a[x]) - qRed(b[x]));
            const int dg = std::abs(qGreen(a[x]) - qGreen(b[x]));
            const int db = std::abs(qBlue(a[x]) - qBlue(b[x]));
            sum += dr + dg + db;
            differing += std::max({dr, dg, db}) > 64 ? 1 : 0;
        }
    }
    d.mean = double(sum) / double(3 * pixels);
    d.share_percent = 100.0 * double(differing) / double(pixels);
    return d;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: picture_compare REFERENCE PICTURE MAX_MEAN MAX_SHARE\n");
        return 2;
    }
    const QImage reference =
        QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_RGB32);
    QImage picture = QImage(QString::fromLocal8Bit(argv[2])).convertToFormat(QImage::Format_RGB32);
    if (reference.isNull() || picture.isNull()) {
        std::fprintf(stderr, "picture_compare: cannot read %s or %s\n", argv[1], argv[2]);
        return 2;
    }
    const QSize size = picture.size();
    if (size != reference.size())
        picture = picture.scaled(reference.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const difference d = compare(reference, picture);
    const bool within = d.mean <= std::atof(argv[3]) && d.share_percent <= std::atof(argv[4]);
    std::printf("%dx%d mean %.2f differing %.2f%%%s\n", size.width(), size.height(), d.mean,
                d.share_percent, within ? "" : "  OVER");
    return within ? 0 : 1;
}
