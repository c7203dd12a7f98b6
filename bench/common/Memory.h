#pragma once

#include <fstream>
#include <stdexcept>
#include <string>

namespace bench {

/// A line of the kernel's account of this process, in millions of bytes: "VmRSS:" is the memory
/// that it holds now, and "VmHWM:" the most that it has held.
inline double MemoryMb(const std::string& label) {
  std::ifstream status("/proc/self/status");
  for (std::string word; status >> word;) {
    if (double kibibytes = 0; word == label && status >> kibibytes) return kibibytes * 1024 / 1e6;
  }
  throw std::runtime_error("the kernel does not report " + label);
}

}  // namespace bench
