#include <cstdio>
#include <cstdlib>
#include <sstream>

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "common/Timing.h"
#include "platform/Files.h"
#include "support/TestData.h"

namespace bench {
namespace {

/// Runs one of the programs beside this one, and takes the figures that it prints as counters.
void RunProgram(benchmark::State& state, const char* name, const test::TempFolder& shaderCache) {
  // The paths reach the shell as variables, which it does not take apart.
  setenv("PROGRAM", (platform::ProgramFolder() / name).c_str(), 1);
  setenv("SHADER_CACHE", shaderCache.Path().c_str(), 1);
  const std::string command =
      fmt::format(R"(MESA_SHADER_CACHE_DIR="$SHADER_CACHE" exec "$PROGRAM" {})", NowMs());
  std::FILE* pipe = popen(command.c_str(), "r");
  std::string output;
  for (int byte = 0; pipe && (byte = std::fgetc(pipe)) != EOF;) output += static_cast<char>(byte);
  if (!pipe || pclose(pipe) != 0) return state.SkipWithError("the program failed");

  std::istringstream lines(output);
  for (std::string figure; lines >> figure;) lines >> state.counters[figure].value;
}

/// Runs programs/Visit.cpp and the bare loop, and sets their memory against each other.
void MeasureVisit(benchmark::State& state, const test::TempFolder& shaderCache) {
  RunProgram(state, "aurelith_visit", shaderCache);
  RunProgram(state, "aurelith_bare_loop", shaderCache);
  state.counters["aboveBareMb"] = state.counters["peakMb"] - state.counters["barePeakMb"];
}

/// The graphics driver has yet to compile every shader.
void FirstVisit(benchmark::State& state) {
  while (state.KeepRunning()) MeasureVisit(state, test::TempFolder());
}
BENCHMARK(FirstVisit)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

void SecondVisit(benchmark::State& state) {
  const test::TempFolder shaderCache;
  MeasureVisit(state, shaderCache);
  while (state.KeepRunning()) MeasureVisit(state, shaderCache);
}
BENCHMARK(SecondVisit)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
}  // namespace bench
