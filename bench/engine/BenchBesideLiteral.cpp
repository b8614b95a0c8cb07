// The engine's bench beside the same bench run by the reference engine, in
// one run: both signatures (they must agree) and the speed ratio. The two take
// turns for several rounds and each is timed by the processor time it used.
// Other work on a shared machine only ever slows a round down, so the ratio of
// each engine's fastest round is the figure to quote; the median of the
// rounds' ratios is shown beside it.
// Usage: bench-beside-literal [depth] [rounds]   (default 6 and 3)
#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/ChessEngine.h"
#include "tests/engine-literal/LiteralEngine.h"
#include "tools/kolvar-engine/Bench.h"

namespace {

// The per-position lines, without the totals and the time.
std::string PositionLines(const std::ostringstream& out) {
    const std::string text = out.str();
    return text.substr(0, text.find("Total nodes:"));
}

struct TTimedBench {
    TBenchResult Result;
    double CpuSeconds = 0;
    std::string Lines;
};

template <class TEngine>
TTimedBench TimedBench(int depth) {
    std::ostringstream out;
    TTimedBench timed;
    const std::clock_t start = std::clock();
    timed.Result = RunBenchWith<TEngine>(out, depth);
    timed.CpuSeconds = double(std::clock() - start) / CLOCKS_PER_SEC;
    timed.Lines = PositionLines(out);
    return timed;
}

}  // namespace

int main(int argc, char** argv) {
    const int depth = argc > 1 ? std::atoi(argv[1]) : 6;
    const int rounds = std::max(1, argc > 2 ? std::atoi(argv[2]) : 3);
    std::cout << "depth " << depth << ", " << rounds << " rounds\n";
    std::vector<double> ratios;
    double fastest = 1e9, fastestLiteral = 1e9;
    bool same = true;
    for (int round = 1; round <= rounds; ++round) {
        const TTimedBench fast = TimedBench<TChessEngine>(depth);
        const TTimedBench literal = TimedBench<TLiteralEngine>(depth);
        same = same && fast.Result.Nodes == literal.Result.Nodes && fast.Lines == literal.Lines;
        ratios.push_back(literal.CpuSeconds / std::max(1e-6, fast.CpuSeconds));
        fastest = std::min(fastest, fast.CpuSeconds);
        fastestLiteral = std::min(fastestLiteral, literal.CpuSeconds);
        std::cout << "round " << round << ": fast signature " << fast.Result.Nodes << ", "
                  << fast.CpuSeconds << " s; literal signature " << literal.Result.Nodes << ", "
                  << literal.CpuSeconds << " s; ratio " << ratios.back() << '\n';
    }
    std::sort(ratios.begin(), ratios.end());
    std::cout << "speed ratio fast/literal (fastest rounds, processor time): "
              << fastestLiteral / std::max(1e-6, fastest) << '\n'
              << "median of the rounds' ratios: " << ratios[ratios.size() / 2] << '\n'
              << (same ? "same moves and nodes\n" : "RESULTS DIFFER\n");
    return same ? 0 : 1;
}
