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
  nFunction = {},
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
  nFunction = {},
}
gdNPC[107] = {
  id = 107, name = "樵夫", anim = "npc_010", hideInWorldMap = 0, lvl = 10,
  text = {
    { color = "w", content = "砍柴也得挑时候。" },
  },
  nFunction = {},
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
  id = 113, name = "饰品商", anim = "npc_016", hideInWorldMap = 0, lvl = 10,
  text = {
    { color = "w", content = "好饰品能让你如虎添翼。" },
  },
  nFunction = {},
}
gdNPC[114] = {
  id = 114, name = "药店老板", anim = "npc_002", hideInWorldMap = 0, lvl = 30,
  text = {
    { color = "w", content = "受伤了就来我这里疗伤。" },
  },
  nFunction = {},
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
  id = 118, name = "武器商", anim = "npc_014", hideInWorldMap = 0, lvl = 30,
  text = {
    { color = "w", content = "看看我这里的兵器吧。" },
  },
  nFunction = {},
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
  nFunction = {},
}
gdNPC[122] = {
  id = 122, name = "行会管理员", anim = "npc_018", hideInWorldMap = 0, lvl = 30,
  text = {
    { color = "w", content = "创建和管理行会请找我。" },
  },
  nFunction = {},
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
  nFunction = {},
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
  nFunction = {},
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
  nFunction = {},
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
  nFunction = {},
}

-- our own content: the NPC whose menu leads into the guild contest (data/bigcontent_data row -2),
-- a least page; the NPC services fill its menu.
gdNPC[136] = {
  id = 136, name = "宗门使者", anim = "npc_020", lvl = 30,
  text = {},
  nFunction = {},
}
