-- data/event_data: event records, event abbreviations and the tables of the activity panel.
-- Reload: the panel tables below are kept (created only when absent); gdEventData and
-- gdEventAbbr are assigned afresh, so records and abbreviations that the activity patches
-- inserted at run time are gone until the patches run again. The module's C++ step then makes
-- `EID` the current gdEventAbbr (the same table, not a copy).
gdEventData = init_table_safely(gdEventData)
gdEventTime = init_table_safely(gdEventTime)
gdWorldMonEvent = init_table_safely(gdWorldMonEvent)
gdActiveData = init_table_safely(gdActiveData)
gdEventDailyReward = init_table_safely(gdEventDailyReward)
gdEventWorldDataYLink = init_table_safely(gdEventWorldDataYLink)
gdEventPVP = init_table_safely(gdEventPVP)
gdEventInstance = init_table_safely(gdEventInstance)
gdEventAllDay = init_table_safely(gdEventAllDay)
gdWorldBoss = init_table_safely(gdWorldBoss)
gdMapBoss = init_table_safely(gdMapBoss)
gdEventWeek = init_table_safely(gdEventWeek)

-- There is no record 3. The summaries are our own content (conditions, times, numbered rules).
gdEventData = {
  [1] = {
    id = 1,
    name = "曼戈伏魔",
    datax = 0, datay = 0, dataz = 0,
    dates = {[0] = 1},
    hidetip = 0,
    icon = "topicon_tuchengxiangmo",
    isactive = true,
    loot = 321,
    mainreward = "道具",
    npc = 183,
    refresh = 0,
    requirelvl = 40,
    summary = "[y(参与条件：等级40级以上)]\n[y(活动时间：每天10:00、14:00、19:00、22:00)]\n[w(1.妖魔在曼戈城内大举来袭，击退它们可获得丰厚道具)]\n[w(2.妖魔首领现身时请与其他勇士合力击杀)]",
    visicon = 0,
    discount = 4,
    display = {40041, 40005, 40006, 40060},
  },
  [2] = {
    id = 2,
    name = "圣火争霸",
    datax = 0, datay = 0, dataz = 0,
    dates = {[0] = 1},
    hidetip = 0,
    icon = "topicon_xiaozhushou",
    isactive = true,
    loot = 322,
    mainreward = "经验",
    npc = 182,
    refresh = 0,
    requirelvl = 1,
    summary = "[y(参与条件：所有玩家)]\n[y(活动时间：每天08:50至23:50，每小时第50分钟起持续10分钟)]\n[w(1.站在圣火周围即可持续获得经验)]\n[w(2.其中七个时段经验为平时的三倍)]",
    visicon = 1,
    discount = 1,
    display = {1},
  },
  [4] = {
    id = 4,
    name = "大富翁",
    datax = 0, datay = 0, dataz = 0,
    dates = {[0] = 1},
    hidetip = 0,
    icon = "topicon_xiaozhushou",
    isactive = true,
    loot = 324,
    mainreward = "金钱",
    npc = 172,
    refresh = 0,
    requirelvl = 1,
    summary = "[y(参与条件：所有玩家)]\n[y(活动时间：由占领曼戈城的行会首领开启)]\n[w(1.占城行会的首领在城主皇宫内抛洒金钱)]\n[w(2.进入城主皇宫即可拾取)]",
    visicon = 1,
  },
  -- our own content: the sub-activity events that the loaded repay reward rows count in, as the
  -- shipped configuration of the daily-spend (20404) and enhancement (20405) activities holds them;
  -- the client's activity patches replace them with their own.
  [5000] = {id = 5000, name = "消费达500元宝可领取：", datax = 0, datay = 0, dataz = 0, dates = {[0] = 1},
    openworldid = 20404, gdID = 1001, req = 500, getcnt = 1, canrepeat = 1, refresh = 0},
  [5001] = {id = 5001, name = "消费达1000元宝可领取：", datax = 0, datay = 0, dataz = 0, dates = {[0] = 1},
    openworldid = 20404, gdID = 1002, req = 1000, getcnt = 1, canrepeat = 1, refresh = 0},
  [5002] = {id = 5002, name = "消费达2000元宝可领取：", datax = 0, datay = 0, dataz = 0, dates = {[0] = 1},
    openworldid = 20404, gdID = 1003, req = 2000, getcnt = 1, canrepeat = 1, refresh = 0},
  [5003] = {id = 5003, name = "消费达5000元宝可领取：", datax = 0, datay = 0, dataz = 0, dates = {[0] = 1},
    openworldid = 20404, gdID = 1004, req = 5000, getcnt = 1, canrepeat = 1, refresh = 0},
  [5004] = {id = 5004, name = "消费达9999元宝可领取：", datax = 0, datay = 0, dataz = 0, dates = {[0] = 1},
    openworldid = 20404, gdID = 1005, req = 9999, getcnt = 1, canrepeat = 1, refresh = 0},
  [5006] = {id = 5006, name = "装备强化达8级可领取：", datax = 0, datay = 0, dataz = 0, dates = {},
    openworldid = 20405, gdID = 2002, req = 8, getcnt = -1, canrepeat = 1},
  -- our own content: the lucky wheel's event as its activity patch inserts it; the wheel counts the
  -- gold spent, the draws made and the draws left in the player event data of this id (`xydzp`).
  [6000] = {id = 6000, name = "幸运大转盘", datax = 0, datay = 0, dataz = 0, dates = {},
    openworldid = 20417, gdID = 6000, req = 0, getcnt = 0, canrepeat = 0},
  -- our own content: the two flash-sale events as their activity patches insert them, except
  -- `req`: the server charges the price of a unit (in gold) from the event's `req`, so its copy
  -- holds the 100 that the sale rows' captions name where the patches write 0.
  [6015] = {id = 6015, name = "马上抢购", datax = 0, datay = 0, dataz = 0, dates = {},
    openworldid = 20418, gdID = 14001, req = 100, getcnt = 3, canrepeat = 1},
  [6025] = {id = 6025, name = "疯狂抢购", datax = 0, datay = 0, dataz = 0, dates = {},
    openworldid = 20419, gdID = 15001, req = 100, getcnt = 3, limitcnt = 100, worldid = 10200, canrepeat = 1},
  -- our own content: the dungeon events; datax is the number of entries a day, name the shown name
  [118] = {id = 118, name = "初级试炼", datax = 2, datay = 0, dataz = 0, dates = {}, requirelvl = 30},
  [116] = {id = 116, name = "中级试炼", datax = 2, datay = 0, dataz = 0, dates = {}, requirelvl = 40},
  [102] = {id = 102, name = "高级试炼", datax = 2, datay = 0, dataz = 0, dates = {}, requirelvl = 45},
  [101] = {id = 101, name = "精英试炼", datax = 1, datay = 0, dataz = 0, dates = {}, requirelvl = 50},
  [115] = {id = 115, name = "天地宝库", datax = 1, datay = 0, dataz = 0, dates = {}, requirelvl = 50},
  [113] = {id = 113, name = "龙城", datax = 2, datay = 0, dataz = 0, dates = {}, requirelvl = 55},
  [111] = {id = 111, name = "神殿传奇", datax = 2, datay = 0, dataz = 0, dates = {}, requirelvl = 55},
  [109] = {id = 109, name = "恶魔保护神", datax = 2, datay = 0, dataz = 0, dates = {}, requirelvl = 60},
  [108] = {id = 108, name = "魔君封印", datax = 2, datay = 0, dataz = 0, dates = {}, requirelvl = 60},
  [103] = {id = 103, name = "地狱结界", datax = 1, datay = 0, dataz = 0, dates = {}, requirelvl = 65},
  [401] = {id = 401, name = "远古战场", datax = 1, datay = 0, dataz = 0, dates = {}, requirelvl = 60},
  [114] = {id = 114, name = "幽暗密林", datax = 2, datay = 0, dataz = 0, dates = {}, requirelvl = 60},
  [112] = {id = 112, name = "深渊魔域", datax = 1, datay = 0, dataz = 0, dates = {}, requirelvl = 65},
  [107] = {id = 107, name = "冥魂神殿", datax = 1, datay = 0, dataz = 0, dates = {}, requirelvl = 35, reborn = 1},
  [120] = {id = 120, name = "转生圣殿", datax = 1, datay = 0, dataz = 0, dates = {}, requirelvl = 70},
  [117] = {id = 117, name = "五行灵域", datax = 1, datay = 0, dataz = 0, dates = {}, requirelvl = 65},
  -- our own content: the events whose entry count the dungeon pages of NPCs 126, 127 and 129 show
  -- (the EID names read by the NPC talk); datax is the number of entries a day, as for the
  -- dungeon of the same name above
  [407] = {id = 407, name = "初级试炼", datax = 2, datay = 0, dataz = 0, dates = {}},
  [404] = {id = 404, name = "中级试炼", datax = 2, datay = 0, dataz = 0, dates = {}},
  [408] = {id = 408, name = "高级试炼", datax = 2, datay = 0, dataz = 0, dates = {}},
  [412] = {id = 412, name = "精英试炼", datax = 1, datay = 0, dataz = 0, dates = {}},
  [406] = {id = 406, name = "英雄试炼", datax = 1, datay = 0, dataz = 0, dates = {}},
  [402] = {id = 402, name = "恶魔保护神", datax = 2, datay = 0, dataz = 0, dates = {}},
  [413] = {id = 413, name = "神殿传奇", datax = 2, datay = 0, dataz = 0, dates = {}},
  [405] = {id = 405, name = "龙城", datax = 2, datay = 0, dataz = 0, dates = {}},
  [410] = {id = 410, name = "地狱结界", datax = 1, datay = 0, dataz = 0, dates = {}},
  [411] = {id = 411, name = "幽暗密林", datax = 2, datay = 0, dataz = 0, dates = {}},
  -- our own content: the activities and palaces whose NPCs gate by level (requirelvl); the ice
  -- palace's datax is its time allowance in seconds
  [16] = {id = 16, name = "狩猎活动", datax = 0, datay = 0, dataz = 0, dates = {}, requirelvl = 30},
  [12] = {id = 12, name = "赛跑", datax = 0, datay = 0, dataz = 0, dates = {}, requirelvl = 30},
  [17] = {id = 17, name = "两界战场", datax = 0, datay = 0, dataz = 0, dates = {}, requirelvl = 40},
  [10] = {id = 10, name = "熔岩活动", datax = 0, datay = 0, dataz = 0, dates = {}, requirelvl = 40},
  [20] = {id = 20, name = "唯我独尊", datax = 0, datay = 0, dataz = 0, dates = {}, requirelvl = 40},
  [19] = {id = 19, name = "竞技场", datax = 0, datay = 0, dataz = 0, dates = {}, requirelvl = 40},
  [105] = {id = 105, name = "烈火宫", datax = 0, datay = 0, dataz = 0, dates = {}, requirelvl = 40},
  [104] = {id = 104, name = "极天冰宫", datax = 14400, datay = 0, dataz = 0, dates = {}, requirelvl = 50},
  -- our own content: the guild events the city and guild NPCs gate by level (the flag fight, the
  -- honour temple of the city master guild, the guild instance)
  [9] = {id = 9, name = "夺旗战", datax = 0, datay = 0, dataz = 0, dates = {}, requirelvl = 40},
  [110] = {id = 110, name = "荣誉神殿", datax = 0, datay = 0, dataz = 0, dates = {}, requirelvl = 40},
  [106] = {id = 106, name = "巨石堡垒", datax = 0, datay = 0, dataz = 0, dates = {}, requirelvl = 40},
}

