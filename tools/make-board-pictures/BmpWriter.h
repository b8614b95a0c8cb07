// Writes an indexed picture as an uncompressed Windows BMP with a 40-byte
// information header and bottom-up rows. Qt's own writer cannot store 4 bits
// per pixel, and the board's textures are shipped that way.
#pragma once

#include <QByteArray>
#include <QString>

#include "IndexedBitmap.h"

// bitsPerPixel is 4 or 8; the palette is written with 2^bitsPerPixel entries.
QByteArray EncodeBmp(const IndexedBitmap& bitmap, int bitsPerPixel);
bool WriteBmp(const IndexedBitmap& bitmap, int bitsPerPixel, const QString& path);
