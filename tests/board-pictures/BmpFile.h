// Reading the shipped BMP files of the board from the source tree: raw bytes
// for the header fields, QImage for the pixels.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <cstdint>

QString ResourcePath(const QString& relative);
QByteArray ReadBytes(const QString& relative);
QImage ReadPicture(const QString& relative);  // in 32-bit RGB

// Little-endian fields of a BMP file.
std::uint32_t Field32(const QByteArray& bytes, int offset);
std::uint16_t Field16(const QByteArray& bytes, int offset);
