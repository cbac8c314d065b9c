#pragma once
// The draw histories the benchmarks run on: the real one and a made-up one of 3,000 draws, each
// in a program directory of its own.
#include <string>

namespace zw::bench {

// A program directory holding the real draw history. $ZIEHWERK_BENCH_HOME names one prepared
// with "ziehwerk-cli --home DIR import FILE"; otherwise the CSV at $ZIEHWERK_BENCH_CSV (default:
// the shared data beside the source tree) is imported into a temporary directory.
const std::string& RealHistoryHome();

// A program directory with 3,000 made-up draws, Wednesdays and Saturdays from 1 January 1997.
const std::string& SyntheticHistoryHome();

// The date of the last draw in a program directory's database.
double LastDrawDate(const std::string& home);

}  // namespace zw::bench
