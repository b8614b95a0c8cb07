/*
 * Builds the Polish messages about opening games. Each message joins a phrase naming the source
 * from FromWhere with a reason. For a file, the reason is the reader's own message; for clipboard
 * or dropped text it is a wording of its own. Paths are shown with the platform's separators.
 */
#include "app/GameMessages.h"

#include <QDir>
#include <QStringList>

#include "chess/NotationMessages.h"

namespace {

QString Shown(const QString& path) {
    return QDir::toNativeSeparators(path);
}

QString FromWhere(const TGameSource& source) {
    switch (source.Kind) {
        case TGameSource::TKind::File:
            return QStringLiteral("z pliku „%1”").arg(Shown(source.Path));
        case TGameSource::TKind::Clipboard:
            return QStringLiteral("ze schowka");
        case TGameSource::TKind::Drop:
            return QStringLiteral("z upuszczonego tekstu");
    }
    // Reached only for a Kind outside the three listed, which gets an empty phrase.
    return {};
}

QString NotOpened(const TGameSource& source, const QString& reason) {
    // A heading naming the source, a newline, then the reason; for a File source with path
    // "a/b.pgn" the heading reads "Nie można wczytać partii z pliku „a/b.pgn”." on Unix.
    return QStringLiteral("Nie można wczytać partii %1.\n%2").arg(FromWhere(source), reason);
}

// The reader's reasons speak of a file; a text from the clipboard or a drop
// gets its own words for the refusals that concern the text as a whole.
QString TextRefusalReason(const TGameText& text) {
    switch (text.RefusalKind()) {
        case TGameTextRefusal::Empty:
            return QStringLiteral("Tekst jest pusty: nie ma w nim partii ani pozycji.");
        case TGameTextRefusal::Binary:
            return QStringLiteral("Tekst nie jest zwykłym tekstem: zawiera dane binarne.");
        case TGameTextRefusal::TooLarge:
            return QStringLiteral(
                "Tekst jest za długi: partie i pozycje można wczytać z tekstu do 64 MB.");
        case TGameTextRefusal::NotAGame:
            return QStringLiteral(
                "Tekst nie zawiera partii w zapisie PGN ani pozycji w zapisie FEN.");
        default:
            // Any other refusal keeps the reader's own message.
            return QString::fromStdString(text.Refusal().Message);
    }
}

}  // namespace

QString FileUnreadableMessage(const QString& path) {
    return QStringLiteral("Nie można odczytać pliku „%1”.").arg(Shown(path));
}

QString FileTooLargeMessage(const QString& path) {
    // Built as a file source so that the heading names the path, with the same too-large reason
    // the notation reader gives.
    return NotOpened({TGameSource::TKind::File, path},
                     QString::fromStdString(TooLargeTextMessage()));
}

QString EmptyClipboardMessage() {
    return QStringLiteral("Schowek nie zawiera tekstu: nie ma w nim partii ani pozycji.");
}

QString RefusedMessage(const TGameSource& source, const TGameText& text) {
    // A file keeps the reader's reason as it is; clipboard and dropped text get the reasons worded
    // for a text.
    const QString reason = source.Kind == TGameSource::TKind::File
                               ? QString::fromStdString(text.Refusal().Message)
                               : TextRefusalReason(text);
    return NotOpened(source, reason);
}

QString NotReadMessage(const TGameSource& source, const TNotationProblem& problem) {
    return NotOpened(source, QString::fromStdString(problem.Message));
}

QString PartlyReadMessage(const TGameSource& source,
                          const std::vector<TNotationProblem>& problems) {
    // The heading comes first and each problem follows on its own line; an empty problem list
    // gives the heading alone.
    QStringList lines{QStringLiteral("Partię %1 wczytano tylko częściowo.").arg(FromWhere(source))};
    for (const TNotationProblem& problem : problems)
        lines << QString::fromStdString(problem.Message);
    return lines.join(u'\n');
}
