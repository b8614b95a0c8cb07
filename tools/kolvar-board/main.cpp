// kolvar-board: plays games on the board's rules from commands on standard
// input, one a line, and answers on standard output.
#include <iostream>

#include "BoardDriver.h"

int main() {
    std::ios::sync_with_stdio(false);
    TChessGame game;
    TBoardDriver driver(std::cout, game);
    driver.Run(std::cin);
    return 0;
}
