-- data/item_data: the item catalogue and the improvements each kind of equipment allows.
--
-- Reload: gdItems, gdItemAttr, gdItemUpgrade, gdItemSuite and gdItemOperaByCate are kept (created
-- only when absent) and their rows are written again; ItemID is replaced by a new empty table.
--
-- Record form of gdItems (every field optional; a reader takes 0 for a missing number and ""
-- for a missing text): name, icon, anim, anim2 (weapons: female art), horseanim (mounts), cate
-- (1 equipment, 3 usable item), type (equipment kind 1-15 below), class (1 warrior, 2 mage,
-- 3 taoist, 0 all), gender (1 male, 2 female, 0 both), req_level, rebornlvl, skillid, exweapon,
-- datax, datay, datas, suite_id, attr (entries {type = code, data = n} or
-- {type = code, min = a, max = b}).

gdItems = init_table_safely(gdItems)
gdItemAttr = init_table_safely(gdItemAttr)
gdItemUpgrade = init_table_safely(gdItemUpgrade)
gdItemSuite = init_table_safely(gdItemSuite)
gdItemOperaByCate = init_table_safely(gdItemOperaByCate)
ItemID = {}

-- Equipment kinds (the `type` of an equipment record).
ItemType_Equip_Weapon = 1
ItemType_Equip_Helmet = 2
ItemType_Equip_Neckless = 3
ItemType_Equip_Ring = 4
ItemType_Equip_Medal = 5
ItemType_Equip_Cloth = 6
ItemType_Equip_Shoes = 7
ItemType_Equip_Belt = 8
ItemType_Equip_Bangle = 9
ItemType_Equip_Stone = 10
ItemType_Equip_Wings = 11
ItemType_Equip_Fashion = 12
ItemType_Equip_Magic_Weapon = 13
ItemType_Equip_Material = 14
ItemType_Equip_Foot = 15

-- Improvements offered per kind, 1 allowed and 0 not: qh enhance, jd appraise, sj upgrade,
-- ql awaken, zy transfer, dz rebirth forging, fm enchant (operations 0 to 6 in that order).
gdItemOperaByCate[ItemType_Equip_Weapon] = {qh = 1, jd = 1, sj = 1, ql = 0, zy = 1, dz = 1, fm = 1}
gdItemOperaByCate[ItemType_Equip_Helmet] = {qh = 1, jd = 1, sj = 1, ql = 0, zy = 1, dz = 1, fm = 1}
gdItemOperaByCate[ItemType_Equip_Neckless] = {qh = 1, jd = 1, sj = 1, ql = 0, zy = 1, dz = 1, fm = 1}
gdItemOperaByCate[ItemType_Equip_Ring] = {qh = 1, jd = 1, sj = 1, ql = 0, zy = 1, dz = 1, fm = 1}
gdItemOperaByCate[ItemType_Equip_Medal] = {qh = 1, jd = 1, sj = 1, ql = 0, zy = 1, dz = 1, fm = 1}
gdItemOperaByCate[ItemType_Equip_Cloth] = {qh = 1, jd = 1, sj = 1, ql = 0, zy = 1, dz = 1, fm = 1}
gdItemOperaByCate[ItemType_Equip_Shoes] = {qh = 1, jd = 1, sj = 1, ql = 0, zy = 1, dz = 1, fm = 1}
gdItemOperaByCate[ItemType_Equip_Belt] = {qh = 1, jd = 1, sj = 1, ql = 0, zy = 1, dz = 1, fm = 1}
gdItemOperaByCate[ItemType_Equip_Bangle] = {qh = 1, jd = 1, sj = 1, ql = 0, zy = 1, dz = 1, fm = 1}
gdItemOperaByCate[ItemType_Equip_Stone] = {qh = 1, jd = 1, sj = 1, ql = 0, zy = 1, dz = 1, fm = 1}
gdItemOperaByCate[ItemType_Equip_Wings] = {qh = 1, jd = 0, sj = 0, ql = 0, zy = 1, dz = 0, fm = 0}
gdItemOperaByCate[ItemType_Equip_Fashion] = {qh = 0, jd = 0, sj = 1, ql = 0, zy = 1, dz = 0, fm = 0}
gdItemOperaByCate[ItemType_Equip_Magic_Weapon] = {qh = 0, jd = 0, sj = 1, ql = 1, zy = 1, dz = 0, fm = 0}
gdItemOperaByCate[ItemType_Equip_Material] = {qh = 0, jd = 0, sj = 0, ql = 0, zy = 1, dz = 0, fm = 0}
-- our own content: footprints are upgraded (footprint upgrade table) and transferred, nothing else
gdItemOperaByCate[ItemType_Equip_Foot] = {qh = 0, jd = 0, sj = 1, ql = 0, zy = 1, dz = 0, fm = 0}

