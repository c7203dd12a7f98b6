#pragma once

#include <cstddef>
#include <map>
#include <string>

namespace test {

/// How many there are of each thing that could pile up, by its name.
using Census = std::map<std::string, std::size_t>;

/// Of a running main scene.
Census TakeCensus();

/// What the program has allocated and not yet freed.
std::size_t HeapBytes();

}  // namespace test
