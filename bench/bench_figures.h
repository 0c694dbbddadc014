// The clock and the percentiles the benchmarks report their samples with,
// and the names of their guests.
#pragma once

#include <time.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

namespace bench_figures {

inline long long NowNs() {
  timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return ts.tv_sec * 1000000000LL + ts.tv_nsec;
}

// The CPU time of the calling thread: what a step cost without the time the
// machine gave to others meanwhile.
inline long long ThreadCpuNs() {
  timespec ts;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return ts.tv_sec * 1000000000LL + ts.tv_nsec;
}

// The sample at fraction p (0.5 the median) of the sorted samples; 0 for none.
inline double Percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  std::size_t i = static_cast<std::size_t>(p * (v.size() - 1) + 0.5);
  return v[std::min(i, v.size() - 1)];
}

// The name of the i-th of up to 64 benchmark guests: "Гость" and two letters.
inline std::string ClientName(int i) {
  static const char* const letters[] = {"а", "б", "в", "г", "д", "е", "ж", "з"};
  return std::string("Гость") + letters[i / 8] + letters[i % 8];
}

}  // namespace bench_figures
