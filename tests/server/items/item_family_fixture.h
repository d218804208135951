// A stand-in server with the project's content and the real server layer loaded, and the
// client's item entries: use, put on, take off. What a use added is read from the ledger.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "defs/ids.h"
#include "server/hooks/server_layer.h"
#include "sim/server.h"

namespace rpg::server {

struct Gain {
  std::string what;
  ItemSid sid;
  double delta;
  friend bool operator==(const Gain&, const Gain&) = default;
};
inline std::ostream& operator<<(std::ostream& o, const Gain& g) { return o << g.what << " " << g.sid << " " << g.delta; }

struct ItemFamilies : ::testing::Test {
  void SetUp() override { layer.load(); }

  sim::SimEntity& player(sim::PlayerSpec spec = {}) { return server.add_player(spec); }
  // One bound unit (or `units`) of `sid` in the bag; its instance id.
  ItemIid give(sim::SimEntity& p, ItemSid sid, int64_t units = 1) {
    EXPECT_EQ(p.addBindItem(sid, units), Error::Success) << sid;
    return p.getItemLastAdd()->getIID();
  }
  // Uses one unit of the instance through the client's entry, marking the ledger first.
  Error use_iid(sim::SimEntity& p, ItemIid iid, double rid = 0) {
    mark = server.journal().ledger().size();
    return server.input().client_use_item(p, iid, rid, 1);
  }
  Error use(sim::SimEntity& p, ItemSid sid, double rid = 0) { return use_iid(p, give(p, sid), rid); }
  Error put_on(sim::SimEntity& p, ItemSid sid) { return server.input().client_put_on(p, give(p, sid)); }
  // The changes since the mark (both signs), in order.
  std::vector<Gain> changes() const {
    std::vector<Gain> out;
    const auto& l = server.journal().ledger();
    for (size_t i = mark; i < l.size(); ++i) out.push_back({l[i].what, l[i].sid, l[i].delta});
    return out;
  }
  std::vector<Gain> gains() const {
    std::vector<Gain> out;
    for (const Gain& g : changes())
      if (g.delta > 0) out.push_back(g);
    return out;
  }
  double prop(const sim::SimEntity& p, EntityProp id) const { return p.getProps(value_of(id)); }

  sim::Server server;
  ServerLayer layer{server, RPG_TEST_CONTENT};
  size_t mark = 0;
};

}  // namespace rpg::server
