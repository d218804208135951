/*
 * Keeps running totals of message traffic in the guarded global `msgusingsize` and turns them into
 * a report address. step___record starts a period, msgsizerecord adds one message to its own
 * record and to the totals, and saveRecord reads everything out, starts the next period and builds
 * the query. saveRecord only returns the address; sending it is left to the caller. The remaining
 * functions are small script helpers that do not touch the counters.
 */
#include "client/access/traffic_record.h"

#include <cmath>

#include "client/client_layer.h"
#include "client/store/hand_off.h"
#include "client/startup/startup.h"
#include "table/table_printer.h"

namespace rpg::client {

namespace {

constexpr std::string_view kTrafficPath = "/tavi-gm/test/traffic";

// Creates `msgs` when it is not a table, so callers can use as_table on it even if step___record
// has not run.
TableRef counters(Env& env) {
  TableRef counts = env.guarded("msgusingsize");
  if (!counts->get("msgs").is_table()) counts->set("msgs", TableRef::make());
  return counts;
}

// Puts a new table in `msgs` rather than emptying the old one, so the per-name records do not
// carry over into the next period.
void restart(Table& counts, Host& host) {
  counts.set("sizeall", Value(0));
  counts.set("cntall", Value(0));
  counts.set("starttime", Value(host.unix_time()));
  counts.set("msgs", TableRef::make());
}

// A total that was never set is written as 0.
std::string decimal(const Value& v) { return number_to_text(v.number_or(0)); }

}  // namespace

void step___record(ClientLayer& layer) { restart(*counters(layer.env()), layer.host()); }

void msgsizerecord(Env& env, const Value& name, const Value& size) {
  if (!name.is_string() || !size.is_number()) return;
  const double bytes = size.as_number();
  // The negated comparison also rejects NaN, which fails every comparison; isfinite then rejects
  // infinity. Either one would spoil the sums for the rest of the period.
  if (!(bytes >= 0) || !std::isfinite(bytes)) return;
  TableRef counts = counters(env);
  Table& msgs = counts->get("msgs").as_table();
  if (const Value rec = msgs.get(name); rec.is_table()) {
    Table& r = rec.as_table();
    r.set("cnt", Value(r.get("cnt").number_or(0) + 1));
    r.set("size", Value(r.get("size").number_or(0) + bytes));
  } else {
    TableRef r = TableRef::make();
    r->set("cnt", Value(1));
    r->set("size", Value(bytes));
    r->set("name", name);
    msgs.set(name, Value(r));
  }
  // The totals grow by the same amounts as the name's record: messages of 100 and 50 bytes under
  // one name give cnt 2 and size 150 there, and add 2 and 150 here.
  counts->set("sizeall", Value(counts->get("sizeall").number_or(0) + bytes));
  counts->set("cntall", Value(counts->get("cntall").number_or(0) + 1));
}

std::string saveRecord(Env& env, Host& host) {
  TableRef counts = counters(env);
  // Taken before restart overwrites `starttime`. With no start time stored, 0 is used and the
  // result is the whole Unix time.
  const double seconds = std::floor(static_cast<double>(host.unix_time()) - counts->get("starttime").number_or(0));
  std::string by_size, by_cnt;
  double max_size = 0, max_cnt = 0;
  counts->get("msgs").as_table().for_each([&](const Value& key, const Value& rec) {
    if (!rec.is_table()) return;
    const Table& r = rec.as_table();
    const std::string name = to_display(r.has("name") ? r.get("name") : key);
    host.print({Value(name)});
    const double cnt = r.get("cnt").number_or(0), size = r.get("size").number_or(0);
    // Count and size are judged apart, so two names can win: A with 5 messages of 10 bytes leads
    // by count, B with 1 of 900 by size. On a tie the name visited first stays.
    if (cnt > max_cnt) {
      max_cnt = cnt;
      by_cnt = name;
    }
    if (size > max_size) {
      max_size = size;
      by_size = name;
    }
  });
  // Copied out before restart sets both totals to 0; the address below is built from these copies.
  const Value size_all = counts->get("sizeall"), cnt_all = counts->get("cntall");
  restart(*counts, host);

  std::string url;
  // Without a `gameconf` table or a text `traffic_url` the address starts at the path.
  if (TableRef conf = env.table("gameconf")) url = conf->get("traffic_url").string_or("");
  url += kTrafficPath;
  url += "?recordtime=" + number_to_text(seconds);
  url += "&sizeall=" + decimal(size_all);
  url += "&cntall=" + decimal(cnt_all);
  url += "&maxsizemsgname=" + percent_encoded(by_size);
  url += "&size=" + number_to_text(max_size);
  url += "&maxcntmsgname=" + percent_encoded(by_cnt);
  url += "&cnt=" + number_to_text(max_cnt);
  return url;
}

std::string percent_encoded(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (char ch : text) {
    // Made unsigned so that bytes from 128 up do not turn negative, which would break the shift
    // and the index into kHex. Byte 0xE4 gives kHex[14] and kHex[4], so "%E4".
    auto b = static_cast<unsigned char>(ch);
    const bool plain = (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') || (b >= '0' && b <= '9') || b == '_' ||
                       b == '.' || b == '-' || b == '~';
    if (plain) {
      out.push_back(ch);
    } else {
      out.push_back('%');
      out.push_back(kHex[b >> 4]);
      out.push_back(kHex[b & 15]);
    }
  }
  return out;
}

void output_table(Host& host, const Value& t, std::string& f, std::string_view tabs, bool comma, Table* w_tbl) {
  rpg::output_table(t, f, tabs, comma, w_tbl, [&host](std::string_view line) { host.print({Value(line)}); });
}

std::string get_node_unit_name(const Value& id) {
  return id.is_number() && id.as_number() == 12 ? "NodePetDesc" : "";
}

void step_test(ClientLayer& layer) {
  Env& env = layer.env();
  TableRef items = env.table("gdItems");
  // Writes into the item's record inside `gdItems` itself, so later readers of that record see the
  // new `anim`. A missing item ends only its own call, and the next ones still run.
  auto set_anim = [&](int64_t sid, std::string_view global) {
    const Value name = env.get(global);
    const Value rec = items ? items->get(sid) : Value();
    if (!rec.is_table()) {
      layer.host().log_error("script/test: no gdItems record for " + std::to_string(sid));
      return;
    }
    rec.as_table().set("anim", name);
  };
  set_anim(70000, "test_cloth_anim");
  set_anim(70001, "test_cloth_anim");
  set_anim(70002, "test_weapon_anim");
  set_anim(80000, "test_wing_anim");
}

void test_send_commands(ClientLayer& layer) {
  for (const char* command : {"al 30", "ai 70000", "ai 70001", "ai 70002", "ai 80000"}) {
    EventFields fields;
    fields.source = Value("send_cmd");
    fields.target = Value("CommandPanel");
    fields.value_1 = Value(command);
    g_dispatcherEvent(layer, Value("lua_change"), fields);
  }
}

void test_reload_layout(ClientLayer& layer) { reload_script_data(layer, Value("layout/layout")); }

}  // namespace rpg::client
