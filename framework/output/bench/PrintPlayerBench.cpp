// Playing a report of 100 pages on a recording printer device context: every
// page in order, and every page from the last to the first (each page then
// lays out the pages before it again without output). Reported as pages per
// second.
#include <benchmark/benchmark.h>

#include "framework/output/tests/PlayerTestSupport.h"

namespace {

// Chapters of long tables, headings, groups and figures: 100 pages with the
// contents.
std::vector<int> HundredPages() {
  std::vector<int> chapters;
  for (int i = 0; i < 31; ++i) chapters.push_back(i % 2 ? 40 : 45);
  return chapters;
}

int CountPages() {
  PlayerTestData data;
  auto report = WritePlayerTestReport(data, kPlayerTestFlags, HundredPages());
  PagePlayer player(*report);
  return static_cast<int>(player.PlayAll().size());
}

void PlayPages(benchmark::State& state, bool backwards) {
  int pages = CountPages();
  state.counters["pages"] = pages;
  for (auto _ : state) {
    state.PauseTiming();
    PlayerTestData data;
    auto report = WritePlayerTestReport(data, kPlayerTestFlags, HundredPages());
    PagePlayer player(*report);
    player.dc.StopRecording();
    // The pages after the last one are known once the end has been reached.
    if (backwards) player.Play(pages);
    state.ResumeTiming();
    for (int i = 1; i <= pages; ++i) benchmark::DoNotOptimize(player.Play(backwards ? pages + 1 - i : i));
  }
  state.counters["pages per second"] = benchmark::Counter(
      static_cast<double>(pages) * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_PlayPagesInOrder(benchmark::State& state) { PlayPages(state, false); }
BENCHMARK(BM_PlayPagesInOrder)->Unit(benchmark::kMillisecond);

void BM_PlayPagesBackwards(benchmark::State& state) { PlayPages(state, true); }
BENCHMARK(BM_PlayPagesBackwards)->Unit(benchmark::kMillisecond);

}  // namespace
