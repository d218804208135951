-- data/npc_data: the NPC pages by page id.
--
-- A page: {id, name, anim, hideInWorldMap, lvl, text, nFunction}.
--   name        the title shown; may carry colour markup and the placeholders X1, X2 ...
--   text        the page text, one {color, content} per line ("w" white)
--   nFunction   the menu, entries at numbered positions from 1:
--               {caption, nfunc, ntype, numid, show}; ntype 4 is answered by the game
--               server's handler for the page (nfunc the handler number, equal to numid),
--               ntype 7 makes the client open the page whose id is nfunc (written as text)
-- An NPC's own page has the NPC's id; a sub-page's id is its parent's id followed by its own
-- number, one digit as a rule (1261 under 126, 12611 under 1261), two digits for some pages
-- (5801 and 5802 under 58).
-- Pages 40 to 43 are developer test pages; the server holds no handlers for them.
--
-- Reload: gdNPC is created when missing and then replaced by a fresh page table, so a reload
-- drops every page added or changed at run time.

gdNPC = init_table_safely(gdNPC)
gdNPC = {}

gdNPC[39] = {
  id = 39, name = "隔离管理员", anim = "npc_057", hideInWorldMap = 0, lvl = 50,
  text = {
    { color = "w", content = "你因游戏数据异常已被系统隔离。" },
    { color = "w", content = "如有疑问，请联系游戏管理员。" },
    { color = "w", content = "管理员核实后将尽快为你解除隔离。" },
  },
  nFunction = {},
}
gdNPC[40] = {
  id = 40, name = "合成测试", anim = "npc_064", hideInWorldMap = 0, lvl = 70,
  text = {
    { color = "w", content = "测试用：领取合成材料。" },
  },
  nFunction = {
    [1] = { caption = "1级灵珠X10", nfunc = 1, ntype = 4, numid = 1, show = 1 },
    [2] = { caption = "2级灵珠X10", nfunc = 2, ntype = 4, numid = 2, show = 1 },
  },
}
gdNPC[41] = {
  id = 41, name = "强化测试", anim = "npc_057", hideInWorldMap = 0, lvl = 70,
  text = {
    { color = "w", content = "测试用：领取强化材料。" },
  },
  nFunction = {
    [1] = { caption = "强化石X10", nfunc = 1, ntype = 4, numid = 1, show = 1 },
    [2] = { caption = "高级强化石X10", nfunc = 2, ntype = 4, numid = 2, show = 1 },
    [3] = { caption = "幸运符X10", nfunc = 3, ntype = 4, numid = 3, show = 1 },
    [4] = { caption = "保护符X10", nfunc = 4, ntype = 4, numid = 4, show = 1 },
  },
}
gdNPC[42] = {
  id = 42, name = "物品测试", anim = "npc_057", hideInWorldMap = 0, lvl = 70,
  text = {
    { color = "w", content = "测试用：物品测试。" },
  },
  nFunction = {},
}
gdNPC[43] = {
  id = 43, name = "套装测试", anim = "npc_057", hideInWorldMap = 0, lvl = 70,
  text = {
    { color = "w", content = "测试用：领取套装。" },
  },
  nFunction = {
    [1] = { caption = "40级套装", nfunc = 1, ntype = 4, numid = 1, show = 1 },
    [2] = { caption = "45级套装", nfunc = 2, ntype = 4, numid = 2, show = 1 },
    [3] = { caption = "50级套装", nfunc = 3, ntype = 4, numid = 3, show = 1 },
    [4] = { caption = "55级套装", nfunc = 4, ntype = 4, numid = 4, show = 1 },
    [5] = { caption = "60级套装", nfunc = 5, ntype = 4, numid = 5, show = 1 },
    [6] = { caption = "70级套装", nfunc = 6, ntype = 4, numid = 6, show = 1 },
    [7] = { caption = "勇者套装", nfunc = 7, ntype = 4, numid = 7, show = 1 },
    [8] = { caption = "王者套装", nfunc = 8, ntype = 4, numid = 8, show = 1 },
  },
}

-- our own content: page 58 and its two-digit sub-pages 5801 and 5802.
gdNPC[58] = {
  id = 58, name = "活动使者", anim = "npc_021", hideInWorldMap = 0, lvl = 40,
  text = {
    { color = "w", content = "近期活动都可以在我这里了解。" },
  },
  nFunction = {
    [1] = { caption = "活动说明", nfunc = "5801", ntype = 7, numid = 1, show = 1 },
    [2] = { caption = "活动奖励", nfunc = "5802", ntype = 7, numid = 2, show = 1 },
  },
}
gdNPC[5801] = {
  id = 5801, name = "活动说明", anim = "npc_021", hideInWorldMap = 0, lvl = 40,
  text = {
    { color = "w", content = "活动期间每日登录即可参与。" },
  },
  nFunction = {
    [1] = { caption = "返回", nfunc = "58", ntype = 7, numid = 1, show = 1 },
  },
}
gdNPC[5802] = {
  id = 5802, name = "活动奖励", anim = "npc_021", hideInWorldMap = 0, lvl = 40,
  text = {
    { color = "w", content = "完成活动目标即可领取奖励。" },
  },
  nFunction = {
    [1] = { caption = "返回", nfunc = "58", ntype = 7, numid = 1, show = 1 },
  },
}
-- our own content: the main-line quest NPCs 108 and 110 (map 1) and the repeatable-quest NPC 202.
gdNPC[108] = {
  id = 108, name = "村长", anim = "npc_003", hideInWorldMap = 0, lvl = 60,
  text = {
    { color = "w", content = "年轻人，村子的安危就靠你们了。" },
  },
  nFunction = {},
}
gdNPC[110] = {
  id = 110, name = "卫兵统领", anim = "npc_007", hideInWorldMap = 0, lvl = 60,
  text = {
    { color = "w", content = "村外的怪物越来越多，要多加小心。" },
  },
  nFunction = {},
}
gdNPC[202] = {
  id = 202, name = "除魔使者", anim = "npc_030", hideInWorldMap = 0, lvl = 70,
  text = {
    { color = "w", content = "附近的怪物为祸一方，谁愿替天行道？" },
  },
  nFunction = {},
}
-- our own content: the recycling NPC; the client opens its recycling panel for it and fills X1 to X3.
gdNPC[178] = {
  id = 178, name = "诛魔使者", anim = "npc_045", hideInWorldMap = 0, lvl = 60,
  text = {
    { color = "w", content = "将不用的装备投入诛魔阵，可换取经验、金币或物品。" },
    { color = "w", content = "全服已结阵X1次，首领刷新时间：X2。" },
    { color = "w", content = "你已结阵X3次。" },
  },
  nFunction = {},
}
-- our own content: dungeon NPC 126 (map 2) with its entrance pages 1261 to 1265 and the
-- extra-entry page 12611; X1 of an entrance title is the entries made and allowed.
gdNPC[126] = {
  id = 126, name = "副本使者", anim = "npc_012", hideInWorldMap = 0, lvl = 50,
  text = {
    { color = "w", content = "选择你要进入的副本。" },
  },
  nFunction = {
    [1] = { caption = "初级试炼", nfunc = "1261", ntype = 7, numid = 1, show = 1 },
    [2] = { caption = "中级试炼", nfunc = "1262", ntype = 7, numid = 2, show = 1 },
    [3] = { caption = "高级试炼", nfunc = "1263", ntype = 7, numid = 3, show = 1 },
    [4] = { caption = "精英试炼", nfunc = "1264", ntype = 7, numid = 4, show = 1 },
    [5] = { caption = "英雄试炼", nfunc = "1265", ntype = 7, numid = 5, show = 1 },
  },
}
gdNPC[1261] = {
  id = 1261, name = "[g]初级试炼[y（单人副本）] (X1)", anim = "npc_012", hideInWorldMap = 0, lvl = 50,
  text = {
    { color = "w", content = "单人进入，每日次数有限。" },
  },
  nFunction = {
    [1] = { caption = "进入副本", nfunc = 1, ntype = 4, numid = 1, show = 1 },
    [2] = { caption = "增加次数", nfunc = "12611", ntype = 7, numid = 2, show = 1 },
  },
}
gdNPC[12611] = {
  id = 12611, name = "[g]初级试炼[y（增加次数）]", anim = "npc_012", hideInWorldMap = 0, lvl = 50,
  text = {
    { color = "w", content = "可用副本通行证或元宝增加一次进入次数。" },
  },
  nFunction = {
    [1] = { caption = "使用副本通行证", nfunc = 1, ntype = 4, numid = 1, show = 1 },
    [2] = { caption = "使用元宝", nfunc = 2, ntype = 4, numid = 2, show = 1 },
    [3] = { caption = "返回", nfunc = "1261", ntype = 7, numid = 3, show = 1 },
  },
}
gdNPC[1262] = {
  id = 1262, name = "[g]中级试炼[y（组队副本）] (X1)", anim = "npc_012", hideInWorldMap = 0, lvl = 50,
  text = {
    { color = "w", content = "组队进入，每日次数有限。" },
  },
  nFunction = {
    [1] = { caption = "进入副本", nfunc = 1, ntype = 4, numid = 1, show = 1 },
    [2] = { caption = "招募队友", nfunc = 2, ntype = 4, numid = 2, show = 1 },
    [3] = { caption = "召集队友", nfunc = 3, ntype = 4, numid = 3, show = 1 },
  },
}
gdNPC[1263] = {
  id = 1263, name = "[g]高级试炼[y（组队副本）] (X1)", anim = "npc_012", hideInWorldMap = 0, lvl = 50,
  text = {
    { color = "w", content = "组队进入，每日次数有限。" },
  },
  nFunction = {
    [1] = { caption = "进入副本", nfunc = 1, ntype = 4, numid = 1, show = 1 },
    [2] = { caption = "招募队友", nfunc = 2, ntype = 4, numid = 2, show = 1 },
    [3] = { caption = "召集队友", nfunc = 3, ntype = 4, numid = 3, show = 1 },
  },
}
gdNPC[1264] = {
  id = 1264, name = "[g]精英试炼[y（单人副本）] (X1)", anim = "npc_012", hideInWorldMap = 0, lvl = 50,
  text = {
    { color = "w", content = "单人进入，每日次数有限。" },
  },
  nFunction = {
    [1] = { caption = "进入副本", nfunc = 1, ntype = 4, numid = 1, show = 1 },
  },
}
gdNPC[1265] = {
  id = 1265, name = "[g]英雄试炼[y（单人副本）] (X1)", anim = "npc_012", hideInWorldMap = 0, lvl = 50,
  text = {
    { color = "w", content = "单人进入，每日次数有限。" },
  },
  nFunction = {
    [1] = { caption = "进入副本", nfunc = 1, ntype = 4, numid = 1, show = 1 },
  },
}
-- our own content: dungeon NPC 129 (map 2) with its entrance pages 1291 to 1294.
gdNPC[129] = {
  id = 129, name = "精英副本使者", anim = "npc_013", hideInWorldMap = 0, lvl = 60,
  text = {
    { color = "w", content = "精英副本危险重重，请组队前往。" },
  },
  nFunction = {
    [1] = { caption = "远古战场", nfunc = "1291", ntype = 7, numid = 1, show = 1 },
    [2] = { caption = "幽暗密林", nfunc = "1292", ntype = 7, numid = 2, show = 1 },
    [3] = { caption = "深渊魔域", nfunc = "1293", ntype = 7, numid = 3, show = 1 },
    [4] = { caption = "冥魂神殿", nfunc = "1294", ntype = 7, numid = 4, show = 1 },
  },
}
gdNPC[1291] = {
  id = 1291, name = "[g]远古战场[y（精英副本）] (X1)", anim = "npc_013", hideInWorldMap = 0, lvl = 60,
  text = {
    { color = "w", content = "组队进入，每日次数有限。" },
  },
  nFunction = {
    [1] = { caption = "进入副本", nfunc = 1, ntype = 4, numid = 1, show = 1 },
    [2] = { caption = "招募队友", nfunc = 2, ntype = 4, numid = 2, show = 1 },
    [3] = { caption = "召集队友", nfunc = 3, ntype = 4, numid = 3, show = 1 },
  },
}
gdNPC[1292] = {
  id = 1292, name = "[g]幽暗密林[y（精英副本）] (X1)", anim = "npc_013", hideInWorldMap = 0, lvl = 60,
  text = {
    { color = "w", content = "组队进入，每日次数有限。" },
  },
  nFunction = {
    [1] = { caption = "进入副本", nfunc = 1, ntype = 4, numid = 1, show = 1 },
    [2] = { caption = "招募队友", nfunc = 2, ntype = 4, numid = 2, show = 1 },
    [3] = { caption = "召集队友", nfunc = 3, ntype = 4, numid = 3, show = 1 },
  },
}
gdNPC[1293] = {
  id = 1293, name = "[g]深渊魔域[y（精英副本）] (X1)", anim = "npc_013", hideInWorldMap = 0, lvl = 60,
  text = {
    { color = "w", content = "组队进入，每日次数有限。" },
  },
  nFunction = {
    [1] = { caption = "进入副本", nfunc = 1, ntype = 4, numid = 1, show = 1 },
    [2] = { caption = "招募队友", nfunc = 2, ntype = 4, numid = 2, show = 1 },
    [3] = { caption = "召集队友", nfunc = 3, ntype = 4, numid = 3, show = 1 },
  },
}
gdNPC[1294] = {
  id = 1294, name = "[g(新)]冥魂神殿[y（精英副本）][g（1转35级装备副本）] (X1)", anim = "npc_013", hideInWorldMap = 0, lvl = 60,
  text = {
    { color = "w", content = "组队进入，每日次数有限。" },
  },
  nFunction = {
    [1] = { caption = "进入副本", nfunc = 1, ntype = 4, numid = 1, show = 1 },
    [2] = { caption = "招募队友", nfunc = 2, ntype = 4, numid = 2, show = 1 },
    [3] = { caption = "召集队友", nfunc = 3, ntype = 4, numid = 3, show = 1 },
  },
}

