// The world events: `onStart` and `onStop` of `gdEventExtension` for the scheduled events other
// than the siege (the demon defence, the bonfire, the flower thief, the event maps, the switches,
// the last-man-standing reset and the roaming boss). The table is kept over a reload; each load
// assigns its entries again.
#pragma once

namespace rpg::server {

class ServerLayer;

void step_event_extension_data(ServerLayer& layer);

}  // namespace rpg::server
