/*
 * Returns the fixed desktop entry text that launches kolvar with an optional file argument, names
 * its icon, and lists the chess PGN and FEN types it opens, with Polish translations.
 */
#include "DesktopEntry.h"

QString DesktopEntryText() {
    return QStringLiteral(
        "[Desktop Entry]\n"
        "Type=Application\n"
        "Version=1.4\n"
        "Name=Kolvar\n"
        "GenericName=Chess Game\n"
        "GenericName[pl]=Gra w szachy\n"
        "Comment=Play chess against a friend or the computer\n"
        "Comment[pl]=Partia szachów z drugim graczem lub z komputerem\n"
        "Keywords=chess;board;game;\n"
        "Keywords[pl]=szachy;plansza;gra;\n"
        "Exec=kolvar %f\n"
        "Icon=kolvar\n"
        "Terminal=false\n"
        "Categories=Game;BoardGame;\n"
        "StartupWMClass=kolvar\n"
        "MimeType=application/vnd.chess-pgn;application/x-chess-pgn;application/x-chess-fen;\n");
}