-- Abbreviation -> event id. Our own content (tckm names the city invasion, record 1), except gh
-- (2, the holy-flame gathering) and the ids the activity patches give their events (huikui<n>,
-- xydzp 6000): those must match the patches, because the game server, which runs no patch, keys
-- the player event data by the same names.
-- Ids keep clear of the world data keys (1000-1051, 10001-10204) and the activity open-ids
-- (20402-20419); 5000-6999 belong to the sub-activity events of the operations activities.
gdEventAbbr = {
  -- world events
  tckm = 1, gh = 2,
  chdd = 5, czmb = 6, gcz = 7, gczzs = 8, hhzdz = 9, hlry = 10, mhxg = 11, mls = 12, mnhs = 13,
  qfs = 14, scswj = 15, slhd = 16, tnzc = 17, xrboss = 18, ysjdc = 19, zszb = 20,
  -- dungeons and activity maps
  bkdk = 101, cyxg = 102, dyjj = 103, jtbg = 104, lhg = 105, lyt = 106, mhsd = 107, mjfy = 108,
  mlsd = 109, rysd = 110, sdcq = 111, sdmy = 112, syld = 113, sz = 114, tdbk = 115, wngm = 116,
  wxly = 117, yyxg = 118, zmjz = 119, zssd = 120,
  -- daily targets
  mrmrfb = 201, mrmrjdc = 202, mrmrqf = 203, mrmrsc = 204, mrmrzs = 205,
  -- item and shop events
  biggold = 301, smallgold = 302, itjylsd = 303, itjylsx = 304, itjylsz = 305, itjyyd = 306,
  itjyyx = 307, itjyyz = 308, xydzp = 6000, msqg = 6015, fkqg = 6025,
  -- names read by the NPC talk
  bwlb = 401, embhs = 402, freeclearredname = 403, gzlm = 404, hjhd = 405, hscbd = 406, jwxg = 407,
  mymy = 408, qfxzqfz = 409, syjj = 410, tdxm = 411, ygkd = 412, ymsm = 413,
  -- the shipped sub-activity events above (the activity patches name them the same way)
  huikui1 = 5000, huikui2 = 5001, huikui3 = 5002, huikui4 = 5003, huikui5 = 5004, huikui7 = 5006,
}

