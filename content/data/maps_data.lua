-- data/maps_data: the maps of the game world, their short names, the world-map icons and the
-- polygon areas inside maps.
--
-- Reload: each table is guarded and then assigned afresh from its rows below, so loading the
-- module again replaces all five tables with new ones (rows added at run time are gone).
-- MapID is not locked: a name it lacks reads as nothing.

gdMaps = init_table_safely(gdMaps)
MapID = init_table_safely(MapID)
gdWorldMap = init_table_safely(gdWorldMap)
gdAreaToMap = init_table_safely(gdAreaToMap)
gdBossInMap = init_table_safely(gdBossInMap)

-- Map records by map id. Spawn groups {id (monster), count, interval, limit, mode, posx, posy,
-- range}; NPC placements {id (NPC page), posx, posy}, listed in the order the client shows them;
-- portals {id (target map), srcx, srcy, tgtx, tgty, tag}.
gdMaps = {
  -- our own content: eventid, hideInWorldMap and mine of maps 1 and 2 (ordinary field maps on the
  -- world map, outside any event, not mined)
  [1] = {
    id = 1, name = "清河村", area = {1},
    backnpc = 0, block = 0, defaultx = 79, defaulty = 62, eventid = 0,
    hideInWorldMap = 0, intime = 0, limitcreate = 0, lvl = 1, mine = 0,
    monsters = {
      {id = 1, count = 10, interval = 1000, limit = 10, mode = 1, posx = 96, posy = 137, range = 10},
      {id = 2, count = 10, interval = 1000, limit = 10, mode = 1, posx = 115, posy = 120, range = 10},
      {id = 3, count = 10, interval = 1000, limit = 10, mode = 1, posx = 109, posy = 31, range = 8},
      {id = 4, count = 12, interval = 1000, limit = 12, mode = 1, posx = 43, posy = 110, range = 10},
      {id = 5, count = 10, interval = 1000, limit = 10, mode = 1, posx = 78, posy = 23, range = 10},
    },
    npcs = {
      {id = 100, posx = 51, posy = 64},
      {id = 101, posx = 68, posy = 51},
      {id = 102, posx = 62, posy = 47},
      {id = 103, posx = 36, posy = 73},
      {id = 104, posx = 82, posy = 55},
      {id = 105, posx = 53, posy = 81},
      {id = 106, posx = 96, posy = 66},
      {id = 107, posx = 115, posy = 72},
      {id = 108, posx = 76, posy = 97},
      {id = 109, posx = 33, posy = 35},
      {id = 110, posx = 103, posy = 104},
      {id = 111, posx = 86, posy = 73},
      {id = 112, posx = 62, posy = 71},
      {id = 113, posx = 79, posy = 62},
    },
    pkdrop = 1, pkred = 1,
    portals = {
      {id = 2, srcx = 42, srcy = 7, tgtx = 11, tgty = 112},
    },
    relive = 1, relivemode = 0, resource = "v103", sizex = 138, sizey = 152,
    sound = "music_xinshoucun", type = 1,
  },
  [2] = {
    id = 2, name = "苍勒城", area = {2},
    backnpc = 0, block = 0, defaultx = 74, defaulty = 52, eventid = 0,
    hideInWorldMap = 0, intime = 0, limitcreate = 0, lvl = 1, mine = 0,
    monsters = {
      {id = 6, count = 6, interval = 1000, limit = 6, mode = 1, posx = 39, posy = 116, range = 8},
      {id = 17, count = 1, interval = 1000, limit = 1, mode = 1, posx = 108, posy = 77, range = 1},
      {id = 17, count = 1, interval = 1000, limit = 1, mode = 1, posx = 48, posy = 36, range = 1},
      {id = 17, count = 1, interval = 1000, limit = 1, mode = 1, posx = 104, posy = 31, range = 1},
      {id = 17, count = 1, interval = 1000, limit = 1, mode = 1, posx = 49, posy = 73, range = 1},
    },
    npcs = {
      {id = 114, posx = 30, posy = 45},
      {id = 115, posx = 80, posy = 92},
      {id = 116, posx = 22, posy = 57},
      {id = 117, posx = 80, posy = 23},
      {id = 118, posx = 75, posy = 52},
      {id = 119, posx = 72, posy = 87},
      {id = 120, posx = 38, posy = 61},
      {id = 121, posx = 70, posy = 19},
      {id = 122, posx = 64, posy = 81},
      {id = 124, posx = 97, posy = 26},
      {id = 126, posx = 71, posy = 60},
      {id = 127, posx = 69, posy = 57},
      {id = 129, posx = 65, posy = 55},
      {id = 142, posx = 97, posy = 45},
      {id = 143, posx = 80, posy = 48},
      {id = 144, posx = 75, posy = 37},
      {id = 145, posx = 75, posy = 46},
      {id = 146, posx = 55, posy = 53},
      {id = 186, posx = 94, posy = 52},
      {id = 187, posx = 82, posy = 53},
      {id = 188, posx = 74, posy = 67},
      {id = 132, posx = 65, posy = 22},
      {id = 154, posx = 128, posy = 58},
      {id = 155, posx = 27, posy = 93},
      {id = 156, posx = 136, posy = 95},
      {id = 157, posx = 120, posy = 107},
      {id = 159, posx = 134, posy = 62},
      {id = 160, posx = 17, posy = 97},
      {id = 161, posx = 47, posy = 26},
    },
    pkdrop = 1, pkred = 1,
    portals = {
      {id = 1, srcx = 7, srcy = 115, tgtx = 42, tgty = 12},
      {id = 90, srcx = 32, srcy = 10, tgtx = 17, tgty = 96},
      {id = 3, srcx = 12, srcy = 8, tgtx = 11, tgty = 289},
      {id = 302, srcx = 122, srcy = 48, tgtx = 12, tgty = 29},
      {id = 129, srcx = 142, srcy = 119, tgtx = 13, tgty = 12},
    },
    relive = 2, relivemode = 0, resource = "wangcheng", sizex = 150, sizey = 131,
    sound = "music_canglecheng", type = 1,
  },
  -- our own content: the main city; its palace portals open to the city-master guild (tag 1) and during the siege (tag 2)
  [3] = {
    id = 3, name = "曼戈城", area = {4},
    backnpc = 0, block = 0, defaultx = 80, defaulty = 75, eventid = 0,
    hideInWorldMap = 0, intime = 0, limitcreate = 0, lvl = 1, mine = 0,
    monsters = {},
    -- our own content: the NPCs the dungeon exits lead to
    npcs = {
      {id = 130, posx = 60, posy = 60},
      {id = 131, posx = 62, posy = 60},
      {id = 135, posx = 64, posy = 60},
      {id = 137, posx = 66, posy = 60},
      {id = 190, posx = 68, posy = 60}, -- our own content
      -- our own content: the prayer fairy, the city offices and the other service NPCs
      {id = 174, posx = 70, posy = 66},
      {id = 176, posx = 72, posy = 66},
      {id = 179, posx = 82, posy = 70},
      {id = 201, posx = 74, posy = 66},
      {id = 123, posx = 76, posy = 66},
      {id = 171, posx = 78, posy = 66},
      {id = 162, posx = 84, posy = 70},
      {id = 215, posx = 86, posy = 70},
      {id = 165, posx = 88, posy = 70},
      {id = 208, posx = 68, posy = 68},
      {id = 196, posx = 70, posy = 70},
      {id = 177, posx = 72, posy = 70},
      {id = 181, posx = 74, posy = 70},
      {id = 136, posx = 76, posy = 70},
    },
    pkdrop = 1, pkred = 1,
    portals = {
      {id = 2, srcx = 8, srcy = 292, tgtx = 14, tgty = 12},
      {id = 180, srcx = 318, srcy = 140, tgtx = 30, tgty = 52, tag = 1},
      -- our own content: the castle portal leads into the siege city, outside its walls
      {id = 7, srcx = 324, srcy = 150, tgtx = 305, tgty = 154, tag = 2},
    },
    relive = 3, relivemode = 0, resource = "tucheng", sizex = 380, sizey = 300,
    sound = "music_tucheng", type = 1,
  },
  -- our own content: the ordinary mine
  [90] = {
    id = 90, name = "灵脉废墟", area = {},
    backnpc = 0, block = 0, defaultx = 17, defaulty = 96, eventid = 0,
    hideInWorldMap = 0, intime = 0, limitcreate = 0, lvl = 10, mine = 1,
    monsters = {},
    -- our own content: a teleport stone
    npcs = {
      {id = 220, posx = 20, posy = 20},
    },
    pkdrop = 1, pkred = 1,
    portals = {
      {id = 2, srcx = 14, srcy = 99, tgtx = 32, tgty = 14},
    },
    relive = 2, relivemode = 0, resource = "lingmai", sizex = 60, sizey = 110,
    sound = "music_other", type = 1,
  },
  -- our own content: a field map of the world map
  [100] = {
    id = 100, name = "礁石洞", area = {},
    backnpc = 0, block = 0, defaultx = 60, defaulty = 60, eventid = 0,
    hideInWorldMap = 0, intime = 0, limitcreate = 0, lvl = 15, mine = 0,
    monsters = {},
    npcs = {},
    pkdrop = 1, pkred = 1,
    portals = {},
    relive = 2, relivemode = 0, resource = "jiaoshidong", sizex = 120, sizey = 120,
    sound = "music_other", type = 1,
  },
  -- our own content: a field map of the world map
  [110] = {
    id = 110, name = "兰沙岛", area = {},
    backnpc = 0, block = 0, defaultx = 75, defaulty = 75, eventid = 0,
    hideInWorldMap = 0, intime = 0, limitcreate = 0, lvl = 25, mine = 0,
    monsters = {},
    npcs = {},
    pkdrop = 1, pkred = 1,
    portals = {},
    relive = 2, relivemode = 0, resource = "lanshadao", sizex = 150, sizey = 150,
    sound = "music_other", type = 1,
  },
  -- our own content: a field map of the world map
  [120] = {
    id = 120, name = "曼戈海域", area = {},
    backnpc = 0, block = 0, defaultx = 75, defaulty = 75, eventid = 0,
    hideInWorldMap = 0, intime = 0, limitcreate = 0, lvl = 30, mine = 0,
    monsters = {},
    npcs = {},
    pkdrop = 1, pkred = 1,
    portals = {},
    relive = 2, relivemode = 0, resource = "haiyu", sizex = 150, sizey = 150,
    sound = "music_haidishijie", type = 1,
  },
  -- our own content: a field map of the world map
  [128] = {
    id = 128, name = "月沙镇", area = {},
    backnpc = 0, block = 0, defaultx = 60, defaulty = 60, eventid = 0,
    hideInWorldMap = 0, intime = 0, limitcreate = 0, lvl = 20, mine = 0,
    monsters = {},
    npcs = {},
    pkdrop = 1, pkred = 1,
    portals = {},
    relive = 2, relivemode = 0, resource = "yueshazhen", sizex = 120, sizey = 120,
    sound = "music_other", type = 1,
  },
  -- our own content: a field map of the world map
  [129] = {
    id = 129, name = "苍秦平原", area = {},
    backnpc = 0, block = 0, defaultx = 13, defaulty = 12, eventid = 0,
    hideInWorldMap = 0, intime = 0, limitcreate = 0, lvl = 5, mine = 0,
    monsters = {},
    npcs = {},
    pkdrop = 1, pkred = 1,
    portals = {
      {id = 2, srcx = 10, srcy = 9, tgtx = 139, tgty = 116},
    },
    relive = 2, relivemode = 0, resource = "cangqin", sizex = 130, sizey = 130,
    sound = "music_other", type = 1,
  },
  -- our own content: a field map of the world map
  [130] = {
    id = 130, name = "大安森林", area = {},
    backnpc = 0, block = 0, defaultx = 75, defaulty = 75, eventid = 0,
    hideInWorldMap = 0, intime = 0, limitcreate = 0, lvl = 35, mine = 0,
    monsters = {},
    npcs = {},
    pkdrop = 1, pkred = 1,
    portals = {},
    relive = 2, relivemode = 0, resource = "senlin", sizex = 150, sizey = 150,
    sound = "music_other", type = 1,
  },
  -- our own content: a field map of the world map
  [140] = {
    id = 140, name = "蓝真遗迹", area = {},
    backnpc = 0, block = 0, defaultx = 90, defaulty = 60, eventid = 0,
    hideInWorldMap = 0, intime = 0, limitcreate = 0, lvl = 40, mine = 0,
    monsters = {},
    npcs = {},
    pkdrop = 1, pkred = 1,
    portals = {},
    relive = 2, relivemode = 0, resource = "yiji", sizex = 180, sizey = 120,
    sound = "music_other", type = 1,
  },
  -- our own content: the fourth floor of the ruins
  [143] = {
    id = 143, name = "蓝真遗迹四层", area = {},
    backnpc = 0, block = 0, defaultx = 90, defaulty = 60, eventid = 0,
    hideInWorldMap = 1, intime = 0, limitcreate = 0, lvl = 45, mine = 0,
    monsters = {},
    npcs = {},
    pkdrop = 1, pkred = 1,
    portals = {},
    relive = 2, relivemode = 0, resource = "yiji_04", sizex = 180, sizey = 120,
    sound = "music_other", type = 1,
  },
  -- our own content: a field map of the world map
  [150] = {
    id = 150, name = "落雷沙漠", area = {},
    backnpc = 0, block = 0, defaultx = 75, defaulty = 75, eventid = 0,
    hideInWorldMap = 0, intime = 0, limitcreate = 0, lvl = 45, mine = 0,
    monsters = {},
    npcs = {},
    pkdrop = 1, pkred = 1,
    portals = {},
    relive = 2, relivemode = 0, resource = "shamo", sizex = 150, sizey = 150,
    sound = "music_other", type = 1,
  },
  -- our own content: a field map of the world map
  [160] = {
    id = 160, name = "病木寒窟", area = {},
    backnpc = 0, block = 0, defaultx = 75, defaulty = 95, eventid = 0,
    hideInWorldMap = 0, intime = 0, limitcreate = 0, lvl = 50, mine = 0,
    monsters = {},
    npcs = {},
    pkdrop = 1, pkred = 1,
    portals = {},
    relive = 2, relivemode = 0, resource = "hanku", sizex = 150, sizey = 190,
    sound = "music_other", type = 1,
  },
  -- our own content: the third floor of the ice cave
  [162] = {
    id = 162, name = "病木寒窟三层", area = {},
    backnpc = 0, block = 0, defaultx = 75, defaulty = 95, eventid = 0,
    hideInWorldMap = 1, intime = 0, limitcreate = 0, lvl = 55, mine = 0,
    monsters = {},
    npcs = {},
    pkdrop = 1, pkred = 1,
    portals = {},
    relive = 2, relivemode = 0, resource = "hanku_03", sizex = 150, sizey = 190,
    sound = "music_other", type = 1,
  },
  -- our own content: a field map of the world map
  [170] = {
    id = 170, name = "寒河禁地", area = {},
    backnpc = 0, block = 0, defaultx = 75, defaulty = 75, eventid = 0,
    hideInWorldMap = 0, intime = 0, limitcreate = 0, lvl = 60, mine = 0,
    monsters = {},
    npcs = {},
    pkdrop = 1, pkred = 1,
    portals = {},
    relive = 2, relivemode = 0, resource = "jindi", sizex = 150, sizey = 150,
    sound = "music_other", type = 1,
  },
  -- our own content: the city palace, reached from the main city
  [180] = {
    id = 180, name = "曼戈皇宫", area = {},
    backnpc = 0, block = 0, defaultx = 30, defaulty = 52, eventid = 0,
    hideInWorldMap = 1, intime = 0, limitcreate = 0, lvl = 1, mine = 0,
    monsters = {},
    -- our own content: the palace's rear guard, who knows the secret passage
    npcs = {
      {id = 197, posx = 30, posy = 20},
    },
    pkdrop = 0, pkred = 0,
    -- our own content: the way out is tagged, so the palace's script leads it by the siege state
    portals = {
      {id = 3, srcx = 30, srcy = 56, tgtx = 318, tgty = 144, tag = 1},
    },
    relive = 3, relivemode = 0, resource = "huanggong", sizex = 60, sizey = 60,
    -- an ordinary map (type 1): scrolls travel from the city palace, where the siege test decides
    sound = "music_other", type = 1,
  },
  -- our own content: the siege city, a copy of the castle district with walls and towers; a
  -- scene of the siege event gcz (7), where the guild return scroll leads while the siege runs
  [7] = {
    id = 7, name = "曼戈城(攻城)", area = {},
    backnpc = 0, block = 0, defaultx = 294, defaulty = 146, eventid = 7,
    hideInWorldMap = 1, intime = 0, limitcreate = 0, lvl = 1, mine = 0,
    monsters = {},
    npcs = {},
    pkdrop = 0, pkred = 0,
    -- our own content: behind the walls, the holder guild's way into the siege palace
    portals = {
      {id = 181, srcx = 290, srcy = 143, tgtx = 30, tgty = 52, tag = 1},
    },
    relive = 3, relivemode = 0, resource = "tucheng", sizex = 380, sizey = 300,
    sound = "music_tucheng", type = 2,
  },
  -- our own content: the siege palace, reached from the main city; a scene of the siege event
  -- gcz (7)
  [181] = {
    id = 181, name = "曼戈皇宫(攻城)", area = {},
    backnpc = 0, block = 0, defaultx = 30, defaulty = 52, eventid = 7,
    hideInWorldMap = 1, intime = 0, limitcreate = 0, lvl = 1, mine = 0,
    monsters = {},
    npcs = {},
    pkdrop = 0, pkred = 0,
    portals = {
      {id = 3, srcx = 30, srcy = 56, tgtx = 324, tgty = 154},
    },
    relive = 3, relivemode = 0, resource = "huanggong", sizex = 60, sizey = 60,
    sound = "music_other", type = 2,
  },
  -- our own content: the red-name prison, where red names are jailed; not an ordinary map (type 2), so no
  -- scroll or call leaves it; the jailer 153 lets prisoners out
  [16] = {
    id = 16, name = "红名监狱", area = {},
    backnpc = 0, block = 0, defaultx = 20, defaulty = 20, eventid = 0,
    hideInWorldMap = 1, intime = 0, limitcreate = 0, lvl = 1, mine = 0,
    monsters = {},
    npcs = {
      {id = 153, posx = 24, posy = 20},
    },
    pkdrop = 0, pkred = 0,
    portals = {},
    relive = 3, relivemode = 0, resource = "huanggong", sizex = 60, sizey = 60,
    sound = "music_other", type = 2,
  },
  -- our own content: the secret passage into the siege palace; the passage guard 152 leads attackers on
  [230] = {
    id = 230, name = "皇宫密道", area = {},
    backnpc = 0, block = 0, defaultx = 30, defaulty = 52, eventid = 0,
    hideInWorldMap = 1, intime = 0, limitcreate = 0, lvl = 1, mine = 0,
    monsters = {},
    npcs = {
      {id = 152, posx = 30, posy = 48},
    },
    pkdrop = 0, pkred = 0,
    -- our own content: the passage's far end, into the castle of the siege city (or of the main
    -- city outside a siege); its default cell lies away from the portal
    portals = {
      {id = 7, srcx = 30, srcy = 8, tgtx = 300, tgty = 150, tag = 1},
    },
    relive = 3, relivemode = 0, resource = "huanggong", sizex = 60, sizey = 60,
    sound = "music_other", type = 2,
  },
  -- our own content: the flag fight map of the event hhzdz (9)
  [201] = {
    id = 201, name = "夺旗战场", area = {8},
    backnpc = 0, block = 0, defaultx = 28, defaulty = 74, eventid = 9,
    hideInWorldMap = 1, intime = 0, limitcreate = 0, lvl = 30, mine = 0,
    monsters = {},
    npcs = {},
    pkdrop = 0, pkred = 0,
    portals = {},
    relive = 2, relivemode = 0, resource = "duoqi", sizex = 70, sizey = 100,
    sound = "music_other", type = 2,
  },
  -- our own content: an activity map
  [260] = {
    id = 260, name = "幻梦迷境", area = {9},
    backnpc = 0, block = 0, defaultx = 10, defaulty = 35, eventid = 0,
    hideInWorldMap = 1, intime = 0, limitcreate = 0, lvl = 40, mine = 0,
    monsters = {},
    npcs = {},
    pkdrop = 0, pkred = 0,
    portals = {},
    relive = 2, relivemode = 0, resource = "mijing", sizex = 50, sizey = 50,
    sound = "music_other", type = 2,
  },
  -- our own content: the race start map of the event mls (12)
  [270] = {
    id = 270, name = "赛马起点", area = {6},
    backnpc = 0, block = 0, defaultx = 50, defaulty = 50, eventid = 12,
    hideInWorldMap = 1, intime = 0, limitcreate = 0, lvl = 30, mine = 0,
    monsters = {},
    npcs = {},
    pkdrop = 0, pkred = 0,
    portals = {},
    relive = 2, relivemode = 0, resource = "saima_01", sizex = 100, sizey = 80,
    sound = "music_other", type = 2,
  },
  -- our own content: the race finish map of the event mls (12)
  [271] = {
    id = 271, name = "赛马终点", area = {},
    backnpc = 0, block = 0, defaultx = 50, defaulty = 50, eventid = 12,
    hideInWorldMap = 1, intime = 0, limitcreate = 0, lvl = 30, mine = 0,
    monsters = {},
    npcs = {},
    pkdrop = 0, pkred = 0,
    portals = {},
    relive = 2, relivemode = 0, resource = "saima_02", sizex = 100, sizey = 80,
    sound = "music_other", type = 2,
  },
  -- our own content: the palace of the royal city
  [302] = {
    id = 302, name = "苍勒皇宫", area = {3},
    backnpc = 0, block = 0, defaultx = 17, defaulty = 32, eventid = 0,
    hideInWorldMap = 1, intime = 0, limitcreate = 0, lvl = 1, mine = 0,
    monsters = {},
    npcs = {},
    pkdrop = 1, pkred = 1,
    portals = {
      {id = 2, srcx = 12, srcy = 33, tgtx = 122, tgty = 52},
    },
    relive = 2, relivemode = 0, resource = "wangcheng_hg", sizex = 40, sizey = 50,
    sound = "music_wangcheng", type = 1,
  },
  -- our own content: a map the world events create or the dungeon entrances convey into (150 x
  -- 150 to hold the camps in its corners)
  [210] = {
    id = 210, name = "天女战场", area = {},
    backnpc = 0, block = 0, defaultx = 50, defaulty = 50, eventid = 17,
    hideInWorldMap = 1, intime = 0, limitcreate = 0, lvl = 1, mine = 0,
    monsters = {},
    npcs = {},
    pkdrop = 0, pkred = 0,
    portals = {},
    relive = 2, relivemode = 0, resource = "fuben", sizex = 150, sizey = 150,
    sound = "music_other", type = 2,
  },
  -- our own content: a map the world events create or the dungeon entrances convey into
  [220] = {
    id = 220, name = "唯我独尊", area = {},
    backnpc = 0, block = 0, defaultx = 50, defaulty = 50, eventid = 20,
    hideInWorldMap = 1, intime = 0, limitcreate = 0, lvl = 1, mine = 0,
    monsters = {},
    npcs = {
      {id = 312, posx = 50, posy = 48}, -- our own content
    },
    pkdrop = 0, pkred = 0,
    portals = {},
    relive = 2, relivemode = 0, resource = "fuben", sizex = 100, sizey = 100,
    sound = "music_other", type = 2,
  },
  -- our own content: a map the world events create or the dungeon entrances convey into
  [251] = {
    id = 251, name = "狩猎场一层", area = {},
    backnpc = 0, block = 0, defaultx = 50, defaulty = 50, eventid = 16,
    hideInWorldMap = 1, intime = 0, limitcreate = 0, lvl = 1, mine = 0,
    monsters = {},
    npcs = {
      {id = 307, posx = 50, posy = 48}, -- our own content
    },
    pkdrop = 0, pkred = 0,
    portals = {},
    relive = 2, relivemode = 0, resource = "fuben", sizex = 100, sizey = 100,
    sound = "music_other", type = 2,
  },
  -- our own content: a map the world events create or the dungeon entrances convey into
  [252] = {
    id = 252, name = "狩猎场二层", area = {},
    backnpc = 0, block = 0, defaultx = 50, defaulty = 50, eventid = 16,
    hideInWorldMap = 1, intime = 0, limitcreate = 0, lvl = 1, mine = 0,
    monsters = {},
    npcs = {
      {id = 307, posx = 50, posy = 48}, -- our own content
    },
    pkdrop = 0, pkred = 0,
    portals = {},
    relive = 2, relivemode = 0, resource = "fuben", sizex = 100, sizey = 100,
    sound = "music_other", type = 2,
  },
  -- our own content: a map the world events create or the dungeon entrances convey into
  [253] = {
    id = 253, name = "狩猎场三层", area = {},
    backnpc = 0, block = 0, defaultx = 50, defaulty = 50, eventid = 16,
    hideInWorldMap = 1, intime = 0, limitcreate = 0, lvl = 1, mine = 0,
    monsters = {},
    npcs = {
      {id = 307, posx = 50, posy = 48}, -- our own content
    },
    pkdrop = 0, pkred = 0,
    portals = {},
    relive = 2, relivemode = 0, resource = "fuben", sizex = 100, sizey = 100,
    sound = "music_other", type = 2,
  },
  -- our own content: a map the world events create or the dungeon entrances convey into
  [254] = {
    id = 254, name = "狩猎场四层", area = {},
    backnpc = 0, block = 0, defaultx = 50, defaulty = 50, eventid = 16,
    hideInWorldMap = 1, intime = 0, limitcreate = 0, lvl = 1, mine = 0,
    monsters = {},
    npcs = {},
    pkdrop = 0, pkred = 0,
    portals = {},
    relive = 2, relivemode = 0, resource = "fuben", sizex = 100, sizey = 100,
    sound = "music_other", type = 2,
  },
  -- our own content: a map the world events create or the dungeon entrances convey into
  [280] = {
    id = 280, name = "星宫第1层", area = {},
    backnpc = 0, block = 0, defaultx = 50, defaulty = 50, eventid = 11,
    hideInWorldMap = 1, intime = 0, limitcreate = 0, lvl = 1, mine = 0,
    monsters = {},
    npcs = {
      {id = 313, posx = 50, posy = 48}, -- our own content
    },
    pkdrop = 0, pkred = 0,
    portals = {},
    relive = 2, relivemode = 0, resource = "fuben", sizex = 100, sizey = 100,
    sound = "music_other", type = 2,
  },
  -- our own content: a map the world events create or the dungeon entrances convey into
  [281] = {
    id = 281, name = "星宫第2层", area = {},
    backnpc = 0, block = 0, defaultx = 50, defaulty = 50, eventid = 11,
    hideInWorldMap = 1, intime = 0, limitcreate = 0, lvl = 1, mine = 0,
    monsters = {},
    npcs = {
      {id = 313, posx = 50, posy = 48}, -- our own content
    },
    pkdrop = 0, pkred = 0,
    portals = {},
    relive = 2, relivemode = 0, resource = "fuben", sizex = 100, sizey = 100,
    sound = "music_other", type = 2,
  },
  -- our own content: a map the world events create or the dungeon entrances convey into
  [282] = {
    id = 282, name = "星宫第3层", area = {},
    backnpc = 0, block = 0, defaultx = 50, defaulty = 50, eventid = 11,
    hideInWorldMap = 1, intime = 0, limitcreate = 0, lvl = 1, mine = 0,
    monsters = {},
    npcs = {
      {id = 313, posx = 50, posy = 48}, -- our own content
    },
    pkdrop = 0, pkred = 0,
    portals = {},
    relive = 2, relivemode = 0, resource = "fuben", sizex = 100, sizey = 100,
    sound = "music_other", type = 2,
  },
  -- our own content: a map the world events create or the dungeon entrances convey into
  [283] = {
    id = 283, name = "星宫第4层", area = {},
    backnpc = 0, block = 0, defaultx = 50, defaulty = 50, eventid = 11,
    hideInWorldMap = 1, intime = 0, limitcreate = 0, lvl = 1, mine = 0,
    monsters = {},
    npcs = {
      {id = 313, posx = 50, posy = 48}, -- our own content
    },
    pkdrop = 0, pkred = 0,
    portals = {},
    relive = 2, relivemode = 0, resource = "fuben", sizex = 100, sizey = 100,
    sound = "music_other", type = 2,
  },
  -- our own content: a map the world events create or the dungeon entrances convey into
  [284] = {
    id = 284, name = "星宫第5层", area = {},
    backnpc = 0, block = 0, defaultx = 50, defaulty = 50, eventid = 11,
    hideInWorldMap = 1, intime = 0, limitcreate = 0, lvl = 1, mine = 0,
    monsters = {},
    npcs = {
      {id = 313, posx = 50, posy = 48}, -- our own content
    },
    pkdrop = 0, pkred = 0,
    portals = {},
    relive = 2, relivemode = 0, resource = "fuben", sizex = 100, sizey = 100,
    sound = "music_other", type = 2,
  },
  -- our own content: a map the world events create or the dungeon entrances convey into
  [285] = {
    id = 285, name = "星宫第6层", area = {},
    backnpc = 0, block = 0, defaultx = 50, defaulty = 50, eventid = 11,
    hideInWorldMap = 1, intime = 0, limitcreate = 0, lvl = 1, mine = 0,
    monsters = {},
    npcs = {
      {id = 313, posx = 50, posy = 48}, -- our own content
    },
    pkdrop = 0, pkred = 0,
    portals = {},
    relive = 2, relivemode = 0, resource = "fuben", sizex = 100, sizey = 100,
    sound = "music_other", type = 2,
  },
  -- our own content: a map the world events create or the dungeon entrances convey into
  [286] = {
    id = 286, name = "星宫第7层", area = {},
    backnpc = 0, block = 0, defaultx = 50, defaulty = 50, eventid = 11,
    hideInWorldMap = 1, intime = 0, limitcreate = 0, lvl = 1, mine = 0,
    monsters = {},
    npcs = {
      {id = 313, posx = 50, posy = 48}, -- our own content
    },
    pkdrop = 0, pkred = 0,
    portals = {},
    relive = 2, relivemode = 0, resource = "fuben", sizex = 100, sizey = 100,
    sound = "music_other", type = 2,
  },
  -- our own content: a map the world events create or the dungeon entrances convey into
  [287] = {
    id = 287, name = "星宫第8层", area = {},
    backnpc = 0, block = 0, defaultx = 50, defaulty = 50, eventid = 11,
    hideInWorldMap = 1, intime = 0, limitcreate = 0, lvl = 1, mine = 0,
    monsters = {},
    npcs = {
      {id = 313, posx = 50, posy = 48}, -- our own content
    },
    pkdrop = 0, pkred = 0,
    portals = {},
    relive = 2, relivemode = 0, resource = "fuben", sizex = 100, sizey = 100,
    sound = "music_other", type = 2,
  },
  -- our own content: a map the world events create or the dungeon entrances convey into
  [288] = {
    id = 288, name = "星宫第9层", area = {},
    backnpc = 0, block = 0, defaultx = 50, defaulty = 50, eventid = 11,
    hideInWorldMap = 1, intime = 0, limitcreate = 0, lvl = 1, mine = 0,
    monsters = {},
    npcs = {
      {id = 313, posx = 50, posy = 48}, -- our own content
    },
    pkdrop = 0, pkred = 0,
    portals = {},
    relive = 2, relivemode = 0, resource = "fuben", sizex = 100, sizey = 100,
    sound = "music_other", type = 2,
  },
  -- our own content: a map the world events create or the dungeon entrances convey into
  [289] = {
    id = 289, name = "星宫第10层", area = {},
    backnpc = 0, block = 0, defaultx = 50, defaulty = 50, eventid = 11,
    hideInWorldMap = 1, intime = 0, limitcreate = 0, lvl = 1, mine = 0,
    monsters = {},
    npcs = {
      {id = 313, posx = 50, posy = 48}, -- our own content
    },
    pkdrop = 0, pkred = 0,
    portals = {},
    relive = 2, relivemode = 0, resource = "fuben", sizex = 100, sizey = 100,
    sound = "music_other", type = 2,
  },
  -- our own content: a map the world events create or the dungeon entrances convey into
  [290] = {
    id = 290, name = "星宫第11层", area = {},
    backnpc = 0, block = 0, defaultx = 50, defaulty = 50, eventid = 11,
    hideInWorldMap = 1, intime = 0, limitcreate = 0, lvl = 1, mine = 0,
    monsters = {},
    npcs = {
      {id = 313, posx = 50, posy = 48}, -- our own content
    },
    pkdrop = 0, pkred = 0,
    portals = {},
    relive = 2, relivemode = 0, resource = "fuben", sizex = 100, sizey = 100,
    sound = "music_other", type = 2,
  },
  -- our own content: a map the world events create or the dungeon entrances convey into
  [291] = {
    id = 291, name = "星宫第12层", area = {},
    backnpc = 0, block = 0, defaultx = 50, defaulty = 50, eventid = 11,
    hideInWorldMap = 1, intime = 0, limitcreate = 0, lvl = 1, mine = 0,
    monsters = {},
    npcs = {
      {id = 314, posx = 50, posy = 48}, -- our own content
    },
    pkdrop = 0, pkred = 0,
    portals = {},
    relive = 2, relivemode = 0, resource = "fuben", sizex = 100, sizey = 100,
    sound = "music_other", type = 2,
  },
  -- our own content: a map the world events create or the dungeon entrances convey into
  [300] = {
    id = 300, name = "英雄角斗场", area = {},
    backnpc = 0, block = 0, defaultx = 50, defaulty = 50, eventid = 19,
    hideInWorldMap = 1, intime = 0, limitcreate = 0, lvl = 1, mine = 0,
    monsters = {},
    npcs = {},
    pkdrop = 0, pkred = 0,
    portals = {},
    relive = 2, relivemode = 0, resource = "fuben", sizex = 100, sizey = 100,
    sound = "music_other", type = 2,
  },
  -- our own content: a map the world events create or the dungeon entrances convey into
  [1000] = {
    id = 1000, name = "初级试炼", area = {},
    backnpc = 0, block = 0, defaultx = 50, defaulty = 50, eventid = 118,
    hideInWorldMap = 1, intime = 0, limitcreate = 0, lvl = 1, mine = 0,
    monsters = {},
    npcs = {},
    pkdrop = 0, pkred = 0,
    portals = {},
    relive = 2, relivemode = 0, resource = "fuben", sizex = 100, sizey = 100,
    sound = "music_other", type = 2,
  },
  -- our own content: a map the world events create or the dungeon entrances convey into
  [1001] = {
    id = 1001, name = "中级试炼", area = {},
    backnpc = 0, block = 0, defaultx = 50, defaulty = 50, eventid = 116,
    hideInWorldMap = 1, intime = 0, limitcreate = 0, lvl = 1, mine = 0,
    monsters = {},
    npcs = {},
    pkdrop = 0, pkred = 0,
    portals = {},
    relive = 2, relivemode = 0, resource = "fuben", sizex = 100, sizey = 100,
    sound = "music_other", type = 2,
  },
  -- our own content: a map the world events create or the dungeon entrances convey into
  [1002] = {
    id = 1002, name = "高级试炼", area = {},
    backnpc = 0, block = 0, defaultx = 50, defaulty = 50, eventid = 102,
    hideInWorldMap = 1, intime = 0, limitcreate = 0, lvl = 1, mine = 0,
    monsters = {},
    npcs = {},
    pkdrop = 0, pkred = 0,
    portals = {},
    relive = 2, relivemode = 0, resource = "fuben", sizex = 100, sizey = 100,
    sound = "music_other", type = 2,
  },
  -- our own content: a map the world events create or the dungeon entrances convey into
  [1003] = {
    id = 1003, name = "迷影幻境", area = {},
    backnpc = 0, block = 0, defaultx = 50, defaulty = 50, eventid = 0,
    hideInWorldMap = 1, intime = 0, limitcreate = 0, lvl = 1, mine = 0,
    monsters = {},
    npcs = {},
    pkdrop = 0, pkred = 0,
    portals = {},
    relive = 2, relivemode = 0, resource = "fuben", sizex = 100, sizey = 100,
    sound = "music_other", type = 2,
  },
  -- our own content: a map the world events create or the dungeon entrances convey into
  [1004] = {
    id = 1004, name = "精英试炼", area = {},
    backnpc = 0, block = 0, defaultx = 50, defaulty = 50, eventid = 101,
    hideInWorldMap = 1, intime = 0, limitcreate = 0, lvl = 1, mine = 0,
    monsters = {},
    npcs = {},
    pkdrop = 0, pkred = 0,
    portals = {},
    relive = 2, relivemode = 0, resource = "fuben", sizex = 100, sizey = 100,
    sound = "music_other", type = 2,
  },
  -- our own content: a map the world events create or the dungeon entrances convey into
  [1005] = {
    id = 1005, name = "天地宝库", area = {},
    backnpc = 0, block = 0, defaultx = 50, defaulty = 50, eventid = 115,
    hideInWorldMap = 1, intime = 0, limitcreate = 0, lvl = 1, mine = 0,
    monsters = {},
    npcs = {},
    pkdrop = 0, pkred = 0,
    portals = {},
    relive = 2, relivemode = 0, resource = "fuben", sizex = 100, sizey = 100,
    sound = "music_other", type = 2,
  },
  -- our own content: a map the world events create or the dungeon entrances convey into
  [1006] = {
    id = 1006, name = "龙城", area = {},
    backnpc = 0, block = 0, defaultx = 50, defaulty = 50, eventid = 113,
    hideInWorldMap = 1, intime = 0, limitcreate = 0, lvl = 1, mine = 0,
    monsters = {},
    npcs = {
      {id = 325, posx = 50, posy = 48}, -- our own content
    },
    pkdrop = 0, pkred = 0,
    portals = {},
    relive = 2, relivemode = 0, resource = "fuben", sizex = 100, sizey = 100,
    sound = "music_other", type = 2,
  },
  -- our own content: a map the world events create or the dungeon entrances convey into
  [1007] = {
    id = 1007, name = "神殿传奇", area = {},
    backnpc = 0, block = 0, defaultx = 50, defaulty = 50, eventid = 111,
    hideInWorldMap = 1, intime = 0, limitcreate = 0, lvl = 1, mine = 0,
    monsters = {},
    npcs = {},
    pkdrop = 0, pkred = 0,
    portals = {},
    relive = 2, relivemode = 0, resource = "fuben", sizex = 100, sizey = 100,
    sound = "music_other", type = 2,
  },
  -- our own content: a map the world events create or the dungeon entrances convey into
  [1008] = {
    id = 1008, name = "恶魔保护神", area = {},
    backnpc = 0, block = 0, defaultx = 50, defaulty = 50, eventid = 109,
    hideInWorldMap = 1, intime = 0, limitcreate = 0, lvl = 1, mine = 0,
    monsters = {},
    npcs = {
      {id = 327, posx = 50, posy = 48}, -- our own content
    },
    pkdrop = 0, pkred = 0,
    portals = {},
    relive = 2, relivemode = 0, resource = "fuben", sizex = 100, sizey = 100,
    sound = "music_other", type = 2,
  },
  -- our own content: a map the world events create or the dungeon entrances convey into
  [1009] = {
    id = 1009, name = "魔君封印", area = {},
    backnpc = 0, block = 0, defaultx = 50, defaulty = 50, eventid = 108,
    hideInWorldMap = 1, intime = 0, limitcreate = 0, lvl = 1, mine = 0,
    monsters = {},
    npcs = {
      {id = 808, posx = 50, posy = 48}, -- our own content
      {id = 809, posx = 52, posy = 48}, -- our own content
    },
    pkdrop = 0, pkred = 0,
    portals = {},
    relive = 2, relivemode = 0, resource = "fuben", sizex = 100, sizey = 100,
    sound = "music_other", type = 2,
  },
  -- our own content: a map the world events create or the dungeon entrances convey into
  [1011] = {
    id = 1011, name = "幽暗密林一层", area = {},
    backnpc = 0, block = 0, defaultx = 50, defaulty = 50, eventid = 114,
    hideInWorldMap = 1, intime = 0, limitcreate = 0, lvl = 1, mine = 0,
    monsters = {},
    npcs = {
      {id = 329, posx = 50, posy = 48}, -- our own content
      {id = 342, posx = 52, posy = 48}, -- our own content
    },
    pkdrop = 0, pkred = 0,
    portals = {},
    relive = 2, relivemode = 0, resource = "fuben", sizex = 100, sizey = 100,
    sound = "music_other", type = 2,
  },
  -- our own content: a map the world events create or the dungeon entrances convey into
  [1015] = {
    id = 1015, name = "幽暗密林二层", area = {},
    backnpc = 0, block = 0, defaultx = 50, defaulty = 50, eventid = 0,
    hideInWorldMap = 1, intime = 0, limitcreate = 0, lvl = 1, mine = 0,
    monsters = {},
    npcs = {
      {id = 330, posx = 50, posy = 48}, -- our own content
      {id = 343, posx = 52, posy = 48}, -- our own content
    },
    pkdrop = 0, pkred = 0,
    portals = {},
    relive = 2, relivemode = 0, resource = "fuben", sizex = 100, sizey = 100,
    sound = "music_other", type = 2,
  },
  -- our own content: a map the world events create or the dungeon entrances convey into
  [1016] = {
    id = 1016, name = "幽暗密林三层", area = {},
    backnpc = 0, block = 0, defaultx = 50, defaulty = 50, eventid = 0,
    hideInWorldMap = 1, intime = 0, limitcreate = 0, lvl = 1, mine = 0,
    monsters = {},
    npcs = {
      {id = 331, posx = 50, posy = 48}, -- our own content
    },
    pkdrop = 0, pkred = 0,
    portals = {},
    relive = 2, relivemode = 0, resource = "fuben", sizex = 100, sizey = 100,
    sound = "music_other", type = 2,
  },
  -- our own content: a map the world events create or the dungeon entrances convey into
  [1027] = {
    id = 1027, name = "深渊魔域", area = {},
    backnpc = 0, block = 0, defaultx = 50, defaulty = 50, eventid = 112,
    hideInWorldMap = 1, intime = 0, limitcreate = 0, lvl = 1, mine = 0,
    monsters = {},
    npcs = {},
    pkdrop = 0, pkred = 0,
    portals = {},
    relive = 2, relivemode = 0, resource = "fuben", sizex = 100, sizey = 100,
    sound = "music_other", type = 2,
  },
  -- our own content: a map the world events create or the dungeon entrances convey into
  [1028] = {
    id = 1028, name = "五行灵域", area = {},
    backnpc = 0, block = 0, defaultx = 50, defaulty = 50, eventid = 117,
    hideInWorldMap = 1, intime = 0, limitcreate = 0, lvl = 1, mine = 0,
    monsters = {},
    npcs = {},
    pkdrop = 0, pkred = 0,
    portals = {},
    relive = 2, relivemode = 0, resource = "fuben", sizex = 100, sizey = 100,
    sound = "music_other", type = 2,
  },
  -- our own content: a map the world events create or the dungeon entrances convey into
  [1030] = {
    id = 1030, name = "转生圣殿", area = {},
    backnpc = 0, block = 0, defaultx = 50, defaulty = 50, eventid = 120,
    hideInWorldMap = 1, intime = 0, limitcreate = 0, lvl = 1, mine = 0,
    monsters = {},
    npcs = {},
    pkdrop = 0, pkred = 0,
    portals = {},
    relive = 2, relivemode = 0, resource = "fuben", sizex = 100, sizey = 100,
    sound = "music_other", type = 2,
  },
  -- our own content: a map the world events create or the dungeon entrances convey into
  [1035] = {
    id = 1035, name = "英雄试炼殿", area = {},
    backnpc = 0, block = 0, defaultx = 50, defaulty = 50, eventid = 0,
    hideInWorldMap = 1, intime = 0, limitcreate = 0, lvl = 1, mine = 0,
    monsters = {},
    npcs = {},
    pkdrop = 0, pkred = 0,
    portals = {},
    relive = 2, relivemode = 0, resource = "fuben", sizex = 100, sizey = 100,
    sound = "music_other", type = 2,
  },
  -- our own content: a map the world events create or the dungeon entrances convey into
  [1036] = {
    id = 1036, name = "远古战场", area = {},
    backnpc = 0, block = 0, defaultx = 50, defaulty = 50, eventid = 401,
    hideInWorldMap = 1, intime = 0, limitcreate = 0, lvl = 1, mine = 0,
    monsters = {},
    npcs = {},
    pkdrop = 0, pkred = 0,
    portals = {},
    relive = 2, relivemode = 0, resource = "fuben", sizex = 100, sizey = 100,
    sound = "music_other", type = 2,
  },
  -- our own content: a map the world events create or the dungeon entrances convey into
  [2013] = {
    id = 2013, name = "冥魂神殿", area = {},
    backnpc = 0, block = 0, defaultx = 50, defaulty = 50, eventid = 107,
    hideInWorldMap = 1, intime = 0, limitcreate = 0, lvl = 1, mine = 0,
    monsters = {},
    npcs = {},
    pkdrop = 0, pkred = 0,
    portals = {},
    relive = 2, relivemode = 0, resource = "fuben", sizex = 100, sizey = 100,
    sound = "music_other", type = 2,
  },
  -- our own content: the honour temple, opened by the city-master guild
  [310] = {
    id = 310, name = "荣誉圣殿", area = {},
    backnpc = 0, block = 0, defaultx = 50, defaulty = 50, eventid = 110,
    hideInWorldMap = 1, intime = 0, limitcreate = 0, lvl = 1, mine = 0,
    monsters = {},
    npcs = {},
    pkdrop = 0, pkred = 0,
    portals = {},
    relive = 2, relivemode = 0, resource = "fuben", sizex = 100, sizey = 100,
    sound = "music_other", type = 2,
  },
  -- our own content: the village outskirts, an ordinary map (the first-visit gift is laid here)
  [999] = {
    id = 999, name = "清河村郊外", area = {},
    backnpc = 0, block = 0, defaultx = 28, defaulty = 24, eventid = 0,
    hideInWorldMap = 1, intime = 0, limitcreate = 0, lvl = 1, mine = 0,
    monsters = {},
    npcs = {},
    pkdrop = 0, pkred = 0,
    portals = {},
    relive = 2, relivemode = 0, resource = "fuben", sizex = 60, sizey = 60,
    sound = "music_other", type = 1,
  },
  -- our own content: the wave fortress, a guild instance
  [1022] = {
    id = 1022, name = "巨石壁垒", area = {},
    backnpc = 0, block = 0, defaultx = 30, defaulty = 30, eventid = 106,
    hideInWorldMap = 1, intime = 0, limitcreate = 0, lvl = 1, mine = 0,
    monsters = {},
    npcs = {},
    pkdrop = 0, pkred = 0,
    portals = {},
    relive = 2, relivemode = 0, resource = "fuben", sizex = 100, sizey = 100,
    sound = "music_other", type = 2,
  },
  -- our own content: the flame palace, a private instance of endless layers
  [2000] = {
    id = 2000, name = "烈火宫", area = {},
    backnpc = 0, block = 0, defaultx = 18, defaulty = 18, eventid = 105,
    hideInWorldMap = 1, intime = 0, limitcreate = 0, lvl = 1, mine = 0,
    monsters = {},
    npcs = {
      {id = 300, posx = 50, posy = 48},
    },
    pkdrop = 0, pkred = 0,
    portals = {},
    relive = 2, relivemode = 0, resource = "fuben", sizex = 100, sizey = 100,
    sound = "music_other", type = 2,
  },
  -- our own content: the ice palace's first layer (its monsters are counted as they come)
  [2010] = {
    id = 2010, name = "寒冰宫第1层", area = {},
    backnpc = 0, block = 0, defaultx = 50, defaulty = 50, eventid = 104,
    hideInWorldMap = 1, intime = 0, limitcreate = 0, lvl = 1, mine = 0,
    monsters = {
      {id = 2101, count = 10, interval = 1000, limit = 10, mode = 1, posx = 45, posy = 40, range = 8},
    },
    npcs = {
      {id = 301, posx = 50, posy = 48},
    },
    pkdrop = 0, pkred = 0,
    portals = {},
    relive = 2, relivemode = 0, resource = "fuben", sizex = 100, sizey = 100,
    sound = "music_other", type = 2,
  },
  -- our own content: the ice palace's second layer
  [2011] = {
    id = 2011, name = "寒冰宫第2层", area = {},
    backnpc = 0, block = 0, defaultx = 50, defaulty = 50, eventid = 104,
    hideInWorldMap = 1, intime = 0, limitcreate = 0, lvl = 1, mine = 0,
    monsters = {
      {id = 2102, count = 12, interval = 1000, limit = 12, mode = 1, posx = 45, posy = 40, range = 8},
    },
    npcs = {
      {id = 302, posx = 50, posy = 48},
    },
    pkdrop = 0, pkred = 0,
    portals = {},
    relive = 2, relivemode = 0, resource = "fuben", sizex = 100, sizey = 100,
    sound = "music_other", type = 2,
  },
  -- our own content: the ice palace's last layer: six monsters, as its count starts at 6
  [2012] = {
    id = 2012, name = "寒冰宫第3层", area = {},
    backnpc = 0, block = 0, defaultx = 50, defaulty = 50, eventid = 104,
    hideInWorldMap = 1, intime = 0, limitcreate = 0, lvl = 1, mine = 0,
    monsters = {
      {id = 2103, count = 6, interval = 1000, limit = 6, mode = 1, posx = 45, posy = 50, range = 8},
    },
    npcs = {
      {id = 303, posx = 50, posy = 48},
    },
    pkdrop = 0, pkred = 0,
    portals = {},
    relive = 2, relivemode = 0, resource = "fuben", sizex = 100, sizey = 100,
    sound = "music_other", type = 2,
  },
  -- our own content: a map the world events create or the dungeon entrances convey into
  [9999] = {
    id = 9999, name = "双生魔域", area = {},
    backnpc = 0, block = 0, defaultx = 50, defaulty = 50, eventid = 0,
    hideInWorldMap = 1, intime = 0, limitcreate = 0, lvl = 1, mine = 0,
    monsters = {},
    npcs = {},
    pkdrop = 0, pkred = 0,
    portals = {},
    relive = 2, relivemode = 0, resource = "fuben", sizex = 100, sizey = 100,
    sound = "music_other", type = 2,
  },
}

