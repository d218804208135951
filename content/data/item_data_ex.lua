-- data/item_data_ex: the names of the attribute codes, which codes are percentages, and the tables
-- of equipment improvement (upgrade chains, enhancement, repair prices, mounts and the rest).
-- Reload: every table is created when missing; gdAttrName, gdAttrIsPercent and gdHorseEquipJinJie
-- are then replaced by the literal tables below, the others are kept and receive their rows per key.
gdAttrName = init_table_safely(gdAttrName)
gdAttrIsPercent = init_table_safely(gdAttrIsPercent)
gdHorseEquipJinJie = init_table_safely(gdHorseEquipJinJie)
gdEquipUpgrade = init_table_safely(gdEquipUpgrade)
gdEquipEnhance = init_table_safely(gdEquipEnhance)
gdItemRepair = init_table_safely(gdItemRepair)
gdEquipEvaluate = init_table_safely(gdEquipEvaluate)
gdItemMerge = init_table_safely(gdItemMerge)
gdItemStoneTransform = init_table_safely(gdItemStoneTransform)
gdItemReBorn = init_table_safely(gdItemReBorn)
gdtgtItemMergeType = init_table_safely(gdtgtItemMergeType)
gdsrcItemMergeType = init_table_safely(gdsrcItemMergeType)
gddescription = init_table_safely(gddescription)
gdWingEnhance = init_table_safely(gdWingEnhance)
gdBestEvaluate = init_table_safely(gdBestEvaluate)
gdOpenMagicWeapon = init_table_safely(gdOpenMagicWeapon)
gdFootUp = init_table_safely(gdFootUp)
gdFuMo = init_table_safely(gdFuMo)
gdFuMoEnhance = init_table_safely(gdFuMoEnhance)
gdHorseBaseStats = init_table_safely(gdHorseBaseStats)
gdHorsePeiYang = init_table_safely(gdHorsePeiYang)
gdHorseJinJie = init_table_safely(gdHorseJinJie)
gdHorseEquipBaseStats = init_table_safely(gdHorseEquipBaseStats)
gdHorseEquipQiangHua = init_table_safely(gdHorseEquipQiangHua)

-- attribute code -> the name shown for it (percent variants are code 29 + the stat code; only 30 and 31
-- are named)
gdAttrName = {
  [1] = "生命上限",
  [2] = "魔法上限",
  [3] = "生命",
  [4] = "魔法",
  [5] = "物理攻击下限",
  [6] = "物理攻击上限",
  [7] = "法攻",
  [8] = "魔法攻击上限",
  [9] = "道攻",
  [10] = "最大道攻",
  [11] = "最小物理防御",
  [12] = "最大物理防御",
  [13] = "魔防",
  [14] = "最大魔防",
  [15] = "生命恢复",
  [16] = "魔法恢复",
  [17] = "物理命中",
  [18] = "敏捷",
  [19] = "魔法命中",
  [20] = "魔法闪避",
  [21] = "毒物闪避",
  [22] = "毒物恢复",
  [23] = "麻痹",
  [24] = "死亡恢复",
  [25] = "幸运",
  [26] = "诅咒",
  [27] = "神圣",
  [28] = "魔法值抵消伤害",
  [30] = "生命上限%",
  [31] = "魔法上限%",
  [700] = "经验玉",
  [701] = "杀怪经验额外",
  [705] = "基础怪物金币掉落",
  [710] = "特殊攻击",
  [730] = "对玩家造成伤害",
  [800] = "道士毒",
}

-- attribute code -> whether its amounts are percentages (hundredths of a percent)
gdAttrIsPercent = {
  [1] = false,
  [2] = false,
  [3] = false,
  [4] = false,
  [5] = false,
  [6] = false,
  [7] = false,
  [8] = false,
  [9] = false,
  [10] = false,
  [11] = false,
  [12] = false,
  [13] = false,
  [14] = false,
  [15] = true,
  [16] = true,
  [17] = true,
  [18] = false,
  [19] = true,
  [20] = true,
  [21] = true,
  [22] = true,
  [23] = false,
  [24] = true,
  [25] = false,
  [26] = false,
  [27] = false,
  [28] = true,
  [30] = true,
  [31] = true,
  [700] = true,
  [701] = true,
  [705] = true,
  [710] = false,
  [730] = true,
  [800] = true,
}

