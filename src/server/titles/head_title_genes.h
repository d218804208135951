// The rule module `data/headtitle_extension_data`: the genes that head titles give while a player
// holds them, and the timer genes that take a timed title away when they end.
#pragma once

#include "server/hooks/server_layer.h"

namespace rpg::server {

// Rebuilds `gdHeadTitleExtension` from nothing on every load.
void step_headtitle_extension_data(ServerLayer& layer);

}  // namespace rpg::server
