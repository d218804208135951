// The client-only content tables: the assistant's guide leads to panels, NPC pages and maps that
// exist; activity descriptions are keyed by id and name NPCs with pages; every dialog template has
// a button; the story videos and dialogues lead only to rows that exist.
#include <map>
#include <string>
#include <string_view>

#include "client/guide/guide_fun.h"
#include "table/text.h"
#include "tools/check_report.h"
#include "tools/content_check.h"

namespace rpg::tools {

namespace {

// Three independent checks over the loaded content, each collecting its own list of findings and
// returning it. A check wraps that list in one Report per content file, so findings from several
// files share a list yet each names its file. Ids that point into other tables go through
// RecordRefs, which reports the ones that lead nowhere. The checks do not depend on each other,
// and a bad row does not stop the rows after it.
constexpr std::string_view kGuideFile = "data/smallsecretary_data.lua";
constexpr std::string_view kBigContentFile = "data/bigcontent_data.lua";
constexpr std::string_view kTipsFile = "data/tips_data.lua";
constexpr std::string_view kVideoFile = "data/video_data.lua";
constexpr std::string_view kCopyNotifyFile = "data/copynotify_data.lua";
constexpr std::string_view kGuideScript = "script/guide_fun";

// Where a story number leads: below this a video of gdVideo, from it a dialogue of gdFeature.
constexpr double kFirstDialogue = 1000;
constexpr std::string_view kVideoFolder = "data-a/movie/";
constexpr std::string_view kVideoPath = "/app/game/";

// Nil is not an empty text: a missing field fails this test.
bool is_empty_text(const Value& v) { return v.is_string() && v.as_string().empty(); }

// The target, the stars and the levels are tested independently, so one entry can give several
// findings.
void check_guide_entry(Report& r, const std::string& where, const Table& e, const RecordRefs& pages,
                       const RecordRefs& maps) {
  const Value& kind = e.get("tgttype");
  const Value& panel = e.get("openpanel");
  // Value equality compares type as well as value: the text "0" or a missing tgttype matches none
  // of the kinds and ends in the last branch.
  if (kind == Value(0)) {
    if (!panel.is_string() || panel.as_string().empty())
      r.add(where, "a panel entry names no panel (" + shown(panel) + ")");
  } else if (kind == Value(1) || kind == Value(2)) {
    // The panel must be present as an empty text here; leaving it out is reported too.
    if (!is_empty_text(panel)) r.add(where, "an NPC or map entry names a panel (" + shown(panel) + ")");
    (kind == Value(1) ? pages : maps).need(r, where + ".tgtid", e.get("tgtid"));
  } else {
    r.add(where, "tgttype " + to_display(kind) + " is neither 0, 1 nor 2");
  }
  const Value& stars = e.get("starnum");
  // The is_integer test comes first because as_number reads the bits unchecked. 2 and 5 pass, 2.5
  // does not.
  if (!stars.is_integer() || stars.as_number() < 2 || stars.as_number() > 5)
    r.add(where, "starnum " + to_display(stars) + " is outside 2 to 5");
  const Value &lo = e.get("minlvl"), &hi = e.get("maxlvl");
  const bool any = lo == Value(-1) && hi == Value(-1);
  // A lone -1 has to be excluded by name: -1 to 30 would otherwise pass as ascending. 10 to 10 is
  // accepted, 40 to 30 is not.
  const bool range = lo.is_integer() && hi.is_integer() && !(lo == Value(-1)) && !(hi == Value(-1)) &&
                     lo.as_number() <= hi.as_number();
  if (!any && !range)
    r.add(where, "levels " + to_display(lo) + " to " + to_display(hi) + " are neither -1 and -1 nor ascending");
}

// A story number's row: a video below 1000, a dialogue from 1000.
void need_story_row(Report& r, const std::string& where, const Value& target, const RecordRefs& videos,
                    const RecordRefs& dialogues) {
  // A target that is not a number also goes to the videos, whose need() then reports it.
  if (target.is_number() && target.as_number() >= kFirstDialogue) dialogues.need(r, where, target);
  else videos.need(r, where, target);
}

}  // namespace

Findings check_client_tables(const Content& content) {
  Findings out;
  const RecordRefs pages(content, "gdNPC", "NPC page"), maps(content, "gdMaps", "map");

  Report guide(out, kGuideFile);
  // A missing gdSmallsecretary is itself a finding, whereas rows() below passes silently over an
  // absent table.
  if (TableRef goals = need_table(content, "gdSmallsecretary", guide))
    goals->for_each([&](const Value& g, const Value& goal) {
      const std::string where = at("gdSmallsecretary", g);
      // The return leaves only this goal's visit; the next goal is still checked.
      if (!goal.is_table() || !goal.as_table().get("attr").is_table()) return guide.add(where, "attr is not a list");
      // for_each rather than members(), which would skip a non-table entry instead of letting it
      // be reported.
      goal.as_table().get("attr").as_table().for_each([&](const Value& n, const Value& e) {
        const std::string place = at(where + ".attr", n);
        if (!e.is_table()) guide.add(place, "not an entry");
        else check_guide_entry(guide, place, e.as_table(), pages, maps);
      });
    });

  Report big(out, kBigContentFile);
  rows(content, "gdBigContent", [&](const Value& k, const Table& row) {
    const std::string where = at("gdBigContent", k);
    if (!(row.get("id") == k)) big.add(where, "id " + to_display(row.get("id")) + " differs from its key");
    const Value& npc = row.get("npcid");
    // Only the number 0 stands for no NPC; a missing npcid is looked up and reported.
    if (!(npc == Value(0))) pages.need(big, where + ".npcid", npc);
  });

  Report tips(out, kTipsFile);
  rows(content, "gdTips", [&](const Value& k, const Table& row) {
    const Value& buttons = row.get("button");
    if (!buttons.is_table() || buttons.as_table().length() == 0) tips.add(at("gdTips", k), "the dialog has no button");
  });
  return out;
}

Findings check_guide_tables(const Content& content) {
  Findings out;
  const RecordRefs pages(content, "gdNPC", "NPC page"), maps(content, "gdMaps", "map"),
      items(content, "gdItems", "item");
  Report hints(out, kCopyNotifyFile);
  std::map<double, Value> by_level;  // notify_lvl -> the lowest key holding it
  // Keys are visited in sorted order, so the first holder of a level is the lowest key and the
  // findings come in a stable order.
  if (TableRef t = content.table("gdCopyNotify"))
    for (const Value& k : t->sorted_keys()) {
      const Value& v = t->get(k);
      if (!v.is_table()) continue;
      const Table& row = v.as_table();
      const std::string where = at("gdCopyNotify", k);
      maps.need(hints, where, k);
      if (!(row.get("id") == k)) hints.add(where, "id " + to_display(row.get("id")) + " differs from its key");
      pages.need(hints, where + ".flygoal", row.get("flygoal"));
      const Value& level = row.get("notify_lvl");
      if (!level.is_number()) continue;
      // emplace keeps the entry already there: if keys 3, 7 and 9 share level 20, both 7 and 9 are
      // reported against 3.
      auto [at_level, fresh] = by_level.emplace(level.as_number(), k);
      if (!fresh)
        hints.add(where + ".notify_lvl", "level " + to_display(level) + " is also the hint level of " +
                                             to_display(at_level->second));
    }
  Report gifts(out, kGuideScript);
  for (const client::guide::GiftBag& g : client::guide::newGiftBag()) {
    // The sign is dropped before the lookup: -12 is checked as item 12.
    const double item = g.item < 0 ? -g.item : g.item;
    items.need(gifts, "newGiftBag[" + std::to_string(g.level) + "]", Value(item));
  }
  return out;
}

Findings check_story_videos(const Content& content) {
  Findings out;
  Report r(out, kVideoFile);
  const RecordRefs videos(content, "gdVideo", "video"), dialogues(content, "gdFeature", "dialogue");
  std::string address;
  bool first = true;
  rows(content, "gdVideo", [&](const Value& k, const Table& row) {
    const std::string where = at("gdVideo", k);
    const Value& options = row.get("option");
    const Value& feature = row.get("feature");
    // An empty option table counts as no choices.
    const bool choices = options.is_table() && options.as_table().size() > 0;
    const bool follows = !feature.is_nil() && !(feature == Value(0));
    if (choices && follows) r.add(where, "the row has both choices and a follow-up");
    if (follows) need_story_row(r, where + ".feature", feature, videos, dialogues);
    members(options, [&](const Value& n, const Table& o) {
      need_story_row(r, at(where + ".option", n) + ".target", o.get("target"), videos, dialogues);
    });
    const Value& bg = row.get("bg");
    // substr clamps to the text's length, so a bg shorter than the folder simply compares unequal.
    if (!bg.is_nil() && !(bg.is_string() && bg.as_string().substr(0, kVideoFolder.size()) == kVideoFolder))
      r.add(where + ".bg", shown(bg) + " is not under " + std::string(kVideoFolder));
    const Value& path = row.get("path");
    const size_t cut = path.is_string() ? path.as_string().find(kVideoPath) : std::string_view::npos;
    // The second test catches a path ending at the folder: in "x/app/game/" cut is 1, and 1 + 10
    // is the whole length of 11. It runs only when cut was found, hence only on a text.
    if (cut == std::string_view::npos || cut + kVideoPath.size() == path.as_string().size()) {
      r.add(where + ".path", shown(path) + " is not an address, " + std::string(kVideoPath) + " and a file");
      return;
    }
    const std::string here(path.as_string().substr(0, cut));
    // The first well-formed path sets the address for the rest. The flag is needed because an
    // address may itself be empty, when the path starts with the folder.
    if (first) address = here, first = false;
    else if (here != address) r.add(where + ".path", "address " + here + " differs from " + address);
  });
  rows(content, "gdFeature", [&](const Value& k, const Table& steps) {
    steps.for_each([&](const Value& n, const Value& step) {
      if (!step.is_table() || step.as_table().get("quest").is_nil()) return;
      const std::string where = at(at("gdFeature", k), n);
      // A result may be absent, but one that is present must key a dialogue; numbers below 1000
      // are not tried as videos here.
      for (const char* result : {"result1", "result2", "result3"})
        if (step.as_table().has(result)) dialogues.need(r, where + "." + result, step.as_table().get(result));
    });
  });
  return out;
}

}  // namespace rpg::tools
