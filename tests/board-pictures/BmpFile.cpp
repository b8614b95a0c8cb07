/*
 * Resolves paths under the source tree's resources directory, reads a file there as raw bytes or
 * as an RGB32 image, and decodes little-endian unsigned fields from the raw bytes.
 */
#include "BmpFile.h"

#include <QFile>

QString ResourcePath(const QString& relative) {
    return QStringLiteral(KOLVAR_SOURCE_DIR "/resources/") + relative;
}

QByteArray ReadBytes(const QString& relative) {
    QFile file(ResourcePath(relative));
    // A file that cannot be opened reads as an empty array.
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

QImage ReadPicture(const QString& relative) {
    return QImage(ResourcePath(relative)).convertToFormat(QImage::Format_RGB32);
}

std::uint32_t Field32(const QByteArray& bytes, int offset) {
    return std::uint32_t(Field16(bytes, offset)) | std::uint32_t(Field16(bytes, offset + 2)) << 16;
}

std::uint16_t Field16(const QByteArray& bytes, int offset) {
    // A read past the end gives 0 instead of touching memory outside the array.
    if (offset + 2 > bytes.size()) return 0;
    return std::uint16_t(std::uint8_t(bytes[offset]) | std::uint8_t(bytes[offset + 1]) << 8);
}
