// What the two move generators share: the rays of the sliding pieces in
// generation order and the ordering score of captures.
#pragma once

// The queen's directions as rays 0 to 7, in generation order: NW, N, NE, W
// run towards lower square indices, E, SW, S, SE towards higher ones.
inline constexpr int BishopRays[] = {0, 2, 5, 7};
inline constexpr int RookRays[] = {1, 3, 4, 6};
inline constexpr int QueenRays[] = {0, 1, 2, 3, 4, 5, 6, 7};

inline constexpr bool RayDescends(int ray) {
    return ray < 4;
}

// A capture scores CaptureScore plus ten times the victim's piece code less
// the attacker's: by victim first, by attacker second.
inline constexpr int CaptureScore = 1000000;
inline constexpr int CaptureOrder(int victim, int attacker) {
    return CaptureScore + 10 * victim - attacker;
}
