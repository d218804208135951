-- data/loot_data: the drop tables the game server draws from, the treasure-hunt tables by level
-- and luck, and the loot tables and items whose drops are announced.
-- A loot table is {id, name, elems, type}; an element is {name, chance, max, min, sid, type}: type 0
-- makes sid an item id, type 1 the id of a nested loot table; the chances of a table add up to 1.
-- Reload: gdLoots, gdTreasureHuntData, gdBroadcastLootID and gdBroadcastItemID are replaced by the
-- literal tables below. gdLootnametoID (loot table name -> loot id) is kept and filled name by name
-- from the rows of gdLoots by the module's C++ step, every load.
gdLootnametoID = init_table_safely(gdLootnametoID)
gdLoots = init_table_safely(gdLoots)
gdTreasureHuntData = init_table_safely(gdTreasureHuntData)
gdBroadcastLootID = init_table_safely(gdBroadcastLootID)
gdBroadcastItemID = init_table_safely(gdBroadcastItemID)

gdLoots = {
  -- the first four tables (our own content: the element labels, each the name of its item record)
  [1] = {id = 1, name = "超级药", type = 1, elems = {
    {name = "超级金创药", chance = 0.65, max = 1, min = 1, sid = 39003, type = 0},
    {name = "超级魔法药", chance = 0.35, max = 1, min = 1, sid = 39007, type = 0},
  }},
  [2] = {id = 2, name = "新手装", type = 1, elems = {
    {name = "新手布衣(男)", chance = 0.33, max = 1, min = 1, sid = 70000, type = 0},
    {name = "新手布衣(女)", chance = 0.33, max = 1, min = 1, sid = 70001, type = 0},
    {name = "木剑", chance = 0.34, max = 1, min = 1, sid = 70002, type = 0},
  }},
  [3] = {id = 3, name = "10级装备", type = 1, elems = {
    {name = "轻铠(男)", chance = 0.07, max = 1, min = 1, sid = 70003, type = 0},
    {name = "轻铠(女)", chance = 0.07, max = 1, min = 1, sid = 70004, type = 0},
    {name = "青铜项链", chance = 0.06, max = 1, min = 1, sid = 70005, type = 0},
    {name = "青铜戒指", chance = 0.4, max = 1, min = 1, sid = 70026, type = 0},
    {name = "青铜护腕", chance = 0.4, max = 1, min = 1, sid = 70027, type = 0},
  }},
  [4] = {id = 4, name = "20级装备", type = 1, elems = {
    {name = "精钢刀", chance = 0.04, max = 1, min = 1, sid = 70006, type = 0},
    {name = "青云项链", chance = 0.04, max = 1, min = 1, sid = 70007, type = 0},
    {name = "青云戒指", chance = 0.04, max = 1, min = 1, sid = 70008, type = 0},
    {name = "精钢头盔", chance = 0.04, max = 1, min = 1, sid = 70009, type = 0},
    {name = "精钢护腕", chance = 0.04, max = 1, min = 1, sid = 70010, type = 0},
    {name = "精钢甲(男)", chance = 0.04, max = 1, min = 1, sid = 70011, type = 0},
    {name = "精钢甲(女)", chance = 0.04, max = 1, min = 1, sid = 70012, type = 0},
    {name = "寒玉法袍(男)", chance = 0.04, max = 1, min = 1, sid = 70013, type = 0},
    {name = "寒玉法袍(女)", chance = 0.04, max = 1, min = 1, sid = 70014, type = 0},
    {name = "青云道袍(男)", chance = 0.04, max = 1, min = 1, sid = 70015, type = 0},
    {name = "青云道袍(女)", chance = 0.04, max = 1, min = 1, sid = 70016, type = 0},
    {name = "青云剑", chance = 0.04, max = 1, min = 1, sid = 70017, type = 0},
    {name = "精钢项链", chance = 0.04, max = 1, min = 1, sid = 70018, type = 0},
    {name = "精钢戒指", chance = 0.04, max = 1, min = 1, sid = 70019, type = 0},
    {name = "寒玉头冠", chance = 0.04, max = 1, min = 1, sid = 70020, type = 0},
    {name = "寒玉护腕", chance = 0.04, max = 1, min = 1, sid = 70021, type = 0},
    {name = "寒玉项链", chance = 0.04, max = 1, min = 1, sid = 70022, type = 0},
    {name = "青云道冠", chance = 0.04, max = 1, min = 1, sid = 70023, type = 0},
    {name = "青云护腕", chance = 0.04, max = 1, min = 1, sid = 70024, type = 0},
    {name = "寒玉杖", chance = 0.04, max = 1, min = 1, sid = 70175, type = 0},
    {name = "寒玉戒指", chance = 0.04, max = 1, min = 1, sid = 70176, type = 0},
    {name = "云纹靴", chance = 0.04, max = 1, min = 1, sid = 70025, type = 0},
    {name = "云纹腰带", chance = 0.04, max = 1, min = 1, sid = 70028, type = 0},
    {name = "云纹宝石", chance = 0.04, max = 1, min = 1, sid = 70029, type = 0},
    {name = "云纹勋章", chance = 0.04, max = 1, min = 1, sid = 70030, type = 0},
  }},
  -- our own content: loose equipment of level 45, one piece per career
  [8] = {id = 8, name = "45级散件", type = 1, elems = {
    {name = "45级战士散件", chance = 0.33, max = 1, min = 1, sid = 70301, type = 0},
    {name = "45级法师散件", chance = 0.33, max = 1, min = 1, sid = 70302, type = 0},
    {name = "45级道士散件", chance = 0.34, max = 1, min = 1, sid = 70303, type = 0},
  }},
  -- our own content: loose equipment of level 55, one piece per career
  [10] = {id = 10, name = "55级散件", type = 1, elems = {
    {name = "55级战士散件", chance = 0.33, max = 1, min = 1, sid = 70307, type = 0},
    {name = "55级法师散件", chance = 0.33, max = 1, min = 1, sid = 70308, type = 0},
    {name = "55级道士散件", chance = 0.34, max = 1, min = 1, sid = 70309, type = 0},
  }},
  -- our own content: loose equipment of level 65, one piece per career
  [12] = {id = 12, name = "65级散件", type = 1, elems = {
    {name = "65级战士散件", chance = 0.33, max = 1, min = 1, sid = 70313, type = 0},
    {name = "65级法师散件", chance = 0.33, max = 1, min = 1, sid = 70314, type = 0},
    {name = "65级道士散件", chance = 0.34, max = 1, min = 1, sid = 70315, type = 0},
  }},
  -- our own content: loose equipment of level 70, one piece per career
  [13] = {id = 13, name = "70级散件", type = 1, elems = {
    {name = "70级战士散件", chance = 0.33, max = 1, min = 1, sid = 70316, type = 0},
    {name = "70级法师散件", chance = 0.33, max = 1, min = 1, sid = 70317, type = 0},
    {name = "70级道士散件", chance = 0.34, max = 1, min = 1, sid = 70318, type = 0},
  }},
  -- our own content: loose equipment of level 75, one piece per career
  [14] = {id = 14, name = "75级散件", type = 1, elems = {
    {name = "75级战士散件", chance = 0.33, max = 1, min = 1, sid = 70319, type = 0},
    {name = "75级法师散件", chance = 0.33, max = 1, min = 1, sid = 70320, type = 0},
    {name = "75级道士散件", chance = 0.34, max = 1, min = 1, sid = 70321, type = 0},
  }},
  -- our own content: loose equipment of level 80, one piece per career
  [15] = {id = 15, name = "80级散件", type = 1, elems = {
    {name = "80级战士散件", chance = 0.33, max = 1, min = 1, sid = 70322, type = 0},
    {name = "80级法师散件", chance = 0.33, max = 1, min = 1, sid = 70323, type = 0},
    {name = "80级道士散件", chance = 0.34, max = 1, min = 1, sid = 70324, type = 0},
  }},
  -- our own content: loose equipment of level 85, one piece per career
  [16] = {id = 16, name = "85级散件", type = 1, elems = {
    {name = "85级战士散件", chance = 0.33, max = 1, min = 1, sid = 70325, type = 0},
    {name = "85级法师散件", chance = 0.33, max = 1, min = 1, sid = 70326, type = 0},
    {name = "85级道士散件", chance = 0.34, max = 1, min = 1, sid = 70327, type = 0},
  }},
  -- our own content: suit weapons of level 45, one per career
  [19] = {id = 19, name = "45级套装武器", type = 1, elems = {
    {name = "45级战士套装武器", chance = 0.33, max = 1, min = 1, sid = 60353, type = 0},
    {name = "45级法师套装武器", chance = 0.33, max = 1, min = 1, sid = 60354, type = 0},
    {name = "45级道士套装武器", chance = 0.34, max = 1, min = 1, sid = 60355, type = 0},
  }},
  -- our own content: suit weapons of level 50, one per career
  [20] = {id = 20, name = "50级套装武器", type = 1, elems = {
    {name = "50级战士套装武器", chance = 0.33, max = 1, min = 1, sid = 60356, type = 0},
    {name = "50级法师套装武器", chance = 0.33, max = 1, min = 1, sid = 60357, type = 0},
    {name = "50级道士套装武器", chance = 0.34, max = 1, min = 1, sid = 60358, type = 0},
  }},
  -- our own content: suit weapons of level 55, one per career
  [21] = {id = 21, name = "55级套装武器", type = 1, elems = {
    {name = "55级战士套装武器", chance = 0.33, max = 1, min = 1, sid = 60327, type = 0},
    {name = "55级法师套装武器", chance = 0.33, max = 1, min = 1, sid = 60328, type = 0},
    {name = "55级道士套装武器", chance = 0.34, max = 1, min = 1, sid = 60329, type = 0},
  }},
  -- our own content: suit weapons of level 60, one per career
  [22] = {id = 22, name = "60级套装武器", type = 1, elems = {
    {name = "60级战士套装武器", chance = 0.33, max = 1, min = 1, sid = 60330, type = 0},
    {name = "60级法师套装武器", chance = 0.33, max = 1, min = 1, sid = 60331, type = 0},
    {name = "60级道士套装武器", chance = 0.34, max = 1, min = 1, sid = 60332, type = 0},
  }},
  -- our own content: suit clothes of level 45, one per career
  [23] = {id = 23, name = "45级套装衣服", type = 1, elems = {
    {name = "45级战士套装衣服", chance = 0.33, max = 1, min = 1, sid = 60341, type = 0},
    {name = "45级法师套装衣服", chance = 0.33, max = 1, min = 1, sid = 60342, type = 0},
    {name = "45级道士套装衣服", chance = 0.34, max = 1, min = 1, sid = 60343, type = 0},
  }},
  -- our own content: suit clothes of level 50, one per career
  [24] = {id = 24, name = "50级套装衣服", type = 1, elems = {
    {name = "50级战士套装衣服", chance = 0.33, max = 1, min = 1, sid = 60344, type = 0},
    {name = "50级法师套装衣服", chance = 0.33, max = 1, min = 1, sid = 60345, type = 0},
    {name = "50级道士套装衣服", chance = 0.34, max = 1, min = 1, sid = 60346, type = 0},
  }},
  -- our own content: suit clothes of level 55, one per career
  [25] = {id = 25, name = "55级套装衣服", type = 1, elems = {
    {name = "55级战士套装衣服", chance = 0.33, max = 1, min = 1, sid = 60347, type = 0},
    {name = "55级法师套装衣服", chance = 0.33, max = 1, min = 1, sid = 60348, type = 0},
    {name = "55级道士套装衣服", chance = 0.34, max = 1, min = 1, sid = 60349, type = 0},
  }},
  -- our own content: suit clothes of level 60, one per career
  [26] = {id = 26, name = "60级套装衣服", type = 1, elems = {
    {name = "60级战士套装衣服", chance = 0.33, max = 1, min = 1, sid = 60350, type = 0},
    {name = "60级法师套装衣服", chance = 0.33, max = 1, min = 1, sid = 60351, type = 0},
    {name = "60级道士套装衣服", chance = 0.34, max = 1, min = 1, sid = 60352, type = 0},
  }},
  -- our own content: suit weapons of level 65, one per career
  [27] = {id = 27, name = "65级套装武器", type = 1, elems = {
    {name = "65级战士套装武器", chance = 0.33, max = 1, min = 1, sid = 60333, type = 0},
    {name = "65级法师套装武器", chance = 0.33, max = 1, min = 1, sid = 60334, type = 0},
    {name = "65级道士套装武器", chance = 0.34, max = 1, min = 1, sid = 60335, type = 0},
  }},
  -- our own content: soul stones of level 4, one per career
  [32] = {id = 32, name = "四级魂石", type = 1, elems = {
    {name = "四级战士魂石", chance = 0.33, max = 1, min = 1, sid = 10032, type = 0},
    {name = "四级法师魂石", chance = 0.33, max = 1, min = 1, sid = 10033, type = 0},
    {name = "四级道士魂石", chance = 0.34, max = 1, min = 1, sid = 10034, type = 0},
  }},
  -- our own content: soul stones of level 5, one per career
  [33] = {id = 33, name = "五级魂石", type = 1, elems = {
    {name = "五级战士魂石", chance = 0.33, max = 1, min = 1, sid = 10039, type = 0},
    {name = "五级法师魂石", chance = 0.33, max = 1, min = 1, sid = 10040, type = 0},
    {name = "五级道士魂石", chance = 0.34, max = 1, min = 1, sid = 10041, type = 0},
  }},
  -- our own content: soul stones of level 6, one per career
  [34] = {id = 34, name = "六级魂石", type = 1, elems = {
    {name = "六级战士魂石", chance = 0.33, max = 1, min = 1, sid = 10046, type = 0},
    {name = "六级法师魂石", chance = 0.33, max = 1, min = 1, sid = 10047, type = 0},
    {name = "六级道士魂石", chance = 0.34, max = 1, min = 1, sid = 10048, type = 0},
  }},
  -- our own content: soul stones of level 7, one per career
  [35] = {id = 35, name = "七级魂石", type = 1, elems = {
    {name = "七级战士魂石", chance = 0.33, max = 1, min = 1, sid = 10053, type = 0},
    {name = "七级法师魂石", chance = 0.33, max = 1, min = 1, sid = 10054, type = 0},
    {name = "七级道士魂石", chance = 0.34, max = 1, min = 1, sid = 10055, type = 0},
  }},
  -- our own content: soul stones of level 8, one per career
  [36] = {id = 36, name = "八级魂石", type = 1, elems = {
    {name = "八级战士魂石", chance = 0.33, max = 1, min = 1, sid = 10060, type = 0},
    {name = "八级法师魂石", chance = 0.33, max = 1, min = 1, sid = 10061, type = 0},
    {name = "八级道士魂石", chance = 0.34, max = 1, min = 1, sid = 10062, type = 0},
  }},
  -- our own content: soul stones of level 9, one per career
  [37] = {id = 37, name = "九级魂石", type = 1, elems = {
    {name = "九级战士魂石", chance = 0.33, max = 1, min = 1, sid = 10067, type = 0},
    {name = "九级法师魂石", chance = 0.33, max = 1, min = 1, sid = 10068, type = 0},
    {name = "九级道士魂石", chance = 0.34, max = 1, min = 1, sid = 10069, type = 0},
  }},
  -- our own content: soul stones of level 10, one per career
  [38] = {id = 38, name = "十级魂石", type = 1, elems = {
    {name = "十级战士魂石", chance = 0.33, max = 1, min = 1, sid = 10074, type = 0},
    {name = "十级法师魂石", chance = 0.33, max = 1, min = 1, sid = 10075, type = 0},
    {name = "十级道士魂石", chance = 0.34, max = 1, min = 1, sid = 10076, type = 0},
  }},
  -- our own content: soul stones of level 11, one per career
  [39] = {id = 39, name = "十一级魂石", type = 1, elems = {
    {name = "十一级战士魂石", chance = 0.33, max = 1, min = 1, sid = 10081, type = 0},
    {name = "十一级法师魂石", chance = 0.33, max = 1, min = 1, sid = 10082, type = 0},
    {name = "十一级道士魂石", chance = 0.34, max = 1, min = 1, sid = 10083, type = 0},
  }},
  -- our own content: skill books, the first book of a family of each career
  [42] = {id = 42, name = "技能书", type = 1, elems = {
    {name = "基础刀法", chance = 0.33, max = 1, min = 1, sid = 30097, type = 0},
    {name = "火球术", chance = 0.33, max = 1, min = 1, sid = 30112, type = 0},
    {name = "甘霖咒", chance = 0.34, max = 1, min = 1, sid = 30125, type = 0},
  }},
  -- our own content: advanced skill books, a first-level book of each career that asks a higher level
  [44] = {id = 44, name = "高级技能书", type = 1, elems = {
    {name = "鬼煞刀法", chance = 0.33, max = 1, min = 1, sid = 30104, type = 0},
    {name = "幻火阵", chance = 0.33, max = 1, min = 1, sid = 30110, type = 0},
    {name = "神圣护体术", chance = 0.34, max = 1, min = 1, sid = 30134, type = 0},
  }},
  -- our own content: rare sundries of the middle bosses
  [62] = {id = 62, name = "中boss掉落稀有杂品", type = 1, elems = {
    {name = "经验丹", chance = 0.25, max = 1, min = 1, sid = 30192, type = 0},
    {name = "真元丹", chance = 0.25, max = 1, min = 1, sid = 30206, type = 0},
    {name = "中真元丹", chance = 0.25, max = 1, min = 1, sid = 30207, type = 0},
    {name = "超级真元丹", chance = 0.25, max = 1, min = 1, sid = 30209, type = 0},
  }},
  -- our own content: money dropped by monsters
  [67] = {id = 67, name = "20-25级怪金币", type = 1, elems = {
    {name = "金币", chance = 1, max = 50, min = 20, sid = 2, type = 0},
  }},
  -- our own content: money dropped by monsters
  [72] = {id = 72, name = "45-50级怪金币", type = 1, elems = {
    {name = "金币", chance = 1, max = 200, min = 100, sid = 2, type = 0},
  }},
  -- our own content: money dropped by monsters
  [73] = {id = 73, name = "50-55级怪金币", type = 1, elems = {
    {name = "金币", chance = 1, max = 240, min = 120, sid = 2, type = 0},
  }},
  -- our own content: seeds
  [83] = {id = 83, name = "种子", type = 1, elems = {
    {name = "种子", chance = 1, max = 1, min = 1, sid = 40210, type = 0},
  }},
  -- our own content: money dropped by monsters
  [85] = {id = 85, name = "41级怪金币", type = 1, elems = {
    {name = "金币", chance = 1, max = 150, min = 80, sid = 2, type = 0},
  }},
  -- our own content: money dropped by monsters
  [95] = {id = 95, name = "51级怪金币", type = 1, elems = {
    {name = "金币", chance = 1, max = 240, min = 120, sid = 2, type = 0},
  }},
  -- our own content: drop of the monsters of levels 0 to 10
  [102] = {id = 102, name = "0-10级怪", type = 1, elems = {
    {name = "超级药", chance = 0.2, max = 1, min = 1, sid = 1, type = 1},
    {name = "新手装", chance = 0.1, max = 1, min = 1, sid = 2, type = 1},
    {name = "金币", chance = 0.7, max = 15, min = 5, sid = 2, type = 0},
  }},
  -- our own content: drop of the monsters of levels 30 to 35
  [114] = {id = 114, name = "30-35级怪", type = 1, elems = {
    {name = "超级药", chance = 0.3, max = 1, min = 1, sid = 1, type = 1},
    {name = "金币", chance = 0.6, max = 80, min = 30, sid = 2, type = 0},
    {name = "20级装备", chance = 0.1, max = 1, min = 1, sid = 4, type = 1},
  }},
  -- our own content: drop of the monsters of levels 40 to 45
  [118] = {id = 118, name = "40-45级怪", type = 1, elems = {
    {name = "超级药", chance = 0.3, max = 1, min = 1, sid = 1, type = 1},
    {name = "45-50级怪金币", chance = 0.6, max = 1, min = 1, sid = 72, type = 1},
    {name = "45级散件", chance = 0.1, max = 1, min = 1, sid = 8, type = 1},
  }},
  -- our own content: drop of the monsters of levels 55 to 60
  [124] = {id = 124, name = "55-60级怪", type = 1, elems = {
    {name = "超级药", chance = 0.3, max = 1, min = 1, sid = 1, type = 1},
    {name = "50-55级怪金币", chance = 0.6, max = 1, min = 1, sid = 73, type = 1},
    {name = "55级散件", chance = 0.1, max = 1, min = 1, sid = 10, type = 1},
  }},
  -- our own content: drop of an elite or boss
  [136] = {id = 136, name = "色魔", type = 1, elems = {
    {name = "45级散件", chance = 0.5, max = 1, min = 1, sid = 8, type = 1},
    {name = "四级魂石", chance = 0.2, max = 1, min = 1, sid = 32, type = 1},
    {name = "中boss掉落稀有杂品", chance = 0.3, max = 1, min = 1, sid = 62, type = 1},
  }},
  -- our own content: drop of an elite or boss
  [139] = {id = 139, name = "苍勒城精英", type = 1, elems = {
    {name = "20级装备", chance = 0.5, max = 1, min = 1, sid = 4, type = 1},
    {name = "四级魂石", chance = 0.2, max = 1, min = 1, sid = 32, type = 1},
    {name = "中boss掉落稀有杂品", chance = 0.3, max = 1, min = 1, sid = 62, type = 1},
  }},
  -- our own content: drop of an elite or boss
  [141] = {id = 141, name = "暗之煞翼队长", type = 1, elems = {
    {name = "45级散件", chance = 0.5, max = 1, min = 1, sid = 8, type = 1},
    {name = "五级魂石", chance = 0.2, max = 1, min = 1, sid = 33, type = 1},
    {name = "中boss掉落稀有杂品", chance = 0.3, max = 1, min = 1, sid = 62, type = 1},
  }},
  -- our own content: drop of an elite or boss
  [152] = {id = 152, name = "雪域精英", type = 1, elems = {
    {name = "45级散件", chance = 0.5, max = 1, min = 1, sid = 8, type = 1},
    {name = "五级魂石", chance = 0.2, max = 1, min = 1, sid = 33, type = 1},
    {name = "中boss掉落稀有杂品", chance = 0.3, max = 1, min = 1, sid = 62, type = 1},
  }},
  -- our own content: drop of an elite or boss
  [189] = {id = 189, name = "万年古墓BOSS", type = 1, elems = {
    {name = "55级套装武器", chance = 0.5, max = 1, min = 1, sid = 21, type = 1},
    {name = "八级魂石", chance = 0.2, max = 1, min = 1, sid = 36, type = 1},
    {name = "中boss掉落稀有杂品", chance = 0.3, max = 1, min = 1, sid = 62, type = 1},
  }},
  -- our own content: drop of the small monsters of a dungeon
  [205] = {id = 205, name = "水域龙都小怪", type = 1, elems = {
    {name = "超级药", chance = 0.3, max = 1, min = 1, sid = 1, type = 1},
    {name = "45-50级怪金币", chance = 0.6, max = 1, min = 1, sid = 72, type = 1},
    {name = "45级散件", chance = 0.1, max = 1, min = 1, sid = 8, type = 1},
  }},
  -- our own content: drop of the small monsters of a dungeon
  [238] = {id = 238, name = "高家店小怪", type = 1, elems = {
    {name = "超级药", chance = 0.3, max = 1, min = 1, sid = 1, type = 1},
    {name = "20-25级怪金币", chance = 0.6, max = 1, min = 1, sid = 67, type = 1},
    {name = "20级装备", chance = 0.1, max = 1, min = 1, sid = 4, type = 1},
  }},
  -- our own content: drop of an elite or boss
  [247] = {id = 247, name = "龙影坛BOSS", type = 1, elems = {
    {name = "60级套装武器", chance = 0.5, max = 1, min = 1, sid = 22, type = 1},
    {name = "八级魂石", chance = 0.2, max = 1, min = 1, sid = 36, type = 1},
    {name = "中boss掉落稀有杂品", chance = 0.3, max = 1, min = 1, sid = 62, type = 1},
  }},
  -- our own content: drop of an elite or boss
  [252] = {id = 252, name = "傀儡妖人", type = 1, elems = {
    {name = "55级套装武器", chance = 0.5, max = 1, min = 1, sid = 21, type = 1},
    {name = "七级魂石", chance = 0.2, max = 1, min = 1, sid = 35, type = 1},
    {name = "中boss掉落稀有杂品", chance = 0.3, max = 1, min = 1, sid = 62, type = 1},
  }},
  -- our own content: drop of an elite or boss
  [265] = {id = 265, name = "无双赤鬼", type = 1, elems = {
    {name = "50级套装武器", chance = 0.5, max = 1, min = 1, sid = 20, type = 1},
    {name = "七级魂石", chance = 0.2, max = 1, min = 1, sid = 35, type = 1},
    {name = "中boss掉落稀有杂品", chance = 0.3, max = 1, min = 1, sid = 62, type = 1},
  }},
  -- our own content: drop of the small monsters of a dungeon
  [276] = {id = 276, name = "摩羯座小怪", type = 1, elems = {
    {name = "超级药", chance = 0.3, max = 1, min = 1, sid = 1, type = 1},
    {name = "50-55级怪金币", chance = 0.6, max = 1, min = 1, sid = 73, type = 1},
    {name = "55级散件", chance = 0.1, max = 1, min = 1, sid = 10, type = 1},
  }},
  -- our own content: drop of the small monsters of a dungeon
  [281] = {id = 281, name = "天蝎座小怪", type = 1, elems = {
    {name = "超级药", chance = 0.3, max = 1, min = 1, sid = 1, type = 1},
    {name = "50-55级怪金币", chance = 0.6, max = 1, min = 1, sid = 73, type = 1},
    {name = "55级散件", chance = 0.1, max = 1, min = 1, sid = 10, type = 1},
  }},
  -- our own content: drop of an elite or boss
  [302] = {id = 302, name = "曼戈城守卫军BOSS", type = 1, elems = {
    {name = "60级套装武器", chance = 0.5, max = 1, min = 1, sid = 22, type = 1},
    {name = "九级魂石", chance = 0.2, max = 1, min = 1, sid = 37, type = 1},
    {name = "中boss掉落稀有杂品", chance = 0.3, max = 1, min = 1, sid = 62, type = 1},
  }},
  -- our own content: drop of an elite or boss
  [323] = {id = 323, name = "采花大盗1", type = 1, elems = {
    {name = "45级套装武器", chance = 0.5, max = 1, min = 1, sid = 19, type = 1},
    {name = "五级魂石", chance = 0.2, max = 1, min = 1, sid = 33, type = 1},
    {name = "中boss掉落稀有杂品", chance = 0.3, max = 1, min = 1, sid = 62, type = 1},
  }},
  -- our own content: drop of an elite or boss
  [329] = {id = 329, name = "焚天星宫1", type = 1, elems = {
    {name = "65级散件", chance = 0.5, max = 1, min = 1, sid = 12, type = 1},
    {name = "八级魂石", chance = 0.2, max = 1, min = 1, sid = 36, type = 1},
    {name = "中boss掉落稀有杂品", chance = 0.3, max = 1, min = 1, sid = 62, type = 1},
  }},
  -- our own content: drop of an elite or boss
  [333] = {id = 333, name = "十二星宫1", type = 1, elems = {
    {name = "65级散件", chance = 0.5, max = 1, min = 1, sid = 12, type = 1},
    {name = "八级魂石", chance = 0.2, max = 1, min = 1, sid = 36, type = 1},
    {name = "中boss掉落稀有杂品", chance = 0.3, max = 1, min = 1, sid = 62, type = 1},
  }},
  -- our own content: drop of an elite or boss
  [347] = {id = 347, name = "龙影坛1", type = 1, elems = {
    {name = "55级散件", chance = 0.5, max = 1, min = 1, sid = 10, type = 1},
    {name = "六级魂石", chance = 0.2, max = 1, min = 1, sid = 34, type = 1},
    {name = "中boss掉落稀有杂品", chance = 0.3, max = 1, min = 1, sid = 62, type = 1},
  }},
  -- our own content: ores of the first level of the ancient mine
  [350] = {id = 350, name = "远古矿洞1", type = 1, elems = {
    {name = "钻石", chance = 0.2, max = 1, min = 1, sid = 40130, type = 0},
    {name = "血石", chance = 0.3, max = 1, min = 1, sid = 40131, type = 0},
    {name = "一阶升级石", chance = 0.5, max = 1, min = 1, sid = 40000, type = 0},
  }},
  -- our own content: drop of an elite or boss
  [363] = {id = 363, name = "魔神封印1", type = 1, elems = {
    {name = "65级套装武器", chance = 0.5, max = 1, min = 1, sid = 27, type = 1},
    {name = "九级魂石", chance = 0.2, max = 1, min = 1, sid = 37, type = 1},
    {name = "中boss掉落稀有杂品", chance = 0.3, max = 1, min = 1, sid = 62, type = 1},
  }},
  -- our own content: drop of an elite or boss
  [369] = {id = 369, name = "无头魂兵4", type = 1, elems = {
    {name = "55级套装衣服", chance = 0.5, max = 1, min = 1, sid = 25, type = 1},
    {name = "七级魂石", chance = 0.2, max = 1, min = 1, sid = 35, type = 1},
    {name = "中boss掉落稀有杂品", chance = 0.3, max = 1, min = 1, sid = 62, type = 1},
  }},
  -- our own content: drop of an elite or boss
  [370] = {id = 370, name = "熔岩火龙王1", type = 1, elems = {
    {name = "70级散件", chance = 0.5, max = 1, min = 1, sid = 13, type = 1},
    {name = "九级魂石", chance = 0.2, max = 1, min = 1, sid = 37, type = 1},
    {name = "中boss掉落稀有杂品", chance = 0.3, max = 1, min = 1, sid = 62, type = 1},
  }},
  -- our own content: drop of an elite or boss
  [381] = {id = 381, name = "牛魔王4", type = 1, elems = {
    {name = "60级套装衣服", chance = 0.5, max = 1, min = 1, sid = 26, type = 1},
    {name = "八级魂石", chance = 0.2, max = 1, min = 1, sid = 36, type = 1},
    {name = "中boss掉落稀有杂品", chance = 0.3, max = 1, min = 1, sid = 62, type = 1},
  }},
  -- our own content: drop of an elite or boss
  [389] = {id = 389, name = "冰麒麟4", type = 1, elems = {
    {name = "70级散件", chance = 0.5, max = 1, min = 1, sid = 13, type = 1},
    {name = "九级魂石", chance = 0.2, max = 1, min = 1, sid = 37, type = 1},
    {name = "中boss掉落稀有杂品", chance = 0.3, max = 1, min = 1, sid = 62, type = 1},
  }},
  -- our own content: drop of an elite or boss
  [391] = {id = 391, name = "冰骨魔龙2", type = 1, elems = {
    {name = "65级散件", chance = 0.5, max = 1, min = 1, sid = 12, type = 1},
    {name = "八级魂石", chance = 0.2, max = 1, min = 1, sid = 36, type = 1},
    {name = "中boss掉落稀有杂品", chance = 0.3, max = 1, min = 1, sid = 62, type = 1},
  }},
  -- our own content: drop of an elite or boss
  [393] = {id = 393, name = "冰骨魔龙4", type = 1, elems = {
    {name = "75级散件", chance = 0.5, max = 1, min = 1, sid = 14, type = 1},
    {name = "十级魂石", chance = 0.2, max = 1, min = 1, sid = 38, type = 1},
    {name = "中boss掉落稀有杂品", chance = 0.3, max = 1, min = 1, sid = 62, type = 1},
  }},
  -- our own content: drop of an elite or boss
  [423] = {id = 423, name = "火凤(0-5)", type = 1, elems = {
    {name = "55级散件", chance = 0.5, max = 1, min = 1, sid = 10, type = 1},
    {name = "六级魂石", chance = 0.2, max = 1, min = 1, sid = 34, type = 1},
    {name = "中boss掉落稀有杂品", chance = 0.3, max = 1, min = 1, sid = 62, type = 1},
  }},
  -- our own content: drop of an elite or boss
  [473] = {id = 473, name = "冰麒麟(6-10)", type = 1, elems = {
    {name = "65级散件", chance = 0.5, max = 1, min = 1, sid = 12, type = 1},
    {name = "八级魂石", chance = 0.2, max = 1, min = 1, sid = 36, type = 1},
    {name = "中boss掉落稀有杂品", chance = 0.3, max = 1, min = 1, sid = 62, type = 1},
  }},
  -- our own content: drop of an elite or boss
  [503] = {id = 503, name = "冰骨魔龙(16-20)", type = 1, elems = {
    {name = "75级散件", chance = 0.5, max = 1, min = 1, sid = 14, type = 1},
    {name = "十级魂石", chance = 0.2, max = 1, min = 1, sid = 38, type = 1},
    {name = "中boss掉落稀有杂品", chance = 0.3, max = 1, min = 1, sid = 62, type = 1},
  }},
  -- our own content: drop of an elite or boss
  [524] = {id = 524, name = "业道人(6-10)", type = 1, elems = {
    {name = "65级散件", chance = 0.5, max = 1, min = 1, sid = 12, type = 1},
    {name = "八级魂石", chance = 0.2, max = 1, min = 1, sid = 36, type = 1},
    {name = "中boss掉落稀有杂品", chance = 0.3, max = 1, min = 1, sid = 62, type = 1},
  }},
  -- our own content: drop of an elite or boss
  [552] = {id = 552, name = "旬顺(11-15)", type = 1, elems = {
    {name = "70级散件", chance = 0.5, max = 1, min = 1, sid = 13, type = 1},
    {name = "九级魂石", chance = 0.2, max = 1, min = 1, sid = 37, type = 1},
    {name = "中boss掉落稀有杂品", chance = 0.3, max = 1, min = 1, sid = 62, type = 1},
  }},
  -- our own content: items of the first treasure-hunt tier
  [579] = {id = 579, name = "1阶寻宝物品道具", type = 1, elems = {
    {name = "一阶升级石", chance = 0.4, max = 1, min = 1, sid = 40000, type = 0},
    {name = "二阶升级石", chance = 0.3, max = 1, min = 1, sid = 40001, type = 0},
    {name = "转生晶石", chance = 0.2, max = 1, min = 1, sid = 40014, type = 0},
    {name = "幸运福袋", chance = 0.05, max = 1, min = 1, sid = 30328, type = 0},
    {name = "祝福油", chance = 0.05, max = 1, min = 1, sid = 30018, type = 0},
  }},
  -- our own content: suit pieces of level 50 for the treasure hunt
  [595] = {id = 595, name = "寻宝50级套装", type = 1, elems = {
    {name = "50级套装武器", chance = 0.5, max = 1, min = 1, sid = 20, type = 1},
    {name = "50级套装衣服", chance = 0.5, max = 1, min = 1, sid = 24, type = 1},
  }},
  -- our own content: suit pieces for the high treasure hunt
  [598] = {id = 598, name = "寻宝70级套装", type = 1, elems = {
    {name = "65级套装武器", chance = 0.5, max = 1, min = 1, sid = 27, type = 1},
    {name = "60级套装衣服", chance = 0.5, max = 1, min = 1, sid = 26, type = 1},
  }},
  -- our own content: equipment of level 50 for the treasure hunt
  [604] = {id = 604, name = "50级寻宝装备", type = 1, elems = {
    {name = "45级散件", chance = 0.5, max = 1, min = 1, sid = 8, type = 1},
    {name = "55级散件", chance = 0.5, max = 1, min = 1, sid = 10, type = 1},
  }},
  -- our own content: equipment of level 70 for the treasure hunt
  [606] = {id = 606, name = "70级寻宝装备", type = 1, elems = {
    {name = "65级散件", chance = 0.5, max = 1, min = 1, sid = 12, type = 1},
    {name = "70级散件", chance = 0.5, max = 1, min = 1, sid = 13, type = 1},
  }},
  -- our own content: treasure hunt from level 20 with luck 0
  [607] = {id = 607, name = "等级20以上|幸运0以上", type = 1, elems = {
    {name = "1阶寻宝物品道具", chance = 0.9, max = 1, min = 1, sid = 579, type = 1},
    {name = "50级寻宝装备", chance = 0.09, max = 1, min = 1, sid = 604, type = 1},
    {name = "寻宝50级套装", chance = 0.01, max = 1, min = 1, sid = 595, type = 1},
  }},
  -- our own content: treasure hunt from level 40 with luck 0
  [608] = {id = 608, name = "等级40以上|幸运0以上", type = 1, elems = {
    {name = "1阶寻宝物品道具", chance = 0.9, max = 1, min = 1, sid = 579, type = 1},
    {name = "50级寻宝装备", chance = 0.09, max = 1, min = 1, sid = 604, type = 1},
    {name = "寻宝50级套装", chance = 0.01, max = 1, min = 1, sid = 595, type = 1},
  }},
  -- our own content: treasure hunt from level 50 with luck 0
  [609] = {id = 609, name = "等级50以上|幸运0以上", type = 1, elems = {
    {name = "1阶寻宝物品道具", chance = 0.9, max = 1, min = 1, sid = 579, type = 1},
    {name = "50级寻宝装备", chance = 0.09, max = 1, min = 1, sid = 604, type = 1},
    {name = "寻宝50级套装", chance = 0.01, max = 1, min = 1, sid = 595, type = 1},
  }},
  -- our own content: treasure hunt from level 60 with luck 0
  [610] = {id = 610, name = "等级60以上|幸运0以上", type = 1, elems = {
    {name = "1阶寻宝物品道具", chance = 0.9, max = 1, min = 1, sid = 579, type = 1},
    {name = "70级寻宝装备", chance = 0.09, max = 1, min = 1, sid = 606, type = 1},
    {name = "寻宝70级套装", chance = 0.01, max = 1, min = 1, sid = 598, type = 1},
  }},
  -- our own content: treasure hunt from level 70 with luck 0
  [611] = {id = 611, name = "等级70以上|幸运0以上", type = 1, elems = {
    {name = "1阶寻宝物品道具", chance = 0.9, max = 1, min = 1, sid = 579, type = 1},
    {name = "70级寻宝装备", chance = 0.09, max = 1, min = 1, sid = 606, type = 1},
    {name = "寻宝70级套装", chance = 0.01, max = 1, min = 1, sid = 598, type = 1},
  }},
  -- our own content: treasure hunt from level 20 with luck 25
  [612] = {id = 612, name = "等级20以上|幸运25以上", type = 1, elems = {
    {name = "1阶寻宝物品道具", chance = 0.85, max = 1, min = 1, sid = 579, type = 1},
    {name = "50级寻宝装备", chance = 0.13, max = 1, min = 1, sid = 604, type = 1},
    {name = "寻宝50级套装", chance = 0.02, max = 1, min = 1, sid = 595, type = 1},
  }},
  -- our own content: treasure hunt from level 40 with luck 25
  [613] = {id = 613, name = "等级40以上|幸运25以上", type = 1, elems = {
    {name = "1阶寻宝物品道具", chance = 0.85, max = 1, min = 1, sid = 579, type = 1},
    {name = "50级寻宝装备", chance = 0.13, max = 1, min = 1, sid = 604, type = 1},
    {name = "寻宝50级套装", chance = 0.02, max = 1, min = 1, sid = 595, type = 1},
  }},
  -- our own content: treasure hunt from level 50 with luck 25
  [614] = {id = 614, name = "等级50以上|幸运25以上", type = 1, elems = {
    {name = "1阶寻宝物品道具", chance = 0.85, max = 1, min = 1, sid = 579, type = 1},
    {name = "50级寻宝装备", chance = 0.13, max = 1, min = 1, sid = 604, type = 1},
    {name = "寻宝50级套装", chance = 0.02, max = 1, min = 1, sid = 595, type = 1},
  }},
  -- our own content: treasure hunt from level 60 with luck 25
  [615] = {id = 615, name = "等级60以上|幸运25以上", type = 1, elems = {
    {name = "1阶寻宝物品道具", chance = 0.85, max = 1, min = 1, sid = 579, type = 1},
    {name = "70级寻宝装备", chance = 0.13, max = 1, min = 1, sid = 606, type = 1},
    {name = "寻宝70级套装", chance = 0.02, max = 1, min = 1, sid = 598, type = 1},
  }},
  -- our own content: treasure hunt from level 70 with luck 25
  [616] = {id = 616, name = "等级70以上|幸运25以上", type = 1, elems = {
    {name = "1阶寻宝物品道具", chance = 0.85, max = 1, min = 1, sid = 579, type = 1},
    {name = "70级寻宝装备", chance = 0.13, max = 1, min = 1, sid = 606, type = 1},
    {name = "寻宝70级套装", chance = 0.02, max = 1, min = 1, sid = 598, type = 1},
  }},
  -- our own content: treasure hunt from level 20 with luck 50
  [617] = {id = 617, name = "等级20以上|幸运50以上", type = 1, elems = {
    {name = "1阶寻宝物品道具", chance = 0.8, max = 1, min = 1, sid = 579, type = 1},
    {name = "50级寻宝装备", chance = 0.17, max = 1, min = 1, sid = 604, type = 1},
    {name = "寻宝50级套装", chance = 0.03, max = 1, min = 1, sid = 595, type = 1},
  }},
  -- our own content: treasure hunt from level 40 with luck 50
  [618] = {id = 618, name = "等级40以上|幸运50以上", type = 1, elems = {
    {name = "1阶寻宝物品道具", chance = 0.8, max = 1, min = 1, sid = 579, type = 1},
    {name = "50级寻宝装备", chance = 0.17, max = 1, min = 1, sid = 604, type = 1},
    {name = "寻宝50级套装", chance = 0.03, max = 1, min = 1, sid = 595, type = 1},
  }},
  -- our own content: treasure hunt from level 50 with luck 50
  [619] = {id = 619, name = "等级50以上|幸运50以上", type = 1, elems = {
    {name = "1阶寻宝物品道具", chance = 0.8, max = 1, min = 1, sid = 579, type = 1},
    {name = "50级寻宝装备", chance = 0.17, max = 1, min = 1, sid = 604, type = 1},
    {name = "寻宝50级套装", chance = 0.03, max = 1, min = 1, sid = 595, type = 1},
  }},
  -- our own content: treasure hunt from level 60 with luck 50
  [620] = {id = 620, name = "等级60以上|幸运50以上", type = 1, elems = {
    {name = "1阶寻宝物品道具", chance = 0.8, max = 1, min = 1, sid = 579, type = 1},
    {name = "70级寻宝装备", chance = 0.17, max = 1, min = 1, sid = 606, type = 1},
    {name = "寻宝70级套装", chance = 0.03, max = 1, min = 1, sid = 598, type = 1},
  }},
  -- our own content: treasure hunt from level 70 with luck 50
  [621] = {id = 621, name = "等级70以上|幸运50以上", type = 1, elems = {
    {name = "1阶寻宝物品道具", chance = 0.8, max = 1, min = 1, sid = 579, type = 1},
    {name = "70级寻宝装备", chance = 0.17, max = 1, min = 1, sid = 606, type = 1},
    {name = "寻宝70级套装", chance = 0.03, max = 1, min = 1, sid = 598, type = 1},
  }},
  -- our own content: treasure hunt from level 20 with luck 150
  [622] = {id = 622, name = "等级20以上|幸运150以上", type = 1, elems = {
    {name = "1阶寻宝物品道具", chance = 0.75, max = 1, min = 1, sid = 579, type = 1},
    {name = "50级寻宝装备", chance = 0.2, max = 1, min = 1, sid = 604, type = 1},
    {name = "寻宝50级套装", chance = 0.05, max = 1, min = 1, sid = 595, type = 1},
  }},
  -- our own content: treasure hunt from level 40 with luck 150
  [623] = {id = 623, name = "等级40以上|幸运150以上", type = 1, elems = {
    {name = "1阶寻宝物品道具", chance = 0.75, max = 1, min = 1, sid = 579, type = 1},
    {name = "50级寻宝装备", chance = 0.2, max = 1, min = 1, sid = 604, type = 1},
    {name = "寻宝50级套装", chance = 0.05, max = 1, min = 1, sid = 595, type = 1},
  }},
  -- our own content: treasure hunt from level 50 with luck 150
  [624] = {id = 624, name = "等级50以上|幸运150以上", type = 1, elems = {
    {name = "1阶寻宝物品道具", chance = 0.75, max = 1, min = 1, sid = 579, type = 1},
    {name = "50级寻宝装备", chance = 0.2, max = 1, min = 1, sid = 604, type = 1},
    {name = "寻宝50级套装", chance = 0.05, max = 1, min = 1, sid = 595, type = 1},
  }},
  -- our own content: treasure hunt from level 60 with luck 150
  [625] = {id = 625, name = "等级60以上|幸运150以上", type = 1, elems = {
    {name = "1阶寻宝物品道具", chance = 0.75, max = 1, min = 1, sid = 579, type = 1},
    {name = "70级寻宝装备", chance = 0.2, max = 1, min = 1, sid = 606, type = 1},
    {name = "寻宝70级套装", chance = 0.05, max = 1, min = 1, sid = 598, type = 1},
  }},
  -- our own content: treasure hunt from level 70 with luck 150
  [626] = {id = 626, name = "等级70以上|幸运150以上", type = 1, elems = {
    {name = "1阶寻宝物品道具", chance = 0.75, max = 1, min = 1, sid = 579, type = 1},
    {name = "70级寻宝装备", chance = 0.2, max = 1, min = 1, sid = 606, type = 1},
    {name = "寻宝70级套装", chance = 0.05, max = 1, min = 1, sid = 598, type = 1},
  }},
  -- our own content: treasure hunt from level 20 with luck 300
  [627] = {id = 627, name = "等级20以上|幸运300以上", type = 1, elems = {
    {name = "1阶寻宝物品道具", chance = 0.7, max = 1, min = 1, sid = 579, type = 1},
    {name = "50级寻宝装备", chance = 0.22, max = 1, min = 1, sid = 604, type = 1},
    {name = "寻宝50级套装", chance = 0.08, max = 1, min = 1, sid = 595, type = 1},
  }},
  -- our own content: treasure hunt from level 40 with luck 300
  [628] = {id = 628, name = "等级40以上|幸运300以上", type = 1, elems = {
    {name = "1阶寻宝物品道具", chance = 0.7, max = 1, min = 1, sid = 579, type = 1},
    {name = "50级寻宝装备", chance = 0.22, max = 1, min = 1, sid = 604, type = 1},
    {name = "寻宝50级套装", chance = 0.08, max = 1, min = 1, sid = 595, type = 1},
  }},
  -- our own content: treasure hunt from level 50 with luck 300
  [629] = {id = 629, name = "等级50以上|幸运300以上", type = 1, elems = {
    {name = "1阶寻宝物品道具", chance = 0.7, max = 1, min = 1, sid = 579, type = 1},
    {name = "50级寻宝装备", chance = 0.22, max = 1, min = 1, sid = 604, type = 1},
    {name = "寻宝50级套装", chance = 0.08, max = 1, min = 1, sid = 595, type = 1},
  }},
  -- our own content: treasure hunt from level 60 with luck 300
  [630] = {id = 630, name = "等级60以上|幸运300以上", type = 1, elems = {
    {name = "1阶寻宝物品道具", chance = 0.7, max = 1, min = 1, sid = 579, type = 1},
    {name = "70级寻宝装备", chance = 0.22, max = 1, min = 1, sid = 606, type = 1},
    {name = "寻宝70级套装", chance = 0.08, max = 1, min = 1, sid = 598, type = 1},
  }},
  -- our own content: treasure hunt from level 70 with luck 300
  [631] = {id = 631, name = "等级70以上|幸运300以上", type = 1, elems = {
    {name = "1阶寻宝物品道具", chance = 0.7, max = 1, min = 1, sid = 579, type = 1},
    {name = "70级寻宝装备", chance = 0.22, max = 1, min = 1, sid = 606, type = 1},
    {name = "寻宝70级套装", chance = 0.08, max = 1, min = 1, sid = 598, type = 1},
  }},
  -- our own content: treasure hunt from level 20 with luck 500
  [632] = {id = 632, name = "等级20以上|幸运500以上", type = 1, elems = {
    {name = "1阶寻宝物品道具", chance = 0.65, max = 1, min = 1, sid = 579, type = 1},
    {name = "50级寻宝装备", chance = 0.23, max = 1, min = 1, sid = 604, type = 1},
    {name = "寻宝50级套装", chance = 0.12, max = 1, min = 1, sid = 595, type = 1},
  }},
  -- our own content: treasure hunt from level 40 with luck 500
  [633] = {id = 633, name = "等级40以上|幸运500以上", type = 1, elems = {
    {name = "1阶寻宝物品道具", chance = 0.65, max = 1, min = 1, sid = 579, type = 1},
    {name = "50级寻宝装备", chance = 0.23, max = 1, min = 1, sid = 604, type = 1},
    {name = "寻宝50级套装", chance = 0.12, max = 1, min = 1, sid = 595, type = 1},
  }},
  -- our own content: treasure hunt from level 50 with luck 500
  [634] = {id = 634, name = "等级50以上|幸运500以上", type = 1, elems = {
    {name = "1阶寻宝物品道具", chance = 0.65, max = 1, min = 1, sid = 579, type = 1},
    {name = "50级寻宝装备", chance = 0.23, max = 1, min = 1, sid = 604, type = 1},
    {name = "寻宝50级套装", chance = 0.12, max = 1, min = 1, sid = 595, type = 1},
  }},
  -- our own content: treasure hunt from level 60 with luck 500
  [635] = {id = 635, name = "等级60以上|幸运500以上", type = 1, elems = {
    {name = "1阶寻宝物品道具", chance = 0.65, max = 1, min = 1, sid = 579, type = 1},
    {name = "70级寻宝装备", chance = 0.23, max = 1, min = 1, sid = 606, type = 1},
    {name = "寻宝70级套装", chance = 0.12, max = 1, min = 1, sid = 598, type = 1},
  }},
  -- our own content: treasure hunt from level 70 with luck 500
  [636] = {id = 636, name = "等级70以上|幸运500以上", type = 1, elems = {
    {name = "1阶寻宝物品道具", chance = 0.65, max = 1, min = 1, sid = 579, type = 1},
    {name = "70级寻宝装备", chance = 0.23, max = 1, min = 1, sid = 606, type = 1},
    {name = "寻宝70级套装", chance = 0.12, max = 1, min = 1, sid = 598, type = 1},
  }},
  -- our own content: the free treasure hunt
  [637] = {id = 637, name = "免费寻宝", type = 1, elems = {
    {name = "1阶寻宝物品道具", chance = 1, max = 1, min = 1, sid = 579, type = 1},
  }},
  -- our own content: drop of an elite or boss
  [640] = {id = 640, name = "亢金龙残影", type = 1, elems = {
    {name = "80级散件", chance = 0.5, max = 1, min = 1, sid = 15, type = 1},
    {name = "十级魂石", chance = 0.2, max = 1, min = 1, sid = 38, type = 1},
    {name = "中boss掉落稀有杂品", chance = 0.3, max = 1, min = 1, sid = 62, type = 1},
  }},
  -- our own content: the fortune gift pack, level 1
  [660] = {id = 660, name = "发财礼包1级", type = 1, elems = {
    {name = "金币", chance = 0.9, max = 100000, min = 50000, sid = 2, type = 0},
    {name = "礼券", chance = 0.1, max = 20, min = 10, sid = 4, type = 0},
  }},
  -- our own content: the fortune gift pack, level 2
  [661] = {id = 661, name = "发财礼包2级", type = 1, elems = {
    {name = "金币", chance = 0.9, max = 200000, min = 100000, sid = 2, type = 0},
    {name = "礼券", chance = 0.1, max = 40, min = 20, sid = 4, type = 0},
  }},
  -- our own content: the fortune gift pack, level 3
  [662] = {id = 662, name = "发财礼包3级", type = 1, elems = {
    {name = "金币", chance = 0.9, max = 400000, min = 200000, sid = 2, type = 0},
    {name = "礼券", chance = 0.1, max = 80, min = 40, sid = 4, type = 0},
  }},
  -- our own content: the activity gift box
  [665] = {id = 665, name = "活跃礼包的数据", type = 1, elems = {
    {name = "金币", chance = 0.5, max = 20000, min = 10000, sid = 2, type = 0},
    {name = "超级药", chance = 0.3, max = 1, min = 1, sid = 1, type = 1},
    {name = "经验丹", chance = 0.2, max = 1, min = 1, sid = 30192, type = 0},
  }},
  -- our own content: boss wave 1 of the treasury dungeon (the waves have consecutive ids)
  [670] = {id = 670, name = "天地宝库一号BOSS", type = 1, elems = {
    {name = "45级散件", chance = 0.5, max = 1, min = 1, sid = 8, type = 1},
    {name = "四级魂石", chance = 0.3, max = 1, min = 1, sid = 32, type = 1},
    {name = "中boss掉落稀有杂品", chance = 0.2, max = 1, min = 1, sid = 62, type = 1},
  }},
  -- our own content: boss wave 2 of the treasury dungeon (the waves have consecutive ids)
  [671] = {id = 671, name = "天地宝库二号BOSS", type = 1, elems = {
    {name = "45级散件", chance = 0.5, max = 1, min = 1, sid = 8, type = 1},
    {name = "四级魂石", chance = 0.3, max = 1, min = 1, sid = 32, type = 1},
    {name = "中boss掉落稀有杂品", chance = 0.2, max = 1, min = 1, sid = 62, type = 1},
  }},
  -- our own content: boss wave 3 of the treasury dungeon (the waves have consecutive ids)
  [672] = {id = 672, name = "天地宝库三号BOSS", type = 1, elems = {
    {name = "55级散件", chance = 0.5, max = 1, min = 1, sid = 10, type = 1},
    {name = "五级魂石", chance = 0.3, max = 1, min = 1, sid = 33, type = 1},
    {name = "中boss掉落稀有杂品", chance = 0.2, max = 1, min = 1, sid = 62, type = 1},
  }},
  -- our own content: boss wave 4 of the treasury dungeon (the waves have consecutive ids)
  [673] = {id = 673, name = "天地宝库四号BOSS", type = 1, elems = {
    {name = "55级散件", chance = 0.5, max = 1, min = 1, sid = 10, type = 1},
    {name = "五级魂石", chance = 0.3, max = 1, min = 1, sid = 33, type = 1},
    {name = "中boss掉落稀有杂品", chance = 0.2, max = 1, min = 1, sid = 62, type = 1},
  }},
  -- our own content: boss wave 5 of the treasury dungeon (the waves have consecutive ids)
  [674] = {id = 674, name = "天地宝库五号BOSS", type = 1, elems = {
    {name = "65级散件", chance = 0.5, max = 1, min = 1, sid = 12, type = 1},
    {name = "六级魂石", chance = 0.3, max = 1, min = 1, sid = 34, type = 1},
    {name = "中boss掉落稀有杂品", chance = 0.2, max = 1, min = 1, sid = 62, type = 1},
  }},
  -- our own content: boss wave 6 of the treasury dungeon (the waves have consecutive ids)
  [675] = {id = 675, name = "天地宝库六号BOSS", type = 1, elems = {
    {name = "65级散件", chance = 0.5, max = 1, min = 1, sid = 12, type = 1},
    {name = "六级魂石", chance = 0.3, max = 1, min = 1, sid = 34, type = 1},
    {name = "中boss掉落稀有杂品", chance = 0.2, max = 1, min = 1, sid = 62, type = 1},
  }},
  -- our own content: boss wave 7 of the treasury dungeon (the waves have consecutive ids)
  [676] = {id = 676, name = "天地宝库七号BOSS", type = 1, elems = {
    {name = "70级散件", chance = 0.5, max = 1, min = 1, sid = 13, type = 1},
    {name = "七级魂石", chance = 0.3, max = 1, min = 1, sid = 35, type = 1},
    {name = "中boss掉落稀有杂品", chance = 0.2, max = 1, min = 1, sid = 62, type = 1},
  }},
  -- our own content: boss wave 8 of the treasury dungeon (the waves have consecutive ids)
  [677] = {id = 677, name = "天地宝库八号BOSS", type = 1, elems = {
    {name = "70级散件", chance = 0.5, max = 1, min = 1, sid = 13, type = 1},
    {name = "七级魂石", chance = 0.3, max = 1, min = 1, sid = 35, type = 1},
    {name = "中boss掉落稀有杂品", chance = 0.2, max = 1, min = 1, sid = 62, type = 1},
  }},
  -- our own content: boss wave 9 of the treasury dungeon (the waves have consecutive ids)
  [678] = {id = 678, name = "天地宝库九号BOSS", type = 1, elems = {
    {name = "75级散件", chance = 0.5, max = 1, min = 1, sid = 14, type = 1},
    {name = "八级魂石", chance = 0.3, max = 1, min = 1, sid = 36, type = 1},
    {name = "中boss掉落稀有杂品", chance = 0.2, max = 1, min = 1, sid = 62, type = 1},
  }},
  -- our own content: boss wave 10 of the treasury dungeon (the waves have consecutive ids)
  [679] = {id = 679, name = "天地宝库十号BOSS", type = 1, elems = {
    {name = "75级散件", chance = 0.5, max = 1, min = 1, sid = 14, type = 1},
    {name = "八级魂石", chance = 0.3, max = 1, min = 1, sid = 36, type = 1},
    {name = "中boss掉落稀有杂品", chance = 0.2, max = 1, min = 1, sid = 62, type = 1},
  }},
}