-- Short names of map ids (several names may share one id; a floor of a dungeon has a name per
-- layer, the bare name being a second name of layer 1).
MapID = {
  ydc = 1, yxsz = 1,
  wc = 2,
  tc = 3,
  gm = 4,
  gm2 = 5,
  csdt = 6,
  sc = 7,
  kd = 90, kd1 = 90,
  kd2 = 91,
  kd3 = 92,
  kd4 = 93,
  cd = 100, cd1 = 100,
  cd2 = 101,
  cd3 = 102,
  cd4 = 103,
  zyd = 110, zyd1 = 110,
  zyd2 = 111,
  zyd3 = 112,
  zyd4 = 113,
  hdsj = 120, hdsj1 = 120,
  hdsj2 = 121,
  hdsj3 = 122,
  hdsj4 = 123,
  fmg = 128,
  cqpy = 129,
  emdx = 130, emdx1 = 130, hld = 130,
  emdx2 = 131, hld2 = 131,
  emdx3 = 132, hld3 = 132,
  emdx4 = 133, hld4 = 133,
  wlbhs = 140, wlbhs1 = 140, ylc = 140, ylc1 = 140,
  wlbhs2 = 141, ylc2 = 141,
  wlbhs3 = 142, ylc3 = 142,
  wlbhs4 = 143, ylc4 = 143,
  mh = 150, mh1 = 150,
  mh2 = 151,
  mh3 = 152,
  mh4 = 153,
  cxzj1 = 160, jhsm = 160, jhsm1 = 160,
  cxzj2 = 161, jhsm2 = 161,
  cxzj3 = 162, jhsm3 = 162,
  cxzj4 = 163, jhsm4 = 163,
  bzdy = 170, bzdy1 = 170, xy = 170,
  bzdy2 = 171, xy2 = 171,
  shg = 180,
  gczshg = 181,
  hhzdz = 201,
  kfzc = 202,
  qxzl = 210, tnzc = 210,
  cbtx = 220, zszb = 220,
  scmd = 230,
  jianyu = 16,
  slc = 251, slc1 = 251, xmg1 = 251,
  slc2 = 252, xmg2 = 252,
  slc3 = 253, xmg3 = 253,
  slc4 = 254, xmg4 = 254,
  hmjy = 260,
  mlssd = 270, qssmc = 270,
  mlszd = 271, zdsmc = 271,
  mhxg = 280, mhxg1 = 280, sexg = 280, sexg1 = 280,
  mhxg2 = 281, sexg2 = 281,
  mhxg3 = 282, sexg3 = 282,
  mhxg4 = 283, sexg4 = 283,
  mhxg5 = 284, sexg5 = 284,
  mhxg6 = 285, sexg6 = 285,
  mhxg7 = 286, sexg7 = 286,
  mhxg8 = 287, sexg8 = 287,
  mhxg9 = 288, sexg9 = 288,
  mhxg10 = 289, sexg10 = 289,
  mhxg11 = 290, sexg11 = 290,
  mhxg12 = 291, sexg12 = 291,
  ysjdc = 300, ysjjc = 300,
  zdjjc = 301,
  wachg = 302, wchg = 302,
  rysd = 310,
  qhcw = 999,
  jwxg = 1000, yyxg = 1000,
  gzlm = 1001, wngm = 1001,
  cyxg = 1002, mymy = 1002,
  cymy = 1003, zhcx = 1003,
  bkdk = 1004,
  tdbk = 1005,
  hjhd = 1006, syld = 1006,
  jwsm = 1007, sdcq = 1007, ymsm = 1007,
  embhs = 1008, mlsd = 1008,
  mjfy = 1009,
  hdxm = 1011, sz = 1011,
  gjd = 1015, hmxm = 1015,
  dlxm = 1016, wzsx = 1016,
  lyt = 1022,
  zmt = 1023,
  zyt = 1024,
  zdt = 1025,
  ztt = 1026,
  msfy = 1027, sdmy = 1027,
  wxly = 1028, wxmz = 1028,
  zsdl = 1030, zssd = 1030,
  bzdymj = 1031, xymj = 1031,
  yxshg = 1035,
  bwlb = 1036,
  lhg = 2000, sjg = 2000,
  ftxg = 2010, ftxg1 = 2010, jtbg = 2010,
  ftxg2 = 2011, jtbg2 = 2011,
  ftxg3 = 2012, jtbg3 = 2012,
  mhsd = 2013,
  fbcsdt = 9999,
}

