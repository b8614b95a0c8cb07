// Sets of squares as 64-bit words, bit i for square index i (0 = A8, 63 = H1),
// so walking a set from its lowest bit visits squares in ascending index order.
#pragma once

#include <bit>
#include <cstdint>

using TBitboard = std::uint64_t;

inline constexpr TBitboard SquareBit(int sq) {
    return TBitboard{1} << sq;
}

inline int LowestSquare(TBitboard b) {
    return std::countr_zero(b);
}
inline int HighestSquare(TBitboard b) {
    return 63 - std::countl_zero(b);
}

// Removes and returns the lowest square of a non-empty set.
inline int PopLowest(TBitboard& b) {
    int sq = std::countr_zero(b);
    b &= b - 1;
    return sq;
}

inline int CountSquares(TBitboard b) {
#if defined(__POPCNT__)
    return std::popcount(b);
#else
    // Without the processor's instruction std::popcount is a library call;
    // this adds up bits in ever wider groups instead.
    b -= (b >> 1) & 0x5555555555555555;
    b = (b & 0x3333333333333333) + ((b >> 2) & 0x3333333333333333);
    b = (b + (b >> 4)) & 0x0F0F0F0F0F0F0F0F;
    return int((b * 0x0101010101010101) >> 56);
#endif
}

// Bit f of the result is set when the set holds a square on file f.
inline unsigned FilesOf(TBitboard b) {
    b |= b >> 32;
    b |= b >> 16;
    b |= b >> 8;
    return unsigned(b & 0xFF);
}

inline constexpr TBitboard FileMask(int file) {
    return TBitboard{0x0101010101010101} << file;
}

// Every square on the files of a bit set of files.
inline constexpr TBitboard SquaresOnFiles(unsigned files) {
    return TBitboard(files & 0xFF) * 0x0101010101010101;
}