-- minimum player level -> {minlvl, luckyloot}; luckyloot maps a luck threshold to a loot id
gdTreasureHuntData = {
  [20] = {minlvl = 20, luckyloot = {[0] = 607, [25] = 612, [50] = 617, [150] = 622, [300] = 627, [500] = 632}},
  [40] = {minlvl = 40, luckyloot = {[0] = 608, [25] = 613, [50] = 618, [150] = 623, [300] = 628, [500] = 633}},
  [50] = {minlvl = 50, luckyloot = {[0] = 609, [25] = 614, [50] = 619, [150] = 624, [300] = 629, [500] = 634}},
  [60] = {minlvl = 60, luckyloot = {[0] = 610, [25] = 615, [50] = 620, [150] = 625, [300] = 630, [500] = 635}},
  [70] = {minlvl = 70, luckyloot = {[0] = 611, [25] = 616, [50] = 621, [150] = 626, [300] = 631, [500] = 636}},
}

-- loot tables whose drops the game server announces
gdBroadcastLootID = {[12] = true, [13] = true, [14] = true, [15] = true, [16] = true, [19] = true, [20] = true, [21] = true, [22] = true, [23] = true, [24] = true, [25] = true, [26] = true, [27] = true, [32] = true, [33] = true, [34] = true, [35] = true, [36] = true, [37] = true, [38] = true, [39] = true}
-- items whose drops the game server announces
gdBroadcastItemID = {[30192] = true, [30206] = true, [30207] = true, [30209] = true, [30299] = true, [30328] = true, [30329] = true, [40002] = true, [40003] = true, [40004] = true, [60329] = true}