-- World-map icons by map id: btn is the icon's image, x and y its place on the screen.
gdWorldMap = {
  [1] = {id = 1, name = "清河村", btn = "btn_img_ditu_1", x = 170, y = 110},
  [2] = {id = 2, name = "苍勒城", btn = "btn_img_ditu_14", x = 120, y = 200},
  [3] = {id = 3, name = "曼戈城", btn = "btn_img_ditu_6", x = 275, y = 310},
  [90] = {id = 90, name = "灵脉废墟", btn = "btn_img_ditu_3", x = 70, y = 255},
  [129] = {id = 129, name = "苍秦平原", btn = "btn_img_ditu_2", x = 230, y = 190},
  [100] = {id = 100, name = "礁石洞", btn = "btn_img_ditu_4", x = 370, y = 225},
  [110] = {id = 110, name = "兰沙岛", btn = "btn_img_ditu_5", x = 700, y = 145},
  [120] = {id = 120, name = "曼戈海域", btn = "btn_img_ditu_7", x = 450, y = 125},
  [128] = {id = 128, name = "月沙镇", btn = "btn_img_ditu_9", x = 480, y = 325},
  [130] = {id = 130, name = "大安森林", btn = "btn_img_ditu_8", x = 545, y = 225},
  [140] = {id = 140, name = "蓝真遗迹", btn = "btn_img_ditu_10", x = 410, y = 375},
  [150] = {id = 150, name = "落雷沙漠", btn = "btn_img_ditu_11", x = 605, y = 420},
  [160] = {id = 160, name = "病木寒窟", btn = "btn_img_ditu_12", x = 130, y = 380},
  [170] = {id = 170, name = "寒河禁地", btn = "btn_img_ditu_13", x = 255, y = 435},
}

