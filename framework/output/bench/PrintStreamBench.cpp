// Writing and reading print streams in memory: a table of rows of text cells
// and a figure of line segments.
#include <benchmark/benchmark.h>

#include "framework/output/VnPrintFile.h"
#include "framework/output/VnPrintStreamReader.h"
#include "platform/base/MemFile.h"

namespace {

// Both tabs are defined once and reused by every row. A row costs three text calls in the table
// and two drawing calls in the figure, so 1000 rows make 3000 and 2000.
void WriteRows(CVnPrintFile& f, int rows) {
  int name = f.DefineTab(0, -5, 0, 0);
  int value = f.DefineDecimalTab(400, -5, 10, 0, 2);
  for (int i = 0; i < rows; ++i) {
    f.WriteTextAtTab("Egenlast", name, 0);
    f.WriteTextAtTab("1 234,56", value, 1);
    f.WriteBlankLines(1);
  }
  f.SetWorldWindow(0, 500, 0, 0, 0, 0, 1000, 500, 0x20);
  for (int i = 0; i < rows; ++i) {
    f.MoveTo(static_cast<float>(i), 0);
    // The remainder keeps the line tops inside the world height of 500: i = 1234 draws from 0 up
    // to 234.
    f.LineTo(static_cast<float>(i), static_cast<float>(i % 500));
  }
  f.EndFigureArea();
}

void BM_WriteStream(benchmark::State& state) {
  CVnPrintFile::ApplyPrintModeSetting(CVnPrintFile::modeLargeMemory, 32768);
  for (auto _ : state) {
    // A new stream in each pass keeps the output from growing between passes; opening and closing
    // are therefore timed too.
    CVnPrintFile f;
    f.Open(nullptr, CVnPrintFile::targetMemory);
    WriteRows(f, static_cast<int>(state.range(0)));
    f.Close();
    benchmark::DoNotOptimize(f.GetFile()->GetLength());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_WriteStream)->Arg(1000)->Arg(10000);

void BM_ReadStream(benchmark::State& state) {
  CVnPrintFile::ApplyPrintModeSetting(CVnPrintFile::modeLargeMemory, 32768);
  CVnPrintFile f;
  f.Open(nullptr, CVnPrintFile::targetMemory);
  WriteRows(f, static_cast<int>(state.range(0)));
  f.Close();
  // A reference into the memory file of f, so f has to outlive the loop. The cast relies on the
  // memory target chosen in Open.
  const std::vector<BYTE>& bytes = static_cast<CMemFile*>(f.GetFile())->Data();
  for (auto _ : state) {
    // A new file object per pass starts the reading at the first byte again.
    CMemFile file(bytes.data(), bytes.size());
    benchmark::DoNotOptimize(CVnPrintStreamReader::ReadAll(file).size());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_ReadStream)->Arg(1000)->Arg(10000);

}  // namespace
