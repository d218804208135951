// The event, gene, skill and head-title checks: broken references on the shipped tables are
// reported by file and key, and the skill `script` check compares against the handler keys it is
// given.
#include <algorithm>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/content_fixture.h"
#include "tools/finding_matchers.h"

namespace rpg::tools {
namespace {

using ::testing::Contains;
using ::testing::UnorderedElementsAreArray;

test::ClientData load_tables() {
  return test::ClientData({"data/event_data", "data/gene_data", "data/skill_data", "data/headtitile_data",
                           "data/loot_data"});
}

Findings check_refs(const Env& env, const SkillHandlers& handlers = {}) {
  const Content content(env);
  Findings out;
  for (Findings more : {check_events(content), check_genes(content), check_skills(content, handlers),
                        check_head_titles(content)})
    out.insert(out.end(), more.begin(), more.end());
  return out;
}

TEST(RefsCheck, BrokenReferencesAreReportedByFileAndKey) {
  auto data = load_tables();
  data.apply(
      "gdSkills[2020].datax = 77777\n"
      "gdSkills[112] = nil\n"
      "gdGenes[50101] = nil\n"
      "gdHeadTitle[9].mutexid = 2\n"
      "gdEventAbbr.gcz = 1020\n"
      "gdEventAbbr.tckm = nil\n");
  const Findings found = check_refs(data.env());
  EXPECT_THAT(found, UnorderedElementsAreArray({
      finding("data/skill_data.lua", "gdSkills[2020]", "datax names gene 77777, which has no record"),
      finding("data/skill_data.lua", "gdPlayerSkill[1][111]", "level 112 has no record"),
      finding("data/headtitile_data.lua", "gdHeadTitle[1]", "geneid slot 3 names gene 50101, which has no record"),
      finding("data/headtitile_data.lua", "gdHeadTitle[1]", "geneid slot 4 names gene 50101, which has no record"),
      finding("data/headtitile_data.lua", "gdHeadTitle[9]", "mutexid 2 does not list the title"),
      finding("data/event_data.lua", "gdEventAbbr[\"gcz\"]", "event id 1020 lies in a shared key space"),
      finding("data/event_data.lua", "gdEventAbbr[\"tckm\"]", "a required abbreviation is missing"),
  })) << format_findings(found);
}

// A record's `script` is compared with the handler names of the skill table, and an empty one with
// the skill ids that have an entry of their own; a kind of key the table holds none of is not
// checked (no skill rule module has registered any yet). The handler keys here are those the
// shipped records use, read from the records, less the ones a case leaves out.
TEST(RefsCheck, SkillScriptsNameRegisteredHandlers) {
  auto data = load_tables();
  SkillHandlers used;
  data.table("gdSkills").for_each([&](const Value& id, const Value& rec) {
    const Value script = rec.as_table().get("script");
    if (script.as_string().empty()) used.ids.push_back(id.int_or(0));
    else if (std::find(used.names.begin(), used.names.end(), script.as_string()) == used.names.end())
      used.names.emplace_back(script.as_string());
  });
  ASSERT_THAT(used.ids, Contains(5067));
  data.apply("gdSkills[141].script = \"zsNoSuch\"\n");

  SkillHandlers without_5067 = used;
  std::erase(without_5067.ids, 5067);
  struct Case {
    const char* name;
    SkillHandlers handlers;
    std::vector<std::string> reported;  // the keys, in key order
  };
  const Case cases[] = {
      {"an empty table checks nothing", {}, {}},
      {"every key the records use", used, {"gdSkills[141]"}},
      {"names only", {used.names, {}}, {"gdSkills[141]"}},
      {"an id without its entry", without_5067, {"gdSkills[141]", "gdSkills[5067]"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Findings reported;
    std::vector<std::string> keys;
    for (const Finding& f : check_refs(data.env(), c.handlers))
      if (f.what.find("names no handler") != std::string::npos) {
        reported.push_back(f);
        keys.push_back(f.key);
      }
    EXPECT_EQ(keys, c.reported) << format_findings(reported);
  }
  EXPECT_THAT(check_refs(data.env(), used),
              Contains(finding("data/skill_data.lua", "gdSkills[141]", "script 'zsNoSuch' names no handler")));
}

}  // namespace
}  // namespace rpg::tools
