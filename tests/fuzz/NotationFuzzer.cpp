// libFuzzer target for the readers of game text: the entry the program opens
// files and pasted text through, the PGN reader and the FEN reader below it
// (SAN is read through them). Besides not crashing, what is read must hold
// up: a game read loads onto a board in full, and written as PGN it reads
// back as the same game; a FEN read writes back to a FEN that reads the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "chess/ChessGame.h"
#include "chess/Fen.h"
#include "chess/GameText.h"
#include "chess/PgnReader.h"
#include "chess/PgnWriter.h"
#include "chess/RecordedGame.h"
#include "chess/San.h"

namespace {

// Games read from one input at most: enough to reach every path, few enough
// to keep each run short.
constexpr std::size_t GamesRead = 4;

void Require(bool condition) {
    if (!condition) std::abort();
}

void CheckGame(const TRecordedGame& game) {
    TChessGame board;
    Require(LoadGame(board, game) == int(game.Moves.size()));

    const TGameText again(WritePgn(game));
    Require(!again.Refused() && again.GameCount() == 1);
    const TGameReading back = again.ReadGame(0);
    Require(back.Game && back.Problems.empty());
    Require(back.Game->Start == game.Start);
    Require(back.Game->Moves == game.Moves);
    Require(back.Game->Result == game.Result);

    const TFenReading end = ReadFen(WriteFen(board));
    Require(end.Start && WriteFen(*end.Start) == WriteFen(board));
}

void CheckGameText(std::string_view text) {
    const TGameText games{std::string(text)};
    Require(games.Refused() == (games.GameCount() == 0));
    for (std::size_t k = 0; k < games.GameCount() && k < GamesRead; ++k) {
        const TGameReading reading = games.ReadGame(k);
        Require(reading.Game.has_value() || !reading.Problems.empty());
        if (reading.Game) CheckGame(*reading.Game);
    }
}

// The PGN reader on any bytes, binary ones included, which the entry refuses.
void CheckPgnReader(std::string_view text) {
    const TPgnIndex index = IndexPgn(text, GamesRead);
    for (const TPgnGameEntry& entry : index.Games) ReadPgnGame(text, entry);
}

void CheckFen(std::string_view text) {
    const TFenReading reading = ReadFen(text);
    if (!reading.Start) return;
    const TFenReading again = ReadFen(WriteFen(*reading.Start));
    Require(again.Start && *again.Start == *reading.Start);
}

void CheckSan(std::string_view text) {
    TChessGame board;
    const TSanReading reading = ReadSan(board, text.substr(0, 32));
    if (reading.Error == TSanError::None)
        Require(!MoveToSan(board, reading.Move).empty() &&
                board.MakeMove(reading.Move.From, reading.Move.To, reading.Move.Promotion));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CheckGameText(text);
    CheckPgnReader(text);
    CheckFen(text);
    CheckSan(text);
    return 0;
}
