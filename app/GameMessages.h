// The Polish texts the window shows about opening games: each names where the
// game came from (a file, the clipboard, a drop) and gives the reason the
// notation's reader found.
#pragma once

#include <QString>
#include <vector>

#include "chess/GameText.h"

struct TGameSource {
    enum class TKind { File, Clipboard, Drop };
    TKind Kind = TKind::File;
    QString Path;  // for a file
};

QString FileUnreadableMessage(const QString& path);
QString FileTooLargeMessage(const QString& path);
QString EmptyClipboardMessage();

// The text was refused as a whole.
QString RefusedMessage(const TGameSource& source, const TGameText& text);
// The chosen game could not be read at all.
QString NotReadMessage(const TGameSource& source, const TNotationProblem& problem);
// The game was loaded up to a move the problems name.
QString PartlyReadMessage(const TGameSource& source, const std::vector<TNotationProblem>& problems);
