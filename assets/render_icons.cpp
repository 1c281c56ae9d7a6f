// Build-time tool: renders the SVG drawings into the raster forms the program and the desktop
// use (PNG at one size, ICO with several sizes).
//   render_icons png <drawing.svg> <size> <out.png>
//   render_icons ico <drawing.svg> <out.ico> <size>...
#include <cstdio>

#include <QByteArray>
#include <QDataStream>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QSvgRenderer>

namespace {

// Draws the whole SVG scaled into a size by size square that starts fully transparent,
// antialiased, so each icon size gets its own rendering.
QImage render(QSvgRenderer& svg, int size) {
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    svg.render(&painter, QRectF(0, 0, size, size));
    painter.end();
    return image;
}

// One icon image as a 32-bit device-independent bitmap: header, colour rows bottom-up (BGRA),
// then the 1-bit transparency mask, rows padded to four bytes.
QByteArray bitmapEntry(const QImage& source) {
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    const int w = image.width();
    const int h = image.height();
    QByteArray out;
    QDataStream s(&out, QIODevice::WriteOnly);
    s.setByteOrder(QDataStream::LittleEndian);
    // The 40-byte bitmap header. The height is written as twice the image height because an icon
    // entry counts the colour rows and the mask rows together. Planes are 1, depth is 32 bits,
    // there is no compression, and the image size, resolution and palette fields are left at zero.
    s << quint32(40) << qint32(w) << qint32(h * 2) << quint16(1) << quint16(32) << quint32(0)
      << quint32(0) << qint32(0) << qint32(0) << quint32(0) << quint32(0);
    // Bitmap rows are stored from the bottom up, so the last scan line goes first.
    for (int y = h - 1; y >= 0; --y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            s << quint8(qBlue(row[x])) << quint8(qGreen(row[x])) << quint8(qRed(row[x])) << quint8(qAlpha(row[x]));
        }
    }
    // One mask bit per pixel, rounded up to whole 32-bit words. For example, w = 48 gives (48 +
    // 31) / 32 = 2 words, which is 8 bytes, and w = 16 gives 4 bytes.
    const int maskStride = ((w + 31) / 32) * 4;
    for (int y = h - 1; y >= 0; --y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        QByteArray mask(maskStride, '\0');
        for (int x = 0; x < w; ++x) {
            // A set bit marks a fully transparent pixel, and the high bit is the leftmost pixel.
            // For example, x = 10 sets 0x80 >> 2 = 0x20 in byte 1.
            if (qAlpha(row[x]) == 0) mask[x / 8] = char(mask[x / 8] | (0x80 >> (x % 8)));
        }
        s.writeRawData(mask.constData(), mask.size());
    }
    return out;
}

bool writeIco(QSvgRenderer& svg, const QString& path, const QList<int>& sizes) {
    QList<QByteArray> entries;
    // Every size is rendered from the drawing on its own, not scaled down from a larger image.
    for (int size : sizes) entries.append(bitmapEntry(render(svg, size)));
    QByteArray out;
    QDataStream s(&out, QIODevice::WriteOnly);
    s.setByteOrder(QDataStream::LittleEndian);
    // Icon directory header: reserved 0, type 1 for an icon, then the image count.
    s << quint16(0) << quint16(1) << quint16(sizes.size());
    // The first image's data starts after the 6-byte header and one 16-byte entry per image. For
    // example, 3 sizes give 6 + 48 = 54.
    quint32 offset = 6 + 16 * quint32(sizes.size());
    for (qsizetype i = 0; i < sizes.size(); ++i) {
        // Each directory entry holds width, height, palette count 0, reserved 0, planes 1, 32
        // bits, the entry's byte length and its offset.
        const int size = sizes[i];
        // A width or height of 256 is written as 0.
        s << quint8(size >= 256 ? 0 : size) << quint8(size >= 256 ? 0 : size) << quint8(0) << quint8(0)
          << quint16(1) << quint16(32) << quint32(entries[i].size()) << offset;
        // Offsets grow by each entry's length, so entry i points just past the data of the entries
        // before it. This matches the order in which the data is written below.
        offset += quint32(entries[i].size());
    }
    for (const QByteArray& e : entries) s.writeRawData(e.constData(), e.size());
    // QSaveFile writes to a temporary file and replaces the path only on commit, so a failed write
    // leaves any existing file at that path as it was.
    QSaveFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(out) == out.size() && f.commit();
}

int usage() {
    std::fprintf(stderr, "usage: render_icons png <svg> <size> <out.png> | ico <svg> <out.ico> <size>...\n");
    // Exit code 2 marks bad arguments, kept apart from 1 for a drawing that cannot be read or a
    // file that cannot be written.
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    // The offscreen platform lets the tool render without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    // Both modes need five arguments, so "ico" needs at least one size.
    if (args.size() < 5) return usage();
    QSvgRenderer svg(args[2]);
    if (!svg.isValid()) {
        std::fprintf(stderr, "render_icons: cannot read %s\n", qPrintable(args[2]));
        return 1;
    }
    if (args[1] == QLatin1String("png")) {
        bool ok = false;
        const int size = args[3].toInt(&ok);
        if (!ok || size <= 0) return usage();
        if (!render(svg, size).save(args[4], "PNG")) {
            std::fprintf(stderr, "render_icons: cannot write %s\n", qPrintable(args[4]));
            return 1;
        }
        return 0;
    }
    if (args[1] == QLatin1String("ico")) {
        QList<int> sizes;
        for (qsizetype i = 4; i < args.size(); ++i) {
            bool ok = false;
            const int size = args[i].toInt(&ok);
            // Sizes above 256 are refused because a directory entry stores each dimension in one
            // byte.
            if (!ok || size <= 0 || size > 256) return usage();
            sizes.append(size);
        }
        if (!writeIco(svg, args[3], sizes)) {
            std::fprintf(stderr, "render_icons: cannot write %s\n", qPrintable(args[3]));
            return 1;
        }
        return 0;
    }
    // Any mode other than "png" or "ico" is a usage error.
    return usage();
}