-- upgrade chains: source equipment sid -> one step of its chain
gdEquipUpgrade[60001] = {dstEquipId = 60011, reqItemId = 40000, reqItemCnt = 18, reqGold = 10000, reqEhLevel = 0, rebornreq = 40014, reborncnt = 16}
gdEquipUpgrade[60011] = {dstEquipId = 60021, reqItemId = 40001, reqItemCnt = 18, reqGold = 20000, reqEhLevel = 4, rebornreq = 40014, reborncnt = 18}
gdEquipUpgrade[60021] = {dstEquipId = 60031, reqItemId = 40002, reqItemCnt = 18, reqGold = 30000, reqEhLevel = 5, rebornreq = 40014, reborncnt = 20}
gdEquipUpgrade[60031] = {dstEquipId = 60041, reqItemId = 40003, reqItemCnt = 18, reqGold = 40000, reqEhLevel = 6, rebornreq = 40014, reborncnt = 22}
gdEquipUpgrade[60041] = {dstEquipId = 60051, reqItemId = 40004, reqItemCnt = 18, reqGold = 50000, reqEhLevel = 8, rebornreq = 40014, reborncnt = 24}
gdEquipUpgrade[60000] = {dstEquipId = 60010, reqItemId = 40000, reqItemCnt = 40, reqGold = 10000, reqEhLevel = 0, rebornreq = 40014, reborncnt = 16}

-- our own content: enhancement rows; an item at enhancement level e uses row e - 1, whose enhanceValue
-- is added to the maximum code of every {type, min, max} entry of the item (level 0 adds nothing)
gdEquipEnhance[0] = {id = 0, enhanceValue = 1}
gdEquipEnhance[1] = {id = 1, enhanceValue = 2}
gdEquipEnhance[2] = {id = 2, enhanceValue = 4}
gdEquipEnhance[3] = {id = 3, enhanceValue = 6}
gdEquipEnhance[4] = {id = 4, enhanceValue = 9}
gdEquipEnhance[5] = {id = 5, enhanceValue = 12}
gdEquipEnhance[6] = {id = 6, enhanceValue = 16}
gdEquipEnhance[7] = {id = 7, enhanceValue = 20}
gdEquipEnhance[8] = {id = 8, enhanceValue = 25}
gdEquipEnhance[9] = {id = 9, enhanceValue = 30}
gdEquipEnhance[10] = {id = 10, enhanceValue = 36}
gdEquipEnhance[11] = {id = 11, enhanceValue = 42}

-- our own content: repair price of one point of durability, by the item's required level
gdItemRepair[1] = {money = 1}
gdItemRepair[5] = {money = 1}
gdItemRepair[10] = {money = 1}
gdItemRepair[15] = {money = 2}
gdItemRepair[20] = {money = 2}
gdItemRepair[25] = {money = 3}
gdItemRepair[30] = {money = 3}
gdItemRepair[35] = {money = 4}
gdItemRepair[40] = {money = 4}
gdItemRepair[45] = {money = 5}
gdItemRepair[50] = {money = 5}
gdItemRepair[55] = {money = 6}
gdItemRepair[60] = {money = 6}
gdItemRepair[65] = {money = 7}
gdItemRepair[70] = {money = 7}
gdItemRepair[75] = {money = 8}
gdItemRepair[80] = {money = 8}
gdItemRepair[85] = {money = 9}
gdItemRepair[90] = {money = 9}
gdItemRepair[95] = {money = 10}

-- mount equipment advancement, by level
gdHorseEquipJinJie = {
  [1] = {Level = 1, ItemCfgID = 40154, ItemCount = 10, Money = 100000},
  [2] = {Level = 2, ItemCfgID = 40154, ItemCount = 15, Money = 100000},
  [3] = {Level = 3, ItemCfgID = 40154, ItemCount = 20, Money = 100000},
  [4] = {Level = 4, ItemCfgID = 40154, ItemCount = 25, Money = 100000},
  [5] = {Level = 5, ItemCfgID = 40154, ItemCount = 30, Money = 100000},
}
