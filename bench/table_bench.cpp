// Field access and the table-text writer: what every hook call and store file leans on.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "table/text.h"

namespace {

// Rows sit at 1 to n without gaps, and level wraps at 90: row 89 has level 89, row 90 has 0 and
// row 91 has 1.
rpg::TableRef make_rows(int n) {
  rpg::TableRef t = rpg::TableRef::make();
  for (int i = 1; i <= n; ++i) {
    rpg::TableRef row = rpg::TableRef::make();
    row->set("id", rpg::Value(i));
    row->set("name", rpg::Value("物品" + std::to_string(i)));
    row->set("level", rpg::Value(i % 90));
    row->set("stack", rpg::Value(999));
    t->set(i, row);
  }
  return t;
}

void BM_GetByIndex(benchmark::State& state) {
  rpg::TableRef t = make_rows(1000);
  int64_t i = 0;
  for (auto _ : state) {
    // The index cycles through 1 to 1000, so each lookup hits: i = 999 reads row 1000 and i = 1000
    // reads row 1 again.
    benchmark::DoNotOptimize(t->find(i % 1000 + 1));
    ++i;
  }
}
BENCHMARK(BM_GetByIndex);

void BM_GetByText(benchmark::State& state) {
  rpg::TableRef t = make_rows(1);
  const rpg::Table& row = t->get(1).as_table();
  // The field name is passed as plain text on each lookup; BM_GetByTextValue does the same read
  // with a ready-made key.
  for (auto _ : state) benchmark::DoNotOptimize(row.find("level"));
}
BENCHMARK(BM_GetByText);

void BM_GetByTextValue(benchmark::State& state) {
  rpg::TableRef t = make_rows(1);
  const rpg::Table& row = t->get(1).as_table();
  rpg::Value key("level");  // a key made once, as rules hold their field names
  for (auto _ : state) benchmark::DoNotOptimize(row.find(key));
}
BENCHMARK(BM_GetByTextValue);

void BM_SetByIndex(benchmark::State& state) {
  rpg::TableRef t = rpg::TableRef::make();
  int64_t i = 0;
  for (auto _ : state) {
    // The first 4096 passes add new entries to an empty table and the later ones overwrite them,
    // so a long run mostly measures overwriting.
    t->set(i % 4096 + 1, rpg::Value(static_cast<double>(i)));
    ++i;
  }
}
BENCHMARK(BM_SetByIndex);

void BM_SetByText(benchmark::State& state) {
  rpg::TableRef t = make_rows(1);
  rpg::Table& row = t->get(1).as_table();
  rpg::Value key("level");
  double v = 0;
  for (auto _ : state) row.set(key, rpg::Value(v += 1));
}
BENCHMARK(BM_SetByText);

void BM_WriteTable(benchmark::State& state) {
  rpg::TableRef t = make_rows(static_cast<int>(state.range(0)));
  size_t bytes = 0;
  for (auto _ : state) {
    std::string s = rpg::write_value(rpg::Value(t));
    // Summed on each pass because the rate is worked out from the bytes of the whole run.
    bytes += s.size();
    benchmark::DoNotOptimize(s);
  }
  state.SetBytesProcessed(static_cast<int64_t>(bytes));
}
BENCHMARK(BM_WriteTable)->Arg(100)->Arg(1000);

void BM_ReadTable(benchmark::State& state) {
  // The prefix turns the written value into an assignment, which run_text can execute as a script.
  std::string text = "T = " + rpg::write_value(rpg::Value(make_rows(1000)));
  for (auto _ : state) {
    // A fresh environment per pass, so T is created each time and not replaced.
    rpg::Env env;
    rpg::run_text(text, "bench", env);
    benchmark::DoNotOptimize(env);
  }
  state.SetBytesProcessed(static_cast<int64_t>(text.size() * state.iterations()));
}
BENCHMARK(BM_ReadTable);

}  // namespace