-- our own content: the rows of the activity panel's tabs. The tables above are kept through a
-- reload; these rows are written into them by position on every load.
-- Timed rows, in order of start: the city invasion at its four hours, the ancient battlefield.
gdEventTime[1] = {id = 1, starttime = "10:00", stoptime = "10:30"}
gdEventTime[2] = {id = 1, starttime = "14:00", stoptime = "14:30"}
gdEventTime[3] = {id = 1, starttime = "19:00", stoptime = "19:30"}
gdEventTime[4] = {id = 401, starttime = "20:00", stoptime = "20:30"}
gdEventTime[5] = {id = 1, starttime = "22:00", stoptime = "22:30"}
-- The player-versus-player tab: time-row numbers of gdEventTime.
gdEventPVP[1] = 4
-- Daily dungeons and all-day activities: event ids.
gdEventInstance[1] = 118
gdEventInstance[2] = 116
gdEventInstance[3] = 102
gdEventInstance[4] = 101
gdEventInstance[5] = 115
gdEventAllDay[1] = 2
gdEventAllDay[2] = 4
-- Bosses: keys of gdWorldMonEvent (kept apart from the event ids, which the panel tells them from).
gdWorldMonEvent[701] = {name = "牛魔王", refresh = {id = 129, x = 120, y = 86}, boss = {min = 1128, exp = 500000},
  discount = 2, display = {40041, 40060}}
gdWorldMonEvent[702] = {name = "冰骨魔龙", refresh = {id = 150, x = 64, y = 132}, boss = {min = 1130, exp = 800000},
  discount = 1, display = {40060}}
gdWorldMonEvent[711] = {name = "无双赤鬼", refresh = {id = 130, x = 42, y = 58}, boss = {min = 1125, exp = 200000},
  discount = 1, display = {40041}}
gdWorldMonEvent[712] = {name = "傀儡妖人", refresh = {id = 140, x = 77, y = 35}, boss = {min = 1127, exp = 260000}}
gdWorldBoss[1] = 701
gdWorldBoss[2] = 702
gdMapBoss[1] = 711
gdMapBoss[2] = 712
-- Weekly rows.
gdEventWeek[1] = {eid = 401, starttime = "周六 20:00", stoptime = "周六 20:30"}
