// Names of the game server's script interface objects, for headers that only pass them on.
#pragma once

namespace rpg::server {

class ServerHost;   // the game server as the layer sees it: Host plus its global service tables
class Entity;       // player, monster, pet, monster generator or scene object
class Scene;        // one scene instance
class Guild;
class CombatSys;    // an entity's combat stats object
class SkillBuilder; // handed to a skill's load hook
class ItemInstance; // one item in a bag
class Quest;
struct HookTables; // the layer's hook tables, which the server calls

// The host's service tables, reached through ServerHost.
class EventTable;
class LootTable;
class GiftTable;
class DailyActTable;
class HeadTitleTable;
class ItemTable;
class VipTable;
class EntityTable;
class ServerDataTable;
class SceneTable;
class ScnMgr;
class NewServerTable;
struct HostConstants;

}  // namespace rpg::server
