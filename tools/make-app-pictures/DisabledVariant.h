// The picture a disabled button shows: the same shape, grey and lighter.
#pragma once

#include <QImage>

// Every pixel keeps its alpha; its colour becomes a grey of its luminance,
// pulled towards white so the contrast drops the way a disabled toolbar icon's does.
QImage DisabledVariant(const QImage& picture);