-- our own content: the other NPCs that maps 1 and 2 place (108, 110, 126 and 129 are above);
-- statues 143 to 146 and 186 to 188 stand for the city master and the first-ranked players.
gdNPC[100] = {
  id = 100, name = "新手指引员", anim = "npc_001", hideInWorldMap = 0, lvl = 10,
  text = {
    { color = "w", content = "初来乍到？有不懂的都可以问我。" },
  },
  nFunction = {},
}
gdNPC[101] = {
  id = 101, name = "药店老板", anim = "npc_002", hideInWorldMap = 0, lvl = 10,
  text = {
    { color = "w", content = "受伤了就来我这里疗伤。" },
  },
  nFunction = {
    [2] = { caption = "疗伤", nfunc = 2, ntype = 4, numid = 2, show = 1 },
  },
}
gdNPC[102] = {
  id = 102, name = "铁匠", anim = "npc_004", hideInWorldMap = 0, lvl = 10,
  text = {
    { color = "w", content = "好兵器要好好保养。" },
  },
  nFunction = {},
}
gdNPC[103] = {
  id = 103, name = "杂货商", anim = "npc_005", hideInWorldMap = 0, lvl = 10,
  text = {
    { color = "w", content = "日常用品应有尽有。" },
  },
  nFunction = {},
}
gdNPC[104] = {
  id = 104, name = "仓库管理员", anim = "npc_006", hideInWorldMap = 0, lvl = 10,
  text = {
    { color = "w", content = "贵重物品可以寄存在我这里。" },
  },
  nFunction = {},
}
gdNPC[105] = {
  id = 105, name = "村民", anim = "npc_008", hideInWorldMap = 0, lvl = 10,
  text = {
    { color = "w", content = "最近村外不太平啊。" },
  },
  nFunction = {},
}
gdNPC[106] = {
  id = 106, name = "猎户", anim = "npc_009", hideInWorldMap = 0, lvl = 10,
  text = {
    { color = "w", content = "林子里的野兽越来越凶了。" },
  },
  nFunction = {
    [1] = { caption = "仓库", nfunc = 1, ntype = 4, numid = 1, show = 1 },
  },
}
gdNPC[107] = {
  id = 107, name = "樵夫", anim = "npc_010", hideInWorldMap = 0, lvl = 10,
  text = {
    { color = "w", content = "砍柴也得挑时候。" },
  },
  nFunction = {
    [1] = { caption = "护送美女", nfunc = 1, ntype = 4, numid = 1, show = 1 },
    [2] = { caption = "稍后再来", nfunc = 2, ntype = 4, numid = 2, show = 1 },
  },
}
gdNPC[109] = {
  id = 109, name = "老者", anim = "npc_011", hideInWorldMap = 0, lvl = 10,
  text = {
    { color = "w", content = "江湖路远，多加珍重。" },
  },
  nFunction = {},
}
gdNPC[111] = {
  id = 111, name = "武器商", anim = "npc_014", hideInWorldMap = 0, lvl = 10,
  text = {
    { color = "w", content = "看看我这里的兵器吧。" },
  },
  nFunction = {},
}
gdNPC[112] = {
  id = 112, name = "防具商", anim = "npc_015", hideInWorldMap = 0, lvl = 10,
  text = {
    { color = "w", content = "防具能保你一命。" },
  },
  nFunction = {},
}
gdNPC[113] = {
  id = 113, name = "传送石", anim = "npc_016", hideInWorldMap = 0, lvl = 10,
  text = {
    { color = "w", content = "好饰品能让你如虎添翼。" },
  },
  nFunction = {
    [1] = { caption = "清河村(1000金币)", nfunc = 1, ntype = 4, numid = 1, show = 1 },
    [2] = { caption = "苍勒城(1000金币)", nfunc = 2, ntype = 4, numid = 2, show = 1 },
    [3] = { caption = "曼戈城(1000金币)", nfunc = 3, ntype = 4, numid = 3, show = 1 },
    [4] = { caption = "伏魔谷(1000金币)", nfunc = 4, ntype = 4, numid = 4, show = 1 },
    [5] = { caption = "矿洞(5000金币)", nfunc = 5, ntype = 4, numid = 5, show = 1 },
    [6] = { caption = "赤炎平原(5000金币)", nfunc = 6, ntype = 4, numid = 6, show = 1 },
    [7] = { caption = "地宫(5000金币)", nfunc = 7, ntype = 4, numid = 7, show = 1 },
    [8] = { caption = "紫阳洞(5000金币)", nfunc = 8, ntype = 4, numid = 8, show = 1 },
    [9] = { caption = "黑暗森林(5000金币)", nfunc = 9, ntype = 4, numid = 9, show = 1 },
    [10] = { caption = "恶魔洞穴(5000金币)", nfunc = 10, ntype = 4, numid = 10, show = 1 },
    [11] = { caption = "万里冰河(5000金币)", nfunc = 11, ntype = 4, numid = 11, show = 1 },
    [12] = { caption = "魔窟(5000金币)", nfunc = 12, ntype = 4, numid = 12, show = 1 },
    [13] = { caption = "江湖山脉(5000金币)", nfunc = 13, ntype = 4, numid = 13, show = 1 },
    [14] = { caption = "雪域(10000金币)", nfunc = 14, ntype = 4, numid = 14, show = 1 },
    [15] = { caption = "曼戈城皇宫前(1000金币)", nfunc = 15, ntype = 4, numid = 15, show = 1 },
  },
}
gdNPC[114] = {
  id = 114, name = "药店老板", anim = "npc_002", hideInWorldMap = 0, lvl = 30,
  text = {
    { color = "w", content = "受伤了就来我这里疗伤。" },
  },
  nFunction = {
    [2] = { caption = "疗伤", nfunc = 2, ntype = 4, numid = 2, show = 1 },
  },
}
gdNPC[115] = {
  id = 115, name = "铁匠", anim = "npc_004", hideInWorldMap = 0, lvl = 30,
  text = {
    { color = "w", content = "好兵器要好好保养。" },
  },
  nFunction = {},
}
gdNPC[116] = {
  id = 116, name = "杂货商", anim = "npc_005", hideInWorldMap = 0, lvl = 30,
  text = {
    { color = "w", content = "日常用品应有尽有。" },
  },
  nFunction = {},
}
gdNPC[117] = {
  id = 117, name = "仓库管理员", anim = "npc_006", hideInWorldMap = 0, lvl = 30,
  text = {
    { color = "w", content = "贵重物品可以寄存在我这里。" },
  },
  nFunction = {},
}
gdNPC[118] = {
  id = 118, name = "传送石", anim = "npc_014", hideInWorldMap = 0, lvl = 30,
  text = {
    { color = "w", content = "看看我这里的兵器吧。" },
  },
  nFunction = {
    [1] = { caption = "清河村(1000金币)", nfunc = 1, ntype = 4, numid = 1, show = 1 },
    [2] = { caption = "苍勒城(1000金币)", nfunc = 2, ntype = 4, numid = 2, show = 1 },
    [3] = { caption = "曼戈城(1000金币)", nfunc = 3, ntype = 4, numid = 3, show = 1 },
    [4] = { caption = "伏魔谷(1000金币)", nfunc = 4, ntype = 4, numid = 4, show = 1 },
    [5] = { caption = "矿洞(5000金币)", nfunc = 5, ntype = 4, numid = 5, show = 1 },
    [6] = { caption = "赤炎平原(5000金币)", nfunc = 6, ntype = 4, numid = 6, show = 1 },
    [7] = { caption = "地宫(5000金币)", nfunc = 7, ntype = 4, numid = 7, show = 1 },
    [8] = { caption = "紫阳洞(5000金币)", nfunc = 8, ntype = 4, numid = 8, show = 1 },
    [9] = { caption = "黑暗森林(5000金币)", nfunc = 9, ntype = 4, numid = 9, show = 1 },
    [10] = { caption = "恶魔洞穴(5000金币)", nfunc = 10, ntype = 4, numid = 10, show = 1 },
    [11] = { caption = "万里冰河(5000金币)", nfunc = 11, ntype = 4, numid = 11, show = 1 },
    [12] = { caption = "魔窟(5000金币)", nfunc = 12, ntype = 4, numid = 12, show = 1 },
    [13] = { caption = "江湖山脉(5000金币)", nfunc = 13, ntype = 4, numid = 13, show = 1 },
    [14] = { caption = "雪域(10000金币)", nfunc = 14, ntype = 4, numid = 14, show = 1 },
    [15] = { caption = "曼戈城皇宫前(1000金币)", nfunc = 15, ntype = 4, numid = 15, show = 1 },
  },
}
gdNPC[119] = {
  id = 119, name = "防具商", anim = "npc_015", hideInWorldMap = 0, lvl = 30,
  text = {
    { color = "w", content = "防具能保你一命。" },
  },
  nFunction = {},
}
gdNPC[120] = {
  id = 120, name = "饰品商", anim = "npc_016", hideInWorldMap = 0, lvl = 30,
  text = {
    { color = "w", content = "好饰品能让你如虎添翼。" },
  },
  nFunction = {},
}
gdNPC[121] = {
  id = 121, name = "书商", anim = "npc_017", hideInWorldMap = 0, lvl = 30,
  text = {
    { color = "w", content = "技能书都在这里。" },
  },
  nFunction = {
    [1] = { caption = "经验符兑换", nfunc = "1211", ntype = 7, numid = 1, show = 1 },
  },
}
gdNPC[122] = {
  id = 122, name = "行会管理员", anim = "npc_018", hideInWorldMap = 0, lvl = 30,
  text = {
    { color = "w", content = "创建和管理行会请找我。" },
  },
  nFunction = {
    [1] = { caption = "玫瑰商店", nfunc = "1221", ntype = 7, numid = 1, show = 1 },
    [2] = { caption = "灵石分解", nfunc = "1222", ntype = 7, numid = 2, show = 1 },
  },
}
gdNPC[124] = {
  id = 124, name = "城门守卫", anim = "npc_019", hideInWorldMap = 0, lvl = 30,
  text = {
    { color = "w", content = "出城请注意安全。" },
  },
  nFunction = {},
}
gdNPC[127] = {
  id = 127, name = "副本使者", anim = "npc_012", hideInWorldMap = 0, lvl = 50,
  text = {
    { color = "w", content = "选择你要进入的副本。" },
  },
  nFunction = {},
}
gdNPC[132] = {
  id = 132, name = "传送员", anim = "npc_020", hideInWorldMap = 0, lvl = 30,
  text = {
    { color = "w", content = "想去哪里？我可以送你一程。" },
  },
  nFunction = {
    [1] = { caption = "进入赛跑", nfunc = 1, ntype = 4, numid = 1, show = 1 },
  },
}
gdNPC[142] = {
  id = 142, name = "荣誉使者", anim = "npc_022", hideInWorldMap = 0, lvl = 30,
  text = {
    { color = "w", content = "荣誉需要用实力来证明。" },
  },
  nFunction = {},
}
gdNPC[143] = {
  id = 143, name = "城主雕像", anim = "npc_023", hideInWorldMap = 0, lvl = 60,
  text = {
    { color = "w", content = "这是城主的雕像。" },
  },
  nFunction = {
    [2] = { caption = "膜拜状态", nfunc = "1432", ntype = 7, numid = 2, show = 1 },
    [3] = { caption = "城主奖励", nfunc = "1433", ntype = 7, numid = 3, show = 1 },
    [4] = { caption = "悬赏", nfunc = "1434", ntype = 7, numid = 4, show = 1 },
  },
}
gdNPC[144] = {
  id = 144, name = "第一战士", anim = "npc_024", hideInWorldMap = 0, lvl = 60,
  text = {
    { color = "w", content = "这是第一战士的雕像。" },
  },
  nFunction = {},
}
gdNPC[145] = {
  id = 145, name = "第一法师", anim = "npc_025", hideInWorldMap = 0, lvl = 60,
  text = {
    { color = "w", content = "这是第一法师的雕像。" },
  },
  nFunction = {},
}
gdNPC[146] = {
  id = 146, name = "第一道士", anim = "npc_026", hideInWorldMap = 0, lvl = 60,
  text = {
    { color = "w", content = "这是第一道士的雕像。" },
  },
  nFunction = {},
}
gdNPC[154] = {
  id = 154, name = "活动主持人", anim = "npc_027", hideInWorldMap = 0, lvl = 30,
  text = {
    { color = "w", content = "活动开启时再来找我吧。" },
  },
  nFunction = {
    [1] = { caption = "交还护送", nfunc = 1, ntype = 4, numid = 1, show = 1 },
  },
}
gdNPC[155] = {
  id = 155, name = "转生使者", anim = "npc_028", hideInWorldMap = 0, lvl = 60,
  text = {
    { color = "w", content = "达到条件后可以在我这里转生。" },
  },
  nFunction = {},
}
gdNPC[156] = {
  id = 156, name = "寄售商人", anim = "npc_029", hideInWorldMap = 0, lvl = 30,
  text = {
    { color = "w", content = "有什么好东西要寄售吗？" },
  },
  nFunction = {},
}
gdNPC[157] = {
  id = 157, name = "坐骑管理员", anim = "npc_031", hideInWorldMap = 0, lvl = 30,
  text = {
    { color = "w", content = "坐骑需要悉心照料。" },
  },
  nFunction = {},
}
gdNPC[159] = {
  id = 159, name = "宠物管理员", anim = "npc_032", hideInWorldMap = 0, lvl = 30,
  text = {
    { color = "w", content = "宠物是你最好的伙伴。" },
  },
  nFunction = {},
}
gdNPC[160] = {
  id = 160, name = "竞技场管理员", anim = "npc_033", hideInWorldMap = 0, lvl = 30,
  text = {
    { color = "w", content = "想一较高下就来竞技场。" },
  },
  nFunction = {},
}
gdNPC[161] = {
  id = 161, name = "婚姻介绍人", anim = "npc_034", hideInWorldMap = 0, lvl = 30,
  text = {
    { color = "w", content = "有情人终成眷属。" },
  },
  nFunction = {},
}
gdNPC[186] = {
  id = 186, name = "第一战士", anim = "npc_035", hideInWorldMap = 0, lvl = 60,
  text = {
    { color = "w", content = "这是第一战士的雕像。" },
  },
  nFunction = {},
}
gdNPC[187] = {
  id = 187, name = "第一法师", anim = "npc_036", hideInWorldMap = 0, lvl = 60,
  text = {
    { color = "w", content = "这是第一法师的雕像。" },
  },
  nFunction = {},
}
gdNPC[188] = {
  id = 188, name = "第一道士", anim = "npc_037", hideInWorldMap = 0, lvl = 60,
  text = {
    { color = "w", content = "这是第一道士的雕像。" },
  },
  nFunction = {},
}