-- Event monsters by map id: each map's list of the monsters an event places there, id (monster)
-- and the cell x, y. Our own content: a few rows for the client's map screens.
gdBossInMap = {
  [90] = {{id = 285, x = 60, y = 80}, {id = 1124, x = 72, y = 95}},
  [130] = {{id = 1125, x = 40, y = 52}},
}

-- Areas by id (ids 1 to n without gaps): map holds the area, point lists its corners in order,
-- type is 0 for a safe area and 1 for a race finish; area 5, the castle region, has no type.
gdAreaToMap = {
  [1] = {id = 1, name = "安全区", defaultx = 72, defaulty = 65, map = 1,
    point = {{x = 68, y = 37}, {x = 20, y = 69}, {x = 77, y = 108}, {x = 114, y = 80}}, type = 0},
  [2] = {id = 2, name = "安全区", defaultx = 74, defaulty = 52, map = 2,
    point = {{x = 74, y = 31}, {x = 50, y = 52}, {x = 75, y = 72}, {x = 100, y = 54}}, type = 0},
  [3] = {id = 3, name = "安全区", defaultx = 17, defaulty = 32, map = 302,
    point = {{x = 0, y = 49}, {x = 0, y = 0}, {x = 39, y = 0}, {x = 39, y = 49}}, type = 0},
  [4] = {id = 4, name = "安全区", defaultx = 80, defaulty = 75, map = 3,
    point = {{x = 80, y = 69}, {x = 96, y = 80}, {x = 81, y = 91}, {x = 67, y = 78}}, type = 0},
  [5] = {id = 5, name = "曼戈堡区域", defaultx = 80, defaulty = 80, map = 3,
    point = {{x = 299, y = 200}, {x = 238, y = 159}, {x = 303, y = 100}, {x = 359, y = 148}}},
  [6] = {id = 6, name = "安全区", defaultx = 50, defaulty = 50, map = 270,
    point = {{x = 33, y = 64}, {x = 60, y = 64}, {x = 67, y = 58}, {x = 48, y = 52}}, type = 0},
  [7] = {id = 7, name = "终点", defaultx = 50, defaulty = 50, map = 271,
    point = {{x = 33, y = 65}, {x = 60, y = 65}, {x = 67, y = 58}, {x = 48, y = 52}}, type = 1},
  [8] = {id = 8, name = "安全区", defaultx = 28, defaulty = 74, map = 201,
    point = {{x = 40, y = 52}, {x = 53, y = 63}, {x = 27, y = 88}, {x = 17, y = 76}}, type = 0},
  [9] = {id = 9, name = "安全区", defaultx = 10, defaulty = 35, map = 260,
    point = {{x = 0, y = 0}, {x = 43, y = 0}, {x = 43, y = 43}, {x = 0, y = 43}}, type = 0},
}
