// The layout modules and the caption table: each module's sections are layout kinds whose records
// carry fields of the layout format's types and ranges, and the ids the caption table names have
// their records.
#include <string>
#include <string_view>

#include "client/startup/client_modules.h"
#include "table/text.h"
#include "tools/check_report.h"
#include "tools/content_check.h"

namespace rpg::tools {

namespace {

// The section kinds whose entries are plain values; every other kind holds records.
constexpr std::string_view kValueKinds[] = {"int", "float", "str"};
constexpr std::string_view kRecordKinds[] = {"point",       "size",        "color",   "rect",
                                             "sprite",      "menuItemImg", "menuItemFont", "label",
                                             "scaleSprite", "editBox",     "menuItemLabelImg", "checkBox",
                                             "comboBox"};

// The record fields of the layout format by type, with the range a number must keep (none where
// `lo` > `hi`).
struct NumberField {
  std::string_view name;
  double lo = 1, hi = 0;
};
constexpr NumberField kNumberFields[] = {
    {"x"}, {"y"}, {"w"}, {"h"}, {"size"}, {"align"}, {"lenmax"}, {"fx"}, {"fy"},
    {"ax", 0, 1}, {"ay", 0, 1}, {"r", 0, 255}, {"g", 0, 255}, {"b", 0, 255},
};
constexpr std::string_view kTextFields[] = {"path", "norm", "sel", "dis", "flag", "text", "font"};

template <class List>
bool listed(const List& list, std::string_view name) {
  for (std::string_view n : list)
    if (n == name) return true;
  return false;
}

// `base.key` for a key that is a name, `base[key]` otherwise.
std::string member(const std::string& base, const Value& key) {
  if (key.is_string() && !key.as_string().empty()) {
    bool name = true;
    for (char ch : key.as_string())
      name &= (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '_';
    if (name) return base + "." + std::string(key.as_string());
  }
  return at(base, key);
}

void check_record(Report& r, const std::string& where, const Table& rec) {
  for (const NumberField& f : kNumberFields) {
    const Value& v = rec.get(f.name);
    if (v.is_nil()) continue;
    if (!v.is_number()) r.add(where, std::string(f.name) + " is not a number (" + shown(v) + ")");
    else if (f.lo <= f.hi && !(v.as_number() >= f.lo && v.as_number() <= f.hi))
      r.add(where, std::string(f.name) + " " + to_display(v) + " is outside " + to_display(Value(f.lo)) + " to " +
                       to_display(Value(f.hi)));
  }
  for (std::string_view f : kTextFields) {
    const Value& v = rec.get(f);
    if (!v.is_nil() && !v.is_string()) r.add(where, std::string(f) + " is not a text (" + shown(v) + ")");
  }
}

void check_module(const Content& content, std::string_view global, Findings& out) {
  const TableRef module = content.table(global);
  if (!module) return;
  Report r(out, "layout/" + std::string(global) + ".lua");
  module->for_each([&](const Value& kind, const Value& section) {
    const std::string where = member(std::string(global), kind);
    const std::string_view name = kind.is_string() ? kind.as_string() : std::string_view();
    const bool records = listed(kRecordKinds, name);
    if (!records && !listed(kValueKinds, name)) return r.add(where, "section " + key_text(kind) + " is not a layout kind");
    if (!section.is_table()) return r.add(where, "the section is not a table");
    if (!records) return;
    section.as_table().for_each([&](const Value& key, const Value& entry) {
      const std::string place = member(where, key);
      if (!entry.is_table()) r.add(place, "not a record");
      else check_record(r, place, entry.as_table());
    });
  });
}

constexpr std::string_view kCaptionFile = "layout/layout.lua";

// The keys of the caption table that hold item ids.
constexpr std::string_view kCaptionItems[] = {
    "飞鞋",           "宠物项圈",       "清洗砂",         "斑斓石",         "鉴定图鉴",
    "宠物进阶符",     "宠物极品符",     "战神油",         "鉴定锁",         "磐龙许愿盒",
    "装备绑定符",     "极品属性转移符", "极品属性清洗符", "任务完成符",     "背包扩展符",
    "转移神符",       "战神结晶",       "5级完美强化符",  "8级完美强化符",  "10级完美强化符",
    "fumojuan_id",    "fumoqianghuafu_id", "jipinfumofu_id",
};
// The key of the caption table that holds the rebirth NPC's id.
constexpr std::string_view kCaptionNpc = "白须老人";

}  // namespace

Findings check_layouts(const Content& content) {
  Findings out;
  constexpr std::string_view kDir = "layout/";
  for (const client::ClientModule& m : client::client_modules()) {
    if (m.group.list != client::StartList::Layout || m.path.substr(0, kDir.size()) != kDir) continue;
    const std::string_view global = m.path.substr(kDir.size());
    if (global != "layout") check_module(content, global, out);
  }
  return out;
}

Findings check_caption_refs(const Content& content) {
  Findings out;
  Report r(out, kCaptionFile);
  const TableRef layout = need_table(content, "layout", r);
  if (!layout) return out;
  const RecordRefs items(content, "gdItems", "item"), pages(content, "gdNPC", "NPC page");
  for (std::string_view key : kCaptionItems) items.need(r, at("layout", Value(key)), layout->get(key));
  pages.need(r, at("layout", Value(kCaptionNpc)), layout->get(kCaptionNpc));
  return out;
}

}  // namespace rpg::tools