-- our own content: the entrance pages, extra-entry pages and exit pages the dungeon rules answer
gdNPC[1271] = {
  id = 1271, name = "[g]恶魔保护神[y（组队副本）]", anim = "npc_012", hideInWorldMap = 0, lvl = 50,
  text = {
    { color = "w", content = "副本入口。" },
  },
  nFunction = {
    [1] = { caption = "进入副本", nfunc = 1, ntype = 4, numid = 1, show = 1 },
    [2] = { caption = "招募队友", nfunc = 2, ntype = 4, numid = 2, show = 1 },
    [3] = { caption = "召集队友", nfunc = 3, ntype = 4, numid = 3, show = 1 },
  },
}
gdNPC[1273] = {
  id = 1273, name = "[g]龙城[y（组队副本）]", anim = "npc_012", hideInWorldMap = 0, lvl = 50,
  text = {
    { color = "w", content = "副本入口。" },
  },
  nFunction = {
    [1] = { caption = "进入副本", nfunc = 1, ntype = 4, numid = 1, show = 1 },
    [2] = { caption = "招募队友", nfunc = 2, ntype = 4, numid = 2, show = 1 },
    [3] = { caption = "召集队友", nfunc = 3, ntype = 4, numid = 3, show = 1 },
  },
}
gdNPC[1274] = {
  id = 1274, name = "[g]魔君封印[y（组队副本）]", anim = "npc_012", hideInWorldMap = 0, lvl = 50,
  text = {
    { color = "w", content = "副本入口。" },
  },
  nFunction = {
    [1] = { caption = "进入副本", nfunc = 1, ntype = 4, numid = 1, show = 1 },
    [2] = { caption = "招募队友", nfunc = 2, ntype = 4, numid = 2, show = 1 },
    [3] = { caption = "召集队友", nfunc = 3, ntype = 4, numid = 3, show = 1 },
  },
}
gdNPC[1272] = {
  id = 1272, name = "[g]神殿传奇[y（组队副本）]", anim = "npc_012", hideInWorldMap = 0, lvl = 50,
  text = {
    { color = "w", content = "副本入口。" },
  },
  nFunction = {
    [1] = { caption = "进入副本", nfunc = 1, ntype = 4, numid = 1, show = 1 },
    [2] = { caption = "招募队友", nfunc = 2, ntype = 4, numid = 2, show = 1 },
    [3] = { caption = "召集队友", nfunc = 3, ntype = 4, numid = 3, show = 1 },
    [4] = { caption = "使用副本通行证", nfunc = 4, ntype = 4, numid = 4, show = 1 },
  },
}
gdNPC[1275] = {
  id = 1275, name = "[g]地狱结界[y（组队副本）]", anim = "npc_012", hideInWorldMap = 0, lvl = 50,
  text = {
    { color = "w", content = "副本入口。" },
  },
  nFunction = {
    [1] = { caption = "进入副本", nfunc = 1, ntype = 4, numid = 1, show = 1 },
    [2] = { caption = "招募队友", nfunc = 2, ntype = 4, numid = 2, show = 1 },
    [3] = { caption = "召集队友", nfunc = 3, ntype = 4, numid = 3, show = 1 },
    [4] = { caption = "使用副本通行证", nfunc = 4, ntype = 4, numid = 4, show = 1 },
  },
}
gdNPC[1331] = {
  id = 1331, name = "[g]转生圣殿[y（单人副本）]", anim = "npc_012", hideInWorldMap = 0, lvl = 50,
  text = {
    { color = "w", content = "副本入口。" },
  },
  nFunction = {
    [1] = { caption = "进入副本", nfunc = 1, ntype = 4, numid = 1, show = 1 },
    [2] = { caption = "使用副本通行证", nfunc = 2, ntype = 4, numid = 2, show = 1 },
  },
}
gdNPC[12621] = {
  id = 12621, name = "[g]增加次数[y（增加次数）]", anim = "npc_012", hideInWorldMap = 0, lvl = 50,
  text = {
    { color = "w", content = "副本入口。" },
  },
  nFunction = {
    [1] = { caption = "使用副本通行证", nfunc = 1, ntype = 4, numid = 1, show = 1 },
    [2] = { caption = "使用元宝", nfunc = 2, ntype = 4, numid = 2, show = 1 },
  },
}
gdNPC[12631] = {
  id = 12631, name = "[g]增加次数[y（增加次数）]", anim = "npc_012", hideInWorldMap = 0, lvl = 50,
  text = {
    { color = "w", content = "副本入口。" },
  },
  nFunction = {
    [1] = { caption = "使用副本通行证", nfunc = 1, ntype = 4, numid = 1, show = 1 },
    [2] = { caption = "使用元宝", nfunc = 2, ntype = 4, numid = 2, show = 1 },
  },
}
gdNPC[12641] = {
  id = 12641, name = "[g]增加次数[y（增加次数）]", anim = "npc_012", hideInWorldMap = 0, lvl = 50,
  text = {
    { color = "w", content = "副本入口。" },
  },
  nFunction = {
    [1] = { caption = "使用副本通行证", nfunc = 1, ntype = 4, numid = 1, show = 1 },
    [2] = { caption = "使用元宝", nfunc = 2, ntype = 4, numid = 2, show = 1 },
  },
}
gdNPC[12651] = {
  id = 12651, name = "[g]增加次数[y（增加次数）]", anim = "npc_012", hideInWorldMap = 0, lvl = 50,
  text = {
    { color = "w", content = "副本入口。" },
  },
  nFunction = {
    [1] = { caption = "使用副本通行证", nfunc = 1, ntype = 4, numid = 1, show = 1 },
    [2] = { caption = "使用元宝", nfunc = 2, ntype = 4, numid = 2, show = 1 },
  },
}
gdNPC[12711] = {
  id = 12711, name = "[g]增加次数[y（增加次数）]", anim = "npc_012", hideInWorldMap = 0, lvl = 50,
  text = {
    { color = "w", content = "副本入口。" },
  },
  nFunction = {
    [1] = { caption = "使用副本通行证", nfunc = 1, ntype = 4, numid = 1, show = 1 },
    [2] = { caption = "使用元宝", nfunc = 2, ntype = 4, numid = 2, show = 1 },
  },
}
gdNPC[12721] = {
  id = 12721, name = "[g]增加次数[y（增加次数）]", anim = "npc_012", hideInWorldMap = 0, lvl = 50,
  text = {
    { color = "w", content = "副本入口。" },
  },
  nFunction = {
    [1] = { caption = "使用副本通行证", nfunc = 1, ntype = 4, numid = 1, show = 1 },
    [2] = { caption = "使用元宝", nfunc = 2, ntype = 4, numid = 2, show = 1 },
  },
}
gdNPC[12731] = {
  id = 12731, name = "[g]增加次数[y（增加次数）]", anim = "npc_012", hideInWorldMap = 0, lvl = 50,
  text = {
    { color = "w", content = "副本入口。" },
  },
  nFunction = {
    [1] = { caption = "使用副本通行证", nfunc = 1, ntype = 4, numid = 1, show = 1 },
    [2] = { caption = "使用元宝", nfunc = 2, ntype = 4, numid = 2, show = 1 },
  },
}
gdNPC[12741] = {
  id = 12741, name = "[g]增加次数[y（增加次数）]", anim = "npc_012", hideInWorldMap = 0, lvl = 50,
  text = {
    { color = "w", content = "副本入口。" },
  },
  nFunction = {
    [1] = { caption = "使用副本通行证", nfunc = 1, ntype = 4, numid = 1, show = 1 },
    [2] = { caption = "使用元宝", nfunc = 2, ntype = 4, numid = 2, show = 1 },
  },
}
gdNPC[12751] = {
  id = 12751, name = "[g]增加次数[y（增加次数）]", anim = "npc_012", hideInWorldMap = 0, lvl = 50,
  text = {
    { color = "w", content = "副本入口。" },
  },
  nFunction = {
    [1] = { caption = "使用副本通行证", nfunc = 1, ntype = 4, numid = 1, show = 1 },
    [2] = { caption = "使用元宝", nfunc = 2, ntype = 4, numid = 2, show = 1 },
  },
}
gdNPC[12911] = {
  id = 12911, name = "[g]增加次数[y（增加次数）]", anim = "npc_012", hideInWorldMap = 0, lvl = 50,
  text = {
    { color = "w", content = "副本入口。" },
  },
  nFunction = {
    [1] = { caption = "使用副本通行证", nfunc = 1, ntype = 4, numid = 1, show = 1 },
    [2] = { caption = "使用元宝", nfunc = 2, ntype = 4, numid = 2, show = 1 },
  },
}
gdNPC[12921] = {
  id = 12921, name = "[g]增加次数[y（增加次数）]", anim = "npc_012", hideInWorldMap = 0, lvl = 50,
  text = {
    { color = "w", content = "副本入口。" },
  },
  nFunction = {
    [1] = { caption = "使用副本通行证", nfunc = 1, ntype = 4, numid = 1, show = 1 },
    [2] = { caption = "使用元宝", nfunc = 2, ntype = 4, numid = 2, show = 1 },
  },
}
gdNPC[12941] = {
  id = 12941, name = "[g]增加次数[y（增加次数）]", anim = "npc_012", hideInWorldMap = 0, lvl = 50,
  text = {
    { color = "w", content = "副本入口。" },
  },
  nFunction = {
    [1] = { caption = "使用副本通行证", nfunc = 1, ntype = 4, numid = 1, show = 1 },
    [2] = { caption = "使用元宝", nfunc = 2, ntype = 4, numid = 2, show = 1 },
  },
}
gdNPC[323] = {
  id = 323, name = "离开副本", anim = "npc_012", hideInWorldMap = 0, lvl = 50,
  text = {
    { color = "w", content = "副本入口。" },
  },
  nFunction = {
    [2] = { caption = "离开副本", nfunc = 2, ntype = 4, numid = 2, show = 1 },
  },
}
gdNPC[324] = {
  id = 324, name = "离开副本", anim = "npc_012", hideInWorldMap = 0, lvl = 50,
  text = {
    { color = "w", content = "副本入口。" },
  },
  nFunction = {
    [2] = { caption = "离开副本", nfunc = 2, ntype = 4, numid = 2, show = 1 },
  },
}
gdNPC[327] = {
  id = 327, name = "离开副本", anim = "npc_012", hideInWorldMap = 0, lvl = 50,
  text = {
    { color = "w", content = "副本入口。" },
  },
  nFunction = {
    [3] = { caption = "离开副本", nfunc = 3, ntype = 4, numid = 3, show = 1 },
  },
}
gdNPC[810] = {
  id = 810, name = "离开副本", anim = "npc_012", hideInWorldMap = 0, lvl = 50,
  text = {
    { color = "w", content = "副本入口。" },
  },
  nFunction = {
    [3] = { caption = "离开副本", nfunc = 3, ntype = 4, numid = 3, show = 1 },
  },
}
gdNPC[998] = {
  id = 998, name = "离开副本", anim = "npc_012", hideInWorldMap = 0, lvl = 50,
  text = {
    { color = "w", content = "副本入口。" },
  },
  nFunction = {
    [2] = { caption = "离开副本", nfunc = 2, ntype = 4, numid = 2, show = 1 },
  },
}
gdNPC[130] = {
  id = 130, name = "传送员", anim = "npc_020", hideInWorldMap = 0, lvl = 30,
  text = {
    { color = "w", content = "想去哪里？我可以送你一程。" },
  },
  nFunction = {},
}
-- our own content: the pages of the activity NPCs, the palaces and the NPCs inside the dungeons
gdNPC[1314] = {
  id = 1314, name = "狩猎使者", anim = "npc_020", hideInWorldMap = 1, lvl = 30,
  text = {
    { color = "w", content = "狩猎活动开启时可由此进入狩猎场。" },
  },
  nFunction = {
    [1] = { caption = "进入狩猎场", nfunc = 1, ntype = 4, numid = 1, show = 1 },
    [2] = { caption = "领取狩猎奖励", nfunc = 2, ntype = 4, numid = 2, show = 1 },
  },
}
gdNPC[1312] = {
  id = 1312, name = "战场使者", anim = "npc_020", hideInWorldMap = 1, lvl = 30,
  text = {
    { color = "w", content = "两界战场开启时可由此进入。" },
  },
  nFunction = {
    [1] = { caption = "进入两界战场", nfunc = 1, ntype = 4, numid = 1, show = 1 },
    [2] = { caption = "领取战场奖励", nfunc = 2, ntype = 4, numid = 2, show = 1 },
  },
}
gdNPC[1301] = {
  id = 1301, name = "熔岩使者", anim = "npc_020", hideInWorldMap = 1, lvl = 30,
  text = {
    { color = "w", content = "熔岩活动开始后一分钟内可以进入。" },
  },
  nFunction = {
    [1] = { caption = "进入熔岩活动", nfunc = 1, ntype = 4, numid = 1, show = 1 },
    [2] = { caption = "离开", nfunc = 2, ntype = 4, numid = 2, show = 1 },
  },
}
gdNPC[1313] = {
  id = 1313, name = "唯我独尊使者", anim = "npc_020", hideInWorldMap = 1, lvl = 30,
  text = {
    { color = "w", content = "活动开始后十分钟内可以进入。" },
  },
  nFunction = {
    [1] = { caption = "进入唯我独尊", nfunc = 1, ntype = 4, numid = 1, show = 1 },
    [2] = { caption = "领取霸主奖励", nfunc = 2, ntype = 4, numid = 2, show = 1 },
  },
}
gdNPC[1311] = {
  id = 1311, name = "竞技场使者", anim = "npc_020", hideInWorldMap = 1, lvl = 30,
  text = {
    { color = "w", content = "竞技场开启时可由此进入。" },
  },
  nFunction = {
    [1] = { caption = "进入竞技场", nfunc = 1, ntype = 4, numid = 1, show = 1 },
    [3] = { caption = "领取竞技场奖励", nfunc = 3, ntype = 4, numid = 3, show = 1 },
  },
}
gdNPC[307] = {
  id = 307, name = "狩猎场守卫", anim = "npc_020", hideInWorldMap = 1, lvl = 30,
  text = {
    { color = "w", content = "积分足够即可进入下一层。" },
  },
  nFunction = {
    [1] = { caption = "进入下一层", nfunc = 1, ntype = 4, numid = 1, show = 1 },
  },
}
gdNPC[311] = {
  id = 311, name = "赛跑裁判", anim = "npc_020", hideInWorldMap = 1, lvl = 30,
  text = {
    { color = "w", content = "完成赛跑后可在此领取奖励。" },
  },
  nFunction = {
    [1] = { caption = "领取赛跑奖励", nfunc = 1, ntype = 4, numid = 1, show = 1 },
    [2] = { caption = "返回", nfunc = 2, ntype = 4, numid = 2, show = 1 },
  },
}
gdNPC[183] = {
  id = 183, name = "伏魔使者", anim = "npc_020", hideInWorldMap = 1, lvl = 30,
  text = {
    { color = "w", content = "妖魔来袭，勇士们快去曼戈城！" },
  },
  nFunction = {
    [1] = { caption = "前往曼戈城", nfunc = 1, ntype = 4, numid = 1, show = 1 },
  },
}
gdNPC[151] = {
  id = 151, name = "偷花贼", anim = "npc_020", hideInWorldMap = 1, lvl = 30,
  text = {
    { color = "w", content = "种子、炸弹，应有尽有。" },
  },
  nFunction = {
    [1] = { caption = "免费领取种子", nfunc = 1, ntype = 4, numid = 1, show = 1 },
    [2] = { caption = "购买种子", nfunc = 2, ntype = 4, numid = 2, show = 1 },
    [3] = { caption = "购买炸弹", nfunc = 3, ntype = 4, numid = 3, show = 1 },
    [4] = { caption = "购买十个炸弹", nfunc = 4, ntype = 4, numid = 4, show = 1 },
    [5] = { caption = "购买高级炸弹", nfunc = 5, ntype = 4, numid = 5, show = 1 },
    [6] = { caption = "购买十个高级炸弹", nfunc = 6, ntype = 4, numid = 6, show = 1 },
  },
}
gdNPC[184] = {
  id = 184, name = "祈福树", anim = "npc_020", hideInWorldMap = 1, lvl = 30,
  text = {
    { color = "w", content = "全服祈福次数：X1。" },
  },
  nFunction = {},
}
gdNPC[312] = {
  id = 312, name = "霸主使者", anim = "npc_020", hideInWorldMap = 1, lvl = 30,
  text = {
    { color = "w", content = "唯我独尊的胜者可在此领取奖励。" },
  },
  nFunction = {
    [2] = { caption = "领取霸主奖励", nfunc = 2, ntype = 4, numid = 2, show = 1 },
  },
}
gdNPC[1842] = {
  id = 1842, name = "祈福排行", anim = "npc_020", hideInWorldMap = 1, lvl = 30,
  text = {
    { color = "w", content = "祈福排行榜上有名者可在此领奖。" },
  },
  nFunction = {
    [1] = { caption = "领取排行奖励", nfunc = 1, ntype = 4, numid = 1, show = 1 },
  },
}
gdNPC[1302] = {
  id = 1302, name = "烈火宫使者", anim = "npc_020", hideInWorldMap = 1, lvl = 30,
  text = {
    { color = "w", content = "烈火宫每天可进入两次。" },
  },
  nFunction = {
    [1] = { caption = "购买烈火令", nfunc = "13021", ntype = 7, numid = 1, show = 1 },
    [2] = { caption = "进入烈火宫", nfunc = "13022", ntype = 7, numid = 2, show = 1 },
    [3] = { caption = "领取今日烈火令", nfunc = 3, ntype = 4, numid = 3, show = 1 },
  },
}
gdNPC[13021] = {
  id = 13021, name = "购买烈火令", anim = "npc_020", hideInWorldMap = 1, lvl = 30,
  text = {
    { color = "w", content = "烈火令可用于进入烈火宫和挑战下一层。" },
  },
  nFunction = {
    [1] = { caption = "购买1个烈火令", nfunc = 1, ntype = 4, numid = 1, show = 1 },
    [2] = { caption = "购买10个烈火令", nfunc = 2, ntype = 4, numid = 2, show = 1 },
    [3] = { caption = "购买50个烈火令", nfunc = 3, ntype = 4, numid = 3, show = 1 },
    [4] = { caption = "购买100个烈火令", nfunc = 4, ntype = 4, numid = 4, show = 1 },
  },
}
gdNPC[13022] = {
  id = 13022, name = "进入烈火宫", anim = "npc_020", hideInWorldMap = 1, lvl = 30,
  text = {
    { color = "w", content = "请选择进入方式。" },
  },
  nFunction = {
    [1] = { caption = "烈火令进入", nfunc = 1, ntype = 4, numid = 1, show = 1 },
    [2] = { caption = "元宝进入", nfunc = 2, ntype = 4, numid = 2, show = 1 },
    [3] = { caption = "礼券进入", nfunc = 3, ntype = 4, numid = 3, show = 1 },
    [4] = { caption = "真元进入", nfunc = 4, ntype = 4, numid = 4, show = 1 },
  },
}
gdNPC[300] = {
  id = 300, name = "烈火宫守卫", anim = "npc_020", hideInWorldMap = 1, lvl = 30,
  text = {
    { color = "w", content = "击败本层所有怪物后可挑战下一层。" },
  },
  nFunction = {
    [1] = { caption = "离开烈火宫", nfunc = 1, ntype = 4, numid = 1, show = 1 },
    [2] = { caption = "烈火令挑战下一层", nfunc = 2, ntype = 4, numid = 2, show = 1 },
    [3] = { caption = "元宝挑战下一层", nfunc = 3, ntype = 4, numid = 3, show = 1 },
    [4] = { caption = "礼券挑战下一层", nfunc = 4, ntype = 4, numid = 4, show = 1 },
    [5] = { caption = "真元挑战下一层", nfunc = 5, ntype = 4, numid = 5, show = 1 },
  },
}
gdNPC[1303] = {
  id = 1303, name = "星宫使者", anim = "npc_020", hideInWorldMap = 1, lvl = 30,
  text = {
    { color = "w", content = "星宫尚未开放。" },
  },
  nFunction = {
    [1] = { caption = "进入星宫", nfunc = 1, ntype = 4, numid = 1, show = 1 },
  },
}
gdNPC[313] = {
  id = 313, name = "星宫守护", anim = "npc_020", hideInWorldMap = 1, lvl = 30,
  text = {
    { color = "w", content = "试试运气，或者直接上一层。" },
  },
  nFunction = {
    [1] = { caption = "试试运气", nfunc = 1, ntype = 4, numid = 1, show = 1 },
    [2] = { caption = "直接上一层", nfunc = 2, ntype = 4, numid = 2, show = 1 },
  },
}
gdNPC[314] = {
  id = 314, name = "星宫之巅", anim = "npc_020", hideInWorldMap = 1, lvl = 30,
  text = {
    { color = "w", content = "星宫最高层。" },
  },
  nFunction = {
    [2] = { caption = "兑换星卡", nfunc = 2, ntype = 4, numid = 2, show = 1 },
    [3] = { caption = "兑换星卡", nfunc = 3, ntype = 4, numid = 3, show = 1 },
  },
}
gdNPC[301] = {
  id = 301, name = "冰宫守卫", anim = "npc_020", hideInWorldMap = 1, lvl = 30,
  text = {
    { color = "w", content = "击败本层所有怪物后可进入下一层。" },
  },
  nFunction = {
    [1] = { caption = "进入下一层", nfunc = 1, ntype = 4, numid = 1, show = 1 },
    [2] = { caption = "离开冰宫", nfunc = 2, ntype = 4, numid = 2, show = 1 },
  },
}
gdNPC[302] = {
  id = 302, name = "冰宫守卫", anim = "npc_020", hideInWorldMap = 1, lvl = 30,
  text = {
    { color = "w", content = "击败本层所有怪物后可进入下一层。" },
  },
  nFunction = {
    [1] = { caption = "进入下一层", nfunc = 1, ntype = 4, numid = 1, show = 1 },
    [2] = { caption = "离开冰宫", nfunc = 2, ntype = 4, numid = 2, show = 1 },
  },
}
gdNPC[303] = {
  id = 303, name = "冰宫守卫", anim = "npc_020", hideInWorldMap = 1, lvl = 30,
  text = {
    { color = "w", content = "冰宫最高层。" },
  },
  nFunction = {
    [1] = { caption = "离开冰宫", nfunc = 1, ntype = 4, numid = 1, show = 1 },
  },
}
gdNPC[190] = {
  id = 190, name = "冰宫接引人", anim = "npc_020", hideInWorldMap = 1, lvl = 30,
  text = {
    { color = "w", content = "欢迎从极天冰宫归来。" },
  },
  nFunction = {},
}
gdNPC[325] = {
  id = 325, name = "龙城守卫", anim = "npc_020", hideInWorldMap = 1, lvl = 30,
  text = {
    { color = "w", content = "五个龙王令可召唤龙王。" },
  },
  nFunction = {
    [1] = { caption = "召唤龙王", nfunc = 1, ntype = 4, numid = 1, show = 1 },
    [2] = { caption = "离开副本", nfunc = 2, ntype = 4, numid = 2, show = 1 },
  },
}
gdNPC[3271] = {
  id = 3271, name = "力量召唤", anim = "npc_020", hideInWorldMap = 1, lvl = 30,
  text = {
    { color = "w", content = "召唤力量召唤兽助战。" },
  },
  nFunction = {
    [1] = { caption = "金币召唤", nfunc = 1, ntype = 4, numid = 1, show = 1 },
    [2] = { caption = "元宝召唤", nfunc = 2, ntype = 4, numid = 2, show = 1 },
  },
}
gdNPC[81001] = {
  id = 81001, name = "力量召唤", anim = "npc_020", hideInWorldMap = 1, lvl = 30,
  text = {
    { color = "w", content = "召唤力量召唤兽助战。" },
  },
  nFunction = {
    [1] = { caption = "金币召唤", nfunc = 1, ntype = 4, numid = 1, show = 1 },
    [2] = { caption = "元宝召唤", nfunc = 2, ntype = 4, numid = 2, show = 1 },
  },
}
gdNPC[808] = {
  id = 808, name = "封印守卫", anim = "npc_020", hideInWorldMap = 1, lvl = 30,
  text = {
    { color = "w", content = "十颗钻石可召唤魔君。" },
  },
  nFunction = {
    [2] = { caption = "召唤魔君", nfunc = 2, ntype = 4, numid = 2, show = 1 },
    [3] = { caption = "离开副本", nfunc = 3, ntype = 4, numid = 3, show = 1 },
  },
}
gdNPC[809] = {
  id = 809, name = "封印守卫", anim = "npc_020", hideInWorldMap = 1, lvl = 30,
  text = {
    { color = "w", content = "十颗血石可召唤封印魔君。" },
  },
  nFunction = {
    [2] = { caption = "召唤封印魔君", nfunc = 2, ntype = 4, numid = 2, show = 1 },
    [3] = { caption = "离开副本", nfunc = 3, ntype = 4, numid = 3, show = 1 },
  },
}
gdNPC[329] = {
  id = 329, name = "密林向导", anim = "npc_020", hideInWorldMap = 1, lvl = 30,
  text = {
    { color = "w", content = "召唤帮手，击败首领后可进入下一层。" },
  },
  nFunction = {
    [1] = { caption = "免费召唤", nfunc = 1, ntype = 4, numid = 1, show = 1 },
    [2] = { caption = "召唤猎魔人", nfunc = 2, ntype = 4, numid = 2, show = 1 },
    [4] = { caption = "进入下一层", nfunc = 4, ntype = 4, numid = 4, show = 1 },
  },
}
gdNPC[330] = {
  id = 330, name = "密林向导", anim = "npc_020", hideInWorldMap = 1, lvl = 30,
  text = {
    { color = "w", content = "召唤帮手，击败首领后可进入下一层。" },
  },
  nFunction = {
    [1] = { caption = "免费召唤", nfunc = 1, ntype = 4, numid = 1, show = 1 },
    [2] = { caption = "召唤猎魔人", nfunc = 2, ntype = 4, numid = 2, show = 1 },
    [4] = { caption = "进入下一层", nfunc = 4, ntype = 4, numid = 4, show = 1 },
  },
}
gdNPC[331] = {
  id = 331, name = "密林向导", anim = "npc_020", hideInWorldMap = 1, lvl = 30,
  text = {
    { color = "w", content = "召唤帮手。" },
  },
  nFunction = {
    [1] = { caption = "免费召唤", nfunc = 1, ntype = 4, numid = 1, show = 1 },
    [2] = { caption = "召唤猎魔人", nfunc = 2, ntype = 4, numid = 2, show = 1 },
    [4] = { caption = "召唤猎魔首领", nfunc = 4, ntype = 4, numid = 4, show = 1 },
  },
}
gdNPC[342] = {
  id = 342, name = "密林向导", anim = "npc_020", hideInWorldMap = 1, lvl = 30,
  text = {
    { color = "w", content = "召唤帮手，击败首领后可进入下一层。" },
  },
  nFunction = {
    [1] = { caption = "免费召唤", nfunc = 1, ntype = 4, numid = 1, show = 1 },
    [2] = { caption = "召唤猎魔人", nfunc = 2, ntype = 4, numid = 2, show = 1 },
    [4] = { caption = "进入下一层", nfunc = 4, ntype = 4, numid = 4, show = 1 },
  },
}
gdNPC[343] = {
  id = 343, name = "密林向导", anim = "npc_020", hideInWorldMap = 1, lvl = 30,
  text = {
    { color = "w", content = "召唤帮手，击败首领后可进入下一层。" },
  },
  nFunction = {
    [1] = { caption = "免费召唤", nfunc = 1, ntype = 4, numid = 1, show = 1 },
    [2] = { caption = "召唤猎魔人", nfunc = 2, ntype = 4, numid = 2, show = 1 },
    [4] = { caption = "进入下一层", nfunc = 4, ntype = 4, numid = 4, show = 1 },
  },
}
gdNPC[3291] = {
  id = 3291, name = "药剂商", anim = "npc_020", hideInWorldMap = 1, lvl = 30,
  text = {
    { color = "w", content = "每次只出售一瓶药剂。" },
  },
  nFunction = {
    [1] = { caption = "购买药剂", nfunc = 1, ntype = 4, numid = 1, show = 1 },
  },
}
gdNPC[3301] = {
  id = 3301, name = "药剂商", anim = "npc_020", hideInWorldMap = 1, lvl = 30,
  text = {
    { color = "w", content = "每次只出售一瓶药剂。" },
  },
  nFunction = {
    [1] = { caption = "购买药剂", nfunc = 1, ntype = 4, numid = 1, show = 1 },
  },
}
gdNPC[3311] = {
  id = 3311, name = "药剂商", anim = "npc_020", hideInWorldMap = 1, lvl = 30,
  text = {
    { color = "w", content = "每次只出售一瓶药剂。" },
  },
  nFunction = {
    [1] = { caption = "购买药剂", nfunc = 1, ntype = 4, numid = 1, show = 1 },
  },
}
gdNPC[13511] = {
  id = 13511, name = "冰宫兑换", anim = "npc_020", hideInWorldMap = 1, lvl = 30,
  text = {
    { color = "w", content = "兑换尚未开放。" },
  },
  nFunction = {
    [1] = { caption = "兑换", nfunc = 1, ntype = 4, numid = 1, show = 1 },
    [2] = { caption = "兑换", nfunc = 2, ntype = 4, numid = 2, show = 1 },
    [3] = { caption = "兑换", nfunc = 3, ntype = 4, numid = 3, show = 1 },
    [4] = { caption = "兑换", nfunc = 4, ntype = 4, numid = 4, show = 1 },
    [5] = { caption = "兑换", nfunc = 5, ntype = 4, numid = 5, show = 1 },
    [6] = { caption = "兑换", nfunc = 6, ntype = 4, numid = 6, show = 1 },
    [7] = { caption = "兑换", nfunc = 7, ntype = 4, numid = 7, show = 1 },
    [8] = { caption = "兑换", nfunc = 8, ntype = 4, numid = 8, show = 1 },
    [9] = { caption = "兑换", nfunc = 9, ntype = 4, numid = 9, show = 1 },
  },
}
gdNPC[13512] = {
  id = 13512, name = "冰宫兑换", anim = "npc_020", hideInWorldMap = 1, lvl = 30,
  text = {
    { color = "w", content = "兑换尚未开放。" },
  },
  nFunction = {
    [1] = { caption = "兑换", nfunc = 1, ntype = 4, numid = 1, show = 1 },
    [2] = { caption = "兑换", nfunc = 2, ntype = 4, numid = 2, show = 1 },
    [3] = { caption = "兑换", nfunc = 3, ntype = 4, numid = 3, show = 1 },
    [4] = { caption = "兑换", nfunc = 4, ntype = 4, numid = 4, show = 1 },
    [5] = { caption = "兑换", nfunc = 5, ntype = 4, numid = 5, show = 1 },
    [6] = { caption = "兑换", nfunc = 6, ntype = 4, numid = 6, show = 1 },
    [7] = { caption = "兑换", nfunc = 7, ntype = 4, numid = 7, show = 1 },
    [8] = { caption = "兑换", nfunc = 8, ntype = 4, numid = 8, show = 1 },
    [9] = { caption = "兑换", nfunc = 9, ntype = 4, numid = 9, show = 1 },
  },
}
gdNPC[13513] = {
  id = 13513, name = "冰宫兑换", anim = "npc_020", hideInWorldMap = 1, lvl = 30,
  text = {
    { color = "w", content = "兑换尚未开放。" },
  },
  nFunction = {
    [1] = { caption = "兑换", nfunc = 1, ntype = 4, numid = 1, show = 1 },
    [2] = { caption = "兑换", nfunc = 2, ntype = 4, numid = 2, show = 1 },
    [3] = { caption = "兑换", nfunc = 3, ntype = 4, numid = 3, show = 1 },
    [4] = { caption = "兑换", nfunc = 4, ntype = 4, numid = 4, show = 1 },
    [5] = { caption = "兑换", nfunc = 5, ntype = 4, numid = 5, show = 1 },
    [6] = { caption = "兑换", nfunc = 6, ntype = 4, numid = 6, show = 1 },
    [7] = { caption = "兑换", nfunc = 7, ntype = 4, numid = 7, show = 1 },
    [8] = { caption = "兑换", nfunc = 8, ntype = 4, numid = 8, show = 1 },
    [9] = { caption = "兑换", nfunc = 9, ntype = 4, numid = 9, show = 1 },
    [10] = { caption = "兑换", nfunc = 10, ntype = 4, numid = 10, show = 1 },
    [11] = { caption = "兑换", nfunc = 11, ntype = 4, numid = 11, show = 1 },
    [12] = { caption = "兑换", nfunc = 12, ntype = 4, numid = 12, show = 1 },
  },
}
gdNPC[13514] = {
  id = 13514, name = "冰宫兑换", anim = "npc_020", hideInWorldMap = 1, lvl = 30,
  text = {
    { color = "w", content = "兑换尚未开放。" },
  },
  nFunction = {
    [1] = { caption = "兑换", nfunc = 1, ntype = 4, numid = 1, show = 1 },
    [2] = { caption = "兑换", nfunc = 2, ntype = 4, numid = 2, show = 1 },
    [3] = { caption = "兑换", nfunc = 3, ntype = 4, numid = 3, show = 1 },
    [4] = { caption = "兑换", nfunc = 4, ntype = 4, numid = 4, show = 1 },
    [5] = { caption = "兑换", nfunc = 5, ntype = 4, numid = 5, show = 1 },
    [6] = { caption = "兑换", nfunc = 6, ntype = 4, numid = 6, show = 1 },
    [7] = { caption = "兑换", nfunc = 7, ntype = 4, numid = 7, show = 1 },
    [8] = { caption = "兑换", nfunc = 8, ntype = 4, numid = 8, show = 1 },
    [9] = { caption = "兑换", nfunc = 9, ntype = 4, numid = 9, show = 1 },
  },
}
gdNPC[131] = {
  id = 131, name = "传送员", anim = "npc_020", hideInWorldMap = 0, lvl = 30,
  text = {
    { color = "w", content = "想去哪里？我可以送你一程。" },
  },
  nFunction = {},
}
gdNPC[135] = {
  id = 135, name = "传送员", anim = "npc_020", hideInWorldMap = 0, lvl = 30,
  text = {
    { color = "w", content = "想去哪里？我可以送你一程。" },
  },
  nFunction = {
    [1] = { caption = "进入极天冰宫", nfunc = 1, ntype = 4, numid = 1, show = 1 },
    [2] = { caption = "极天冰宫二入口", nfunc = 2, ntype = 4, numid = 2, show = 1 },
  },
}
-- our own content: where the ice palace leads a player whose time is used up
gdNPC[190] = {
  id = 190, name = "冰宫使者", anim = "npc_020", hideInWorldMap = 0, lvl = 30,
  text = {
    { color = "w", content = "你在冰宫的时间已经用完了。" },
  },
  nFunction = {},
}
gdNPC[137] = {
  id = 137, name = "传送员", anim = "npc_020", hideInWorldMap = 0, lvl = 30,
  text = {
    { color = "w", content = "想去哪里？我可以送你一程。" },
  },
  nFunction = {},
}
gdNPC[133] = {
  id = 133, name = "转生使者", anim = "npc_020", hideInWorldMap = 0, lvl = 30,
  text = {
    { color = "w", content = "想去哪里？我可以送你一程。" },
  },
  nFunction = {
    [1] = { caption = "转生", nfunc = "1332", ntype = 7, numid = 1, show = 1 },
  },
}

