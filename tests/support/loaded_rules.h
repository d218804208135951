// The real server layer, loaded from the shipped content, on the stand-in server with the map
// spawns off and the clock moved past its start (so that stop times lie ahead).
#pragma once

#include <gtest/gtest.h>

#include "server/hooks/server_layer.h"
#include "server/npc/npc_frame.h"
#include "sim/server.h"

namespace rpg::test {

struct LoadedRules : ::testing::Test {
  LoadedRules() : layer(server, RPG_TEST_CONTENT) {
    layer.load();
    server.controls().set_map_spawns(false);
    server.advance(1000000);
  }
  server::EventId eid(const char* name) { return server::eid(layer, name); }
  // The one running scene of that map.
  sim::SimScene& only(server::MapId map) { return *static_cast<sim::SimScene*>(server.gdScnMgr().getSceneBySid(map)); }
  sim::Server server;
  server::ServerLayer layer;
};

}  // namespace rpg::test
