-- data/quest_data: the quests by quest id.
--
-- A quest: {id, name, depend, des, npc_src, npc_tgt, req_lvl, type, target_datax, target_datay,
-- target_area, target_content, text_src, text_tgt, reward, other, [video], [min, max, questtype]}.
--   depend          the quest that must be done first (0 for none); the main line chains
--                   10, 20, 30, 40 ... each on the one before
--   npc_src/npc_tgt NPC page ids of the NPC that gives the quest and of the one that takes it in
--   type            1 talk to an NPC, 3 kill monsters (collection quests carry the game server's
--                   `type_ItemCollect`)
--   target_datax    the NPC, monster or item sid of the target; target_datay how many
--   target_area     the id the quest leads the player to
--   reward          entries {type, count} or {type, count, name}: `type` is the sid granted
--                   (1 experience and 2 money are the virtual currency items)
--   min, max, questtype   repeatable quests: the level band they serve and their kind
-- The names and story texts of every quest are our own content.
--
-- Reload: gdQuests is created only when missing and its rows are assigned per key, so a reload
-- keeps the table object.

gdQuests = init_table_safely(gdQuests)

gdQuests[10] = {
  id = 10, name = "初入江湖", depend = 0, des = "去见卫兵统领",
  npc_src = 108, npc_tgt = 110, req_lvl = 1,
  type = 1, target_datax = 110, target_datay = 1, target_area = 110,
  target_content = "与[y卫兵统领]对话",
  text_src = "年轻人，村子外面不太平，先去找卫兵统领问问情况吧。",
  text_tgt = "村长让你来的？好，正缺人手。",
  reward = { { type = 1, count = 10000000 }, { type = 2, count = 0 }, { type = 70002, count = 1 } },
  other = {},
}
gdQuests[20] = {
  id = 20, name = "整装待发", depend = 10, des = "再去见卫兵统领",
  npc_src = 108, npc_tgt = 110, req_lvl = 1,
  type = 1, target_datax = 110, target_datay = 1, target_area = 110,
  target_content = "与[y卫兵统领]对话",
  text_src = "拿上这把武器，卫兵统领会告诉你下一步该做什么。",
  text_tgt = "兵器趁手就好，这些东西你也带上。",
  reward = { { type = 1, count = 10000000 }, { type = 2, count = 0 }, { type = 39003, count = 3 } },
  other = {},
}
gdQuests[30] = {
  id = 30, name = "初试身手", depend = 20, des = "消灭村外的怪物",
  npc_src = 110, npc_tgt = 110, req_lvl = 1,
  type = 3, target_datax = 2, target_datay = 1, target_area = 2,
  target_content = "消灭[y石灵]",
  text_src = "村外的石灵越来越多了，去消灭一只给我看看。",
  text_tgt = "身手不错，看来你能帮上大忙。",
  reward = { { type = 1, count = 10000000 }, { type = 2, count = 0 } },
  other = {},
}
gdQuests[40] = {
  id = 40, name = "小试牛刀", depend = 30, des = "消灭林中的怪物后回报村长",
  npc_src = 110, npc_tgt = 108, req_lvl = 1,
  type = 3, target_datax = 1, target_datay = 1, target_area = 1,
  target_content = "消灭[y黑衣刺客]",
  text_src = "林子里藏着一个黑衣刺客，解决他之后去向村长回报。",
  text_tgt = "辛苦了，这是村里的一点心意。",
  reward = { { type = 1, count = 10000000 }, { type = 2, count = 0 }, { type = 30006, count = 1 } },
  other = {},
}
-- our own content: quests 50 to 80 carry the main line on to quest 80, the quest that the
-- special-quest table names.
gdQuests[50] = {
  id = 50, name = "村长的嘱托", depend = 40, des = "去见卫兵统领",
  npc_src = 108, npc_tgt = 110, req_lvl = 1,
  type = 1, target_datax = 110, target_datay = 1, target_area = 110,
  target_content = "与[y卫兵统领]对话",
  text_src = "卫兵统领有要事相托，你去一趟吧。",
  text_tgt = "来得正好，听我说。",
  reward = { { type = 1, count = 10000000 }, { type = 2, count = 0 } },
  other = {},
}
gdQuests[60] = {
  id = 60, name = "回报村长", depend = 50, des = "回去见村长",
  npc_src = 110, npc_tgt = 108, req_lvl = 1,
  type = 1, target_datax = 108, target_datay = 1, target_area = 108,
  target_content = "与[y村长]对话",
  text_src = "把这里的情况告诉村长。",
  text_tgt = "原来如此，我知道了。",
  reward = { { type = 1, count = 10000000 }, { type = 2, count = 0 } },
  other = {},
}
gdQuests[70] = {
  id = 70, name = "再访统领", depend = 60, des = "去见卫兵统领",
  npc_src = 108, npc_tgt = 110, req_lvl = 1,
  type = 1, target_datax = 110, target_datay = 1, target_area = 110,
  target_content = "与[y卫兵统领]对话",
  text_src = "把我的回信交给卫兵统领。",
  text_tgt = "村长的回信？我看看。",
  reward = { { type = 1, count = 10000000 }, { type = 2, count = 0 } },
  other = {},
}
gdQuests[80] = {
  id = 80, name = "离开新手村", depend = 70, des = "向村长辞行",
  npc_src = 110, npc_tgt = 108, req_lvl = 1,
  type = 1, target_datax = 108, target_datay = 1, target_area = 108,
  target_content = "与[y村长]对话",
  text_src = "你已经可以独当一面了，去向村长辞行吧。",
  text_tgt = "外面的世界很大，路上小心。",
  reward = { { type = 1, count = 10000000 }, { type = 2, count = 0 } },
  other = {}, video = {},
}

gdQuests[1098] = {
  id = 1098, name = "除魔任务", des = "消灭50只魔化战将",
  npc_src = 202, npc_tgt = 202, req_lvl = 66,
  type = 3, target_datax = 75, target_datay = 50, target_area = 75,
  target_content = "消灭[y魔化战将]",
  text_src = "魔化战将为祸一方，去消灭它们。",
  text_tgt = "干得好，这是你应得的。",
  reward = {},
  other = {},
  min = 66, max = 70, questtype = 3,
}
