-- data/rewardex_data
-- Named rewards that resolve to one item per career and gender. Keyed by the reward name, which
-- a repay reward entry names in its `itemname`. `reward` holds six slots, slot
-- 2 x (career - 1) + gender: 1 warrior male, 2 warrior female, 3 mage male, 4 mage female,
-- 5 taoist male, 6 taoist female. A slot is {name, count, type} (type = the item sid, count per
-- unit of the naming entry, name for reading; optional itemIsBind = true for a bound grant), or
-- {} when that career and gender get nothing.
--
-- Reload: the table is created only when it does not exist yet, and each record is assigned
-- whole under its name, so a reload rewrites these records and keeps any other name.

gdRewardEx = init_table_safely(gdRewardEx)

gdRewardEx["技能书1"] = {
  id = 1, name = "技能书1",
  reward = {
    { name = "风刃", count = 1, type = 30106 },
    { name = "风刃", count = 1, type = 30106 },
    { name = "火球术", count = 1, type = 30112 },
    { name = "火球术", count = 1, type = 30112 },
    { name = "幻剑诀", count = 1, type = 30127 },
    { name = "幻剑诀", count = 1, type = 30127 },
  },
}

gdRewardEx["技能书2"] = {
  id = 2, name = "技能书2",
  reward = {
    {},
    {},
    {},
    {},
    { name = "灵魂锻炼术", count = 1, type = 30132 },
    { name = "灵魂锻炼术", count = 1, type = 30132 },
  },
}

gdRewardEx["技能书3"] = {
  id = 3, name = "技能书3",
  reward = {
    { name = "基础刀法", count = 1, type = 30097 },
    { name = "基础刀法", count = 1, type = 30097 },
    { name = "神念压制", count = 1, type = 30116 },
    { name = "神念压制", count = 1, type = 30116 },
    { name = "摄魂咒", count = 1, type = 30099 },
    { name = "摄魂咒", count = 1, type = 30099 },
  },
}

gdRewardEx["技能书4"] = {
  id = 4, name = "技能书4",
  reward = {
    {},
    {},
    { name = "落雷", count = 1, type = 30114 },
    { name = "落雷", count = 1, type = 30114 },
    {},
    {},
  },
}

gdRewardEx["技能书5"] = {
  id = 5, name = "技能书5",
  reward = {
    { name = "鬼煞刀法", count = 1, type = 30104 },
    { name = "鬼煞刀法", count = 1, type = 30104 },
    {},
    {},
    { name = "甘霖咒", count = 1, type = 30125 },
    { name = "甘霖咒", count = 1, type = 30125 },
  },
}

gdRewardEx["技能书6"] = {
  id = 6, name = "技能书6",
  reward = {
    {},
    {},
    {},
    {},
    { name = "匿踪帷幕", count = 1, type = 30130 },
    { name = "匿踪帷幕", count = 1, type = 30130 },
  },
}

gdRewardEx["技能书7"] = {
  id = 7, name = "技能书7",
  reward = {
    {},
    {},
    {},
    {},
    { name = "神圣护体术", count = 1, type = 30134 },
    { name = "神圣护体术", count = 1, type = 30134 },
  },
}

gdRewardEx["技能书8"] = {
  id = 8, name = "技能书8",
  reward = {
    {},
    {},
    { name = "幻火阵", count = 1, type = 30110 },
    { name = "幻火阵", count = 1, type = 30110 },
    {},
    {},
  },
}

gdRewardEx["2级特戒"] = {
  id = 31, name = "2级特戒",
  reward = {
    { name = "星瀚幽路定身戒指", count = 1, type = 60232 },
    { name = "星瀚幽路定身戒指", count = 1, type = 60232 },
    { name = "碎寂震天护法戒指", count = 1, type = 60240 },
    { name = "碎寂震天护法戒指", count = 1, type = 60240 },
    { name = "八卦錾金复生戒指", count = 1, type = 60224 },
    { name = "八卦錾金复生戒指", count = 1, type = 60224 },
  },
}
