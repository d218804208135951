/*
 * Constant tables of ids and names, each handed out through a small function as a view or a small
 * value, so callers read the data without copying the lists. Only the gene list is assembled at
 * run time, from single ids and runs, on the first call that asks for it. The lists have static
 * storage, so a view stays valid after the call that returned it.
 */
#include "tools/rule_refs.h"

#include <vector>

namespace rpg::tools::rule_refs {

namespace {

constexpr std::string_view kAbbreviations[] = {
    "chdd", "czmb", "gcz", "gczzs", "gh", "hhzdz", "hlry", "mhxg", "mls", "mnhs", "qfs", "scswj",
    "slhd", "tckm", "tnzc", "xrboss", "ysjdc", "zszb", "bkdk", "cyxg", "dyjj", "jtbg", "lhg", "lyt",
    "mhsd", "mjfy", "mlsd", "rysd", "sdcq", "sdmy", "syld", "sz", "tdbk", "wngm", "wxly", "yyxg",
    "zmjz", "zssd", "mrmrfb", "mrmrjdc", "mrmrqf", "mrmrsc", "mrmrzs", "biggold", "smallgold",
    "itjylsd", "itjylsx", "itjylsz", "itjyyd", "itjyyx", "itjyyz", "xydzp", "bwlb", "embhs",
    "freeclearredname", "gzlm", "hjhd", "hscbd", "jwxg", "mymy", "qfxzqfz", "syjj", "tdxm", "ygkd",
    "ymsm"};

// Single genes, then runs of consecutive ids (first, last).
constexpr int64_t kGenes[] = {6, 12, 19, 20, 36, 200, 201, 10100, 10211, 10214, 20200, 39037, 39038,
                              39075, 39076, 50000, 50900};
constexpr std::pair<int64_t, int64_t> kGeneRuns[] = {
    {20300, 20304}, {20307, 20309}, {39000, 39008}, {39010, 39018}, {39020, 39035},
    {39040, 39055}, {39057, 39060}, {39100, 39110}, {40200, 40206}, {60000, 60003}};

// The singles come first and the runs after them, so the result is not sorted: 50900 is followed
// by 20300. No id stands in both tables, so none appears twice.
std::vector<int64_t> all_genes() {
  std::vector<int64_t> ids(std::begin(kGenes), std::end(kGenes));
  // Both ends belong to a run: {20307, 20309} adds 20307, 20308 and 20309.
  for (auto [first, last] : kGeneRuns)
    for (int64_t id = first; id <= last; ++id) ids.push_back(id);
  return ids;
}

// The skills with an entry of their own (2031 ... 5084) among them.
constexpr int64_t kSkills[] = {1001, 1007, 5065, 5080, 5082, 2020, 2021, 201,  111,  2031,
                               2032, 2033, 5067, 5068, 5069, 5070, 5075, 5076, 5081, 5084};

constexpr std::string_view kXY[] = {"datax", "datay"};
constexpr std::string_view kX[] = {"datax"};
constexpr std::string_view kY[] = {"datay"};
constexpr HandlerFields kGeneFields[] = {
    {"addBuff", kXY},      {"TotemaddBuff", kXY}, {"SoundAround", kXY}, {"IronWall", kXY},
    {"AttractPlayer", kX}, {"MonkillLong", kY},   {"magicandgene", kY}, {"raceattack", kY},
    {"dsHide", kX}};

// A span owns nothing, so the rows below need named arrays that outlive them. Two handlers share
// kPoison.
constexpr int64_t k17[] = {17}, k20120[] = {20120}, k200[] = {200}, kPoison[] = {201, 19},
                  k12[] = {12}, k20[] = {20}, k36[] = {36};
constexpr HandlerGenes kHandlerGenes[] = {
    {"zsCollide", k17}, {"zsFireReLive", k20120}, {"fsShield", k200}, {"dsPoison", kPoison},
    {"dsDamage", kPoison}, {"dsHealAround", k12}, {"dsVisable", k20}, {"dsGhost", k36}};

// Most of these arrays are named after the gene they hold, but k5075 and k5076 after the skill
// they serve.
constexpr int64_t k10215[] = {10215}, k10216[] = {10216}, k10217[] = {10217}, k20044[] = {20044},
                  k201[] = {201}, k5075[] = {20303, 20300}, k5076[] = {20304, 20301, 20302};
// Each skill listed here is also in kSkills; keep the two in step.
constexpr SkillGenes kSkillGenes[] = {{2031, k10215}, {2032, k10216}, {2033, k10217}, {5069, k20044},
                                      {5070, k201},   {5075, k5075},  {5076, k5076}};
constexpr int64_t kSkillsWithGeneData[] = {5081};

constexpr std::string_view kMining[] = {"Mining", "DiamondMining"};

constexpr int64_t kCityPortalTags[] = {1, 2};

}  // namespace

std::span<const std::string_view> event_abbreviations() { return kAbbreviations; }

std::span<const int64_t> required_genes() {
  // Static because the returned span only points into the vector; later calls reuse the same one.
  static const std::vector<int64_t> ids = all_genes();
  return ids;
}

std::span<const int64_t> required_skills() { return kSkills; }
std::span<const HandlerFields> gene_fields() { return kGeneFields; }
std::span<const HandlerGenes> handler_genes() { return kHandlerGenes; }
std::span<const SkillGenes> skill_genes() { return kSkillGenes; }
std::span<const int64_t> skills_with_gene_data() { return kSkillsWithGeneData; }
std::span<const std::string_view> mining_handlers() { return kMining; }
// Both ends count, so the run holds eight ids.
std::pair<int64_t, int64_t> mining_tools() { return {70167, 70174}; }
std::string_view main_city() { return "tc"; }
std::span<const int64_t> main_city_portal_tags() { return kCityPortalTags; }

}  // namespace rpg::tools::rule_refs
