/*
 * Encodes an IndexedBitmap as BMP bytes in memory. The output is a 14-byte file header, a 40-byte
 * information header, a palette of 2^bitsPerPixel entries in blue, green, red, zero order, then
 * the rows from bottom to top, each padded to four bytes. Put16 and Put32 write every multi-byte
 * field little-endian. WriteBmp only stores those bytes and reports whether all were written.
 */
#include "BmpWriter.h"

#include <QFile>
#include <cassert>

namespace {

constexpr int FileHeaderSize = 14;
constexpr int InfoHeaderSize = 40;
constexpr int PixelsPerMetre = 2835;  // 72 dots per inch

void Put16(QByteArray& out, int value) {
    out.append(char(value & 0xFF));
    out.append(char((value >> 8) & 0xFF));
}

void Put32(QByteArray& out, qint64 value) {
    // Lowest byte first; only the low 32 bits of value are kept.
    for (int shift = 0; shift < 32; shift += 8) out.append(char((value >> shift) & 0xFF));
}

// Rows are padded to whole 32-bit words.
int RowBytes(int width, int bitsPerPixel) {
    // For example, width 40 at 4 bits gives (160 + 31) / 32 = 5 words, or 20 bytes; width 41 at 8
    // bits gives 11 words, or 44 bytes with 3 of padding.
    return (width * bitsPerPixel + 31) / 32 * 4;
}

void PutHeaders(QByteArray& out, const IndexedBitmap& bitmap, int bitsPerPixel) {
    // Four bytes per entry: 64 bytes at 4 bits, 1024 at 8 bits.
    const int paletteBytes = 4 << bitsPerPixel;
    const int imageBytes = RowBytes(bitmap.Width, bitsPerPixel) * bitmap.Height;
    // At 8 bits the pixels start at 14 + 40 + 1024 = 1078.
    const int pixelOffset = FileHeaderSize + InfoHeaderSize + paletteBytes;
    out.append("BM");
    Put32(out, pixelOffset + imageBytes);
    Put32(out, 0);  // reserved
    Put32(out, pixelOffset);
    Put32(out, InfoHeaderSize);
    Put32(out, bitmap.Width);
    Put32(out, bitmap.Height);  // positive: bottom-up rows
    Put16(out, 1);              // planes
    Put16(out, bitsPerPixel);
    Put32(out, 0);  // no compression
    Put32(out, imageBytes);
    Put32(out, PixelsPerMetre);
    Put32(out, PixelsPerMetre);
    Put32(out, 1 << bitsPerPixel);  // colours used
    Put32(out, 0);                  // all colours important
}

void PutPalette(QByteArray& out, const IndexedBitmap& bitmap, int bitsPerPixel) {
    for (int i = 0; i < (1 << bitsPerPixel); ++i) {
        // A shorter palette is padded with black, and entries beyond 2^bitsPerPixel are not
        // written.
        const QRgb c = i < int(bitmap.Palette.size()) ? bitmap.Palette[i] : qRgb(0, 0, 0);
        out.append(char(qBlue(c)));
        out.append(char(qGreen(c)));
        out.append(char(qRed(c)));
        out.append(char(0));
    }
}

void PutRow(QByteArray& out, const IndexedBitmap& bitmap, int y, int bitsPerPixel) {
    // The row starts zeroed, so padding bytes are 0 and the nibbles can be ORed in.
    QByteArray row(RowBytes(bitmap.Width, bitsPerPixel), char(0));
    for (int x = 0; x < bitmap.Width; ++x) {
        const int index = bitmap.At(x, y);
        if (bitsPerPixel == 8) {
            row[x] = char(index);
        } else {
            // The left pixel of each pair sits in the high nibble.
            const int shift = (x % 2 == 0) ? 4 : 0;
            // For example, x = 3 goes into the low nibble of byte 1; only the low four bits of the
            // index are kept.
            row[x / 2] = char(row[x / 2] | (index & 0x0F) << shift);
        }
    }
    out.append(row);
}

}  // namespace

QByteArray EncodeBmp(const IndexedBitmap& bitmap, int bitsPerPixel) {
    assert(bitsPerPixel == 4 || bitsPerPixel == 8);
    QByteArray out;
    PutHeaders(out, bitmap, bitsPerPixel);
    PutPalette(out, bitmap, bitsPerPixel);
    // The rows are written bottom row first, as the positive height in the header requires.
    for (int y = bitmap.Height - 1; y >= 0; --y) PutRow(out, bitmap, y, bitsPerPixel);
    return out;
}

bool WriteBmp(const IndexedBitmap& bitmap, int bitsPerPixel, const QString& path) {
    QFile file(path);
    // Unlike the writers in make-app-pictures, this prints nothing on failure.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    const QByteArray bytes = EncodeBmp(bitmap, bitsPerPixel);
    return file.write(bytes) == bytes.size();
}
