#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

namespace bench {

/// It reads the same in every process of the machine.
inline double NowMs() {
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  return std::chrono::duration<double, std::milli>(now).count();
}

inline double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.at(values.size() / 2);
}

}  // namespace bench