-- Virtual currency items: granting one grants the currency.
-- our own content: records of the currencies (the shown names are the game's own)
gdItems[1] = {name = "经验", icon = "item_exp", cate = 0, type = 0}
gdItems[2] = {name = "金币", icon = "item_money", cate = 0, type = 0}
gdItems[3] = {name = "元宝", icon = "item_gold", cate = 0, type = 0}
gdItems[4] = {name = "礼券", icon = "item_coupon", cate = 0, type = 0}
gdItems[6] = {name = "真元", icon = "item_honor", cate = 0, type = 0}

-- Money piles: the icon of 9 for fewer than 100 money, of 10 for 100 to 999, of 11 for more.
-- our own content: the three pile records
gdItems[9] = {name = "金币", icon = "item_money_small", cate = 0, type = 0}
gdItems[10] = {name = "金币", icon = "item_money_middle", cate = 0, type = 0}
gdItems[11] = {name = "金币", icon = "item_money_large", cate = 0, type = 0}

-- our own content: the guild call scroll (sends a guild call; field maps only)
gdItems[30028] = {name = "行会召集令", icon = "item_30028", cate = 3, type = 1, req_level = 1}

-- our own content: materials of the equipment upgrade chains (upgrade stones, rebirth crystal)
-- and of the mount equipment advancement
gdItems[40000] = {name = "一阶升级石", icon = "item_40000", cate = 2, type = 1}
gdItems[40001] = {name = "二阶升级石", icon = "item_40001", cate = 2, type = 1}
gdItems[40002] = {name = "三阶升级石", icon = "item_40002", cate = 2, type = 1}
gdItems[40003] = {name = "四阶升级石", icon = "item_40003", cate = 2, type = 1}
gdItems[40004] = {name = "五阶升级石", icon = "item_40004", cate = 2, type = 1}
gdItems[40014] = {name = "转生晶石", icon = "item_40014", cate = 2, type = 1}
gdItems[40154] = {name = "坐骑装备进阶石", icon = "item_40154", cate = 2, type = 1}

-- our own content: the equipment of the upgrade chains 60001 > 60011 > ... > 60051 and
-- 60000 > 60010 (warrior weapons)
gdItems[60000] = {name = "龙纹剑", icon = "item_60000", anim = "w_040", anim2 = "w_041", cate = 1,
  type = ItemType_Equip_Weapon, class = 1, gender = 0, req_level = 40, rebornlvl = 0,
  attr = {{type = 5, min = 20, max = 45}}}
gdItems[60010] = {name = "龙纹剑·改", icon = "item_60010", anim = "w_040", anim2 = "w_041", cate = 1,
  type = ItemType_Equip_Weapon, class = 1, gender = 0, req_level = 45, rebornlvl = 0,
  attr = {{type = 5, min = 26, max = 58}}}
gdItems[60001] = {name = "裁决之刃(一阶)", icon = "item_60001", anim = "w_050", cate = 1,
  type = ItemType_Equip_Weapon, class = 1, gender = 0, req_level = 40, rebornlvl = 0,
  attr = {{type = 5, min = 22, max = 48}}}
gdItems[60011] = {name = "裁决之刃(二阶)", icon = "item_60011", anim = "w_050", cate = 1,
  type = ItemType_Equip_Weapon, class = 1, gender = 0, req_level = 45, rebornlvl = 0,
  attr = {{type = 5, min = 28, max = 60}}}
gdItems[60021] = {name = "裁决之刃(三阶)", icon = "item_60021", anim = "w_051", cate = 1,
  type = ItemType_Equip_Weapon, class = 1, gender = 0, req_level = 50, rebornlvl = 0,
  attr = {{type = 5, min = 34, max = 74}}}
gdItems[60031] = {name = "裁决之刃(四阶)", icon = "item_60031", anim = "w_051", cate = 1,
  type = ItemType_Equip_Weapon, class = 1, gender = 0, req_level = 55, rebornlvl = 0,
  attr = {{type = 5, min = 41, max = 90}}}
gdItems[60041] = {name = "裁决之刃(五阶)", icon = "item_60041", anim = "w_052", cate = 1,
  type = ItemType_Equip_Weapon, class = 1, gender = 0, req_level = 60, rebornlvl = 0,
  attr = {{type = 5, min = 49, max = 108}}}
gdItems[60051] = {name = "裁决之刃(六阶)", icon = "item_60051", anim = "w_052", cate = 1,
  type = ItemType_Equip_Weapon, class = 1, gender = 0, req_level = 65, rebornlvl = 1,
  attr = {{type = 5, min = 58, max = 128}}}

-- our own content: the newcomer's clothes and weapon
gdItems[70000] = {name = "新手布衣(男)", icon = "item_70000", anim = "m_001", cate = 1,
  type = ItemType_Equip_Cloth, class = 0, gender = 1, req_level = 1,
  attr = {{type = 11, min = 0, max = 2}, {type = 13, min = 0, max = 1}}}
gdItems[70001] = {name = "新手布衣(女)", icon = "item_70001", anim = "m_001", cate = 1,
  type = ItemType_Equip_Cloth, class = 0, gender = 2, req_level = 1,
  attr = {{type = 11, min = 0, max = 2}, {type = 13, min = 0, max = 1}}}
gdItems[70002] = {name = "木剑", icon = "item_70002", anim = "w_001", cate = 1,
  type = ItemType_Equip_Weapon, class = 0, gender = 0, req_level = 1,
  attr = {{type = 5, min = 1, max = 3}}}

-- our own content: the mining tools; each grants its mining skill while worn: 2040 mining,
-- 2041 diamond mining for 70174, the diamond pick, which works in the diamond mine only
gdItems[70167] = {name = "铁镐", icon = "item_70167", anim = "w_090", cate = 1,
  type = ItemType_Equip_Weapon, req_level = 10, skillid = 2040, attr = {{type = 5, min = 1, max = 4}}}
gdItems[70168] = {name = "精铁镐", icon = "item_70168", anim = "w_090", cate = 1,
  type = ItemType_Equip_Weapon, req_level = 15, skillid = 2040, attr = {{type = 5, min = 2, max = 6}}}
gdItems[70169] = {name = "钢镐", icon = "item_70169", anim = "w_091", cate = 1,
  type = ItemType_Equip_Weapon, req_level = 20, skillid = 2040, attr = {{type = 5, min = 3, max = 8}}}
gdItems[70170] = {name = "精钢镐", icon = "item_70170", anim = "w_091", cate = 1,
  type = ItemType_Equip_Weapon, req_level = 25, skillid = 2040, attr = {{type = 5, min = 4, max = 10}}}
gdItems[70171] = {name = "玄铁镐", icon = "item_70171", anim = "w_092", cate = 1,
  type = ItemType_Equip_Weapon, req_level = 30, skillid = 2040, attr = {{type = 5, min = 5, max = 12}}}
gdItems[70172] = {name = "寒铁镐", icon = "item_70172", anim = "w_092", cate = 1,
  type = ItemType_Equip_Weapon, req_level = 35, skillid = 2040, attr = {{type = 5, min = 6, max = 14}}}
gdItems[70173] = {name = "乌金镐", icon = "item_70173", anim = "w_093", cate = 1,
  type = ItemType_Equip_Weapon, req_level = 40, skillid = 2040, attr = {{type = 5, min = 7, max = 16}}}
gdItems[70174] = {name = "钻石镐", icon = "item_70174", anim = "w_093", cate = 1,
  type = ItemType_Equip_Weapon, req_level = 40, skillid = 2041, attr = {{type = 5, min = 7, max = 16}}}

-- our own content: the first wings
gdItems[80000] = {name = "灵羽之翼", icon = "item_80000", anim = "c_000", cate = 1,
  type = ItemType_Equip_Wings, class = 0, gender = 0, req_level = 1,
  attr = {{type = 1, data = 100}, {type = 2, data = 100}}}
