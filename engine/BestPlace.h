// Finding the best-scored entry of a move list: the place of the highest
// score, the earliest of equal ones. Run before every move a node searches,
// it is the search's hottest loop, so it works on four scores at a time and
// without branches that depend on the scores.
#pragma once

#include <climits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// The place in [from, end) of the highest of scores[from..end), the earliest
// of equal ones. Reads up to three entries past end (their values are ignored).
inline int BestPlace(const int* scores, int from, int end) {
#if defined(__SSE2__)
    // Each lane keeps its highest score and where it stood, taking a new one
    // only when strictly higher, so each keeps its earliest. The last group
    // of four may reach past the end: those places read as the lowest score.
    const __m128i four = _mm_set1_epi32(4);
    __m128i place = _mm_setr_epi32(from, from + 1, from + 2, from + 3);
    __m128i best = _mm_set1_epi32(INT_MIN), bestPlace = place;
    auto take = [&](__m128i score) {
        __m128i higher = _mm_cmpgt_epi32(score, best);
        best = _mm_or_si128(_mm_and_si128(higher, score), _mm_andnot_si128(higher, best));
        bestPlace = _mm_or_si128(_mm_and_si128(higher, place), _mm_andnot_si128(higher, bestPlace));
        place = _mm_add_epi32(place, four);
    };
    int j = from;
    for (; j + 4 <= end; j += 4)
        take(_mm_loadu_si128(reinterpret_cast<const __m128i*>(scores + j)));
    if (j < end) {
        __m128i score = _mm_loadu_si128(reinterpret_cast<const __m128i*>(scores + j));
        __m128i beyond = _mm_cmpgt_epi32(place, _mm_set1_epi32(end - 1));
        take(_mm_or_si128(_mm_andnot_si128(beyond, score),
                          _mm_and_si128(beyond, _mm_set1_epi32(INT_MIN))));
    }
    // Two rounds of pairing lanes leave the winner in every lane.
    auto pair = [&](__m128i otherBest, __m128i otherPlace) {
        __m128i better = _mm_or_si128(_mm_cmpgt_epi32(otherBest, best),
                                      _mm_and_si128(_mm_cmpeq_epi32(otherBest, best),
                                                    _mm_cmpgt_epi32(bestPlace, otherPlace)));
        best = _mm_or_si128(_mm_and_si128(better, otherBest), _mm_andnot_si128(better, best));
        bestPlace =
            _mm_or_si128(_mm_and_si128(better, otherPlace), _mm_andnot_si128(better, bestPlace));
    };
    pair(_mm_shuffle_epi32(best, 0x4E), _mm_shuffle_epi32(bestPlace, 0x4E));
    pair(_mm_shuffle_epi32(best, 0xB1), _mm_shuffle_epi32(bestPlace, 0xB1));
    return _mm_cvtsi128_si32(bestPlace);
#else
    int at = from;
    for (int j = from + 1; j < end; ++j)
        if (scores[j] > scores[at]) at = j;
    return at;
#endif
}
