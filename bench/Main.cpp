/*
 * Runs the benchmarks that the command line selects, and returns 1 for an argument it does not
 * recognise.
 */
#include <benchmark/benchmark.h>

#include "platform/Heap.h"

int main(int argc, char** argv) {
  // As the program does.
  platform::ReuseFreedMemory();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
}
