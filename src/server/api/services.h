// The game server's service tables: `Event`, `Loot`, `Gift`, `DailyAct`, `HeadTitle`, `Item`,
// `Vip`, `Entity`, `ServerData`, `gNewServer`, the `Scene` table (scene creation and
// conveyance) and the scene manager `gdScnMgr`. ServerHost gives each one.
//
// One header per table (server/api/services/*.h); this one gathers them.
#pragma once

#include "server/api/services/daily_act.h"
#include "server/api/services/entity_table.h"
#include "server/api/services/event.h"
#include "server/api/services/gift.h"
#include "server/api/services/head_title.h"
#include "server/api/services/item.h"
#include "server/api/services/loot.h"
#include "server/api/services/new_server.h"
#include "server/api/services/scene_table.h"
#include "server/api/services/scn_mgr.h"
#include "server/api/services/server_data.h"
#include "server/api/services/vip.h"
