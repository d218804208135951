-- data/monster_data: the design record of every monster, keyed by monster id (a monster
-- entity's static id). Fields: id, name, anim, skillEffect / skillOffsetX / skillOffsetY (optional),
-- aselectfail, atkmode, attr (attribute entries {type, data} or {type, min, max}), defaultskill, exp,
-- intervalattack / intervalmove / intervaltrack (ms), isBoss, lvl, reward (a loot table name) and
-- searchrange (cells). Optional fields the client reads: scale (1), isplant (0), InjuredOffsetX/Y (0).
-- Reload: both tables are kept (created only when absent) and each record below is assigned again,
-- so records added by others survive a reload.
gdMonsters = init_table_safely(gdMonsters)
gdMonstersReward = init_table_safely(gdMonstersReward)

-- the newcomers' village
gdMonsters[1] = {
  id = 1, name = "黑衣刺客", anim = "g_216", aselectfail = 0, atkmode = 0,
  attr = {{type = 1, data = 6}, {type = 11, min = 0, max = 1}, {type = 13, min = 0, max = 1}, {type = 5, min = 0, max = 1}, {type = 7, min = 0, max = 1}, {type = 17, data = 0}, {type = 18, data = 5}, {type = 19, data = 2000}, {type = 20, data = 500}},
  defaultskill = 1001, exp = 20, intervalattack = 2000, intervalmove = 10000, intervaltrack = 1000,
  isBoss = 0, lvl = 3, reward = "0-10级怪", searchrange = 4,
}
gdMonsters[2] = {
  id = 2, name = "石灵", anim = "g_211", aselectfail = 0, atkmode = 1,
  attr = {{type = 1, data = 8}, {type = 11, min = 0, max = 1}, {type = 13, min = 0, max = 1}, {type = 5, min = 0, max = 2}, {type = 7, min = 0, max = 2}, {type = 17, data = 0}, {type = 18, data = 5}, {type = 19, data = 2000}, {type = 20, data = 500}},
  defaultskill = 1001, exp = 20, intervalattack = 2000, intervalmove = 10000, intervaltrack = 1000,
  isBoss = 0, lvl = 4, reward = "0-10级怪", searchrange = 4,
}
gdMonsters[3] = {
  id = 3, name = "野狗", anim = "g_231", aselectfail = 0, atkmode = 1,
  attr = {{type = 1, data = 9}, {type = 11, min = 0, max = 1}, {type = 13, min = 0, max = 1}, {type = 5, min = 1, max = 2}, {type = 7, min = 1, max = 2}, {type = 17, data = 0}, {type = 18, data = 5}, {type = 19, data = 2000}, {type = 20, data = 500}},
  defaultskill = 1001, exp = 30, intervalattack = 2000, intervalmove = 10000, intervaltrack = 1000,
  isBoss = 0, lvl = 5, reward = "0-10级怪", searchrange = 4,
}
gdMonsters[4] = {
  id = 4, name = "小竹妖", anim = "g_212", aselectfail = 0, atkmode = 1,
  attr = {{type = 1, data = 10}, {type = 11, min = 0, max = 1}, {type = 13, min = 0, max = 1}, {type = 5, min = 1, max = 3}, {type = 7, min = 1, max = 3}, {type = 17, data = 0}, {type = 18, data = 5}, {type = 19, data = 2000}, {type = 20, data = 500}},
  defaultskill = 1001, exp = 40, intervalattack = 2000, intervalmove = 10000, intervaltrack = 1000,
  isBoss = 0, lvl = 8, reward = "0-10级怪", searchrange = 4,
}

-- our own content: newcomers' village (map 1)
gdMonsters[5] = {
  id = 5, name = "毒蜘蛛", anim = "g_232", aselectfail = 0, atkmode = 1,
  attr = {{type = 1, data = 12}, {type = 11, min = 0, max = 2}, {type = 13, min = 0, max = 2}, {type = 5, min = 2, max = 4}, {type = 7, min = 2, max = 4}, {type = 17, data = 0}, {type = 18, data = 5}, {type = 19, data = 2000}, {type = 20, data = 500}},
  defaultskill = 1001, exp = 45, intervalattack = 2000, intervalmove = 10000, intervaltrack = 1000,
  isBoss = 0, lvl = 9, reward = "0-10级怪", searchrange = 4,
}

-- our own content: outside the main city (map 2)
gdMonsters[6] = {
  id = 6, name = "稻草人", anim = "g_213", aselectfail = 0, atkmode = 1,
  attr = {{type = 1, data = 15}, {type = 11, min = 1, max = 2}, {type = 13, min = 1, max = 2}, {type = 5, min = 2, max = 5}, {type = 7, min = 2, max = 5}, {type = 17, data = 0}, {type = 18, data = 5}, {type = 19, data = 2000}, {type = 20, data = 500}},
  defaultskill = 1001, exp = 50, intervalattack = 2000, intervalmove = 10000, intervaltrack = 1000,
  isBoss = 0, lvl = 10, reward = "0-10级怪", searchrange = 4,
}

-- our own content: the tomb of map 129
gdMonsters[7] = {
  id = 7, name = "墓穴骷髅", anim = "g_241", aselectfail = 0, atkmode = 1,
  attr = {{type = 1, data = 420}, {type = 11, min = 8, max = 14}, {type = 13, min = 6, max = 12}, {type = 5, min = 30, max = 52}, {type = 7, min = 30, max = 52}, {type = 17, data = 3}, {type = 18, data = 8}, {type = 19, data = 2000}, {type = 20, data = 600}},
  defaultskill = 1001, exp = 260, intervalattack = 2000, intervalmove = 10000, intervaltrack = 1000,
  isBoss = 0, lvl = 30, reward = "30-35级怪", searchrange = 5,
}
gdMonsters[8] = {
  id = 8, name = "骷髅弓手", anim = "g_242", aselectfail = 0, atkmode = 1,
  attr = {{type = 1, data = 400}, {type = 11, min = 8, max = 14}, {type = 13, min = 6, max = 12}, {type = 5, min = 32, max = 56}, {type = 7, min = 32, max = 56}, {type = 17, data = 3}, {type = 18, data = 8}, {type = 19, data = 2000}, {type = 20, data = 600}},
  defaultskill = 1001, exp = 280, intervalattack = 2000, intervalmove = 10000, intervaltrack = 1000,
  isBoss = 0, lvl = 31, reward = "30-35级怪", searchrange = 6,
}
gdMonsters[9] = {
  id = 9, name = "腐尸", anim = "g_243", aselectfail = 0, atkmode = 1,
  attr = {{type = 1, data = 520}, {type = 11, min = 9, max = 15}, {type = 13, min = 7, max = 13}, {type = 5, min = 33, max = 58}, {type = 7, min = 33, max = 58}, {type = 17, data = 3}, {type = 18, data = 8}, {type = 19, data = 2000}, {type = 20, data = 600}},
  defaultskill = 1001, exp = 300, intervalattack = 2000, intervalmove = 10000, intervaltrack = 1000,
  isBoss = 0, lvl = 32, reward = "30-35级怪", searchrange = 5,
}
gdMonsters[10] = {
  id = 10, name = "僵尸", anim = "g_244", aselectfail = 0, atkmode = 1,
  attr = {{type = 1, data = 560}, {type = 11, min = 9, max = 16}, {type = 13, min = 7, max = 14}, {type = 5, min = 35, max = 60}, {type = 7, min = 35, max = 60}, {type = 17, data = 3}, {type = 18, data = 8}, {type = 19, data = 2000}, {type = 20, data = 600}},
  defaultskill = 1001, exp = 320, intervalattack = 2000, intervalmove = 10000, intervaltrack = 1000,
  isBoss = 0, lvl = 33, reward = "30-35级怪", searchrange = 5,
}
gdMonsters[11] = {
  id = 11, name = "墓穴守卫", anim = "g_245", aselectfail = 0, atkmode = 1,
  attr = {{type = 1, data = 600}, {type = 11, min = 10, max = 17}, {type = 13, min = 8, max = 14}, {type = 5, min = 36, max = 63}, {type = 7, min = 36, max = 63}, {type = 17, data = 4}, {type = 18, data = 8}, {type = 19, data = 2000}, {type = 20, data = 600}},
  defaultskill = 1001, exp = 340, intervalattack = 2000, intervalmove = 10000, intervaltrack = 1000,
  isBoss = 0, lvl = 34, reward = "30-35级怪", searchrange = 5,
}
gdMonsters[12] = {
  id = 12, name = "鬼火", anim = "g_246", aselectfail = 0, atkmode = 1,
  attr = {{type = 1, data = 650}, {type = 11, min = 10, max = 18}, {type = 13, min = 8, max = 15}, {type = 5, min = 38, max = 66}, {type = 7, min = 38, max = 66}, {type = 17, data = 4}, {type = 18, data = 9}, {type = 19, data = 2000}, {type = 20, data = 700}},
  defaultskill = 1001, exp = 360, intervalattack = 2000, intervalmove = 10000, intervaltrack = 1000,
  isBoss = 0, lvl = 35, reward = "30-35级怪", searchrange = 5,
}
gdMonsters[13] = {
  id = 13, name = "石像怪", anim = "g_247", aselectfail = 0, atkmode = 1,
  attr = {{type = 1, data = 700}, {type = 11, min = 11, max = 19}, {type = 13, min = 9, max = 16}, {type = 5, min = 39, max = 68}, {type = 7, min = 39, max = 68}, {type = 17, data = 4}, {type = 18, data = 9}, {type = 19, data = 2000}, {type = 20, data = 700}},
  defaultskill = 1001, exp = 380, intervalattack = 2000, intervalmove = 10000, intervaltrack = 1000,
  isBoss = 0, lvl = 35, reward = "30-35级怪", searchrange = 5,
}

-- our own content: the snowfield of map 162
gdMonsters[14] = {
  id = 14, name = "雪原狼", anim = "g_251", aselectfail = 0, atkmode = 1,
  attr = {{type = 1, data = 1100}, {type = 11, min = 16, max = 28}, {type = 13, min = 12, max = 22}, {type = 5, min = 60, max = 105}, {type = 7, min = 60, max = 105}, {type = 17, data = 5}, {type = 18, data = 10}, {type = 19, data = 2000}, {type = 20, data = 800}},
  defaultskill = 1001, exp = 520, intervalattack = 2000, intervalmove = 10000, intervaltrack = 1000,
  isBoss = 0, lvl = 42, reward = "40-45级怪", searchrange = 5,
}

-- our own content: monsters without a spawn-index entry
gdMonsters[15] = {
  id = 15, name = "熔岩恶魔", anim = "g_261", aselectfail = 0, atkmode = 1,
  attr = {{type = 1, data = 2600}, {type = 11, min = 30, max = 55}, {type = 13, min = 25, max = 45}, {type = 5, min = 120, max = 210}, {type = 7, min = 120, max = 210}, {type = 17, data = 6}, {type = 18, data = 12}, {type = 19, data = 2000}, {type = 20, data = 900}},
  defaultskill = 1001, exp = 900, intervalattack = 2000, intervalmove = 10000, intervaltrack = 1000,
  isBoss = 0, lvl = 56, reward = "55-60级怪", searchrange = 5,
}
gdMonsters[16] = {
  id = 16, name = "熔岩蜘蛛", anim = "g_262", aselectfail = 0, atkmode = 1,
  attr = {{type = 1, data = 2800}, {type = 11, min = 32, max = 58}, {type = 13, min = 26, max = 48}, {type = 5, min = 125, max = 220}, {type = 7, min = 125, max = 220}, {type = 17, data = 6}, {type = 18, data = 12}, {type = 19, data = 2000}, {type = 20, data = 900}},
  defaultskill = 1001, exp = 980, intervalattack = 2000, intervalmove = 10000, intervaltrack = 1000,
  isBoss = 0, lvl = 58, reward = "55-60级怪", searchrange = 5,
}

-- our own content: the city guards (their names show in yellow)
gdMonsters[17] = {
  id = 17, name = "苍勒城卫兵", anim = "g_301", aselectfail = 0, atkmode = 1,
  attr = {{type = 1, data = 100000}, {type = 11, min = 500, max = 800}, {type = 13, min = 500, max = 800}, {type = 5, min = 2000, max = 3000}, {type = 7, min = 2000, max = 3000}, {type = 17, data = 20}, {type = 18, data = 20}, {type = 19, data = 5000}, {type = 20, data = 3000}},
  defaultskill = 1001, exp = 0, intervalattack = 1000, intervalmove = 2000, intervaltrack = 500,
  isBoss = 0, lvl = 80, reward = "51级怪金币", searchrange = 8,
}
gdMonsters[18] = {
  id = 18, name = "苍勒城弓箭手", anim = "g_302", aselectfail = 0, atkmode = 1,
  attr = {{type = 1, data = 80000}, {type = 11, min = 400, max = 700}, {type = 13, min = 400, max = 700}, {type = 5, min = 2000, max = 3000}, {type = 7, min = 2000, max = 3000}, {type = 17, data = 20}, {type = 18, data = 20}, {type = 19, data = 5000}, {type = 20, data = 3000}},
  defaultskill = 1001, exp = 0, intervalattack = 1000, intervalmove = 2000, intervaltrack = 500,
  isBoss = 0, lvl = 80, reward = "51级怪金币", searchrange = 10,
}

-- our own content: elite of map 3
gdMonsters[22] = {
  id = 22, name = "苍勒城精英", anim = "g_221", aselectfail = 0, atkmode = 1,
  attr = {{type = 1, data = 680}, {type = 11, min = 6, max = 12}, {type = 13, min = 5, max = 10}, {type = 5, min = 25, max = 44}, {type = 7, min = 25, max = 44}, {type = 17, data = 3}, {type = 18, data = 7}, {type = 19, data = 2000}, {type = 20, data = 600}},
  defaultskill = 1001, exp = 240, intervalattack = 2000, intervalmove = 10000, intervaltrack = 1000,
  isBoss = 0, lvl = 25, reward = "苍勒城精英", searchrange = 5,
}

-- our own content: the target of the daily demon-hunt quest (levels 66 to 70)
gdMonsters[75] = {
  id = 75, name = "魔化战将", anim = "g_255", aselectfail = 0, atkmode = 1,
  attr = {{type = 1, data = 12000}, {type = 11, min = 60, max = 110}, {type = 13, min = 55, max = 100}, {type = 5, min = 300, max = 560}, {type = 7, min = 300, max = 560}, {type = 17, data = 7}, {type = 18, data = 12}, {type = 19, data = 2000}, {type = 20, data = 1000}},
  defaultskill = 1001, exp = 1500, intervalattack = 2000, intervalmove = 10000, intervaltrack = 1000,
  isBoss = 0, lvl = 68, reward = "55-60级怪", searchrange = 6,
}

-- our own content: collectables: the quest totem, the diamond ore and the blood stone
gdMonsters[195] = {
  id = 195, name = "神秘图腾", anim = "g_401", aselectfail = 0, atkmode = 0,
  attr = {{type = 1, data = 1}, {type = 11, min = 0, max = 0}, {type = 13, min = 0, max = 0}, {type = 5, min = 0, max = 0}, {type = 7, min = 0, max = 0}, {type = 17, data = 0}, {type = 18, data = 0}, {type = 19, data = 0}, {type = 20, data = 0}},
  defaultskill = 1001, exp = 0, intervalattack = 2000, intervalmove = 100000, intervaltrack = 100000,
  isBoss = 0, lvl = 1, reward = "0-10级怪", searchrange = 0,
}
gdMonsters[197] = {
  id = 197, name = "钻石矿", anim = "g_402", aselectfail = 0, atkmode = 0,
  attr = {{type = 1, data = 1}, {type = 11, min = 0, max = 0}, {type = 13, min = 0, max = 0}, {type = 5, min = 0, max = 0}, {type = 7, min = 0, max = 0}, {type = 17, data = 0}, {type = 18, data = 0}, {type = 19, data = 0}, {type = 20, data = 0}},
  defaultskill = 1001, exp = 0, intervalattack = 2000, intervalmove = 100000, intervaltrack = 100000,
  isBoss = 0, lvl = 1, reward = "远古矿洞1", searchrange = 0,
}
gdMonsters[198] = {
  id = 198, name = "血石", anim = "g_403", aselectfail = 0, atkmode = 0,
  attr = {{type = 1, data = 1}, {type = 11, min = 0, max = 0}, {type = 13, min = 0, max = 0}, {type = 5, min = 0, max = 0}, {type = 7, min = 0, max = 0}, {type = 17, data = 0}, {type = 18, data = 0}, {type = 19, data = 0}, {type = 20, data = 0}},
  defaultskill = 1001, exp = 0, intervalattack = 2000, intervalmove = 100000, intervaltrack = 100000,
  isBoss = 0, lvl = 1, reward = "远古矿洞1", searchrange = 0,
}

-- our own content: snowfield leader of map 143
gdMonsters[207] = {
  id = 207, name = "雪域狼王", anim = "g_252", aselectfail = 0, atkmode = 1,
  attr = {{type = 1, data = 9000}, {type = 11, min = 40, max = 80}, {type = 13, min = 35, max = 70}, {type = 5, min = 200, max = 380}, {type = 7, min = 200, max = 380}, {type = 17, data = 6}, {type = 18, data = 10}, {type = 19, data = 2000}, {type = 20, data = 900}},
  defaultskill = 1001, exp = 2000, intervalattack = 2000, intervalmove = 10000, intervaltrack = 1000,
  isBoss = 0, lvl = 50, reward = "雪域精英", searchrange = 6,
}

-- our own content: temporary boss of the dragon-shadow pool (map 1022); its kill reward grows by wave
gdMonsters[285] = {
  id = 285, name = "龙影坛守护者", anim = "g_125", aselectfail = 0, atkmode = 1,
  attr = {{type = 1, data = 50000}, {type = 11, min = 80, max = 160}, {type = 13, min = 80, max = 160}, {type = 5, min = 600, max = 1200}, {type = 7, min = 600, max = 1200}, {type = 17, data = 6}, {type = 18, data = 6}, {type = 19, data = 2000}, {type = 20, data = 1000}},
  defaultskill = 1007, exp = 1000, intervalattack = 1000, intervalmove = 1000, intervaltrack = 750,
  isBoss = 1, lvl = 60, reward = "龙影坛BOSS", searchrange = 5,
}

-- our own content: blood-moon glow, collected in maps 1002 and 1003
gdMonsters[1120] = {
  id = 1120, name = "血月之光", anim = "g_404", aselectfail = 0, atkmode = 0,
  attr = {{type = 1, data = 1}, {type = 11, min = 0, max = 0}, {type = 13, min = 0, max = 0}, {type = 5, min = 0, max = 0}, {type = 7, min = 0, max = 0}, {type = 17, data = 0}, {type = 18, data = 0}, {type = 19, data = 0}, {type = 20, data = 0}},
  defaultskill = 1001, exp = 0, intervalattack = 2000, intervalmove = 100000, intervaltrack = 100000,
  isBoss = 0, lvl = 1, reward = "0-10级怪", searchrange = 0,
}

-- our own content: the flame general and the gene-immune monsters of his dungeon
gdMonsters[1124] = {
  id = 1124, name = "炎魔将军", anim = "g_130", aselectfail = 0, atkmode = 1,
  attr = {{type = 1, data = 400000}, {type = 11, min = 120, max = 240}, {type = 13, min = 120, max = 240}, {type = 5, min = 900, max = 1900}, {type = 7, min = 900, max = 1900}, {type = 17, data = 7}, {type = 18, data = 6}, {type = 19, data = 2000}, {type = 20, data = 1000}},
  defaultskill = 1007, exp = 20000, intervalattack = 1000, intervalmove = 1000, intervaltrack = 750,
  isBoss = 1, lvl = 65, reward = "魔神封印1", searchrange = 6,
}
gdMonsters[1125] = {
  id = 1125, name = "无双赤鬼", anim = "g_131", aselectfail = 0, atkmode = 1,
  attr = {{type = 1, data = 150000}, {type = 11, min = 100, max = 200}, {type = 13, min = 100, max = 200}, {type = 5, min = 700, max = 1500}, {type = 7, min = 700, max = 1500}, {type = 17, data = 7}, {type = 18, data = 6}, {type = 19, data = 2000}, {type = 20, data = 1000}},
  defaultskill = 1007, exp = 8000, intervalattack = 1000, intervalmove = 1000, intervaltrack = 750,
  isBoss = 1, lvl = 62, reward = "无双赤鬼", searchrange = 5,
}
gdMonsters[1126] = {
  id = 1126, name = "无头魂兵", anim = "g_132", aselectfail = 0, atkmode = 1,
  attr = {{type = 1, data = 120000}, {type = 11, min = 90, max = 180}, {type = 13, min = 90, max = 180}, {type = 5, min = 650, max = 1400}, {type = 7, min = 650, max = 1400}, {type = 17, data = 7}, {type = 18, data = 6}, {type = 19, data = 2000}, {type = 20, data = 1000}},
  defaultskill = 1007, exp = 6000, intervalattack = 1000, intervalmove = 1000, intervaltrack = 750,
  isBoss = 1, lvl = 60, reward = "无头魂兵4", searchrange = 5,
}
gdMonsters[1127] = {
  id = 1127, name = "傀儡妖人", anim = "g_133", aselectfail = 0, atkmode = 1,
  attr = {{type = 1, data = 250000}, {type = 11, min = 110, max = 220}, {type = 13, min = 110, max = 220}, {type = 5, min = 800, max = 1700}, {type = 7, min = 800, max = 1700}, {type = 17, data = 7}, {type = 18, data = 6}, {type = 19, data = 2000}, {type = 20, data = 1000}},
  defaultskill = 1007, exp = 12000, intervalattack = 1000, intervalmove = 1000, intervaltrack = 750,
  isBoss = 1, lvl = 64, reward = "傀儡妖人", searchrange = 6,
}
gdMonsters[1128] = {
  id = 1128, name = "牛魔王", anim = "g_134", aselectfail = 0, atkmode = 1,
  attr = {{type = 1, data = 280000}, {type = 11, min = 120, max = 230}, {type = 13, min = 120, max = 230}, {type = 5, min = 850, max = 1800}, {type = 7, min = 850, max = 1800}, {type = 17, data = 7}, {type = 18, data = 6}, {type = 19, data = 2000}, {type = 20, data = 1000}},
  defaultskill = 1007, exp = 14000, intervalattack = 1000, intervalmove = 1000, intervaltrack = 750,
  isBoss = 1, lvl = 66, reward = "牛魔王4", searchrange = 5,
}
gdMonsters[1129] = {
  id = 1129, name = "冰麒麟", anim = "g_135", aselectfail = 0, atkmode = 1,
  attr = {{type = 1, data = 300000}, {type = 11, min = 125, max = 240}, {type = 13, min = 125, max = 240}, {type = 5, min = 880, max = 1850}, {type = 7, min = 880, max = 1850}, {type = 17, data = 7}, {type = 18, data = 6}, {type = 19, data = 2000}, {type = 20, data = 1000}},
  defaultskill = 1007, exp = 16000, intervalattack = 1000, intervalmove = 1000, intervaltrack = 750,
  isBoss = 1, lvl = 68, reward = "冰麒麟4", searchrange = 5,
}
gdMonsters[1130] = {
  id = 1130, name = "冰骨魔龙", anim = "g_136", aselectfail = 0, atkmode = 1,
  attr = {{type = 1, data = 320000}, {type = 11, min = 130, max = 250}, {type = 13, min = 130, max = 250}, {type = 5, min = 900, max = 1900}, {type = 7, min = 900, max = 1900}, {type = 17, data = 7}, {type = 18, data = 6}, {type = 19, data = 2000}, {type = 20, data = 1000}},
  defaultskill = 1007, exp = 18000, intervalattack = 1000, intervalmove = 1000, intervaltrack = 750,
  isBoss = 1, lvl = 70, reward = "冰骨魔龙4", searchrange = 5,
}

-- our own content: the flower thieves of the flower-thief event (hurt only by the flower-thief skill)
gdMonsters[2016] = {
  id = 2016, name = "采花大盗", anim = "g_270", aselectfail = 0, atkmode = 1,
  attr = {{type = 1, data = 5000}, {type = 11, min = 20, max = 40}, {type = 13, min = 20, max = 40}, {type = 5, min = 80, max = 150}, {type = 7, min = 80, max = 150}, {type = 17, data = 5}, {type = 18, data = 10}, {type = 19, data = 2000}, {type = 20, data = 800}},
  defaultskill = 1001, exp = 300, intervalattack = 2000, intervalmove = 10000, intervaltrack = 1000,
  isBoss = 0, lvl = 40, reward = "采花大盗1", searchrange = 5,
}
gdMonsters[2017] = {
  id = 2017, name = "采花大盗头目", anim = "g_271", aselectfail = 0, atkmode = 1,
  attr = {{type = 1, data = 8000}, {type = 11, min = 25, max = 50}, {type = 13, min = 25, max = 50}, {type = 5, min = 100, max = 190}, {type = 7, min = 100, max = 190}, {type = 17, data = 5}, {type = 18, data = 10}, {type = 19, data = 2000}, {type = 20, data = 800}},
  defaultskill = 1001, exp = 600, intervalattack = 2000, intervalmove = 10000, intervaltrack = 1000,
  isBoss = 0, lvl = 45, reward = "采花大盗1", searchrange = 5,
}

-- our own content: commander of the city guard, spawned in the siege palace
gdMonsters[2112] = {
  id = 2112, name = "曼戈城统领", anim = "g_140", aselectfail = 0, atkmode = 1,
  attr = {{type = 1, data = 500000}, {type = 11, min = 150, max = 300}, {type = 13, min = 150, max = 300}, {type = 5, min = 1000, max = 2100}, {type = 7, min = 1000, max = 2100}, {type = 17, data = 8}, {type = 18, data = 7}, {type = 19, data = 3000}, {type = 20, data = 1200}},
  defaultskill = 1007, exp = 30000, intervalattack = 1000, intervalmove = 1000, intervaltrack = 750,
  isBoss = 1, lvl = 70, reward = "曼戈城守卫军BOSS", searchrange = 6,
}

-- our own content: flower of the warriors' arena
gdMonsters[2131] = {
  id = 2131, name = "勇士之花", anim = "g_405", aselectfail = 0, atkmode = 0,
  attr = {{type = 1, data = 1}, {type = 11, min = 0, max = 0}, {type = 13, min = 0, max = 0}, {type = 5, min = 0, max = 0}, {type = 7, min = 0, max = 0}, {type = 17, data = 0}, {type = 18, data = 0}, {type = 19, data = 0}, {type = 20, data = 0}},
  defaultskill = 1001, exp = 0, intervalattack = 2000, intervalmove = 100000, intervaltrack = 100000,
  isBoss = 0, lvl = 1, reward = "种子", searchrange = 0,
}

-- our own content: the escorted maidens (they do not attack)
gdMonsters[2150] = {
  id = 2150, name = "帮会美女", anim = "g_280", aselectfail = 0, atkmode = 0,
  attr = {{type = 1, data = 20000}, {type = 11, min = 30, max = 60}, {type = 13, min = 30, max = 60}, {type = 5, min = 0, max = 0}, {type = 7, min = 0, max = 0}, {type = 17, data = 0}, {type = 18, data = 10}, {type = 19, data = 0}, {type = 20, data = 800}},
  defaultskill = 1001, exp = 0, intervalattack = 2000, intervalmove = 1500, intervaltrack = 1000,
  isBoss = 0, lvl = 40, reward = "0-10级怪", searchrange = 0,
}
gdMonsters[2151] = {
  id = 2151, name = "受欺美女", anim = "g_281", aselectfail = 0, atkmode = 0,
  attr = {{type = 1, data = 10000}, {type = 11, min = 20, max = 40}, {type = 13, min = 20, max = 40}, {type = 5, min = 0, max = 0}, {type = 7, min = 0, max = 0}, {type = 17, data = 0}, {type = 18, data = 10}, {type = 19, data = 0}, {type = 20, data = 800}},
  defaultskill = 1001, exp = 0, intervalattack = 2000, intervalmove = 1500, intervaltrack = 1000,
  isBoss = 0, lvl = 30, reward = "0-10级怪", searchrange = 0,
}

-- our own content: the twin bosses of map 9999 and their fused form
gdMonsters[2200] = {
  id = 2200, name = "双生魔将", anim = "g_150", aselectfail = 0, atkmode = 1,
  attr = {{type = 1, data = 450000}, {type = 11, min = 140, max = 280}, {type = 13, min = 140, max = 280}, {type = 5, min = 950, max = 2000}, {type = 7, min = 950, max = 2000}, {type = 17, data = 8}, {type = 18, data = 7}, {type = 19, data = 3000}, {type = 20, data = 1200}},
  defaultskill = 1007, exp = 25000, intervalattack = 1000, intervalmove = 1000, intervaltrack = 750,
  isBoss = 1, lvl = 70, reward = "万年古墓BOSS", searchrange = 6,
}
gdMonsters[2201] = {
  id = 2201, name = "合体魔将", anim = "g_151", aselectfail = 0, atkmode = 1,
  attr = {{type = 1, data = 900000}, {type = 11, min = 160, max = 320}, {type = 13, min = 160, max = 320}, {type = 5, min = 1100, max = 2300}, {type = 7, min = 1100, max = 2300}, {type = 17, data = 8}, {type = 18, data = 7}, {type = 19, data = 3000}, {type = 20, data = 1200}},
  defaultskill = 1007, exp = 50000, intervalattack = 1000, intervalmove = 1000, intervaltrack = 750,
  isBoss = 1, lvl = 72, reward = "万年古墓BOSS", searchrange = 6,
}

-- phantom of the fire dragon (a boss)
gdMonsters[5315] = {
  id = 5315, name = "火龙蛟残影", anim = "g_122", skillEffect = "e_506", skillOffsetX = 0, skillOffsetY = 60, aselectfail = 0, atkmode = 0,
  attr = {{type = 1, data = 328656}, {type = 11, min = 100, max = 200}, {type = 13, min = 100, max = 200}, {type = 5, min = 798, max = 1772}, {type = 7, min = 798, max = 1772}, {type = 17, data = 7}, {type = 18, data = 6}, {type = 19, data = 2000}, {type = 20, data = 1000}},
  defaultskill = 1007, exp = 1, intervalattack = 1000, intervalmove = 1000, intervaltrack = 750,
  isBoss = 1, lvl = 75, reward = "亢金龙残影", searchrange = 5,
}

-- our own content: the demon defence's monsters and the instance sides' monsters
gdMonsters[19] = {
  id = 19, name = "城外妖魔", anim = "g_211", aselectfail = 0, atkmode = 1,
  attr = {{type = 1, data = 1000}, {type = 5, min = 10, max = 20}},
  defaultskill = 1001, exp = 100, intervalattack = 2000, intervalmove = 10000, intervaltrack = 1000,
  isBoss = 0, lvl = 40, reward = "0-10级怪", searchrange = 4,
}
gdMonsters[20] = {
  id = 20, name = "妖魔精英", anim = "g_211", aselectfail = 0, atkmode = 1,
  attr = {{type = 1, data = 1000}, {type = 5, min = 10, max = 20}},
  defaultskill = 1001, exp = 100, intervalattack = 2000, intervalmove = 10000, intervaltrack = 1000,
  isBoss = 0, lvl = 45, reward = "0-10级怪", searchrange = 4,
}
gdMonsters[21] = {
  id = 21, name = "妖魔首领", anim = "g_211", aselectfail = 0, atkmode = 1,
  attr = {{type = 1, data = 1000}, {type = 5, min = 10, max = 20}},
  defaultskill = 1001, exp = 100, intervalattack = 2000, intervalmove = 10000, intervaltrack = 1000,
  isBoss = 0, lvl = 50, reward = "0-10级怪", searchrange = 4,
}
gdMonsters[1036] = {
  id = 1036, name = "守卫", anim = "g_211", aselectfail = 0, atkmode = 1,
  attr = {{type = 1, data = 1000}, {type = 5, min = 10, max = 20}},
  defaultskill = 1001, exp = 100, intervalattack = 2000, intervalmove = 10000, intervaltrack = 1000,
  isBoss = 0, lvl = 60, reward = "0-10级怪", searchrange = 4,
}
-- our own content: the monsters the in-dungeon NPCs summon
gdMonsters[1066] = {
  id = 1066, name = "力量召唤兽", anim = "g_211", aselectfail = 0, atkmode = 1,
  attr = {{type = 1, data = 1000}, {type = 5, min = 10, max = 20}},
  defaultskill = 1001, exp = 100, intervalattack = 2000, intervalmove = 10000, intervaltrack = 1000,
  isBoss = 0, lvl = 60, reward = "0-10级怪", searchrange = 4,
}
gdMonsters[1067] = {
  id = 1067, name = "力量召唤兽", anim = "g_211", aselectfail = 0, atkmode = 1,
  attr = {{type = 1, data = 1000}, {type = 5, min = 10, max = 20}},
  defaultskill = 1001, exp = 100, intervalattack = 2000, intervalmove = 10000, intervaltrack = 1000,
  isBoss = 0, lvl = 60, reward = "0-10级怪", searchrange = 4,
}
gdMonsters[1087] = {
  id = 1087, name = "召唤战士", anim = "g_211", aselectfail = 0, atkmode = 1,
  attr = {{type = 1, data = 1000}, {type = 5, min = 10, max = 20}},
  defaultskill = 1001, exp = 100, intervalattack = 2000, intervalmove = 10000, intervaltrack = 1000,
  isBoss = 0, lvl = 60, reward = "0-10级怪", searchrange = 4,
}
gdMonsters[1088] = {
  id = 1088, name = "猎手", anim = "g_211", aselectfail = 0, atkmode = 1,
  attr = {{type = 1, data = 1000}, {type = 5, min = 10, max = 20}},
  defaultskill = 1001, exp = 100, intervalattack = 2000, intervalmove = 10000, intervaltrack = 1000,
  isBoss = 0, lvl = 60, reward = "0-10级怪", searchrange = 4,
}
gdMonsters[1089] = {
  id = 1089, name = "强力召唤兽", anim = "g_211", aselectfail = 0, atkmode = 1,
  attr = {{type = 1, data = 1000}, {type = 5, min = 10, max = 20}},
  defaultskill = 1001, exp = 100, intervalattack = 2000, intervalmove = 10000, intervaltrack = 1000,
  isBoss = 0, lvl = 60, reward = "0-10级怪", searchrange = 4,
}
gdMonsters[1097] = {
  id = 1097, name = "小猪", anim = "g_211", aselectfail = 0, atkmode = 1,
  attr = {{type = 1, data = 1000}, {type = 5, min = 10, max = 20}},
  defaultskill = 1001, exp = 100, intervalattack = 2000, intervalmove = 10000, intervaltrack = 1000,
  isBoss = 0, lvl = 60, reward = "0-10级怪", searchrange = 4,
}

-- our own content: the wave fortress's monsters (waves 1 to 10) and their bosses
gdMonsters[1099] = {
  id = 1099, name = "壁垒守卫1", anim = "g_211", aselectfail = 0, atkmode = 1,
  attr = {{type = 1, data = 2000}, {type = 5, min = 10, max = 20}},
  defaultskill = 1001, exp = 1000, intervalattack = 2000, intervalmove = 10000, intervaltrack = 1000,
  isBoss = 0, lvl = 40, reward = "0-10级怪", searchrange = 4,
}
gdMonsters[1100] = {
  id = 1100, name = "壁垒守卫2", anim = "g_211", aselectfail = 0, atkmode = 1,
  attr = {{type = 1, data = 2500}, {type = 5, min = 10, max = 20}},
  defaultskill = 1001, exp = 1200, intervalattack = 2000, intervalmove = 10000, intervaltrack = 1000,
  isBoss = 0, lvl = 42, reward = "0-10级怪", searchrange = 4,
}
gdMonsters[1101] = {
  id = 1101, name = "壁垒守卫3", anim = "g_211", aselectfail = 0, atkmode = 1,
  attr = {{type = 1, data = 3000}, {type = 5, min = 10, max = 20}},
  defaultskill = 1001, exp = 1400, intervalattack = 2000, intervalmove = 10000, intervaltrack = 1000,
  isBoss = 0, lvl = 44, reward = "0-10级怪", searchrange = 4,
}
gdMonsters[1102] = {
  id = 1102, name = "壁垒守卫4", anim = "g_211", aselectfail = 0, atkmode = 1,
  attr = {{type = 1, data = 3500}, {type = 5, min = 10, max = 20}},
  defaultskill = 1001, exp = 1600, intervalattack = 2000, intervalmove = 10000, intervaltrack = 1000,
  isBoss = 0, lvl = 46, reward = "0-10级怪", searchrange = 4,
}
gdMonsters[1103] = {
  id = 1103, name = "壁垒守卫5", anim = "g_211", aselectfail = 0, atkmode = 1,
  attr = {{type = 1, data = 4000}, {type = 5, min = 10, max = 20}},
  defaultskill = 1001, exp = 1800, intervalattack = 2000, intervalmove = 10000, intervaltrack = 1000,
  isBoss = 0, lvl = 48, reward = "0-10级怪", searchrange = 4,
}
gdMonsters[1104] = {
  id = 1104, name = "壁垒守卫6", anim = "g_211", aselectfail = 0, atkmode = 1,
  attr = {{type = 1, data = 4500}, {type = 5, min = 10, max = 20}},
  defaultskill = 1001, exp = 2000, intervalattack = 2000, intervalmove = 10000, intervaltrack = 1000,
  isBoss = 0, lvl = 50, reward = "0-10级怪", searchrange = 4,
}
gdMonsters[1105] = {
  id = 1105, name = "壁垒守卫7", anim = "g_211", aselectfail = 0, atkmode = 1,
  attr = {{type = 1, data = 5000}, {type = 5, min = 10, max = 20}},
  defaultskill = 1001, exp = 2200, intervalattack = 2000, intervalmove = 10000, intervaltrack = 1000,
  isBoss = 0, lvl = 52, reward = "0-10级怪", searchrange = 4,
}
gdMonsters[1106] = {
  id = 1106, name = "壁垒守卫8", anim = "g_211", aselectfail = 0, atkmode = 1,
  attr = {{type = 1, data = 5500}, {type = 5, min = 10, max = 20}},
  defaultskill = 1001, exp = 2400, intervalattack = 2000, intervalmove = 10000, intervaltrack = 1000,
  isBoss = 0, lvl = 54, reward = "0-10级怪", searchrange = 4,
}
gdMonsters[1107] = {
  id = 1107, name = "壁垒守卫9", anim = "g_211", aselectfail = 0, atkmode = 1,
  attr = {{type = 1, data = 6000}, {type = 5, min = 10, max = 20}},
  defaultskill = 1001, exp = 2600, intervalattack = 2000, intervalmove = 10000, intervaltrack = 1000,
  isBoss = 0, lvl = 56, reward = "0-10级怪", searchrange = 4,
}
gdMonsters[1108] = {
  id = 1108, name = "壁垒守卫10", anim = "g_211", aselectfail = 0, atkmode = 1,
  attr = {{type = 1, data = 6500}, {type = 5, min = 10, max = 20}},
  defaultskill = 1001, exp = 2800, intervalattack = 2000, intervalmove = 10000, intervaltrack = 1000,
  isBoss = 0, lvl = 58, reward = "0-10级怪", searchrange = 4,
}
gdMonsters[1109] = {
  id = 1109, name = "巨石壁垒统领1", anim = "g_211", aselectfail = 0, atkmode = 1,
  attr = {{type = 1, data = 20000}, {type = 5, min = 10, max = 20}},
  defaultskill = 1001, exp = 20000, intervalattack = 2000, intervalmove = 10000, intervaltrack = 1000,
  isBoss = 1, lvl = 45, reward = "0-10级怪", searchrange = 4,
}
gdMonsters[1110] = {
  id = 1110, name = "巨石壁垒统领2", anim = "g_211", aselectfail = 0, atkmode = 1,
  attr = {{type = 1, data = 25000}, {type = 5, min = 10, max = 20}},
  defaultskill = 1001, exp = 24000, intervalattack = 2000, intervalmove = 10000, intervaltrack = 1000,
  isBoss = 1, lvl = 47, reward = "0-10级怪", searchrange = 4,
}
gdMonsters[1111] = {
  id = 1111, name = "巨石壁垒统领3", anim = "g_211", aselectfail = 0, atkmode = 1,
  attr = {{type = 1, data = 30000}, {type = 5, min = 10, max = 20}},
  defaultskill = 1001, exp = 28000, intervalattack = 2000, intervalmove = 10000, intervaltrack = 1000,
  isBoss = 1, lvl = 49, reward = "0-10级怪", searchrange = 4,
}
gdMonsters[1112] = {
  id = 1112, name = "巨石壁垒统领4", anim = "g_211", aselectfail = 0, atkmode = 1,
  attr = {{type = 1, data = 35000}, {type = 5, min = 10, max = 20}},
  defaultskill = 1001, exp = 32000, intervalattack = 2000, intervalmove = 10000, intervaltrack = 1000,
  isBoss = 1, lvl = 51, reward = "0-10级怪", searchrange = 4,
}
gdMonsters[1113] = {
  id = 1113, name = "巨石壁垒统领5", anim = "g_211", aselectfail = 0, atkmode = 1,
  attr = {{type = 1, data = 40000}, {type = 5, min = 10, max = 20}},
  defaultskill = 1001, exp = 36000, intervalattack = 2000, intervalmove = 10000, intervaltrack = 1000,
  isBoss = 1, lvl = 53, reward = "0-10级怪", searchrange = 4,
}
gdMonsters[1114] = {
  id = 1114, name = "巨石壁垒统领6", anim = "g_211", aselectfail = 0, atkmode = 1,
  attr = {{type = 1, data = 45000}, {type = 5, min = 10, max = 20}},
  defaultskill = 1001, exp = 40000, intervalattack = 2000, intervalmove = 10000, intervaltrack = 1000,
  isBoss = 1, lvl = 55, reward = "0-10级怪", searchrange = 4,
}
gdMonsters[1115] = {
  id = 1115, name = "巨石壁垒统领7", anim = "g_211", aselectfail = 0, atkmode = 1,
  attr = {{type = 1, data = 50000}, {type = 5, min = 10, max = 20}},
  defaultskill = 1001, exp = 44000, intervalattack = 2000, intervalmove = 10000, intervaltrack = 1000,
  isBoss = 1, lvl = 57, reward = "0-10级怪", searchrange = 4,
}
gdMonsters[1116] = {
  id = 1116, name = "巨石壁垒统领8", anim = "g_211", aselectfail = 0, atkmode = 1,
  attr = {{type = 1, data = 55000}, {type = 5, min = 10, max = 20}},
  defaultskill = 1001, exp = 48000, intervalattack = 2000, intervalmove = 10000, intervaltrack = 1000,
  isBoss = 1, lvl = 59, reward = "0-10级怪", searchrange = 4,
}
gdMonsters[1117] = {
  id = 1117, name = "巨石壁垒统领9", anim = "g_211", aselectfail = 0, atkmode = 1,
  attr = {{type = 1, data = 60000}, {type = 5, min = 10, max = 20}},
  defaultskill = 1001, exp = 52000, intervalattack = 2000, intervalmove = 10000, intervaltrack = 1000,
  isBoss = 1, lvl = 61, reward = "0-10级怪", searchrange = 4,
}
gdMonsters[1118] = {
  id = 1118, name = "巨石壁垒统领10", anim = "g_211", aselectfail = 0, atkmode = 1,
  attr = {{type = 1, data = 65000}, {type = 5, min = 10, max = 20}},
  defaultskill = 1001, exp = 56000, intervalattack = 2000, intervalmove = 10000, intervaltrack = 1000,
  isBoss = 1, lvl = 63, reward = "0-10级怪", searchrange = 4,
}
-- our own content: the honour temple's monster
gdMonsters[2014] = {
  id = 2014, name = "圣殿守护者", anim = "g_211", aselectfail = 0, atkmode = 1,
  attr = {{type = 1, data = 50000}, {type = 5, min = 10, max = 20}},
  defaultskill = 1001, exp = 5000, intervalattack = 2000, intervalmove = 10000, intervaltrack = 1000,
  isBoss = 1, lvl = 60, reward = "0-10级怪", searchrange = 4,
}
-- our own content: the flame palace's layer monster
gdMonsters[2021] = {
  id = 2021, name = "烈火魔灵", anim = "g_211", aselectfail = 0, atkmode = 1,
  attr = {{type = 1, data = 3000}, {type = 5, min = 10, max = 20}},
  defaultskill = 1001, exp = 2000, intervalattack = 2000, intervalmove = 10000, intervaltrack = 1000,
  isBoss = 0, lvl = 50, reward = "0-10级怪", searchrange = 4,
}
-- our own content: the ice palace's monsters, layer by layer, and the last layer's final two
gdMonsters[2101] = {
  id = 2101, name = "冰原狼", anim = "g_211", aselectfail = 0, atkmode = 1,
  attr = {{type = 1, data = 2000}, {type = 5, min = 10, max = 20}},
  defaultskill = 1001, exp = 800, intervalattack = 2000, intervalmove = 10000, intervaltrack = 1000,
  isBoss = 0, lvl = 40, reward = "0-10级怪", searchrange = 4,
}
gdMonsters[2102] = {
  id = 2102, name = "冰魄战士", anim = "g_211", aselectfail = 0, atkmode = 1,
  attr = {{type = 1, data = 2500}, {type = 5, min = 10, max = 20}},
  defaultskill = 1001, exp = 1000, intervalattack = 2000, intervalmove = 10000, intervaltrack = 1000,
  isBoss = 0, lvl = 45, reward = "0-10级怪", searchrange = 4,
}
gdMonsters[2103] = {
  id = 2103, name = "冰魄统领", anim = "g_211", aselectfail = 0, atkmode = 1,
  attr = {{type = 1, data = 4000}, {type = 5, min = 10, max = 20}},
  defaultskill = 1001, exp = 1500, intervalattack = 2000, intervalmove = 10000, intervaltrack = 1000,
  isBoss = 0, lvl = 50, reward = "0-10级怪", searchrange = 4,
}
gdMonsters[2109] = {
  id = 2109, name = "寒冰巨人", anim = "g_211", aselectfail = 0, atkmode = 1,
  attr = {{type = 1, data = 20000}, {type = 5, min = 10, max = 20}},
  defaultskill = 1001, exp = 8000, intervalattack = 2000, intervalmove = 10000, intervaltrack = 1000,
  isBoss = 1, lvl = 55, reward = "0-10级怪", searchrange = 4,
}
gdMonsters[2110] = {
  id = 2110, name = "冰霜女王", anim = "g_211", aselectfail = 0, atkmode = 1,
  attr = {{type = 1, data = 20000}, {type = 5, min = 10, max = 20}},
  defaultskill = 1001, exp = 8000, intervalattack = 2000, intervalmove = 10000, intervaltrack = 1000,
  isBoss = 1, lvl = 55, reward = "0-10级怪", searchrange = 4,
}
-- our own content: the flag of the guild flag fight, also the walls of the siege city (which the
-- siege commander repairs)
gdMonsters[500] = {
  id = 500, name = "行会战旗", anim = "g_405", aselectfail = 0, atkmode = 0,
  attr = {{type = 1, data = 200000}, {type = 11, min = 50, max = 100}, {type = 13, min = 50, max = 100}, {type = 5, min = 0, max = 0}, {type = 7, min = 0, max = 0}, {type = 17, data = 0}, {type = 18, data = 0}, {type = 19, data = 0}, {type = 20, data = 0}},
  defaultskill = 1001, exp = 0, intervalattack = 2000, intervalmove = 100000, intervaltrack = 100000,
  isBoss = 0, lvl = 40, reward = "0-10级怪", searchrange = 0,
}

-- our own content: the siege city's arrow towers and the city guards the guard event brings
gdMonsters[2141] = {
  id = 2141, name = "曼戈城箭塔", anim = "g_405", aselectfail = 0, atkmode = 1,
  attr = {{type = 1, data = 100000}, {type = 11, min = 50, max = 100}, {type = 13, min = 50, max = 100}, {type = 5, min = 500, max = 900}, {type = 7, min = 500, max = 900}, {type = 17, data = 0}, {type = 18, data = 0}, {type = 19, data = 2000}, {type = 20, data = 0}},
  defaultskill = 1001, exp = 0, intervalattack = 2000, intervalmove = 100000, intervaltrack = 100000,
  isBoss = 0, lvl = 60, reward = "0-10级怪", searchrange = 8,
}
gdMonsters[2111] = {
  id = 2111, name = "曼戈城守卫", anim = "g_140", aselectfail = 0, atkmode = 1,
  attr = {{type = 1, data = 30000}, {type = 11, min = 80, max = 160}, {type = 13, min = 80, max = 160}, {type = 5, min = 400, max = 800}, {type = 7, min = 400, max = 800}, {type = 17, data = 4}, {type = 18, data = 5}, {type = 19, data = 2000}, {type = 20, data = 800}},
  defaultskill = 1001, exp = 5000, intervalattack = 2000, intervalmove = 2000, intervaltrack = 1000,
  isBoss = 0, lvl = 60, reward = "0-10级怪", searchrange = 6,
}

-- our own content: the boss of the fourth hunt layer
gdMonsters[2127] = {
  id = 2127, name = "狩猎场魔王", anim = "g_150", aselectfail = 0, atkmode = 1,
  attr = {{type = 1, data = 600000}, {type = 11, min = 150, max = 300}, {type = 13, min = 150, max = 300}, {type = 5, min = 1000, max = 2100}, {type = 7, min = 1000, max = 2100}, {type = 17, data = 8}, {type = 18, data = 7}, {type = 19, data = 3000}, {type = 20, data = 1200}},
  defaultskill = 1007, exp = 30000, intervalattack = 1000, intervalmove = 1000, intervaltrack = 750,
  isBoss = 1, lvl = 70, reward = "0-10级怪", searchrange = 6,
}

-- our own content: the battlefield's neutral flag, the boss a side calls and the camp guards
gdMonsters[196] = {
  id = 196, name = "战场旗帜", anim = "g_405", aselectfail = 0, atkmode = 0,
  attr = {{type = 1, data = 100000}, {type = 11, min = 50, max = 100}, {type = 13, min = 50, max = 100}, {type = 5, min = 0, max = 0}, {type = 7, min = 0, max = 0}, {type = 17, data = 0}, {type = 18, data = 0}, {type = 19, data = 0}, {type = 20, data = 0}},
  defaultskill = 1001, exp = 0, intervalattack = 2000, intervalmove = 100000, intervaltrack = 100000,
  isBoss = 0, lvl = 40, reward = "0-10级怪", searchrange = 0,
}
gdMonsters[2138] = {
  id = 2138, name = "战场魔将", anim = "g_150", aselectfail = 0, atkmode = 1,
  attr = {{type = 1, data = 400000}, {type = 11, min = 140, max = 280}, {type = 13, min = 140, max = 280}, {type = 5, min = 900, max = 1900}, {type = 7, min = 900, max = 1900}, {type = 17, data = 8}, {type = 18, data = 7}, {type = 19, data = 3000}, {type = 20, data = 1200}},
  defaultskill = 1007, exp = 20000, intervalattack = 1000, intervalmove = 1000, intervaltrack = 750,
  isBoss = 1, lvl = 65, reward = "0-10级怪", searchrange = 6,
}
gdMonsters[2142] = {
  id = 2142, name = "阵营守卫", anim = "g_140", aselectfail = 0, atkmode = 1,
  attr = {{type = 1, data = 300000}, {type = 11, min = 150, max = 300}, {type = 13, min = 150, max = 300}, {type = 5, min = 1500, max = 3000}, {type = 7, min = 1500, max = 3000}, {type = 17, data = 10}, {type = 18, data = 7}, {type = 19, data = 3000}, {type = 20, data = 1200}},
  defaultskill = 1007, exp = 0, intervalattack = 1000, intervalmove = 100000, intervaltrack = 750,
  isBoss = 0, lvl = 80, reward = "0-10级怪", searchrange = 8,
}

-- our own content: the arena's fighters and its king
gdMonsters[2041] = {
  id = 2041, name = "角斗士", anim = "g_211", aselectfail = 0, atkmode = 1,
  attr = {{type = 1, data = 20000}, {type = 11, min = 40, max = 80}, {type = 13, min = 40, max = 80}, {type = 5, min = 200, max = 400}, {type = 7, min = 200, max = 400}, {type = 17, data = 5}, {type = 18, data = 5}, {type = 19, data = 2000}, {type = 20, data = 800}},
  defaultskill = 1001, exp = 500, intervalattack = 2000, intervalmove = 5000, intervaltrack = 1000,
  isBoss = 0, lvl = 50, reward = "0-10级怪", searchrange = 5,
}
gdMonsters[2042] = {
  id = 2042, name = "角斗之王", anim = "g_150", aselectfail = 0, atkmode = 1,
  attr = {{type = 1, data = 300000}, {type = 11, min = 120, max = 240}, {type = 13, min = 120, max = 240}, {type = 5, min = 900, max = 1800}, {type = 7, min = 900, max = 1800}, {type = 17, data = 8}, {type = 18, data = 7}, {type = 19, data = 3000}, {type = 20, data = 1200}},
  defaultskill = 1007, exp = 10000, intervalattack = 1000, intervalmove = 1000, intervaltrack = 750,
  isBoss = 1, lvl = 65, reward = "0-10级怪", searchrange = 6,
}
-- our own content: the dungeon maps' monsters (treasure cave, dragon city, guard defence, boss dungeons,
-- five elements, reborn temple)
-- our own content: the treasure cave: wave monster and cave boss
gdMonsters[1016] = {
  id = 1016, name = "宝库守护者", anim = "g_211", aselectfail = 0, atkmode = 1,
  attr = {{type = 1, data = 60000}, {type = 5, min = 300, max = 600}, {type = 7, min = 300, max = 600}, {type = 11, min = 80, max = 160}, {type = 13, min = 80, max = 160}, {type = 17, data = 5}, {type = 18, data = 5}},
  defaultskill = 1001, exp = 5500, intervalattack = 2000, intervalmove = 2000, intervaltrack = 1000,
  isBoss = 0, lvl = 55, reward = "55-60级怪", searchrange = 5,
}
gdMonsters[1017] = {
  id = 1017, name = "宝库魔王", anim = "g_211", aselectfail = 0, atkmode = 1,
  attr = {{type = 1, data = 500000}, {type = 5, min = 1200, max = 2400}, {type = 7, min = 1200, max = 2400}, {type = 11, min = 200, max = 400}, {type = 13, min = 200, max = 400}, {type = 17, data = 5}, {type = 18, data = 5}},
  defaultskill = 1001, exp = 6000, intervalattack = 2000, intervalmove = 2000, intervaltrack = 1000,
  isBoss = 1, lvl = 60, reward = "万年古墓BOSS", searchrange = 5,
}
-- our own content: the dragon city: maiden, dragon king, the king's soul, the true king, the revived maiden
gdMonsters[1023] = {
  id = 1023, name = "龙女", anim = "g_211", aselectfail = 0, atkmode = 1,
  attr = {{type = 1, data = 80000}, {type = 5, min = 200, max = 400}, {type = 7, min = 200, max = 400}, {type = 11, min = 80, max = 160}, {type = 13, min = 80, max = 160}, {type = 17, data = 5}, {type = 18, data = 5}},
  defaultskill = 1001, exp = 5500, intervalattack = 2000, intervalmove = 2000, intervaltrack = 1000,
  isBoss = 0, lvl = 55, reward = "55-60级怪", searchrange = 5,
}
gdMonsters[1024] = {
  id = 1024, name = "水域龙王", anim = "g_211", aselectfail = 0, atkmode = 1,
  attr = {{type = 1, data = 600000}, {type = 5, min = 1200, max = 2400}, {type = 7, min = 1200, max = 2400}, {type = 11, min = 200, max = 400}, {type = 13, min = 200, max = 400}, {type = 17, data = 5}, {type = 18, data = 5}},
  defaultskill = 1001, exp = 6000, intervalattack = 2000, intervalmove = 2000, intervaltrack = 1000,
  isBoss = 1, lvl = 60, reward = "万年古墓BOSS", searchrange = 5,
}
gdMonsters[1058] = {
  id = 1058, name = "龙王魂魄", anim = "g_211", aselectfail = 0, atkmode = 1,
  attr = {{type = 1, data = 700000}, {type = 5, min = 1400, max = 2600}, {type = 7, min = 1400, max = 2600}, {type = 11, min = 220, max = 420}, {type = 13, min = 220, max = 420}, {type = 17, data = 5}, {type = 18, data = 5}},
  defaultskill = 1001, exp = 6200, intervalattack = 2000, intervalmove = 2000, intervaltrack = 1000,
  isBoss = 1, lvl = 62, reward = "万年古墓BOSS", searchrange = 5,
}
gdMonsters[1025] = {
  id = 1025, name = "真龙王", anim = "g_211", aselectfail = 0, atkmode = 1,
  attr = {{type = 1, data = 1200000}, {type = 5, min = 1800, max = 3200}, {type = 7, min = 1800, max = 3200}, {type = 11, min = 260, max = 480}, {type = 13, min = 260, max = 480}, {type = 17, data = 5}, {type = 18, data = 5}},
  defaultskill = 1001, exp = 6500, intervalattack = 2000, intervalmove = 2000, intervaltrack = 1000,
  isBoss = 1, lvl = 65, reward = "万年古墓BOSS", searchrange = 5,
}
gdMonsters[1121] = {
  id = 1121, name = "复活的龙女", anim = "g_211", aselectfail = 0, atkmode = 1,
  attr = {{type = 1, data = 80000}, {type = 5, min = 200, max = 400}, {type = 7, min = 200, max = 400}, {type = 11, min = 80, max = 160}, {type = 13, min = 80, max = 160}, {type = 17, data = 5}, {type = 18, data = 5}},
  defaultskill = 1001, exp = 5500, intervalattack = 2000, intervalmove = 2000, intervaltrack = 1000,
  isBoss = 0, lvl = 55, reward = "55-60级怪", searchrange = 5,
}
-- our own content: jwsm: the wick monster and its rare spawn
gdMonsters[1034] = {
  id = 1034, name = "灯芯妖", anim = "g_211", aselectfail = 0, atkmode = 1,
  attr = {{type = 1, data = 40000}, {type = 5, min = 200, max = 400}, {type = 7, min = 200, max = 400}, {type = 11, min = 60, max = 120}, {type = 13, min = 60, max = 120}, {type = 17, data = 5}, {type = 18, data = 5}},
  defaultskill = 1001, exp = 5000, intervalattack = 2000, intervalmove = 2000, intervaltrack = 1000,
  isBoss = 0, lvl = 50, reward = "55-60级怪", searchrange = 5,
}
gdMonsters[1059] = {
  id = 1059, name = "灯芯沉香", anim = "g_211", aselectfail = 0, atkmode = 1,
  attr = {{type = 1, data = 200000}, {type = 5, min = 600, max = 1200}, {type = 7, min = 600, max = 1200}, {type = 11, min = 120, max = 240}, {type = 13, min = 120, max = 240}, {type = 17, data = 5}, {type = 18, data = 5}},
  defaultskill = 1001, exp = 5500, intervalattack = 2000, intervalmove = 2000, intervaltrack = 1000,
  isBoss = 1, lvl = 55, reward = "万年古墓BOSS", searchrange = 5,
}
-- our own content: the guard defence's attackers
gdMonsters[1035] = {
  id = 1035, name = "神殿妖兵", anim = "g_211", aselectfail = 0, atkmode = 1,
  attr = {{type = 1, data = 20000}, {type = 5, min = 150, max = 300}, {type = 7, min = 150, max = 300}, {type = 11, min = 50, max = 100}, {type = 13, min = 50, max = 100}, {type = 17, data = 5}, {type = 18, data = 5}},
  defaultskill = 1001, exp = 5000, intervalattack = 2000, intervalmove = 2000, intervaltrack = 1000,
  isBoss = 0, lvl = 50, reward = "55-60级怪", searchrange = 5,
}
gdMonsters[1039] = {
  id = 1039, name = "神殿妖将", anim = "g_211", aselectfail = 0, atkmode = 1,
  attr = {{type = 1, data = 40000}, {type = 5, min = 250, max = 500}, {type = 7, min = 250, max = 500}, {type = 11, min = 70, max = 140}, {type = 13, min = 70, max = 140}, {type = 17, data = 5}, {type = 18, data = 5}},
  defaultskill = 1001, exp = 5200, intervalattack = 2000, intervalmove = 2000, intervaltrack = 1000,
  isBoss = 0, lvl = 52, reward = "55-60级怪", searchrange = 5,
}
gdMonsters[1037] = {
  id = 1037, name = "分裂妖", anim = "g_211", aselectfail = 0, atkmode = 1,
  attr = {{type = 1, data = 60000}, {type = 5, min = 300, max = 600}, {type = 7, min = 300, max = 600}, {type = 11, min = 80, max = 160}, {type = 13, min = 80, max = 160}, {type = 17, data = 5}, {type = 18, data = 5}},
  defaultskill = 1001, exp = 5400, intervalattack = 2000, intervalmove = 2000, intervaltrack = 1000,
  isBoss = 0, lvl = 54, reward = "55-60级怪", searchrange = 5,
}
gdMonsters[1060] = {
  id = 1060, name = "神殿魔卫", anim = "g_211", aselectfail = 0, atkmode = 1,
  attr = {{type = 1, data = 80000}, {type = 5, min = 400, max = 800}, {type = 7, min = 400, max = 800}, {type = 11, min = 100, max = 200}, {type = 13, min = 100, max = 200}, {type = 17, data = 5}, {type = 18, data = 5}},
  defaultskill = 1001, exp = 5600, intervalattack = 2000, intervalmove = 2000, intervaltrack = 1000,
  isBoss = 0, lvl = 56, reward = "55-60级怪", searchrange = 5,
}
gdMonsters[1038] = {
  id = 1038, name = "神殿魔王", anim = "g_211", aselectfail = 0, atkmode = 1,
  attr = {{type = 1, data = 300000}, {type = 5, min = 900, max = 1800}, {type = 7, min = 900, max = 1800}, {type = 11, min = 180, max = 360}, {type = 13, min = 180, max = 360}, {type = 17, data = 5}, {type = 18, data = 5}},
  defaultskill = 1001, exp = 6000, intervalattack = 2000, intervalmove = 2000, intervaltrack = 1000,
  isBoss = 1, lvl = 60, reward = "万年古墓BOSS", searchrange = 5,
}
-- our own content: mjfy's bosses
gdMonsters[1040] = {
  id = 1040, name = "魔将甲", anim = "g_211", aselectfail = 0, atkmode = 1,
  attr = {{type = 1, data = 400000}, {type = 5, min = 1000, max = 2000}, {type = 7, min = 1000, max = 2000}, {type = 11, min = 180, max = 360}, {type = 13, min = 180, max = 360}, {type = 17, data = 5}, {type = 18, data = 5}},
  defaultskill = 1001, exp = 6000, intervalattack = 2000, intervalmove = 2000, intervaltrack = 1000,
  isBoss = 1, lvl = 60, reward = "万年古墓BOSS", searchrange = 5,
}
gdMonsters[1041] = {
  id = 1041, name = "魔将乙", anim = "g_211", aselectfail = 0, atkmode = 1,
  attr = {{type = 1, data = 400000}, {type = 5, min = 1000, max = 2000}, {type = 7, min = 1000, max = 2000}, {type = 11, min = 180, max = 360}, {type = 13, min = 180, max = 360}, {type = 17, data = 5}, {type = 18, data = 5}},
  defaultskill = 1001, exp = 6000, intervalattack = 2000, intervalmove = 2000, intervaltrack = 1000,
  isBoss = 1, lvl = 60, reward = "万年古墓BOSS", searchrange = 5,
}
gdMonsters[1042] = {
  id = 1042, name = "魔将丙", anim = "g_211", aselectfail = 0, atkmode = 1,
  attr = {{type = 1, data = 400000}, {type = 5, min = 1000, max = 2000}, {type = 7, min = 1000, max = 2000}, {type = 11, min = 180, max = 360}, {type = 13, min = 180, max = 360}, {type = 17, data = 5}, {type = 18, data = 5}},
  defaultskill = 1001, exp = 6000, intervalattack = 2000, intervalmove = 2000, intervaltrack = 1000,
  isBoss = 1, lvl = 60, reward = "万年古墓BOSS", searchrange = 5,
}
gdMonsters[1043] = {
  id = 1043, name = "魔将统领", anim = "g_211", aselectfail = 0, atkmode = 1,
  attr = {{type = 1, data = 800000}, {type = 5, min = 1500, max = 3000}, {type = 7, min = 1500, max = 3000}, {type = 11, min = 240, max = 480}, {type = 13, min = 240, max = 480}, {type = 17, data = 5}, {type = 18, data = 5}},
  defaultskill = 1001, exp = 6500, intervalattack = 2000, intervalmove = 2000, intervaltrack = 1000,
  isBoss = 1, lvl = 65, reward = "万年古墓BOSS", searchrange = 5,
}
-- our own content: msfy's four monsters
gdMonsters[1079] = {
  id = 1079, name = "封印魔一", anim = "g_211", aselectfail = 0, atkmode = 1,
  attr = {{type = 1, data = 300000}, {type = 5, min = 900, max = 1800}, {type = 7, min = 900, max = 1800}, {type = 11, min = 160, max = 320}, {type = 13, min = 160, max = 320}, {type = 17, data = 5}, {type = 18, data = 5}},
  defaultskill = 1001, exp = 6000, intervalattack = 2000, intervalmove = 2000, intervaltrack = 1000,
  isBoss = 1, lvl = 60, reward = "万年古墓BOSS", searchrange = 5,
}
gdMonsters[1080] = {
  id = 1080, name = "封印魔二", anim = "g_211", aselectfail = 0, atkmode = 1,
  attr = {{type = 1, data = 300000}, {type = 5, min = 900, max = 1800}, {type = 7, min = 900, max = 1800}, {type = 11, min = 160, max = 320}, {type = 13, min = 160, max = 320}, {type = 17, data = 5}, {type = 18, data = 5}},
  defaultskill = 1001, exp = 6000, intervalattack = 2000, intervalmove = 2000, intervaltrack = 1000,
  isBoss = 1, lvl = 60, reward = "万年古墓BOSS", searchrange = 5,
}
gdMonsters[1081] = {
  id = 1081, name = "封印魔三", anim = "g_211", aselectfail = 0, atkmode = 1,
  attr = {{type = 1, data = 300000}, {type = 5, min = 900, max = 1800}, {type = 7, min = 900, max = 1800}, {type = 11, min = 160, max = 320}, {type = 13, min = 160, max = 320}, {type = 17, data = 5}, {type = 18, data = 5}},
  defaultskill = 1001, exp = 6000, intervalattack = 2000, intervalmove = 2000, intervaltrack = 1000,
  isBoss = 1, lvl = 60, reward = "万年古墓BOSS", searchrange = 5,
}
gdMonsters[1083] = {
  id = 1083, name = "封印魔四", anim = "g_211", aselectfail = 0, atkmode = 1,
  attr = {{type = 1, data = 300000}, {type = 5, min = 900, max = 1800}, {type = 7, min = 900, max = 1800}, {type = 11, min = 160, max = 320}, {type = 13, min = 160, max = 320}, {type = 17, data = 5}, {type = 18, data = 5}},
  defaultskill = 1001, exp = 6000, intervalattack = 2000, intervalmove = 2000, intervaltrack = 1000,
  isBoss = 1, lvl = 60, reward = "万年古墓BOSS", searchrange = 5,
}
-- our own content: the bosses of sz, gjd and wzsx, the clones and the true form
gdMonsters[1084] = {
  id = 1084, name = "血魔", anim = "g_211", aselectfail = 0, atkmode = 1,
  attr = {{type = 1, data = 500000}, {type = 5, min = 1100, max = 2200}, {type = 7, min = 1100, max = 2200}, {type = 11, min = 200, max = 400}, {type = 13, min = 200, max = 400}, {type = 17, data = 5}, {type = 18, data = 5}},
  defaultskill = 1001, exp = 6000, intervalattack = 2000, intervalmove = 2000, intervaltrack = 1000,
  isBoss = 1, lvl = 60, reward = "万年古墓BOSS", searchrange = 5,
}
gdMonsters[1085] = {
  id = 1085, name = "猪魔", anim = "g_211", aselectfail = 0, atkmode = 1,
  attr = {{type = 1, data = 700000}, {type = 5, min = 1300, max = 2600}, {type = 7, min = 1300, max = 2600}, {type = 11, min = 220, max = 440}, {type = 13, min = 220, max = 440}, {type = 17, data = 5}, {type = 18, data = 5}},
  defaultskill = 1001, exp = 6300, intervalattack = 2000, intervalmove = 2000, intervaltrack = 1000,
  isBoss = 1, lvl = 63, reward = "万年古墓BOSS", searchrange = 5,
}
gdMonsters[1086] = {
  id = 1086, name = "牛魔", anim = "g_211", aselectfail = 0, atkmode = 1,
  attr = {{type = 1, data = 900000}, {type = 5, min = 1500, max = 3000}, {type = 7, min = 1500, max = 3000}, {type = 11, min = 240, max = 480}, {type = 13, min = 240, max = 480}, {type = 17, data = 5}, {type = 18, data = 5}},
  defaultskill = 1001, exp = 6600, intervalattack = 2000, intervalmove = 2000, intervaltrack = 1000,
  isBoss = 1, lvl = 66, reward = "万年古墓BOSS", searchrange = 5,
}
gdMonsters[1096] = {
  id = 1096, name = "牛魔分身", anim = "g_211", aselectfail = 0, atkmode = 1,
  attr = {{type = 1, data = 50000}, {type = 5, min = 300, max = 600}, {type = 7, min = 300, max = 600}, {type = 11, min = 80, max = 160}, {type = 13, min = 80, max = 160}, {type = 17, data = 5}, {type = 18, data = 5}},
  defaultskill = 1001, exp = 6000, intervalattack = 2000, intervalmove = 2000, intervaltrack = 1000,
  isBoss = 0, lvl = 60, reward = "55-60级怪", searchrange = 5,
}
gdMonsters[1098] = {
  id = 1098, name = "牛魔真身", anim = "g_211", aselectfail = 0, atkmode = 1,
  attr = {{type = 1, data = 1500000}, {type = 5, min = 2000, max = 4000}, {type = 7, min = 2000, max = 4000}, {type = 11, min = 300, max = 600}, {type = 13, min = 300, max = 600}, {type = 17, data = 5}, {type = 18, data = 5}},
  defaultskill = 1001, exp = 7000, intervalattack = 2000, intervalmove = 2000, intervaltrack = 1000,
  isBoss = 1, lvl = 70, reward = "万年古墓BOSS", searchrange = 5,
}
-- our own content: the reborn temple's monster
gdMonsters[1061] = {
  id = 1061, name = "转生殿守卫", anim = "g_211", aselectfail = 0, atkmode = 1,
  attr = {{type = 1, data = 50000}, {type = 5, min = 300, max = 600}, {type = 7, min = 300, max = 600}, {type = 11, min = 80, max = 160}, {type = 13, min = 80, max = 160}, {type = 17, data = 5}, {type = 18, data = 5}},
  defaultskill = 1001, exp = 6000, intervalattack = 2000, intervalmove = 2000, intervaltrack = 1000,
  isBoss = 0, lvl = 60, reward = "55-60级怪", searchrange = 5,
}
-- our own content: the five elements: element guards, element bosses and the final boss
gdMonsters[1068] = {
  id = 1068, name = "金之守卫", anim = "g_211", aselectfail = 0, atkmode = 1,
  attr = {{type = 1, data = 60000}, {type = 5, min = 300, max = 600}, {type = 7, min = 300, max = 600}, {type = 11, min = 80, max = 160}, {type = 13, min = 80, max = 160}, {type = 17, data = 5}, {type = 18, data = 5}},
  defaultskill = 1001, exp = 6000, intervalattack = 2000, intervalmove = 2000, intervaltrack = 1000,
  isBoss = 0, lvl = 60, reward = "55-60级怪", searchrange = 5,
}
gdMonsters[1069] = {
  id = 1069, name = "木之守卫", anim = "g_211", aselectfail = 0, atkmode = 1,
  attr = {{type = 1, data = 60000}, {type = 5, min = 300, max = 600}, {type = 7, min = 300, max = 600}, {type = 11, min = 80, max = 160}, {type = 13, min = 80, max = 160}, {type = 17, data = 5}, {type = 18, data = 5}},
  defaultskill = 1001, exp = 6000, intervalattack = 2000, intervalmove = 2000, intervaltrack = 1000,
  isBoss = 0, lvl = 60, reward = "55-60级怪", searchrange = 5,
}
gdMonsters[1070] = {
  id = 1070, name = "水之守卫", anim = "g_211", aselectfail = 0, atkmode = 1,
  attr = {{type = 1, data = 60000}, {type = 5, min = 300, max = 600}, {type = 7, min = 300, max = 600}, {type = 11, min = 80, max = 160}, {type = 13, min = 80, max = 160}, {type = 17, data = 5}, {type = 18, data = 5}},
  defaultskill = 1001, exp = 6000, intervalattack = 2000, intervalmove = 2000, intervaltrack = 1000,
  isBoss = 0, lvl = 60, reward = "55-60级怪", searchrange = 5,
}
gdMonsters[1071] = {
  id = 1071, name = "火之守卫", anim = "g_211", aselectfail = 0, atkmode = 1,
  attr = {{type = 1, data = 60000}, {type = 5, min = 300, max = 600}, {type = 7, min = 300, max = 600}, {type = 11, min = 80, max = 160}, {type = 13, min = 80, max = 160}, {type = 17, data = 5}, {type = 18, data = 5}},
  defaultskill = 1001, exp = 6000, intervalattack = 2000, intervalmove = 2000, intervaltrack = 1000,
  isBoss = 0, lvl = 60, reward = "55-60级怪", searchrange = 5,
}
gdMonsters[1072] = {
  id = 1072, name = "土之守卫", anim = "g_211", aselectfail = 0, atkmode = 1,
  attr = {{type = 1, data = 60000}, {type = 5, min = 300, max = 600}, {type = 7, min = 300, max = 600}, {type = 11, min = 80, max = 160}, {type = 13, min = 80, max = 160}, {type = 17, data = 5}, {type = 18, data = 5}},
  defaultskill = 1001, exp = 6000, intervalattack = 2000, intervalmove = 2000, intervaltrack = 1000,
  isBoss = 0, lvl = 60, reward = "55-60级怪", searchrange = 5,
}
gdMonsters[1073] = {
  id = 1073, name = "金之魔王", anim = "g_211", aselectfail = 0, atkmode = 1,
  attr = {{type = 1, data = 600000}, {type = 5, min = 1400, max = 2800}, {type = 7, min = 1400, max = 2800}, {type = 11, min = 220, max = 440}, {type = 13, min = 220, max = 440}, {type = 17, data = 5}, {type = 18, data = 5}},
  defaultskill = 1001, exp = 6500, intervalattack = 2000, intervalmove = 2000, intervaltrack = 1000,
  isBoss = 1, lvl = 65, reward = "万年古墓BOSS", searchrange = 5,
}
gdMonsters[1074] = {
  id = 1074, name = "木之魔王", anim = "g_211", aselectfail = 0, atkmode = 1,
  attr = {{type = 1, data = 600000}, {type = 5, min = 1400, max = 2800}, {type = 7, min = 1400, max = 2800}, {type = 11, min = 220, max = 440}, {type = 13, min = 220, max = 440}, {type = 17, data = 5}, {type = 18, data = 5}},
  defaultskill = 1001, exp = 6500, intervalattack = 2000, intervalmove = 2000, intervaltrack = 1000,
  isBoss = 1, lvl = 65, reward = "万年古墓BOSS", searchrange = 5,
}
gdMonsters[1075] = {
  id = 1075, name = "水之魔王", anim = "g_211", aselectfail = 0, atkmode = 1,
  attr = {{type = 1, data = 600000}, {type = 5, min = 1400, max = 2800}, {type = 7, min = 1400, max = 2800}, {type = 11, min = 220, max = 440}, {type = 13, min = 220, max = 440}, {type = 17, data = 5}, {type = 18, data = 5}},
  defaultskill = 1001, exp = 6500, intervalattack = 2000, intervalmove = 2000, intervaltrack = 1000,
  isBoss = 1, lvl = 65, reward = "万年古墓BOSS", searchrange = 5,
}
gdMonsters[1076] = {
  id = 1076, name = "火之魔王", anim = "g_211", aselectfail = 0, atkmode = 1,
  attr = {{type = 1, data = 600000}, {type = 5, min = 1400, max = 2800}, {type = 7, min = 1400, max = 2800}, {type = 11, min = 220, max = 440}, {type = 13, min = 220, max = 440}, {type = 17, data = 5}, {type = 18, data = 5}},
  defaultskill = 1001, exp = 6500, intervalattack = 2000, intervalmove = 2000, intervaltrack = 1000,
  isBoss = 1, lvl = 65, reward = "万年古墓BOSS", searchrange = 5,
}
gdMonsters[1077] = {
  id = 1077, name = "土之魔王", anim = "g_211", aselectfail = 0, atkmode = 1,
  attr = {{type = 1, data = 600000}, {type = 5, min = 1400, max = 2800}, {type = 7, min = 1400, max = 2800}, {type = 11, min = 220, max = 440}, {type = 13, min = 220, max = 440}, {type = 17, data = 5}, {type = 18, data = 5}},
  defaultskill = 1001, exp = 6500, intervalattack = 2000, intervalmove = 2000, intervaltrack = 1000,
  isBoss = 1, lvl = 65, reward = "万年古墓BOSS", searchrange = 5,
}
gdMonsters[1078] = {
  id = 1078, name = "炼狱魔尊", anim = "g_211", aselectfail = 0, atkmode = 1,
  attr = {{type = 1, data = 2000000}, {type = 5, min = 2400, max = 4800}, {type = 7, min = 2400, max = 4800}, {type = 11, min = 320, max = 640}, {type = 13, min = 320, max = 640}, {type = 17, data = 5}, {type = 18, data = 5}},
  defaultskill = 1001, exp = 7200, intervalattack = 2000, intervalmove = 2000, intervaltrack = 1000,
  isBoss = 1, lvl = 72, reward = "万年古墓BOSS", searchrange = 5,
}
