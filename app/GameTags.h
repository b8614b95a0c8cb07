// The PGN tags of a game played here: the seven-tag roster, with each side
// named after who plays it, the computer with its depth or the user.
#pragma once

#include <QDate>
#include <string>
#include <string_view>
#include <vector>

#include "chess/RecordedGame.h"

class TChessGame;

// "Kolvar (głębokość 3)".
std::string ComputerPlayerName(int depth);

// The user's name from a passwd entry: the full name, the first comma-separated
// part of its comment field, else the login name, else "?".
std::string UserPlayerName(std::string_view gecos, std::string_view login);

// The same for the user running the program.
std::string SystemUserName();

// Event, Site, Date (the day it began), Round, White and Black of a game begun
// here, with the players the board has now.
std::vector<TPgnTag> TagsOfGameHere(const TChessGame& board, QDate started);
