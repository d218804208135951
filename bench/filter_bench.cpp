// The word filter on a typed chat line: `g_get_string_permit` over a list of 5,000 words and a
// 40-byte line, beside a plain loop that finds and replaces each word in turn, on the same work.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "client/access/word_filter.h"
#include "table/env.h"

namespace {

constexpr int kWords = 5000;

// Words of two or three CJK characters and a few ASCII ones; two of them occur in the line.
std::vector<std::string> make_words() {
  static constexpr const char* kParts[] = {"坏", "蛋", "笨", "傻", "瓜", "骗", "子", "挂", "代", "练",
                                           "刷", "钱", "卖", "号", "黑", "客", "赌", "博", "毒", "枪"};
  std::vector<std::string> words;
  words.reserve(kWords);
  uint32_t x = 12345;
  auto next = [&] { return (x = x * 1103515245u + 12345u) >> 16; };
  while (words.size() < kWords - 2) {
    if (words.size() % 10 == 9) {
      std::string w = "zq" + std::to_string(words.size());
      words.push_back(w);
      continue;
    }
    std::string w;
    for (uint32_t n = 2 + next() % 2; n > 0; --n) w += kParts[next() % 20];
    if (w != "坏蛋" && w != "外挂") words.push_back(w);
  }
  words.push_back("坏蛋");
  words.push_back("外挂");
  return words;
}

// 40 bytes: ASCII, "坏蛋" and "外挂" (6 bytes each).
const std::string kLine = "hi all, 坏蛋 uses 外挂 in town ok!!!";

// The plain way: every word, find and replace each occurrence from the left.
std::string plain_filter(const std::vector<std::string>& words, std::string text, bool& permitted) {
  permitted = true;
  for (const std::string& w : words) {
    if (w.empty()) continue;
    const std::string stars(static_cast<size_t>(rpg::client::star_count(w)), '*');
    for (size_t at = text.find(w); at != std::string::npos; at = text.find(w, at + stars.size())) {
      text.replace(at, w.size(), stars);
      permitted = false;
    }
  }
  return text;
}

struct Fixture {
  Fixture() : words(make_words()) {
    rpg::TableRef list = rpg::TableRef::make();
    for (const std::string& w : words) list->append(rpg::Value(w));
    env.set("gdFilter", rpg::Value(list));
    bool plain_ok = false;
    const std::string plain = plain_filter(words, kLine, plain_ok);
    const rpg::client::PermitResult ours = rpg::client::g_get_string_permit(env, rpg::Value(kLine));
    if (kLine.size() != 40 || ours.text != plain || ours.permitted != plain_ok || ours.permitted) std::abort();
  }
  std::vector<std::string> words;
  rpg::Env env;
};

Fixture& fixture() {
  static Fixture f;
  return f;
}

void BM_FilterLayer(benchmark::State& state) {
  Fixture& f = fixture();
  const rpg::Value line(kLine);
  for (auto _ : state) benchmark::DoNotOptimize(rpg::client::g_get_string_permit(f.env, line));
}
BENCHMARK(BM_FilterLayer);

void BM_FilterPlainLoop(benchmark::State& state) {
  Fixture& f = fixture();
  bool ok = false;
  for (auto _ : state) benchmark::DoNotOptimize(plain_filter(f.words, kLine, ok));
}
BENCHMARK(BM_FilterPlainLoop);

}  // namespace