-- our own content: the town, siege and guild service NPCs and their pages (the prayer fairy 179,
-- the city offices 174 and 176, the flag fight and guild instance 136, the fusion pages under 196,
-- the teleport stones 165 and 220, the prison jailer 153 and the others whose menus the server
-- answers).
gdNPC[197] = {
  id = 197, name = "皇宫后卫", anim = "npc_021", hideInWorldMap = 0, lvl = 40,
  text = {
    { color = "w", content = "皇宫后门由我把守。" },
  },
  nFunction = {
    [2] = { caption = "进入密道", nfunc = 2, ntype = 4, numid = 2, show = 1 },
  },
}
gdNPC[152] = {
  id = 152, name = "密道守卫", anim = "npc_021", hideInWorldMap = 0, lvl = 40,
  text = {
    { color = "w", content = "攻城战期间，攻方勇士可由密道直入皇宫。" },
  },
  nFunction = {
    [1] = { caption = "进入攻城皇宫", nfunc = 1, ntype = 4, numid = 1, show = 1 },
  },
}
gdNPC[201] = {
  id = 201, name = "攻城奖励使者", anim = "npc_022", hideInWorldMap = 0, lvl = 40,
  text = {
    { color = "w", content = "攻城战中杀敌最多的勇士可在此领取奖励。" },
  },
  nFunction = {
    [1] = { caption = "领取杀敌奖励", nfunc = 1, ntype = 4, numid = 1, show = 1 },
    [2] = { caption = "奖励说明", nfunc = 2, ntype = 4, numid = 2, show = 1 },
  },
}
gdNPC[176] = {
  id = 176, name = "攻城统帅", anim = "npc_021", hideInWorldMap = 0, lvl = 50,
  text = {
    { color = "w", content = "城墙受损时，占城行会成员可出资修复。" },
  },
  nFunction = {
    [1] = { caption = "修复城墙(100元宝)", nfunc = 1, ntype = 4, numid = 1, show = 1 },
  },
}
gdNPC[174] = {
  id = 174, name = "城主管家", anim = "npc_023", hideInWorldMap = 0, lvl = 60,
  text = {
    { color = "w", content = "城主行会的事务由我打理。" },
  },
  nFunction = {
    [1] = { caption = "荣誉神殿", nfunc = "1741", ntype = 7, numid = 1, show = 1 },
    [2] = { caption = "领取城主税收", nfunc = 2, ntype = 4, numid = 2, show = 1 },
    [3] = { caption = "领取城主套装", nfunc = 3, ntype = 4, numid = 3, show = 1 },
    [4] = { caption = "行会恩赐", nfunc = "1742", ntype = 7, numid = 4, show = 1 },
    [5] = { caption = "领取城主周俸", nfunc = 5, ntype = 4, numid = 5, show = 1 },
    [6] = { caption = "周俸说明", nfunc = 6, ntype = 4, numid = 6, show = 1 },
    [7] = { caption = "城主须知", nfunc = "1743", ntype = 7, numid = 7, show = 1 },
  },
}
gdNPC[1741] = {
  id = 1741, name = "荣誉神殿", anim = "npc_023", hideInWorldMap = 0, lvl = 60,
  text = {
    { color = "w", content = "城主行会可开启荣誉神殿，每行会最多开启两次。" },
    { color = "w", content = "第二次开启需行会资金1000000。" },
  },
  nFunction = {
    [1] = { caption = "开启荣誉神殿", nfunc = 1, ntype = 4, numid = 1, show = 1 },
    [2] = { caption = "进入荣誉神殿", nfunc = 2, ntype = 4, numid = 2, show = 1 },
  },
}
gdNPC[1742] = {
  id = 1742, name = "行会恩赐", anim = "npc_023", hideInWorldMap = 0, lvl = 60,
  text = {
    { color = "w", content = "首领出资，为身边的行会成员发放礼包。" },
  },
  nFunction = {
    [1] = { caption = "恩赐礼包(行会资金100万)", nfunc = 1, ntype = 4, numid = 1, show = 1 },
    [2] = { caption = "恩赐礼包(行会资金500万)", nfunc = 2, ntype = 4, numid = 2, show = 1 },
    [3] = { caption = "恩赐礼包(行会资金1000万)", nfunc = 3, ntype = 4, numid = 3, show = 1 },
  },
}
gdNPC[1743] = {
  id = 1743, name = "城主须知", anim = "npc_023", hideInWorldMap = 0, lvl = 60,
  text = {
    { color = "w", content = "城主税收与城主套装每日可领一次。" },
  },
  nFunction = {
    [1] = { caption = "知道了", nfunc = 1, ntype = 4, numid = 1, show = 1 },
  },
}
gdNPC[179] = {
  id = 179, name = "祈福仙子", anim = "npc_024", hideInWorldMap = 0, lvl = 1,
  text = {
    { color = "w", content = "向我祈福，2分钟后礼券将降临曼戈城。" },
  },
  nFunction = {
    [1] = { caption = "全服祈福", nfunc = "1791", ntype = 7, numid = 1, show = 1 },
    [2] = { caption = "行会祈福", nfunc = "1792", ntype = 7, numid = 2, show = 1 },
    [3] = { caption = "祈福积分兑换", nfunc = "1793", ntype = 7, numid = 3, show = 1 },
    [4] = { caption = "祈福说明", nfunc = "1794", ntype = 7, numid = 4, show = 1 },
  },
}
gdNPC[1791] = {
  id = 1791, name = "全服祈福", anim = "npc_024", hideInWorldMap = 0, lvl = 1,
  text = {
    { color = "w", content = "祈福的元宝将化作双倍礼券，发放给曼戈城安全区内的玩家。" },
  },
  nFunction = {
    [1] = { caption = "祈福10元宝", nfunc = 1, ntype = 4, numid = 1, show = 1 },
    [2] = { caption = "祈福100元宝", nfunc = 2, ntype = 4, numid = 2, show = 1 },
    [3] = { caption = "祈福1000元宝", nfunc = 3, ntype = 4, numid = 3, show = 1 },
    [4] = { caption = "祈福10000元宝", nfunc = 4, ntype = 4, numid = 4, show = 1 },
    [5] = { caption = "祈福20000元宝", nfunc = 5, ntype = 4, numid = 5, show = 1 },
  },
}
gdNPC[1792] = {
  id = 1792, name = "行会祈福", anim = "npc_024", hideInWorldMap = 0, lvl = 1,
  text = {
    { color = "w", content = "祈福的元宝将化作双倍礼券，发放给所有在线的行会成员。" },
  },
  nFunction = {
    [1] = { caption = "行会祈福10元宝", nfunc = 1, ntype = 4, numid = 1, show = 1 },
    [2] = { caption = "行会祈福100元宝", nfunc = 2, ntype = 4, numid = 2, show = 1 },
    [3] = { caption = "行会祈福1000元宝", nfunc = 3, ntype = 4, numid = 3, show = 1 },
    [4] = { caption = "行会祈福10000元宝", nfunc = 4, ntype = 4, numid = 4, show = 1 },
    [5] = { caption = "行会祈福20000元宝", nfunc = 5, ntype = 4, numid = 5, show = 1 },
  },
}
gdNPC[1793] = {
  id = 1793, name = "祈福积分兑换", anim = "npc_024", hideInWorldMap = 0, lvl = 1,
  text = {
    { color = "w", content = "每1000祈福积分可兑换50000真元。" },
  },
  nFunction = {
    [1] = { caption = "兑换50000真元", nfunc = 1, ntype = 4, numid = 1, show = 1 },
  },
}
gdNPC[1794] = {
  id = 1794, name = "祈福说明", anim = "npc_024", hideInWorldMap = 0, lvl = 1,
  text = {
    { color = "w", content = "每祈福1元宝获得1点祈福积分。" },
  },
  nFunction = {},
}
gdNPC[162] = {
  id = 162, name = "药店老板", anim = "npc_002", hideInWorldMap = 0, lvl = 50,
  text = {
    { color = "w", content = "受伤了就来我这里疗伤。" },
  },
  nFunction = {
    [2] = { caption = "疗伤", nfunc = 2, ntype = 4, numid = 2, show = 1 },
  },
}
gdNPC[215] = {
  id = 215, name = "药店老板", anim = "npc_002", hideInWorldMap = 0, lvl = 60,
  text = {
    { color = "w", content = "受伤了就来我这里疗伤。" },
  },
  nFunction = {
    [2] = { caption = "疗伤", nfunc = 2, ntype = 4, numid = 2, show = 1 },
  },
}
gdNPC[1332] = {
  id = 1332, name = "转生", anim = "npc_020", hideInWorldMap = 0, lvl = 30,
  text = {
    { color = "w", content = "转生之后，等级将重新开始。" },
  },
  nFunction = {
    [1] = { caption = "确定转生", nfunc = 1, ntype = 4, numid = 1, show = 1 },
  },
}
gdNPC[1211] = {
  id = 1211, name = "经验符兑换", anim = "npc_017", hideInWorldMap = 0, lvl = 30,
  text = {
    { color = "w", content = "三张低级经验符加金币可换一张高级经验符。" },
  },
  nFunction = {
    [1] = { caption = "兑换二级经验符(10000金币)", nfunc = 1, ntype = 4, numid = 1, show = 1 },
    [2] = { caption = "兑换三级经验符(20000金币)", nfunc = 2, ntype = 4, numid = 2, show = 1 },
    [3] = { caption = "兑换四级经验符(30000金币)", nfunc = 3, ntype = 4, numid = 3, show = 1 },
    [4] = { caption = "兑换五级经验符(40000金币)", nfunc = 4, ntype = 4, numid = 4, show = 1 },
    [5] = { caption = "兑换六级经验符(50000金币)", nfunc = 5, ntype = 4, numid = 5, show = 1 },
  },
}
gdNPC[1221] = {
  id = 1221, name = "玫瑰商店", anim = "npc_018", hideInWorldMap = 0, lvl = 30,
  text = {
    { color = "w", content = "送花传情，玫瑰在此。" },
  },
  nFunction = {
    [1] = { caption = "购买3朵红玫瑰(1元宝)", nfunc = 1, ntype = 4, numid = 1, show = 1 },
    [2] = { caption = "购买9朵红玫瑰(3元宝)", nfunc = 2, ntype = 4, numid = 2, show = 1 },
    [3] = { caption = "购买1个烟花(2元宝)", nfunc = 3, ntype = 4, numid = 3, show = 1 },
    [4] = { caption = "购买9个烟花(18元宝)", nfunc = 4, ntype = 4, numid = 4, show = 1 },
  },
}
gdNPC[1222] = {
  id = 1222, name = "灵石分解", anim = "npc_018", hideInWorldMap = 0, lvl = 30,
  text = {
    { color = "w", content = "一块高级灵石可分解为三块低一级的灵石。" },
  },
  nFunction = {
    [1] = { caption = "分解五级灵石(10000金币)", nfunc = 1, ntype = 4, numid = 1, show = 1 },
    [2] = { caption = "分解四级灵石(10000金币)", nfunc = 2, ntype = 4, numid = 2, show = 1 },
    [3] = { caption = "分解三级灵石(10000金币)", nfunc = 3, ntype = 4, numid = 3, show = 1 },
    [4] = { caption = "分解二级灵石(10000金币)", nfunc = 4, ntype = 4, numid = 4, show = 1 },
  },
}
gdNPC[123] = {
  id = 123, name = "花匠", anim = "npc_019", hideInWorldMap = 0, lvl = 30,
  text = {
    { color = "w", content = "玫瑰可以扎成花束，花束也可以拆开。" },
  },
  nFunction = {
    [1] = { caption = "扎花束", nfunc = "1231", ntype = 7, numid = 1, show = 1 },
    [2] = { caption = "拆花束", nfunc = "1232", ntype = 7, numid = 2, show = 1 },
  },
}
gdNPC[1231] = {
  id = 1231, name = "扎花束", anim = "npc_019", hideInWorldMap = 0, lvl = 30,
  text = {
    { color = "w", content = "扎一束需要10000金币。" },
  },
  nFunction = {
    [1] = { caption = "9朵红玫瑰扎成花束", nfunc = 1, ntype = 4, numid = 1, show = 1 },
    [2] = { caption = "10个花束扎成花篮", nfunc = 2, ntype = 4, numid = 2, show = 1 },
    [3] = { caption = "10个花篮扎成花车", nfunc = 3, ntype = 4, numid = 3, show = 1 },
  },
}
gdNPC[1232] = {
  id = 1232, name = "拆花束", anim = "npc_019", hideInWorldMap = 0, lvl = 30,
  text = {
    { color = "w", content = "拆开的花都是绑定的。" },
  },
  nFunction = {
    [1] = { caption = "拆开花束", nfunc = 1, ntype = 4, numid = 1, show = 1 },
    [2] = { caption = "拆开花篮", nfunc = 2, ntype = 4, numid = 2, show = 1 },
    [3] = { caption = "拆开花车", nfunc = 3, ntype = 4, numid = 3, show = 1 },
  },
}
gdNPC[171] = {
  id = 171, name = "花店老板", anim = "npc_018", hideInWorldMap = 0, lvl = 30,
  text = {
    { color = "w", content = "玫瑰与灵石生意都在我这里。" },
  },
  nFunction = {
    [1] = { caption = "玫瑰商店", nfunc = "1711", ntype = 7, numid = 1, show = 1 },
    [2] = { caption = "灵石分解", nfunc = "1712", ntype = 7, numid = 2, show = 1 },
  },
}
gdNPC[1711] = {
  id = 1711, name = "玫瑰商店", anim = "npc_018", hideInWorldMap = 0, lvl = 30,
  text = {
    { color = "w", content = "送花传情，玫瑰在此。" },
  },
  nFunction = {
    [1] = { caption = "购买3朵红玫瑰(1元宝)", nfunc = 1, ntype = 4, numid = 1, show = 1 },
    [2] = { caption = "购买9朵红玫瑰(3元宝)", nfunc = 2, ntype = 4, numid = 2, show = 1 },
    [3] = { caption = "购买1个烟花(2元宝)", nfunc = 3, ntype = 4, numid = 3, show = 1 },
    [4] = { caption = "购买9个烟花(18元宝)", nfunc = 4, ntype = 4, numid = 4, show = 1 },
  },
}
gdNPC[1712] = {
  id = 1712, name = "灵石分解", anim = "npc_018", hideInWorldMap = 0, lvl = 30,
  text = {
    { color = "w", content = "一块高级灵石可分解为三块低一级的灵石。" },
  },
  nFunction = {
    [1] = { caption = "分解五级灵石(10000金币)", nfunc = 1, ntype = 4, numid = 1, show = 1 },
    [2] = { caption = "分解四级灵石(10000金币)", nfunc = 2, ntype = 4, numid = 2, show = 1 },
    [3] = { caption = "分解三级灵石(10000金币)", nfunc = 3, ntype = 4, numid = 3, show = 1 },
    [4] = { caption = "分解二级灵石(10000金币)", nfunc = 4, ntype = 4, numid = 4, show = 1 },
  },
}
gdNPC[165] = {
  id = 165, name = "传送石", anim = "npc_025", hideInWorldMap = 0, lvl = 1,
  text = {
    { color = "w", content = "传送到各地，需要支付金币。" },
  },
  nFunction = {
    [1] = { caption = "清河村(1000金币)", nfunc = 1, ntype = 4, numid = 1, show = 1 },
    [2] = { caption = "苍勒城(1000金币)", nfunc = 2, ntype = 4, numid = 2, show = 1 },
    [3] = { caption = "曼戈城(1000金币)", nfunc = 3, ntype = 4, numid = 3, show = 1 },
    [4] = { caption = "伏魔谷(1000金币)", nfunc = 4, ntype = 4, numid = 4, show = 1 },
    [5] = { caption = "矿洞(5000金币)", nfunc = 5, ntype = 4, numid = 5, show = 1 },
    [6] = { caption = "赤炎平原(5000金币)", nfunc = 6, ntype = 4, numid = 6, show = 1 },
    [7] = { caption = "地宫(5000金币)", nfunc = 7, ntype = 4, numid = 7, show = 1 },
    [8] = { caption = "紫阳洞(5000金币)", nfunc = 8, ntype = 4, numid = 8, show = 1 },
    [9] = { caption = "黑暗森林(5000金币)", nfunc = 9, ntype = 4, numid = 9, show = 1 },
    [10] = { caption = "恶魔洞穴(5000金币)", nfunc = 10, ntype = 4, numid = 10, show = 1 },
    [11] = { caption = "万里冰河(5000金币)", nfunc = 11, ntype = 4, numid = 11, show = 1 },
    [12] = { caption = "魔窟(5000金币)", nfunc = 12, ntype = 4, numid = 12, show = 1 },
    [13] = { caption = "江湖山脉(5000金币)", nfunc = 13, ntype = 4, numid = 13, show = 1 },
    [14] = { caption = "雪域(10000金币)", nfunc = 14, ntype = 4, numid = 14, show = 1 },
    [15] = { caption = "曼戈城皇宫前(1000金币)", nfunc = 15, ntype = 4, numid = 15, show = 1 },
  },
}
gdNPC[220] = {
  id = 220, name = "传送石", anim = "npc_025", hideInWorldMap = 0, lvl = 1,
  text = {
    { color = "w", content = "传送到各地，需要支付金币。" },
  },
  nFunction = {
    [1] = { caption = "清河村(1000金币)", nfunc = 1, ntype = 4, numid = 1, show = 1 },
    [2] = { caption = "苍勒城(1000金币)", nfunc = 2, ntype = 4, numid = 2, show = 1 },
    [3] = { caption = "曼戈城(1000金币)", nfunc = 3, ntype = 4, numid = 3, show = 1 },
    [4] = { caption = "伏魔谷(1000金币)", nfunc = 4, ntype = 4, numid = 4, show = 1 },
    [5] = { caption = "矿洞(5000金币)", nfunc = 5, ntype = 4, numid = 5, show = 1 },
    [6] = { caption = "赤炎平原(5000金币)", nfunc = 6, ntype = 4, numid = 6, show = 1 },
    [7] = { caption = "地宫(5000金币)", nfunc = 7, ntype = 4, numid = 7, show = 1 },
    [8] = { caption = "紫阳洞(5000金币)", nfunc = 8, ntype = 4, numid = 8, show = 1 },
    [9] = { caption = "黑暗森林(5000金币)", nfunc = 9, ntype = 4, numid = 9, show = 1 },
    [10] = { caption = "恶魔洞穴(5000金币)", nfunc = 10, ntype = 4, numid = 10, show = 1 },
    [11] = { caption = "万里冰河(5000金币)", nfunc = 11, ntype = 4, numid = 11, show = 1 },
    [12] = { caption = "魔窟(5000金币)", nfunc = 12, ntype = 4, numid = 12, show = 1 },
    [13] = { caption = "江湖山脉(5000金币)", nfunc = 13, ntype = 4, numid = 13, show = 1 },
    [14] = { caption = "雪域(10000金币)", nfunc = 14, ntype = 4, numid = 14, show = 1 },
    [15] = { caption = "曼戈城皇宫前(1000金币)", nfunc = 15, ntype = 4, numid = 15, show = 1 },
  },
}
gdNPC[153] = {
  id = 153, name = "狱卒", anim = "npc_021", hideInWorldMap = 0, lvl = 1,
  text = {
    { color = "w", content = "PK值达到100的玩家将被关押在此。" },
    { color = "w", content = "洗清红名：每点PK值10000金币或0.5元宝。" },
  },
  nFunction = {
    [1] = { caption = "离开监狱", nfunc = 1, ntype = 4, numid = 1, show = 1 },
    [2] = { caption = "金币洗红名", nfunc = 2, ntype = 4, numid = 2, show = 1 },
    [3] = { caption = "元宝洗红名", nfunc = 3, ntype = 4, numid = 3, show = 1 },
    [4] = { caption = "VIP洗红名", nfunc = 4, ntype = 4, numid = 4, show = 1 },
  },
}
gdNPC[208] = {
  id = 208, name = "跨服使者", anim = "npc_022", hideInWorldMap = 0, lvl = 60,
  text = {
    { color = "w", content = "由我送你前往跨服战场。" },
  },
  nFunction = {
    [2] = { caption = "跨服战场", nfunc = "2082", ntype = 7, numid = 2, show = 1 },
  },
}
gdNPC[2082] = {
  id = 2082, name = "跨服战场", anim = "npc_022", hideInWorldMap = 0, lvl = 60,
  text = {
    { color = "w", content = "各服勇士在此一决高下。" },
  },
  nFunction = {
    [1] = { caption = "前往跨服战场", nfunc = 1, ntype = 4, numid = 1, show = 1 },
  },
}
gdNPC[196] = {
  id = 196, name = "装备融合师", anim = "npc_004", hideInWorldMap = 0, lvl = 40,
  text = {
    { color = "w", content = "穿戴的装备与同名装备融合，可得下一阶装备。" },
  },
  nFunction = {
    [1] = { caption = "战士装备融合", nfunc = "1961", ntype = 7, numid = 1, show = 1 },
    [2] = { caption = "法师装备融合", nfunc = "1962", ntype = 7, numid = 2, show = 1 },
    [3] = { caption = "道士装备融合", nfunc = "1963", ntype = 7, numid = 3, show = 1 },
    [4] = { caption = "神器融合", nfunc = "1964", ntype = 7, numid = 4, show = 1 },
  },
}
gdNPC[1961] = {
  id = 1961, name = "战士装备融合", anim = "npc_004", hideInWorldMap = 0, lvl = 40,
  text = {
    { color = "w", content = "选择要融合的装备阶数。" },
  },
  nFunction = {
    [1] = { caption = "1阶融合", nfunc = "19611", ntype = 7, numid = 1, show = 1 },
    [2] = { caption = "2阶融合", nfunc = "19612", ntype = 7, numid = 2, show = 1 },
    [3] = { caption = "3阶融合", nfunc = "19613", ntype = 7, numid = 3, show = 1 },
    [4] = { caption = "4阶融合", nfunc = "19614", ntype = 7, numid = 4, show = 1 },
  },
}
gdNPC[1962] = {
  id = 1962, name = "法师装备融合", anim = "npc_004", hideInWorldMap = 0, lvl = 40,
  text = {
    { color = "w", content = "选择要融合的装备阶数。" },
  },
  nFunction = {
    [1] = { caption = "1阶融合", nfunc = "19621", ntype = 7, numid = 1, show = 1 },
    [2] = { caption = "2阶融合", nfunc = "19622", ntype = 7, numid = 2, show = 1 },
    [3] = { caption = "3阶融合", nfunc = "19623", ntype = 7, numid = 3, show = 1 },
    [4] = { caption = "4阶融合", nfunc = "19624", ntype = 7, numid = 4, show = 1 },
  },
}
gdNPC[1963] = {
  id = 1963, name = "道士装备融合", anim = "npc_004", hideInWorldMap = 0, lvl = 40,
  text = {
    { color = "w", content = "选择要融合的装备阶数。" },
  },
  nFunction = {
    [1] = { caption = "1阶融合", nfunc = "19631", ntype = 7, numid = 1, show = 1 },
    [2] = { caption = "2阶融合", nfunc = "19632", ntype = 7, numid = 2, show = 1 },
    [3] = { caption = "3阶融合", nfunc = "19633", ntype = 7, numid = 3, show = 1 },
    [4] = { caption = "4阶融合", nfunc = "19634", ntype = 7, numid = 4, show = 1 },
  },
}
gdNPC[19611] = {
  id = 19611, name = "战士1阶融合", anim = "npc_004", hideInWorldMap = 0, lvl = 40,
  text = {
    { color = "w", content = "穿戴一件并携带同名装备，另需100000金币。" },
  },
  nFunction = {
    [1] = { caption = "融合头盔(5件)", nfunc = 1, ntype = 4, numid = 1, show = 1 },
    [2] = { caption = "融合武器(3件)", nfunc = 2, ntype = 4, numid = 2, show = 1 },
    [3] = { caption = "融合护腕(4件)", nfunc = 3, ntype = 4, numid = 3, show = 1 },
    [4] = { caption = "融合戒指(4件)", nfunc = 4, ntype = 4, numid = 4, show = 1 },
    [5] = { caption = "融合项链(5件)", nfunc = 5, ntype = 4, numid = 5, show = 1 },
  },
}
gdNPC[19612] = {
  id = 19612, name = "战士2阶融合", anim = "npc_004", hideInWorldMap = 0, lvl = 40,
  text = {
    { color = "w", content = "穿戴一件并携带同名装备，另需100000金币。" },
  },
  nFunction = {
    [1] = { caption = "融合头盔(5件)", nfunc = 1, ntype = 4, numid = 1, show = 1 },
    [2] = { caption = "融合武器(3件)", nfunc = 2, ntype = 4, numid = 2, show = 1 },
    [3] = { caption = "融合护腕(4件)", nfunc = 3, ntype = 4, numid = 3, show = 1 },
    [4] = { caption = "融合戒指(4件)", nfunc = 4, ntype = 4, numid = 4, show = 1 },
    [5] = { caption = "融合项链(5件)", nfunc = 5, ntype = 4, numid = 5, show = 1 },
  },
}
gdNPC[19613] = {
  id = 19613, name = "战士3阶融合", anim = "npc_004", hideInWorldMap = 0, lvl = 40,
  text = {
    { color = "w", content = "穿戴一件并携带同名装备，另需100000金币。" },
  },
  nFunction = {
    [1] = { caption = "融合头盔(5件)", nfunc = 1, ntype = 4, numid = 1, show = 1 },
    [2] = { caption = "融合武器(3件)", nfunc = 2, ntype = 4, numid = 2, show = 1 },
    [3] = { caption = "融合护腕(4件)", nfunc = 3, ntype = 4, numid = 3, show = 1 },
    [4] = { caption = "融合戒指(4件)", nfunc = 4, ntype = 4, numid = 4, show = 1 },
    [5] = { caption = "融合项链(5件)", nfunc = 5, ntype = 4, numid = 5, show = 1 },
  },
}
gdNPC[19614] = {
  id = 19614, name = "战士4阶融合", anim = "npc_004", hideInWorldMap = 0, lvl = 40,
  text = {
    { color = "w", content = "穿戴一件并携带同名装备，另需100000金币。" },
  },
  nFunction = {
    [1] = { caption = "融合头盔(2件)", nfunc = 1, ntype = 4, numid = 1, show = 1 },
    [2] = { caption = "融合武器(2件)", nfunc = 2, ntype = 4, numid = 2, show = 1 },
    [3] = { caption = "融合护腕(2件)", nfunc = 3, ntype = 4, numid = 3, show = 1 },
    [4] = { caption = "融合戒指(2件)", nfunc = 4, ntype = 4, numid = 4, show = 1 },
    [5] = { caption = "融合项链(2件)", nfunc = 5, ntype = 4, numid = 5, show = 1 },
  },
}
gdNPC[19621] = {
  id = 19621, name = "法师1阶融合", anim = "npc_004", hideInWorldMap = 0, lvl = 40,
  text = {
    { color = "w", content = "穿戴一件并携带同名装备，另需100000金币。" },
  },
  nFunction = {
    [1] = { caption = "融合头盔(5件)", nfunc = 1, ntype = 4, numid = 1, show = 1 },
    [2] = { caption = "融合武器(3件)", nfunc = 2, ntype = 4, numid = 2, show = 1 },
    [3] = { caption = "融合护腕(4件)", nfunc = 3, ntype = 4, numid = 3, show = 1 },
    [4] = { caption = "融合戒指(4件)", nfunc = 4, ntype = 4, numid = 4, show = 1 },
    [5] = { caption = "融合项链(5件)", nfunc = 5, ntype = 4, numid = 5, show = 1 },
  },
}
gdNPC[19622] = {
  id = 19622, name = "法师2阶融合", anim = "npc_004", hideInWorldMap = 0, lvl = 40,
  text = {
    { color = "w", content = "穿戴一件并携带同名装备，另需100000金币。" },
  },
  nFunction = {
    [1] = { caption = "融合头盔(5件)", nfunc = 1, ntype = 4, numid = 1, show = 1 },
    [2] = { caption = "融合武器(3件)", nfunc = 2, ntype = 4, numid = 2, show = 1 },
    [3] = { caption = "融合护腕(4件)", nfunc = 3, ntype = 4, numid = 3, show = 1 },
    [4] = { caption = "融合戒指(4件)", nfunc = 4, ntype = 4, numid = 4, show = 1 },
    [5] = { caption = "融合项链(5件)", nfunc = 5, ntype = 4, numid = 5, show = 1 },
  },
}
gdNPC[19623] = {
  id = 19623, name = "法师3阶融合", anim = "npc_004", hideInWorldMap = 0, lvl = 40,
  text = {
    { color = "w", content = "穿戴一件并携带同名装备，另需100000金币。" },
  },
  nFunction = {
    [1] = { caption = "融合头盔(5件)", nfunc = 1, ntype = 4, numid = 1, show = 1 },
    [2] = { caption = "融合武器(3件)", nfunc = 2, ntype = 4, numid = 2, show = 1 },
    [3] = { caption = "融合护腕(4件)", nfunc = 3, ntype = 4, numid = 3, show = 1 },
    [4] = { caption = "融合戒指(4件)", nfunc = 4, ntype = 4, numid = 4, show = 1 },
    [5] = { caption = "融合项链(5件)", nfunc = 5, ntype = 4, numid = 5, show = 1 },
  },
}
gdNPC[19624] = {
  id = 19624, name = "法师4阶融合", anim = "npc_004", hideInWorldMap = 0, lvl = 40,
  text = {
    { color = "w", content = "穿戴一件并携带同名装备，另需100000金币。" },
  },
  nFunction = {
    [1] = { caption = "融合头盔(2件)", nfunc = 1, ntype = 4, numid = 1, show = 1 },
    [2] = { caption = "融合武器(2件)", nfunc = 2, ntype = 4, numid = 2, show = 1 },
    [3] = { caption = "融合护腕(2件)", nfunc = 3, ntype = 4, numid = 3, show = 1 },
    [4] = { caption = "融合戒指(2件)", nfunc = 4, ntype = 4, numid = 4, show = 1 },
    [5] = { caption = "融合项链(2件)", nfunc = 5, ntype = 4, numid = 5, show = 1 },
  },
}
gdNPC[19631] = {
  id = 19631, name = "道士1阶融合", anim = "npc_004", hideInWorldMap = 0, lvl = 40,
  text = {
    { color = "w", content = "穿戴一件并携带同名装备，另需100000金币。" },
  },
  nFunction = {
    [1] = { caption = "融合头盔(5件)", nfunc = 1, ntype = 4, numid = 1, show = 1 },
    [2] = { caption = "融合武器(3件)", nfunc = 2, ntype = 4, numid = 2, show = 1 },
    [3] = { caption = "融合护腕(4件)", nfunc = 3, ntype = 4, numid = 3, show = 1 },
    [4] = { caption = "融合戒指(4件)", nfunc = 4, ntype = 4, numid = 4, show = 1 },
    [5] = { caption = "融合项链(5件)", nfunc = 5, ntype = 4, numid = 5, show = 1 },
  },
}
gdNPC[19632] = {
  id = 19632, name = "道士2阶融合", anim = "npc_004", hideInWorldMap = 0, lvl = 40,
  text = {
    { color = "w", content = "穿戴一件并携带同名装备，另需100000金币。" },
  },
  nFunction = {
    [1] = { caption = "融合头盔(5件)", nfunc = 1, ntype = 4, numid = 1, show = 1 },
    [2] = { caption = "融合武器(3件)", nfunc = 2, ntype = 4, numid = 2, show = 1 },
    [3] = { caption = "融合护腕(4件)", nfunc = 3, ntype = 4, numid = 3, show = 1 },
    [4] = { caption = "融合戒指(4件)", nfunc = 4, ntype = 4, numid = 4, show = 1 },
    [5] = { caption = "融合项链(5件)", nfunc = 5, ntype = 4, numid = 5, show = 1 },
  },
}
gdNPC[19633] = {
  id = 19633, name = "道士3阶融合", anim = "npc_004", hideInWorldMap = 0, lvl = 40,
  text = {
    { color = "w", content = "穿戴一件并携带同名装备，另需100000金币。" },
  },
  nFunction = {
    [1] = { caption = "融合头盔(5件)", nfunc = 1, ntype = 4, numid = 1, show = 1 },
    [2] = { caption = "融合武器(3件)", nfunc = 2, ntype = 4, numid = 2, show = 1 },
    [3] = { caption = "融合护腕(4件)", nfunc = 3, ntype = 4, numid = 3, show = 1 },
    [4] = { caption = "融合戒指(4件)", nfunc = 4, ntype = 4, numid = 4, show = 1 },
    [5] = { caption = "融合项链(5件)", nfunc = 5, ntype = 4, numid = 5, show = 1 },
  },
}
gdNPC[19634] = {
  id = 19634, name = "道士4阶融合", anim = "npc_004", hideInWorldMap = 0, lvl = 40,
  text = {
    { color = "w", content = "穿戴一件并携带同名装备，另需100000金币。" },
  },
  nFunction = {
    [1] = { caption = "融合头盔(2件)", nfunc = 1, ntype = 4, numid = 1, show = 1 },
    [2] = { caption = "融合武器(2件)", nfunc = 2, ntype = 4, numid = 2, show = 1 },
    [3] = { caption = "融合护腕(2件)", nfunc = 3, ntype = 4, numid = 3, show = 1 },
    [4] = { caption = "融合戒指(2件)", nfunc = 4, ntype = 4, numid = 4, show = 1 },
    [5] = { caption = "融合项链(2件)", nfunc = 5, ntype = 4, numid = 5, show = 1 },
  },
}
gdNPC[1964] = {
  id = 1964, name = "神器融合", anim = "npc_004", hideInWorldMap = 0, lvl = 60,
  text = {
    { color = "w", content = "以穿戴的装备和血晶融合神器。" },
  },
  nFunction = {
    [1] = { caption = "三系神器融合", nfunc = "19641", ntype = 7, numid = 1, show = 1 },
    [2] = { caption = "1转神器融合", nfunc = "19642", ntype = 7, numid = 2, show = 1 },
    [3] = { caption = "2转神器融合", nfunc = "19643", ntype = 7, numid = 3, show = 1 },
    [4] = { caption = "3转神器融合", nfunc = "19644", ntype = 7, numid = 4, show = 1 },
    [5] = { caption = "4转神器融合", nfunc = "19645", ntype = 7, numid = 5, show = 1 },
  },
}
gdNPC[19641] = {
  id = 19641, name = "神器融合", anim = "npc_004", hideInWorldMap = 0, lvl = 60,
  text = {
    { color = "w", content = "穿戴的装备加血晶与100000金币融合为神器。" },
  },
  nFunction = {
    [1] = { caption = "融合武器(血晶65)", nfunc = 1, ntype = 4, numid = 1, show = 1 },
    [2] = { caption = "融合头盔(血晶35)", nfunc = 2, ntype = 4, numid = 2, show = 1 },
    [3] = { caption = "融合项链(血晶35)", nfunc = 3, ntype = 4, numid = 3, show = 1 },
    [4] = { caption = "融合戒指(血晶30)", nfunc = 4, ntype = 4, numid = 4, show = 1 },
    [5] = { caption = "融合手镯(血晶15)", nfunc = 5, ntype = 4, numid = 5, show = 1 },
    [6] = { caption = "融合腰带(血晶10)", nfunc = 6, ntype = 4, numid = 6, show = 1 },
    [7] = { caption = "融合战靴(血晶10)", nfunc = 7, ntype = 4, numid = 7, show = 1 },
    [8] = { caption = "融合战衣(血晶10)", nfunc = 8, ntype = 4, numid = 8, show = 1 },
    [9] = { caption = "融合护肩(血晶15)", nfunc = 9, ntype = 4, numid = 9, show = 1 },
  },
}
gdNPC[19642] = {
  id = 19642, name = "神器融合", anim = "npc_004", hideInWorldMap = 0, lvl = 60,
  text = {
    { color = "w", content = "穿戴的装备加血晶与100000金币融合为神器。" },
  },
  nFunction = {
    [1] = { caption = "融合武器(血晶13)", nfunc = 1, ntype = 4, numid = 1, show = 1 },
    [2] = { caption = "融合头盔(血晶7)", nfunc = 2, ntype = 4, numid = 2, show = 1 },
    [3] = { caption = "融合项链(血晶7)", nfunc = 3, ntype = 4, numid = 3, show = 1 },
    [4] = { caption = "融合戒指(血晶6)", nfunc = 4, ntype = 4, numid = 4, show = 1 },
    [5] = { caption = "融合手镯(血晶3)", nfunc = 5, ntype = 4, numid = 5, show = 1 },
    [6] = { caption = "融合腰带(血晶2)", nfunc = 6, ntype = 4, numid = 6, show = 1 },
    [7] = { caption = "融合战靴(血晶2)", nfunc = 7, ntype = 4, numid = 7, show = 1 },
    [8] = { caption = "融合战衣(血晶2)", nfunc = 8, ntype = 4, numid = 8, show = 1 },
    [9] = { caption = "融合护肩(血晶2)", nfunc = 9, ntype = 4, numid = 9, show = 1 },
  },
}
gdNPC[19643] = {
  id = 19643, name = "神器融合", anim = "npc_004", hideInWorldMap = 0, lvl = 60,
  text = {
    { color = "w", content = "穿戴的装备加血晶与100000金币融合为神器。" },
  },
  nFunction = {
    [1] = { caption = "融合武器(血晶13)", nfunc = 1, ntype = 4, numid = 1, show = 1 },
    [2] = { caption = "融合头盔(血晶7)", nfunc = 2, ntype = 4, numid = 2, show = 1 },
    [3] = { caption = "融合项链(血晶7)", nfunc = 3, ntype = 4, numid = 3, show = 1 },
    [4] = { caption = "融合戒指(血晶6)", nfunc = 4, ntype = 4, numid = 4, show = 1 },
    [5] = { caption = "融合手镯(血晶3)", nfunc = 5, ntype = 4, numid = 5, show = 1 },
    [6] = { caption = "融合腰带(血晶2)", nfunc = 6, ntype = 4, numid = 6, show = 1 },
    [7] = { caption = "融合战靴(血晶2)", nfunc = 7, ntype = 4, numid = 7, show = 1 },
    [8] = { caption = "融合战衣(血晶2)", nfunc = 8, ntype = 4, numid = 8, show = 1 },
    [9] = { caption = "融合护肩(血晶3)", nfunc = 9, ntype = 4, numid = 9, show = 1 },
  },
}
gdNPC[19644] = {
  id = 19644, name = "神器融合", anim = "npc_004", hideInWorldMap = 0, lvl = 60,
  text = {
    { color = "w", content = "穿戴的装备加血晶与100000金币融合为神器。" },
  },
  nFunction = {
    [1] = { caption = "融合武器(血晶13)", nfunc = 1, ntype = 4, numid = 1, show = 1 },
    [2] = { caption = "融合头盔(血晶7)", nfunc = 2, ntype = 4, numid = 2, show = 1 },
    [3] = { caption = "融合项链(血晶7)", nfunc = 3, ntype = 4, numid = 3, show = 1 },
    [4] = { caption = "融合戒指(血晶6)", nfunc = 4, ntype = 4, numid = 4, show = 1 },
    [5] = { caption = "融合手镯(血晶3)", nfunc = 5, ntype = 4, numid = 5, show = 1 },
    [6] = { caption = "融合腰带(血晶2)", nfunc = 6, ntype = 4, numid = 6, show = 1 },
    [7] = { caption = "融合战靴(血晶2)", nfunc = 7, ntype = 4, numid = 7, show = 1 },
    [8] = { caption = "融合战衣(血晶2)", nfunc = 8, ntype = 4, numid = 8, show = 1 },
    [9] = { caption = "融合护肩(血晶3)", nfunc = 9, ntype = 4, numid = 9, show = 1 },
  },
}
gdNPC[19645] = {
  id = 19645, name = "神器融合", anim = "npc_004", hideInWorldMap = 0, lvl = 60,
  text = {
    { color = "w", content = "穿戴的装备加血晶与100000金币融合为神器。" },
  },
  nFunction = {
    [1] = { caption = "融合武器(血晶13)", nfunc = 1, ntype = 4, numid = 1, show = 1 },
    [2] = { caption = "融合头盔(血晶7)", nfunc = 2, ntype = 4, numid = 2, show = 1 },
    [3] = { caption = "融合项链(血晶7)", nfunc = 3, ntype = 4, numid = 3, show = 1 },
    [4] = { caption = "融合戒指(血晶6)", nfunc = 4, ntype = 4, numid = 4, show = 1 },
    [5] = { caption = "融合手镯(血晶3)", nfunc = 5, ntype = 4, numid = 5, show = 1 },
    [6] = { caption = "融合腰带(血晶2)", nfunc = 6, ntype = 4, numid = 6, show = 1 },
    [7] = { caption = "融合战靴(血晶2)", nfunc = 7, ntype = 4, numid = 7, show = 1 },
    [8] = { caption = "融合战衣(血晶2)", nfunc = 8, ntype = 4, numid = 8, show = 1 },
    [9] = { caption = "融合护肩(血晶3)", nfunc = 9, ntype = 4, numid = 9, show = 1 },
  },
}
gdNPC[1432] = {
  id = 1432, name = "膜拜状态", anim = "npc_023", hideInWorldMap = 0, lvl = 60,
  text = {
    { color = "w", content = "膜拜数超过鄙视数100以上，城主行会可开启膜拜状态。" },
  },
  nFunction = {
    [1] = { caption = "开启膜拜状态", nfunc = 1, ntype = 4, numid = 1, show = 1 },
  },
}
gdNPC[1433] = {
  id = 1433, name = "城主奖励", anim = "npc_023", hideInWorldMap = 0, lvl = 60,
  text = {
    { color = "w", content = "膜拜数超过鄙视数200以上，城主可领取经验奖励。" },
  },
  nFunction = {
    [1] = { caption = "领取城主奖励", nfunc = 1, ntype = 4, numid = 1, show = 1 },
  },
}
gdNPC[1434] = {
  id = 1434, name = "悬赏", anim = "npc_023", hideInWorldMap = 0, lvl = 60,
  text = {
    { color = "w", content = "出资悬赏，奖池增加两倍的元宝。" },
  },
  nFunction = {
    [1] = { caption = "悬赏100元宝", nfunc = 1, ntype = 4, numid = 1, show = 1 },
    [2] = { caption = "悬赏200元宝", nfunc = 2, ntype = 4, numid = 2, show = 1 },
    [3] = { caption = "悬赏300元宝", nfunc = 3, ntype = 4, numid = 3, show = 1 },
    [4] = { caption = "悬赏400元宝", nfunc = 4, ntype = 4, numid = 4, show = 1 },
  },
}
gdNPC[177] = {
  id = 177, name = "行会护送使者", anim = "npc_024", hideInWorldMap = 0, lvl = 40,
  text = {
    { color = "w", content = "护送行会美女，全行会受益。" },
  },
  nFunction = {
    [1] = { caption = "行会护送", nfunc = "1771", ntype = 7, numid = 1, show = 1 },
  },
}
gdNPC[1771] = {
  id = 1771, name = "行会护送", anim = "npc_024", hideInWorldMap = 0, lvl = 40,
  text = {
    { color = "w", content = "选择护送方式。" },
  },
  nFunction = {
    [1] = { caption = "开始护送", nfunc = 1, ntype = 4, numid = 1, show = 1 },
    [2] = { caption = "高级护送", nfunc = 2, ntype = 4, numid = 2, show = 1 },
  },
}
gdNPC[181] = {
  id = 181, name = "行会护送终点", anim = "npc_024", hideInWorldMap = 0, lvl = 40,
  text = {
    { color = "w", content = "护送到此即可交付。" },
  },
  nFunction = {
    [1] = { caption = "交付护送", nfunc = 1, ntype = 4, numid = 1, show = 1 },
  },
}
gdNPC[136] = {
  id = 136, name = "行会战使者", anim = "npc_022", hideInWorldMap = 0, lvl = 40,
  text = {
    { color = "w", content = "夺旗战与巨石堡垒由我主持。" },
  },
  nFunction = {
    [1] = { caption = "进入夺旗战场", nfunc = 1, ntype = 4, numid = 1, show = 1 },
    [2] = { caption = "巨石堡垒", nfunc = "1362", ntype = 7, numid = 2, show = 1 },
  },
}
gdNPC[1362] = {
  id = 1362, name = "巨石堡垒", anim = "npc_022", hideInWorldMap = 0, lvl = 40,
  text = {
    { color = "w", content = "行会首领可开启巨石堡垒，每次开启消耗行会资金。" },
  },
  nFunction = {
    [1] = { caption = "开启巨石堡垒", nfunc = 1, ntype = 4, numid = 1, show = 1 },
    [2] = { caption = "进入巨石堡垒", nfunc = 2, ntype = 4, numid = 2, show = 1 },
  },
}
