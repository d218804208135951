// The rich-text splitter, rebirth marks and beast name colours, called by name on a started
// client.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/access/started_client.h"

namespace rpg {
namespace {

struct Piece {
  std::string text;
  int r, g, b;
};

class RichText : public test::StartedClient {
 protected:
  // Splits, then reads back every piece and the one past the last.
  std::vector<Piece> split(const Value& text, const Value& left, const Value& right) {
    const std::vector<Value> n = call("g_init_rich_string_count", {text, left, right});
    EXPECT_EQ(n.size(), 1u);
    std::vector<Piece> out;
    const auto count = static_cast<int64_t>(n.at(0).as_number());
    for (int64_t i = 1; i <= count; ++i) {
      const std::vector<Value> p = call("g_get_rich_string_data", {i});
      out.push_back({std::string(p.at(0).as_string()), static_cast<int>(p[1].as_number()),
                     static_cast<int>(p[2].as_number()), static_cast<int>(p[3].as_number())});
    }
    EXPECT_EQ(call("g_get_rich_string_data", {count + 1}), (std::vector<Value>{"", 0, 0, 0}));
    EXPECT_TRUE(client.error_lines().empty());
    return out;
  }
};

bool operator==(const Piece& a, const Piece& b) {
  return a.text == b.text && a.r == b.r && a.g == b.g && a.b == b.b;
}
void PrintTo(const Piece& p, std::ostream* os) { *os << "{" << p.text << " " << p.r << "," << p.g << "," << p.b << "}"; }

Piece W(const char* t) { return {t, 255, 255, 255}; }

TEST_F(RichText, SplitsRunsAndThePlainTextAroundThem) {
  const Piece red{"A", 255, 0, 0}, green{"B", 0, 255, 0};
  const struct {
    Value text, left, right;
    std::vector<Piece> pieces;
  } cases[] = {
      {"[rA][gB]", "%[", "%]", {red, W(""), green, W("")}},  // touching runs: an empty white piece
      {"x[rA]", "%[", "%]", {W("x"), red, W("")}},
      {"[1]", "%[", "%]", {W("[1]")}},                      // a digit is no colour letter
      {"[RA][hB]", "%[", "%]", {{"A", 0, 0, 0}, W(""), {"B", 90, 90, 90}, W("")}},  // a capital is black
      {"[ra [gb] c]", "%[", "%]", {{"a [gb", 255, 0, 0}, W(" c]")}},
      {"[g鹤嘴锄][y可以在]", "%[", "%]", {{"鹤嘴锄", 0, 255, 0}, W(""), {"可以在", 246, 255, 0}, W("")}},
      {"ab[rA", "%[", "%]", {W("ab[rA")}},                  // an unclosed run
      {"[r]tail", "%[", "%]", {{"", 255, 0, 0}, W("tail")}},  // an empty run
      {"[[bX]", "%[", "%]", {W("["), {"X", 0, 150, 255}, W("")}},  // no letter: on by one byte
      {"前{sX}后", "{", "}", {W("前"), {"X", 60, 108, 172}, W("后")}},  // the brace form
      {"", "%[", "%]", {W("")}},
      {"plain", "%[", "%]", {W("plain")}},
      // Delimiters that find no run: absent, empty, a pattern character without its "%".
      {"[rA]", Value(), "%]", {W("[rA]")}},
      {"[rA]", "", "%]", {W("[rA]")}},
      {"[rA]", "[", "]", {W("[rA]")}},
      {"(rA)", "%(", "%)", {{"A", 255, 0, 0}, W("")}},
  };
  for (const auto& c : cases) EXPECT_EQ(split(c.text, c.left, c.right), c.pieces) << to_display(c.text);
}

TEST_F(RichText, ANewSplitReplacesTheLastOne) {
  EXPECT_EQ(split("[rA][gB]", "%[", "%]").size(), 4u);
  EXPECT_EQ(split("one", "%[", "%]").size(), 1u);
  EXPECT_EQ(call("g_get_rich_string_data", {2}), (std::vector<Value>{"", 0, 0, 0}));
  EXPECT_EQ(call("g_get_rich_string_data", {0}), (std::vector<Value>{"", 0, 0, 0}));
  EXPECT_EQ(call("g_get_rich_string_data", {}), (std::vector<Value>{"", 0, 0, 0}));
}

TEST_F(RichText, RebirthMarksAndBeastColours) {
  const test::CallCase cases[] = {
      {"g_get_reborn_str_and_color", {0}, {"", 255, 255, 255}},
      {"g_get_reborn_str_and_color", {}, {"", 255, 255, 255}},
      {"g_get_reborn_str_and_color", {-2}, {"", 255, 255, 255}},
      {"g_get_reborn_str_and_color", {1}, {"[1转]", 0, 255, 0}},
      {"g_get_reborn_str_and_color", {8}, {"[8转]", 128, 0, 255}},
      {"g_get_reborn_str_and_color", {9}, {"[9转]", 255, 204, 0}},
      {"g_get_reborn_str_and_color", {12}, {"[12转]", 255, 204, 0}},  // row 9, the true count
      {"g_get_reborn_str_and_color", {1.5}, {"[1.5转]", 255, 255, 255}},  // no row: white
      {"g_get_dog_name_color", {1}, {0, 255, 255}},
      {"g_get_dog_name_color", {7}, {20, 70, 220}},
      {"g_get_dog_name_color", {8}, {255, 255, 255}},
      {"g_get_dog_name_color", {}, {255, 255, 255}},
  };
  expect_calls(cases);
}

}  // namespace
}  // namespace rpg
