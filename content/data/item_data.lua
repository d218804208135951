-- data/item_data: the item catalogue and the improvements each kind of equipment allows.
--
-- Reload: gdItems, gdItemAttr, gdItemUpgrade, gdItemSuite and gdItemOperaByCate are kept (created
-- only when absent) and their rows are written again; ItemID is replaced by a new empty table.
--
-- Record form of gdItems (every field optional; a reader takes 0 for a missing number and ""
-- for a missing text): name, icon, anim, anim2 (weapons: female art), horseanim (mounts), cate
-- (0 currency, 1 equipment, 2 material or token, 3 usable item, 4 mount), type (equipment kind
-- 1-15 below; 1 for the other categories but currency), class (1 warrior, 2 mage,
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
gdItems[60000] = {name = "青锋剑", icon = "item_60000", anim = "w_040", anim2 = "w_041", cate = 1,
  type = ItemType_Equip_Weapon, class = 1, gender = 0, req_level = 40, rebornlvl = 0,
  attr = {{type = 5, min = 20, max = 45}}}
gdItems[60010] = {name = "青锋剑·改", icon = "item_60010", anim = "w_040", anim2 = "w_041", cate = 1,
  type = ItemType_Equip_Weapon, class = 1, gender = 0, req_level = 45, rebornlvl = 0,
  attr = {{type = 5, min = 26, max = 58}}}
gdItems[60001] = {name = "破军刃(一阶)", icon = "item_60001", anim = "w_050", cate = 1,
  type = ItemType_Equip_Weapon, class = 1, gender = 0, req_level = 40, rebornlvl = 0,
  attr = {{type = 5, min = 22, max = 48}}}
gdItems[60011] = {name = "破军刃(二阶)", icon = "item_60011", anim = "w_050", cate = 1,
  type = ItemType_Equip_Weapon, class = 1, gender = 0, req_level = 45, rebornlvl = 0,
  attr = {{type = 5, min = 28, max = 60}}}
gdItems[60021] = {name = "破军刃(三阶)", icon = "item_60021", anim = "w_051", cate = 1,
  type = ItemType_Equip_Weapon, class = 1, gender = 0, req_level = 50, rebornlvl = 0,
  attr = {{type = 5, min = 34, max = 74}}}
gdItems[60031] = {name = "破军刃(四阶)", icon = "item_60031", anim = "w_051", cate = 1,
  type = ItemType_Equip_Weapon, class = 1, gender = 0, req_level = 55, rebornlvl = 0,
  attr = {{type = 5, min = 41, max = 90}}}
gdItems[60041] = {name = "破军刃(五阶)", icon = "item_60041", anim = "w_052", cate = 1,
  type = ItemType_Equip_Weapon, class = 1, gender = 0, req_level = 60, rebornlvl = 0,
  attr = {{type = 5, min = 49, max = 108}}}
gdItems[60051] = {name = "破军刃(六阶)", icon = "item_60051", anim = "w_052", cate = 1,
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

-- our own content: named by the login rewards (gdLoginReward, days 2, 6 and 7): the first of the
-- seven soul stones of levels 5, 8 and 10 (level L begins at 10007 + 7 x (L - 1))
gdItems[10035] = {name = "五级生命魂石", icon = "item_10035", cate = 2, type = 1}
gdItems[10056] = {name = "八级生命魂石", icon = "item_10056", cate = 2, type = 1}
gdItems[10070] = {name = "十级生命魂石", icon = "item_10070", cate = 2, type = 1}

-- our own content: named by the open-server tasks, the login rewards, the guild exploration and
-- shop 1: experience charms (a kill-experience gene for one or two hours; the divine charms for
-- eight hours)
gdItems[30000] = {name = "1.5倍经验符(1小时)", icon = "item_30000", cate = 3, type = 1}
gdItems[30001] = {name = "1.5倍经验符(2小时)", icon = "item_30001", cate = 3, type = 1}
gdItems[30002] = {name = "双倍经验符(1小时)", icon = "item_30002", cate = 3, type = 1}
gdItems[30003] = {name = "双倍经验符(2小时)", icon = "item_30003", cate = 3, type = 1}
gdItems[30005] = {name = "2.5倍经验符(1小时)", icon = "item_30005", cate = 3, type = 1}
gdItems[30164] = {name = "10倍经验神符(8小时)", icon = "item_30164", cate = 3, type = 1}
gdItems[30165] = {name = "6倍经验神符(8小时)", icon = "item_30165", cate = 3, type = 1}

-- our own content: named by quest 40: the first pack of the newcomer's level chain
gdItems[30006] = {name = "新手礼包(一)", icon = "item_30006", cate = 3, type = 1, req_level = 1}

-- our own content: named by shop 1 and the login rewards: the random teleport scroll, the guild
-- return scroll and their bundles of 50 (30015 random teleport, 30016 return scrolls)
gdItems[30015] = {name = "随机传送卷包", icon = "item_30015", cate = 3, type = 1}
gdItems[30016] = {name = "回城卷包", icon = "item_30016", cate = 3, type = 1}
gdItems[30024] = {name = "随机传送卷", icon = "item_30024", cate = 3, type = 1}
gdItems[30025] = {name = "行会回城卷", icon = "item_30025", cate = 3, type = 1}

-- our own content: named by the recycling bands and the guild exploration: the repair oil that
-- restores all worn equipment, and the blessing oil that moves a weapon's luck
gdItems[30017] = {name = "战神油", icon = "item_30017", cate = 3, type = 1}
gdItems[30018] = {name = "祝福油", icon = "item_30018", cate = 3, type = 1}

-- our own content: named by the daily quest rewards (gdReward): the daily gift box
gdItems[30027] = {name = "日常礼盒", icon = "item_30027", cate = 3, type = 1}

-- our own content: named by the login rewards, the guild welfare and exploration tables and the
-- gift packs: the mystery egg (a treasure-hunt draw), the gene fruits, the bonfire charms and the
-- guild fund bags
gdItems[30033] = {name = "小宗门资金袋", icon = "item_30033", cate = 3, type = 1}
gdItems[30034] = {name = "宗门资金袋", icon = "item_30034", cate = 3, type = 1}
gdItems[30042] = {name = "神秘蛋", icon = "item_30042", cate = 3, type = 1}
gdItems[30046] = {name = "苹果", icon = "item_30046", cate = 3, type = 1}
gdItems[30051] = {name = "超级苹果", icon = "item_30051", cate = 3, type = 1}
gdItems[30052] = {name = "篝火符", icon = "item_30052", cate = 3, type = 1}
gdItems[30053] = {name = "高级篝火符", icon = "item_30053", cate = 3, type = 1}

-- our own content: named by the open-server tasks, the lucky wheel and the guild exploration:
-- amount items (money, experience and honour)
gdItems[30060] = {name = "金条", icon = "item_30060", cate = 3, type = 1}
gdItems[30064] = {name = "历练丹", icon = "item_30064", cate = 3, type = 1}
gdItems[30191] = {name = "千万经验丹", icon = "item_30191", cate = 3, type = 1}
gdItems[30192] = {name = "经验丹", icon = "item_30192", cate = 3, type = 1}
gdItems[30206] = {name = "真元丹", icon = "item_30206", cate = 3, type = 1}
gdItems[30208] = {name = "小真元丹", icon = "item_30208", cate = 3, type = 1}

-- our own content: named by the gift packs, the repay rewards and the investment plan: reborn
-- spirits
gdItems[30091] = {name = "大转生灵魄", icon = "item_30091", cate = 3, type = 1}
gdItems[30094] = {name = "小转生灵魄", icon = "item_30094", cate = 3, type = 1}

-- our own content: named by the named rewards (gdRewardEx, "技能书1" to "技能书8"): skill books of the
-- first level of a career's skill family, with that level's career and level
gdItems[30097] = {name = "基础刀法", icon = "item_30097", cate = 3, type = 1, class = 1, req_level = 12}
gdItems[30099] = {name = "摄魂咒", icon = "item_30099", cate = 3, type = 1, class = 3, req_level = 14}
gdItems[30104] = {name = "鬼煞刀法", icon = "item_30104", cate = 3, type = 1, class = 1, req_level = 28}
gdItems[30106] = {name = "风刃", icon = "item_30106", cate = 3, type = 1, class = 1, req_level = 25}
gdItems[30110] = {name = "幻火阵", icon = "item_30110", cate = 3, type = 1, class = 2, req_level = 24}
gdItems[30112] = {name = "火球术", icon = "item_30112", cate = 3, type = 1, class = 2, req_level = 12}
gdItems[30114] = {name = "落雷", icon = "item_30114", cate = 3, type = 1, class = 2, req_level = 20}
gdItems[30116] = {name = "神念压制", icon = "item_30116", cate = 3, type = 1, class = 2, req_level = 22}
gdItems[30125] = {name = "甘霖咒", icon = "item_30125", cate = 3, type = 1, class = 3, req_level = 12}
gdItems[30127] = {name = "幻剑诀", icon = "item_30127", cate = 3, type = 1, class = 3, req_level = 25}
gdItems[30130] = {name = "匿踪帷幕", icon = "item_30130", cate = 3, type = 1, class = 3, req_level = 30}
gdItems[30132] = {name = "灵魂锻炼术", icon = "item_30132", cate = 3, type = 1, class = 3, req_level = 18}
gdItems[30134] = {name = "神圣护体术", icon = "item_30134", cate = 3, type = 1, class = 3, req_level = 33}

-- our own content: named by the gift packs, the repay rewards, the lucky wheel and the open-server
-- tasks: voucher cards, pet items, packs and the soul-stone bags of levels 8 to 12
gdItems[30211] = {name = "宠物金蚕王", icon = "item_30211", cate = 3, type = 1}
gdItems[30270] = {name = "灵石代金卡", icon = "item_30270", cate = 3, type = 1}
gdItems[30271] = {name = "宠物代金卡", icon = "item_30271", cate = 3, type = 1}
gdItems[30272] = {name = "魂石代金卡", icon = "item_30272", cate = 3, type = 1}
gdItems[30314] = {name = "八级魂石袋", icon = "item_30314", cate = 3, type = 1}
gdItems[30315] = {name = "九级魂石袋", icon = "item_30315", cate = 3, type = 1}
gdItems[30316] = {name = "十级魂石袋", icon = "item_30316", cate = 3, type = 1}
gdItems[30317] = {name = "十一级魂石袋", icon = "item_30317", cate = 3, type = 1}
gdItems[30345] = {name = "十二级魂石袋", icon = "item_30345", cate = 3, type = 1}
gdItems[30359] = {name = "神装宝箱", icon = "item_30359", cate = 3, type = 1, req_level = 60}
gdItems[30360] = {name = "黄金雷锤礼包", icon = "item_30360", cate = 3, type = 1, req_level = 30}
gdItems[30456] = {name = "特戒礼包", icon = "item_30456", cate = 3, type = 1}
gdItems[30457] = {name = "ios宠物福袋", icon = "item_30457", cate = 3, type = 1}

-- our own content: named by shop 1: the PK pill
gdItems[30293] = {name = "洗红丹", icon = "item_30293", cate = 3, type = 1}

-- our own content: named by the pet table (eggid), gift pack 1 and the login rewards: the pet eggs
gdItems[38000] = {name = "被封印的天宫玉兔", icon = "item_38000", cate = 3, type = 1}
gdItems[38001] = {name = "被封印的无双熊猫人", icon = "item_38001", cate = 3, type = 1}
gdItems[38003] = {name = "被封印的浴火凤凰", icon = "item_38003", cate = 3, type = 1}

-- our own content: named by quest 20, gift pack 2 and the guild exploration and welfare tables:
-- potions
gdItems[39003] = {name = "超级金创药", icon = "item_39003", cate = 3, type = 1}
gdItems[39017] = {name = "千年人参", icon = "item_39017", cate = 3, type = 1}
gdItems[39018] = {name = "人参王", icon = "item_39018", cate = 3, type = 1}
gdItems[39019] = {name = "小雪莲", icon = "item_39019", cate = 3, type = 1}
gdItems[39024] = {name = "攻击药水(中)", icon = "item_39024", cate = 3, type = 1}
gdItems[39026] = {name = "防御药水(中)", icon = "item_39026", cate = 3, type = 1}
gdItems[39029] = {name = "红玫瑰", icon = "item_39029", cate = 3, type = 1}
gdItems[39043] = {name = "特级回春丹", icon = "item_39043", cate = 3, type = 1}

-- our own content: named by shop 1, the gift packs, the lucky wheel, the repay rewards, the
-- open-server tasks, the login rewards, the recycling bands and the guild office rewards: forging,
-- pet and mount materials, tokens and usable charms
gdItems[40007] = {name = "白色羽毛", icon = "item_40007", cate = 2, type = 1}
gdItems[40011] = {name = "灵魂石", icon = "item_40011", cate = 2, type = 1}
gdItems[40012] = {name = "强化保护符", icon = "item_40012", cate = 2, type = 1}
gdItems[40013] = {name = "翅膀合成符", icon = "item_40013", cate = 2, type = 1}
gdItems[40016] = {name = "足迹晶魄", icon = "item_40016", cate = 2, type = 1}
gdItems[40039] = {name = "寒冰令", icon = "item_40039", cate = 2, type = 1}
gdItems[40046] = {name = "飞鞋", icon = "item_40046", cate = 3, type = 1}
gdItems[40048] = {name = "宗门贡献令", icon = "item_40048", cate = 2, type = 1}
gdItems[40049] = {name = "复活丹", icon = "item_40049", cate = 3, type = 1}
gdItems[40051] = {name = "副本通行证", icon = "item_40051", cate = 2, type = 1}
gdItems[40052] = {name = "斑斓石", icon = "item_40052", cate = 2, type = 1}
gdItems[40053] = {name = "宠物项圈", icon = "item_40053", cate = 2, type = 1}
gdItems[40058] = {name = "宝石精华", icon = "item_40058", cate = 2, type = 1}
gdItems[40060] = {name = "鉴定图鉴", icon = "item_40060", cate = 2, type = 1}
gdItems[40068] = {name = "背包扩展符", icon = "item_40068", cate = 3, type = 1}
gdItems[40071] = {name = "幻武水晶", icon = "item_40071", cate = 2, type = 1}
gdItems[40077] = {name = "凤凰翎", icon = "item_40077", cate = 2, type = 1}
gdItems[40113] = {name = "灵兽之魂", icon = "item_40113", cate = 3, type = 1}
gdItems[40116] = {name = "藏宝图", icon = "item_40116", cate = 3, type = 1}
gdItems[40125] = {name = "5级完美强化符", icon = "item_40125", cate = 2, type = 1}
gdItems[40126] = {name = "8级完美强化符", icon = "item_40126", cate = 2, type = 1}
-- our own content: the token the dragon king of the dragon city is summoned with
gdItems[40124] = {name = "龙王令", icon = "item_40124", cate = 2, type = 1}
gdItems[40132] = {name = "追踪令", icon = "item_40132", cate = 3, type = 1}
gdItems[40140] = {name = "宠物进阶属性符", icon = "item_40140", cate = 2, type = 1}
gdItems[40141] = {name = "宠物极品属性符", icon = "item_40141", cate = 2, type = 1}
gdItems[40143] = {name = "磐龙许愿盒", icon = "item_40143", cate = 3, type = 1}
gdItems[40151] = {name = "坐骑培养丹", icon = "item_40151", cate = 2, type = 1}
gdItems[40152] = {name = "坐骑进阶丹", icon = "item_40152", cate = 2, type = 1}
gdItems[40153] = {name = "坐骑装备强化石", icon = "item_40153", cate = 2, type = 1}

-- our own content: named by the exchange list of the wish box 40143: the coiled-dragon set (every
-- career)
gdItems[60180] = {name = "浑天磐龙之刃", icon = "item_60180", anim = "w_060", cate = 1,
  type = ItemType_Equip_Weapon, class = 0, gender = 0, req_level = 60,
  attr = {{type = 5, min = 60, max = 135}, {type = 7, min = 60, max = 135}, {type = 9, min = 60, max = 135}}}
gdItems[60181] = {name = "浑天磐龙头盔", icon = "item_60181", cate = 1,
  type = ItemType_Equip_Helmet, class = 0, gender = 0, req_level = 60,
  attr = {{type = 11, min = 8, max = 16}, {type = 13, min = 8, max = 16}}}
gdItems[60182] = {name = "浑天磐龙宝甲(男)", icon = "item_60182", anim = "m_060", cate = 1,
  type = ItemType_Equip_Cloth, class = 0, gender = 1, req_level = 60,
  attr = {{type = 11, min = 18, max = 38}, {type = 13, min = 15, max = 32}}}
gdItems[60183] = {name = "浑天磐龙宝甲(女)", icon = "item_60183", anim = "m_061", cate = 1,
  type = ItemType_Equip_Cloth, class = 0, gender = 2, req_level = 60,
  attr = {{type = 11, min = 18, max = 38}, {type = 13, min = 15, max = 32}}}
gdItems[60184] = {name = "浑天磐龙项链", icon = "item_60184", cate = 1,
  type = ItemType_Equip_Neckless, class = 0, gender = 0, req_level = 60,
  attr = {{type = 5, min = 8, max = 18}, {type = 7, min = 8, max = 18}, {type = 9, min = 8, max = 18}}}
gdItems[60185] = {name = "浑天磐龙护腕", icon = "item_60185", cate = 1,
  type = ItemType_Equip_Bangle, class = 0, gender = 0, req_level = 60,
  attr = {{type = 11, min = 5, max = 10}, {type = 13, min = 5, max = 10}}}
gdItems[60186] = {name = "浑天磐龙宝石", icon = "item_60186", cate = 1,
  type = ItemType_Equip_Stone, class = 0, gender = 0, req_level = 60,
  attr = {{type = 1, data = 600}, {type = 2, data = 600}}}
gdItems[60187] = {name = "浑天磐龙靴子", icon = "item_60187", cate = 1,
  type = ItemType_Equip_Shoes, class = 0, gender = 0, req_level = 60,
  attr = {{type = 11, min = 6, max = 12}, {type = 13, min = 5, max = 10}}}
gdItems[60188] = {name = "浑天磐龙腰带", icon = "item_60188", cate = 1,
  type = ItemType_Equip_Belt, class = 0, gender = 0, req_level = 60,
  attr = {{type = 11, min = 6, max = 12}, {type = 13, min = 5, max = 10}}}
gdItems[60189] = {name = "浑天磐龙勋章", icon = "item_60189", cate = 1,
  type = ItemType_Equip_Medal, class = 0, gender = 0, req_level = 60,
  attr = {{type = 1, data = 800}, {type = 11, min = 4, max = 8}}}

-- our own content: named by the exchange list of the voucher currency (key 2000): the matchless top
-- set (every career), made by rebirth forging
gdItems[60276] = {name = "绝世无双", icon = "item_60276", anim = "w_070", cate = 1,
  type = ItemType_Equip_Weapon, class = 0, gender = 0, req_level = 70,
  attr = {{type = 5, min = 90, max = 200}, {type = 7, min = 90, max = 200}, {type = 9, min = 90, max = 200}}}
gdItems[60279] = {name = "绝世无双头盔", icon = "item_60279", cate = 1,
  type = ItemType_Equip_Helmet, class = 0, gender = 0, req_level = 70,
  attr = {{type = 11, min = 12, max = 24}, {type = 13, min = 12, max = 24}}}
gdItems[60280] = {name = "绝世无双腰带", icon = "item_60280", cate = 1,
  type = ItemType_Equip_Belt, class = 0, gender = 0, req_level = 70,
  attr = {{type = 11, min = 9, max = 18}, {type = 13, min = 8, max = 16}}}
gdItems[60281] = {name = "绝世无双战靴", icon = "item_60281", cate = 1,
  type = ItemType_Equip_Shoes, class = 0, gender = 0, req_level = 70,
  attr = {{type = 11, min = 9, max = 18}, {type = 13, min = 8, max = 16}}}
gdItems[60282] = {name = "绝世无双项链", icon = "item_60282", cate = 1,
  type = ItemType_Equip_Neckless, class = 0, gender = 0, req_level = 70,
  attr = {{type = 5, min = 12, max = 27}, {type = 7, min = 12, max = 27}, {type = 9, min = 12, max = 27}}}
gdItems[60283] = {name = "绝世无双护腕", icon = "item_60283", cate = 1,
  type = ItemType_Equip_Bangle, class = 0, gender = 0, req_level = 70,
  attr = {{type = 11, min = 8, max = 15}, {type = 13, min = 8, max = 15}}}
gdItems[60284] = {name = "绝世无双宝石", icon = "item_60284", cate = 1,
  type = ItemType_Equip_Stone, class = 0, gender = 0, req_level = 70,
  attr = {{type = 1, data = 1000}, {type = 2, data = 1000}}}

-- our own content: named by gift pack 5 (by career) and the named reward "2级特戒": the special rings
-- of grades 1 and 2, paralysis for warriors, mana shield for mages, revival for taoists
gdItems[60223] = {name = "复生戒指", icon = "item_60223", cate = 1,
  type = ItemType_Equip_Ring, class = 3, gender = 0, req_level = 40,
  attr = {{type = 9, min = 10, max = 20}, {type = 24, data = 1000}}}
gdItems[60224] = {name = "八卦錾金复生戒指", icon = "item_60224", cate = 1,
  type = ItemType_Equip_Ring, class = 3, gender = 0, req_level = 50,
  attr = {{type = 9, min = 15, max = 30}, {type = 24, data = 2000}}}
gdItems[60231] = {name = "定身戒指", icon = "item_60231", cate = 1,
  type = ItemType_Equip_Ring, class = 1, gender = 0, req_level = 40,
  attr = {{type = 5, min = 10, max = 20}, {type = 23, data = 1}}}
gdItems[60232] = {name = "星瀚幽路定身戒指", icon = "item_60232", cate = 1,
  type = ItemType_Equip_Ring, class = 1, gender = 0, req_level = 50,
  attr = {{type = 5, min = 15, max = 30}, {type = 23, data = 2}}}
gdItems[60239] = {name = "护法戒指", icon = "item_60239", cate = 1,
  type = ItemType_Equip_Ring, class = 2, gender = 0, req_level = 40,
  attr = {{type = 7, min = 10, max = 20}, {type = 28, data = 1000}}}
gdItems[60240] = {name = "碎寂震天护法戒指", icon = "item_60240", cate = 1,
  type = ItemType_Equip_Ring, class = 2, gender = 0, req_level = 50,
  attr = {{type = 7, min = 15, max = 30}, {type = 28, data = 2000}}}

-- our own content: named by gift pack 3 and the login rewards (day 3): medals for every career
gdItems[60260] = {name = "荣耀勋章", icon = "item_60260", cate = 1,
  type = ItemType_Equip_Medal, class = 0, gender = 0, req_level = 40,
  attr = {{type = 1, data = 300}, {type = 11, min = 2, max = 5}}}
gdItems[60264] = {name = "英雄勋章", icon = "item_60264", cate = 1,
  type = ItemType_Equip_Medal, class = 0, gender = 0, req_level = 40,
  attr = {{type = 1, data = 300}, {type = 13, min = 2, max = 5}}}

-- our own content: named by the recycling prize lists (gdSpiderRewardEx): list 1 pieces of level
-- 45, list 2 pieces of level 50, lists 3 and 4 one weapon per career of levels 55 and 60
gdItems[70078] = {name = "破军头盔", icon = "item_70078", cate = 1,
  type = ItemType_Equip_Helmet, class = 1, gender = 0, req_level = 45,
  attr = {{type = 11, min = 3, max = 7}, {type = 13, min = 3, max = 6}}}
gdItems[70084] = {name = "玄冰头盔", icon = "item_70084", cate = 1,
  type = ItemType_Equip_Helmet, class = 2, gender = 0, req_level = 45,
  attr = {{type = 11, min = 3, max = 7}, {type = 13, min = 3, max = 6}}}
gdItems[70090] = {name = "灵虚道冠", icon = "item_70090", cate = 1,
  type = ItemType_Equip_Helmet, class = 3, gender = 0, req_level = 45,
  attr = {{type = 11, min = 3, max = 7}, {type = 13, min = 3, max = 6}}}
gdItems[70093] = {name = "破军项链", icon = "item_70093", cate = 1,
  type = ItemType_Equip_Neckless, class = 1, gender = 0, req_level = 45,
  attr = {{type = 5, min = 3, max = 8}}}
gdItems[70094] = {name = "玄冰项链", icon = "item_70094", cate = 1,
  type = ItemType_Equip_Neckless, class = 2, gender = 0, req_level = 45,
  attr = {{type = 7, min = 3, max = 8}}}
gdItems[70095] = {name = "灵虚项链", icon = "item_70095", cate = 1,
  type = ItemType_Equip_Neckless, class = 3, gender = 0, req_level = 45,
  attr = {{type = 9, min = 3, max = 8}}}
gdItems[70096] = {name = "战魂铠甲(男)", icon = "item_70096", anim = "m_050", cate = 1,
  type = ItemType_Equip_Cloth, class = 1, gender = 1, req_level = 50,
  attr = {{type = 11, min = 8, max = 17}, {type = 13, min = 6, max = 13}}}
gdItems[70097] = {name = "战魂铠甲(女)", icon = "item_70097", anim = "m_051", cate = 1,
  type = ItemType_Equip_Cloth, class = 1, gender = 2, req_level = 50,
  attr = {{type = 11, min = 8, max = 17}, {type = 13, min = 6, max = 13}}}
gdItems[70098] = {name = "天雷法袍(男)", icon = "item_70098", anim = "m_052", cate = 1,
  type = ItemType_Equip_Cloth, class = 2, gender = 1, req_level = 50,
  attr = {{type = 11, min = 8, max = 17}, {type = 13, min = 6, max = 13}}}
gdItems[70099] = {name = "天雷法袍(女)", icon = "item_70099", anim = "m_053", cate = 1,
  type = ItemType_Equip_Cloth, class = 2, gender = 2, req_level = 50,
  attr = {{type = 11, min = 8, max = 17}, {type = 13, min = 6, max = 13}}}
gdItems[70104] = {name = "玄真道袍(男)", icon = "item_70104", anim = "m_054", cate = 1,
  type = ItemType_Equip_Cloth, class = 3, gender = 1, req_level = 50,
  attr = {{type = 11, min = 8, max = 17}, {type = 13, min = 6, max = 13}}}
gdItems[70105] = {name = "玄真道袍(女)", icon = "item_70105", anim = "m_055", cate = 1,
  type = ItemType_Equip_Cloth, class = 3, gender = 2, req_level = 50,
  attr = {{type = 11, min = 8, max = 17}, {type = 13, min = 6, max = 13}}}
gdItems[70106] = {name = "战魂战靴", icon = "item_70106", cate = 1,
  type = ItemType_Equip_Shoes, class = 1, gender = 0, req_level = 50,
  attr = {{type = 11, min = 3, max = 6}, {type = 13, min = 2, max = 5}}}
gdItems[70107] = {name = "天雷法靴", icon = "item_70107", cate = 1,
  type = ItemType_Equip_Shoes, class = 2, gender = 0, req_level = 50,
  attr = {{type = 11, min = 3, max = 6}, {type = 13, min = 2, max = 5}}}
gdItems[70110] = {name = "破军护腕", icon = "item_70110", cate = 1,
  type = ItemType_Equip_Bangle, class = 1, gender = 0, req_level = 45,
  attr = {{type = 11, min = 2, max = 5}, {type = 13, min = 2, max = 4}}}
gdItems[70111] = {name = "玄冰护腕", icon = "item_70111", cate = 1,
  type = ItemType_Equip_Bangle, class = 2, gender = 0, req_level = 45,
  attr = {{type = 11, min = 2, max = 5}, {type = 13, min = 2, max = 4}}}
gdItems[70112] = {name = "灵虚护腕", icon = "item_70112", cate = 1,
  type = ItemType_Equip_Bangle, class = 3, gender = 0, req_level = 45,
  attr = {{type = 11, min = 2, max = 5}, {type = 13, min = 2, max = 4}}}
gdItems[70115] = {name = "破军戒指", icon = "item_70115", cate = 1,
  type = ItemType_Equip_Ring, class = 1, gender = 0, req_level = 45,
  attr = {{type = 5, min = 2, max = 7}}}
gdItems[70116] = {name = "玄冰戒指", icon = "item_70116", cate = 1,
  type = ItemType_Equip_Ring, class = 2, gender = 0, req_level = 45,
  attr = {{type = 7, min = 2, max = 7}}}
gdItems[70117] = {name = "灵虚戒指", icon = "item_70117", cate = 1,
  type = ItemType_Equip_Ring, class = 3, gender = 0, req_level = 45,
  attr = {{type = 9, min = 2, max = 7}}}
gdItems[70120] = {name = "玄真道靴", icon = "item_70120", cate = 1,
  type = ItemType_Equip_Shoes, class = 3, gender = 0, req_level = 50,
  attr = {{type = 11, min = 3, max = 6}, {type = 13, min = 2, max = 5}}}
gdItems[70121] = {name = "战魂腰带", icon = "item_70121", cate = 1,
  type = ItemType_Equip_Belt, class = 1, gender = 0, req_level = 50,
  attr = {{type = 11, min = 3, max = 6}, {type = 13, min = 2, max = 5}}}
gdItems[70122] = {name = "天雷腰带", icon = "item_70122", cate = 1,
  type = ItemType_Equip_Belt, class = 2, gender = 0, req_level = 50,
  attr = {{type = 11, min = 3, max = 6}, {type = 13, min = 2, max = 5}}}
gdItems[70123] = {name = "玄真腰带", icon = "item_70123", cate = 1,
  type = ItemType_Equip_Belt, class = 3, gender = 0, req_level = 50,
  attr = {{type = 11, min = 3, max = 6}, {type = 13, min = 2, max = 5}}}
gdItems[70140] = {name = "破军战刀", icon = "item_70140", anim = "w_045", cate = 1,
  type = ItemType_Equip_Weapon, class = 1, gender = 0, req_level = 45,
  attr = {{type = 5, min = 28, max = 62}}}
gdItems[70141] = {name = "战魂战刀", icon = "item_70141", anim = "w_045", cate = 1,
  type = ItemType_Equip_Weapon, class = 1, gender = 0, req_level = 50,
  attr = {{type = 5, min = 34, max = 75}}}
gdItems[70142] = {name = "紫霄战刀", icon = "item_70142", anim = "w_045", cate = 1,
  type = ItemType_Equip_Weapon, class = 1, gender = 0, req_level = 55,
  attr = {{type = 5, min = 41, max = 90}}}
gdItems[70143] = {name = "天罡战刀", icon = "item_70143", anim = "w_045", cate = 1,
  type = ItemType_Equip_Weapon, class = 1, gender = 0, req_level = 60,
  attr = {{type = 5, min = 49, max = 108}}}
gdItems[70149] = {name = "玄冰法杖", icon = "item_70149", anim = "w_046", cate = 1,
  type = ItemType_Equip_Weapon, class = 2, gender = 0, req_level = 45,
  attr = {{type = 7, min = 26, max = 58}}}
gdItems[70150] = {name = "天雷法杖", icon = "item_70150", anim = "w_046", cate = 1,
  type = ItemType_Equip_Weapon, class = 2, gender = 0, req_level = 50,
  attr = {{type = 7, min = 32, max = 70}}}
gdItems[70151] = {name = "紫霄法杖", icon = "item_70151", anim = "w_046", cate = 1,
  type = ItemType_Equip_Weapon, class = 2, gender = 0, req_level = 55,
  attr = {{type = 7, min = 38, max = 84}}}
gdItems[70152] = {name = "天罡法杖", icon = "item_70152", anim = "w_046", cate = 1,
  type = ItemType_Equip_Weapon, class = 2, gender = 0, req_level = 60,
  attr = {{type = 7, min = 46, max = 101}}}
gdItems[70158] = {name = "灵虚道剑", icon = "item_70158", anim = "w_047", cate = 1,
  type = ItemType_Equip_Weapon, class = 3, gender = 0, req_level = 45,
  attr = {{type = 9, min = 24, max = 55}}}
gdItems[70159] = {name = "玄真道剑", icon = "item_70159", anim = "w_047", cate = 1,
  type = ItemType_Equip_Weapon, class = 3, gender = 0, req_level = 50,
  attr = {{type = 9, min = 30, max = 66}}}
gdItems[70160] = {name = "紫霄道剑", icon = "item_70160", anim = "w_047", cate = 1,
  type = ItemType_Equip_Weapon, class = 3, gender = 0, req_level = 55,
  attr = {{type = 9, min = 36, max = 79}}}
gdItems[70161] = {name = "天罡道剑", icon = "item_70161", anim = "w_047", cate = 1,
  type = ItemType_Equip_Weapon, class = 3, gender = 0, req_level = 60,
  attr = {{type = 9, min = 43, max = 95}}}

-- our own content: named by the single-recharge rewards and the login rewards (day 2): wings; the
-- attributes are those the single-recharge panel shows (80002 lies between 80001 and 80003)
gdItems[80001] = {name = "凤凰之翼", icon = "item_80001", anim = "c_001", cate = 1,
  type = ItemType_Equip_Wings, class = 0, gender = 0, req_level = 1,
  attr = {{type = 5, min = 12, max = 27}, {type = 7, min = 12, max = 27}, {type = 9, min = 12, max = 27}, {type = 11, min = 3, max = 6}, {type = 13, min = 3, max = 4}}}
gdItems[80002] = {name = "青鸾之翼", icon = "item_80002", anim = "c_002", cate = 1,
  type = ItemType_Equip_Wings, class = 0, gender = 0, req_level = 1,
  attr = {{type = 5, min = 15, max = 34}, {type = 7, min = 15, max = 34}, {type = 9, min = 15, max = 34}, {type = 11, min = 4, max = 8}, {type = 13, min = 4, max = 5}}}
gdItems[80003] = {name = "战神之翼", icon = "item_80003", anim = "c_003", cate = 1,
  type = ItemType_Equip_Wings, class = 0, gender = 0, req_level = 1,
  attr = {{type = 5, min = 19, max = 42}, {type = 7, min = 19, max = 42}, {type = 9, min = 19, max = 42}, {type = 11, min = 5, max = 10}, {type = 13, min = 5, max = 6}}}
gdItems[80004] = {name = "彩蝶之翼", icon = "item_80004", anim = "c_004", cate = 1,
  type = ItemType_Equip_Wings, class = 0, gender = 0, req_level = 1,
  attr = {{type = 5, min = 23, max = 50}, {type = 7, min = 23, max = 50}, {type = 9, min = 23, max = 50}, {type = 11, min = 6, max = 12}, {type = 13, min = 6, max = 12}}}
gdItems[80005] = {name = "幻影之翼", icon = "item_80005", anim = "c_005", cate = 1,
  type = ItemType_Equip_Wings, class = 0, gender = 0, req_level = 1,
  attr = {{type = 5, min = 32, max = 70}, {type = 7, min = 32, max = 70}, {type = 9, min = 32, max = 70}, {type = 11, min = 8, max = 17}, {type = 13, min = 8, max = 10}}}
gdItems[80006] = {name = "萤玉之翼", icon = "item_80006", anim = "c_006", cate = 1,
  type = ItemType_Equip_Wings, class = 0, gender = 0, req_level = 1,
  attr = {{type = 5, min = 45, max = 98}, {type = 7, min = 45, max = 98}, {type = 9, min = 45, max = 98}, {type = 11, min = 11, max = 24}, {type = 13, min = 11, max = 14}}}
gdItems[80007] = {name = "魔龙之翼", icon = "item_80007", anim = "c_007", cate = 1,
  type = ItemType_Equip_Wings, class = 0, gender = 0, req_level = 1,
  attr = {{type = 5, min = 63, max = 137}, {type = 7, min = 63, max = 137}, {type = 9, min = 63, max = 137}, {type = 11, min = 15, max = 34}, {type = 13, min = 15, max = 20}}}
gdItems[80008] = {name = "七星之翼", icon = "item_80008", anim = "c_008", cate = 1,
  type = ItemType_Equip_Wings, class = 0, gender = 0, req_level = 1,
  attr = {{type = 5, min = 95, max = 206}, {type = 7, min = 95, max = 206}, {type = 9, min = 95, max = 206}, {type = 11, min = 23, max = 51}, {type = 13, min = 23, max = 30}}}

-- our own content: named by the open-server arena task and rank list and gift pack 1: phantom
-- weapons (grades 5 and 6 of the golden thunder hammer 82000, the first grade of the staff 82012),
-- a footprint and a mount
gdItems[82004] = {name = "黄金雷锤(五阶)", icon = "item_82004", cate = 1,
  type = ItemType_Equip_Magic_Weapon, class = 0, gender = 0, req_level = 30,
  attr = {{type = 5, min = 20, max = 45}, {type = 7, min = 20, max = 45}, {type = 9, min = 20, max = 45}}}
gdItems[82005] = {name = "黄金雷锤(六阶)", icon = "item_82005", cate = 1,
  type = ItemType_Equip_Magic_Weapon, class = 0, gender = 0, req_level = 30,
  attr = {{type = 5, min = 24, max = 54}, {type = 7, min = 24, max = 54}, {type = 9, min = 24, max = 54}}}
gdItems[82012] = {name = "如意金箍棒", icon = "item_82012", cate = 1,
  type = ItemType_Equip_Magic_Weapon, class = 0, gender = 0, req_level = 30,
  attr = {{type = 5, min = 10, max = 22}, {type = 7, min = 10, max = 22}, {type = 9, min = 10, max = 22}}}
gdItems[83025] = {name = "流光足迹", icon = "item_83025", cate = 1,
  type = ItemType_Equip_Foot, class = 0, gender = 0, req_level = 1,
  attr = {{type = 1, data = 200}, {type = 2, data = 200}}}
gdItems[87101] = {name = "踏云驹", icon = "item_87101", horseanim = "h_101", cate = 4, type = 1, req_level = 1}

-- our own content: named by loot table 1 (超级药): the mana potion beside 39003 (a gene item)
gdItems[39007] = {name = "超级魔法药", icon = "item_39007", cate = 3, type = 1}

-- our own content: named by loot table 3 (10级装备) and the newcomer pack 30006: the warrior's
-- clothes for men and women (the pack's gender items), and three pieces for every career
gdItems[70003] = {name = "轻铠(男)", icon = "item_70003", anim = "m_010", cate = 1,
  type = ItemType_Equip_Cloth, class = 1, gender = 1, req_level = 10,
  attr = {{type = 11, min = 2, max = 5}, {type = 13, min = 1, max = 3}}}
gdItems[70004] = {name = "轻铠(女)", icon = "item_70004", anim = "m_011", cate = 1,
  type = ItemType_Equip_Cloth, class = 1, gender = 2, req_level = 10,
  attr = {{type = 11, min = 2, max = 5}, {type = 13, min = 1, max = 3}}}
gdItems[70005] = {name = "青铜项链", icon = "item_70005", cate = 1,
  type = ItemType_Equip_Neckless, class = 0, gender = 0, req_level = 10,
  attr = {{type = 5, min = 1, max = 2}, {type = 7, min = 1, max = 2}, {type = 9, min = 1, max = 2}}}
gdItems[70026] = {name = "青铜戒指", icon = "item_70026", cate = 1,
  type = ItemType_Equip_Ring, class = 0, gender = 0, req_level = 10,
  attr = {{type = 5, min = 0, max = 2}, {type = 7, min = 0, max = 2}, {type = 9, min = 0, max = 2}}}
gdItems[70027] = {name = "青铜护腕", icon = "item_70027", cate = 1,
  type = ItemType_Equip_Bangle, class = 0, gender = 0, req_level = 10,
  attr = {{type = 11, min = 0, max = 2}, {type = 13, min = 0, max = 1}}}

-- our own content: named by loot table 4 (20级装备) and the newcomer pack 30007: per career a
-- weapon, necklace, ring, helmet, bracelet and clothes for men and women (the pack gives each
-- career its weapon, necklace, ring and clothes), and four pieces for every career
gdItems[70006] = {name = "精钢刀", icon = "item_70006", anim = "w_011", cate = 1,
  type = ItemType_Equip_Weapon, class = 1, gender = 0, req_level = 20,
  attr = {{type = 5, min = 6, max = 14}}}
gdItems[70018] = {name = "精钢项链", icon = "item_70018", cate = 1,
  type = ItemType_Equip_Neckless, class = 1, gender = 0, req_level = 20,
  attr = {{type = 5, min = 1, max = 4}}}
gdItems[70019] = {name = "精钢戒指", icon = "item_70019", cate = 1,
  type = ItemType_Equip_Ring, class = 1, gender = 0, req_level = 20,
  attr = {{type = 5, min = 1, max = 3}}}
gdItems[70009] = {name = "精钢头盔", icon = "item_70009", cate = 1,
  type = ItemType_Equip_Helmet, class = 1, gender = 0, req_level = 20,
  attr = {{type = 11, min = 1, max = 3}, {type = 13, min = 1, max = 2}}}
gdItems[70010] = {name = "精钢护腕", icon = "item_70010", cate = 1,
  type = ItemType_Equip_Bangle, class = 1, gender = 0, req_level = 20,
  attr = {{type = 11, min = 1, max = 2}, {type = 13, min = 0, max = 1}}}
gdItems[70011] = {name = "精钢甲(男)", icon = "item_70011", anim = "m_020", cate = 1,
  type = ItemType_Equip_Cloth, class = 1, gender = 1, req_level = 20,
  attr = {{type = 11, min = 4, max = 9}, {type = 13, min = 3, max = 7}}}
gdItems[70012] = {name = "精钢甲(女)", icon = "item_70012", anim = "m_021", cate = 1,
  type = ItemType_Equip_Cloth, class = 1, gender = 2, req_level = 20,
  attr = {{type = 11, min = 4, max = 9}, {type = 13, min = 3, max = 7}}}
gdItems[70175] = {name = "寒玉杖", icon = "item_70175", anim = "w_012", cate = 1,
  type = ItemType_Equip_Weapon, class = 2, gender = 0, req_level = 20,
  attr = {{type = 7, min = 5, max = 13}}}
gdItems[70022] = {name = "寒玉项链", icon = "item_70022", cate = 1,
  type = ItemType_Equip_Neckless, class = 2, gender = 0, req_level = 20,
  attr = {{type = 7, min = 1, max = 4}}}
gdItems[70176] = {name = "寒玉戒指", icon = "item_70176", cate = 1,
  type = ItemType_Equip_Ring, class = 2, gender = 0, req_level = 20,
  attr = {{type = 7, min = 1, max = 3}}}
gdItems[70020] = {name = "寒玉头冠", icon = "item_70020", cate = 1,
  type = ItemType_Equip_Helmet, class = 2, gender = 0, req_level = 20,
  attr = {{type = 11, min = 1, max = 3}, {type = 13, min = 1, max = 2}}}
gdItems[70021] = {name = "寒玉护腕", icon = "item_70021", cate = 1,
  type = ItemType_Equip_Bangle, class = 2, gender = 0, req_level = 20,
  attr = {{type = 11, min = 1, max = 2}, {type = 13, min = 0, max = 1}}}
gdItems[70013] = {name = "寒玉法袍(男)", icon = "item_70013", anim = "m_022", cate = 1,
  type = ItemType_Equip_Cloth, class = 2, gender = 1, req_level = 20,
  attr = {{type = 11, min = 4, max = 9}, {type = 13, min = 3, max = 7}}}
gdItems[70014] = {name = "寒玉法袍(女)", icon = "item_70014", anim = "m_023", cate = 1,
  type = ItemType_Equip_Cloth, class = 2, gender = 2, req_level = 20,
  attr = {{type = 11, min = 4, max = 9}, {type = 13, min = 3, max = 7}}}
gdItems[70017] = {name = "青云剑", icon = "item_70017", anim = "w_013", cate = 1,
  type = ItemType_Equip_Weapon, class = 3, gender = 0, req_level = 20,
  attr = {{type = 9, min = 5, max = 12}}}
gdItems[70007] = {name = "青云项链", icon = "item_70007", cate = 1,
  type = ItemType_Equip_Neckless, class = 3, gender = 0, req_level = 20,
  attr = {{type = 9, min = 1, max = 4}}}
gdItems[70008] = {name = "青云戒指", icon = "item_70008", cate = 1,
  type = ItemType_Equip_Ring, class = 3, gender = 0, req_level = 20,
  attr = {{type = 9, min = 1, max = 3}}}
gdItems[70023] = {name = "青云道冠", icon = "item_70023", cate = 1,
  type = ItemType_Equip_Helmet, class = 3, gender = 0, req_level = 20,
  attr = {{type = 11, min = 1, max = 3}, {type = 13, min = 1, max = 2}}}
gdItems[70024] = {name = "青云护腕", icon = "item_70024", cate = 1,
  type = ItemType_Equip_Bangle, class = 3, gender = 0, req_level = 20,
  attr = {{type = 11, min = 1, max = 2}, {type = 13, min = 0, max = 1}}}
gdItems[70015] = {name = "青云道袍(男)", icon = "item_70015", anim = "m_024", cate = 1,
  type = ItemType_Equip_Cloth, class = 3, gender = 1, req_level = 20,
  attr = {{type = 11, min = 4, max = 9}, {type = 13, min = 3, max = 7}}}
gdItems[70016] = {name = "青云道袍(女)", icon = "item_70016", anim = "m_025", cate = 1,
  type = ItemType_Equip_Cloth, class = 3, gender = 2, req_level = 20,
  attr = {{type = 11, min = 4, max = 9}, {type = 13, min = 3, max = 7}}}
gdItems[70025] = {name = "云纹靴", icon = "item_70025", cate = 1,
  type = ItemType_Equip_Shoes, class = 0, gender = 0, req_level = 20,
  attr = {{type = 11, min = 1, max = 2}, {type = 13, min = 0, max = 1}}}
gdItems[70028] = {name = "云纹腰带", icon = "item_70028", cate = 1,
  type = ItemType_Equip_Belt, class = 0, gender = 0, req_level = 20,
  attr = {{type = 11, min = 1, max = 2}, {type = 13, min = 0, max = 1}}}
gdItems[70029] = {name = "云纹宝石", icon = "item_70029", cate = 1,
  type = ItemType_Equip_Stone, class = 0, gender = 0, req_level = 20,
  attr = {{type = 1, data = 80}, {type = 2, data = 80}}}
gdItems[70030] = {name = "云纹勋章", icon = "item_70030", cate = 1,
  type = ItemType_Equip_Medal, class = 0, gender = 0, req_level = 20,
  attr = {{type = 1, data = 100}, {type = 11, min = 1, max = 2}}}

-- our own content: named by the announced items and by loot table 62 (中boss掉落稀有杂品): honour
-- pills of 5000 (30207) and 50000 (30209) honour, beside 30208 (1000) and 30206 (10000); the gold
-- item that adds 5 gold; the lucky bag and the pack of eight lucky bags
gdItems[30207] = {name = "中真元丹", icon = "item_30207", cate = 3, type = 1}
gdItems[30209] = {name = "超级真元丹", icon = "item_30209", cate = 3, type = 1}
gdItems[30299] = {name = "元宝袋", icon = "item_30299", cate = 3, type = 1}
gdItems[30328] = {name = "幸运福袋", icon = "item_30328", cate = 3, type = 1}
gdItems[30329] = {name = "幸运福袋礼包", icon = "item_30329", cate = 3, type = 1}

-- our own content: named by the soul-stone loot tables 32 to 39, 四级魂石 to 十一级魂石: the
-- three career stones of each level, the last three of its seven (level L begins at
-- 10007 + 7 x (L - 1))
gdItems[10032] = {name = "四级战士魂石", icon = "item_10032", cate = 2, type = 1, class = 1}
gdItems[10033] = {name = "四级法师魂石", icon = "item_10033", cate = 2, type = 1, class = 2}
gdItems[10034] = {name = "四级道士魂石", icon = "item_10034", cate = 2, type = 1, class = 3}
gdItems[10039] = {name = "五级战士魂石", icon = "item_10039", cate = 2, type = 1, class = 1}
gdItems[10040] = {name = "五级法师魂石", icon = "item_10040", cate = 2, type = 1, class = 2}
gdItems[10041] = {name = "五级道士魂石", icon = "item_10041", cate = 2, type = 1, class = 3}
gdItems[10046] = {name = "六级战士魂石", icon = "item_10046", cate = 2, type = 1, class = 1}
gdItems[10047] = {name = "六级法师魂石", icon = "item_10047", cate = 2, type = 1, class = 2}
gdItems[10048] = {name = "六级道士魂石", icon = "item_10048", cate = 2, type = 1, class = 3}
gdItems[10053] = {name = "七级战士魂石", icon = "item_10053", cate = 2, type = 1, class = 1}
gdItems[10054] = {name = "七级法师魂石", icon = "item_10054", cate = 2, type = 1, class = 2}
gdItems[10055] = {name = "七级道士魂石", icon = "item_10055", cate = 2, type = 1, class = 3}
gdItems[10060] = {name = "八级战士魂石", icon = "item_10060", cate = 2, type = 1, class = 1}
gdItems[10061] = {name = "八级法师魂石", icon = "item_10061", cate = 2, type = 1, class = 2}
gdItems[10062] = {name = "八级道士魂石", icon = "item_10062", cate = 2, type = 1, class = 3}
gdItems[10067] = {name = "九级战士魂石", icon = "item_10067", cate = 2, type = 1, class = 1}
gdItems[10068] = {name = "九级法师魂石", icon = "item_10068", cate = 2, type = 1, class = 2}
gdItems[10069] = {name = "九级道士魂石", icon = "item_10069", cate = 2, type = 1, class = 3}
gdItems[10074] = {name = "十级战士魂石", icon = "item_10074", cate = 2, type = 1, class = 1}
gdItems[10075] = {name = "十级法师魂石", icon = "item_10075", cate = 2, type = 1, class = 2}
gdItems[10076] = {name = "十级道士魂石", icon = "item_10076", cate = 2, type = 1, class = 3}
gdItems[10081] = {name = "十一级战士魂石", icon = "item_10081", cate = 2, type = 1, class = 1}
gdItems[10082] = {name = "十一级法师魂石", icon = "item_10082", cate = 2, type = 1, class = 2}
gdItems[10083] = {name = "十一级道士魂石", icon = "item_10083", cate = 2, type = 1, class = 3}

-- our own content: named by the suit-weapon loot tables 19 to 22 and 27, 45级套装武器 to
-- 65级套装武器: one weapon per career and level; suits 1 to 15, one per level and career, shared
-- with the suit clothes of the same level and career
gdItems[60353] = {name = "45级战士套装武器", icon = "item_60353", anim = "w_020", cate = 1,
  type = ItemType_Equip_Weapon, class = 1, gender = 0, req_level = 45, suite_id = 1,
  attr = {{type = 5, min = 30, max = 66}}}
gdItems[60354] = {name = "45级法师套装武器", icon = "item_60354", anim = "w_021", cate = 1,
  type = ItemType_Equip_Weapon, class = 2, gender = 0, req_level = 45, suite_id = 2,
  attr = {{type = 7, min = 30, max = 66}}}
gdItems[60355] = {name = "45级道士套装武器", icon = "item_60355", anim = "w_022", cate = 1,
  type = ItemType_Equip_Weapon, class = 3, gender = 0, req_level = 45, suite_id = 3,
  attr = {{type = 9, min = 30, max = 66}}}
gdItems[60356] = {name = "50级战士套装武器", icon = "item_60356", anim = "w_023", cate = 1,
  type = ItemType_Equip_Weapon, class = 1, gender = 0, req_level = 50, suite_id = 4,
  attr = {{type = 5, min = 36, max = 80}}}
gdItems[60357] = {name = "50级法师套装武器", icon = "item_60357", anim = "w_024", cate = 1,
  type = ItemType_Equip_Weapon, class = 2, gender = 0, req_level = 50, suite_id = 5,
  attr = {{type = 7, min = 36, max = 80}}}
gdItems[60358] = {name = "50级道士套装武器", icon = "item_60358", anim = "w_025", cate = 1,
  type = ItemType_Equip_Weapon, class = 3, gender = 0, req_level = 50, suite_id = 6,
  attr = {{type = 9, min = 36, max = 80}}}
gdItems[60327] = {name = "55级战士套装武器", icon = "item_60327", anim = "w_026", cate = 1,
  type = ItemType_Equip_Weapon, class = 1, gender = 0, req_level = 55, suite_id = 7,
  attr = {{type = 5, min = 44, max = 96}}}
gdItems[60328] = {name = "55级法师套装武器", icon = "item_60328", anim = "w_027", cate = 1,
  type = ItemType_Equip_Weapon, class = 2, gender = 0, req_level = 55, suite_id = 8,
  attr = {{type = 7, min = 44, max = 96}}}
gdItems[60329] = {name = "55级道士套装武器", icon = "item_60329", anim = "w_028", cate = 1,
  type = ItemType_Equip_Weapon, class = 3, gender = 0, req_level = 55, suite_id = 9,
  attr = {{type = 9, min = 44, max = 96}}}
gdItems[60330] = {name = "60级战士套装武器", icon = "item_60330", anim = "w_029", cate = 1,
  type = ItemType_Equip_Weapon, class = 1, gender = 0, req_level = 60, suite_id = 10,
  attr = {{type = 5, min = 52, max = 114}}}
gdItems[60331] = {name = "60级法师套装武器", icon = "item_60331", anim = "w_030", cate = 1,
  type = ItemType_Equip_Weapon, class = 2, gender = 0, req_level = 60, suite_id = 11,
  attr = {{type = 7, min = 52, max = 114}}}
gdItems[60332] = {name = "60级道士套装武器", icon = "item_60332", anim = "w_031", cate = 1,
  type = ItemType_Equip_Weapon, class = 3, gender = 0, req_level = 60, suite_id = 12,
  attr = {{type = 9, min = 52, max = 114}}}
gdItems[60333] = {name = "65级战士套装武器", icon = "item_60333", anim = "w_032", cate = 1,
  type = ItemType_Equip_Weapon, class = 1, gender = 0, req_level = 65, suite_id = 13,
  attr = {{type = 5, min = 62, max = 136}}}
gdItems[60334] = {name = "65级法师套装武器", icon = "item_60334", anim = "w_033", cate = 1,
  type = ItemType_Equip_Weapon, class = 2, gender = 0, req_level = 65, suite_id = 14,
  attr = {{type = 7, min = 62, max = 136}}}
gdItems[60335] = {name = "65级道士套装武器", icon = "item_60335", anim = "w_034", cate = 1,
  type = ItemType_Equip_Weapon, class = 3, gender = 0, req_level = 65, suite_id = 15,
  attr = {{type = 9, min = 62, max = 136}}}

-- our own content: named by the suit-clothes loot tables 23 to 26, 45级套装衣服 to 60级套装衣服:
-- one piece per career and level, for men and women alike, in the suit of the weapon
gdItems[60341] = {name = "45级战士套装衣服", icon = "item_60341", anim = "m_030", cate = 1,
  type = ItemType_Equip_Cloth, class = 1, gender = 0, req_level = 45, suite_id = 1,
  attr = {{type = 11, min = 8, max = 17}, {type = 13, min = 6, max = 13}}}
gdItems[60342] = {name = "45级法师套装衣服", icon = "item_60342", anim = "m_031", cate = 1,
  type = ItemType_Equip_Cloth, class = 2, gender = 0, req_level = 45, suite_id = 2,
  attr = {{type = 11, min = 8, max = 17}, {type = 13, min = 6, max = 13}}}
gdItems[60343] = {name = "45级道士套装衣服", icon = "item_60343", anim = "m_032", cate = 1,
  type = ItemType_Equip_Cloth, class = 3, gender = 0, req_level = 45, suite_id = 3,
  attr = {{type = 11, min = 8, max = 17}, {type = 13, min = 6, max = 13}}}
gdItems[60344] = {name = "50级战士套装衣服", icon = "item_60344", anim = "m_033", cate = 1,
  type = ItemType_Equip_Cloth, class = 1, gender = 0, req_level = 50, suite_id = 4,
  attr = {{type = 11, min = 10, max = 21}, {type = 13, min = 8, max = 16}}}
gdItems[60345] = {name = "50级法师套装衣服", icon = "item_60345", anim = "m_034", cate = 1,
  type = ItemType_Equip_Cloth, class = 2, gender = 0, req_level = 50, suite_id = 5,
  attr = {{type = 11, min = 10, max = 21}, {type = 13, min = 8, max = 16}}}
gdItems[60346] = {name = "50级道士套装衣服", icon = "item_60346", anim = "m_035", cate = 1,
  type = ItemType_Equip_Cloth, class = 3, gender = 0, req_level = 50, suite_id = 6,
  attr = {{type = 11, min = 10, max = 21}, {type = 13, min = 8, max = 16}}}
gdItems[60347] = {name = "55级战士套装衣服", icon = "item_60347", anim = "m_036", cate = 1,
  type = ItemType_Equip_Cloth, class = 1, gender = 0, req_level = 55, suite_id = 7,
  attr = {{type = 11, min = 12, max = 25}, {type = 13, min = 10, max = 20}}}
gdItems[60348] = {name = "55级法师套装衣服", icon = "item_60348", anim = "m_037", cate = 1,
  type = ItemType_Equip_Cloth, class = 2, gender = 0, req_level = 55, suite_id = 8,
  attr = {{type = 11, min = 12, max = 25}, {type = 13, min = 10, max = 20}}}
gdItems[60349] = {name = "55级道士套装衣服", icon = "item_60349", anim = "m_038", cate = 1,
  type = ItemType_Equip_Cloth, class = 3, gender = 0, req_level = 55, suite_id = 9,
  attr = {{type = 11, min = 12, max = 25}, {type = 13, min = 10, max = 20}}}
gdItems[60350] = {name = "60级战士套装衣服", icon = "item_60350", anim = "m_039", cate = 1,
  type = ItemType_Equip_Cloth, class = 1, gender = 0, req_level = 60, suite_id = 10,
  attr = {{type = 11, min = 15, max = 31}, {type = 13, min = 12, max = 25}}}
gdItems[60351] = {name = "60级法师套装衣服", icon = "item_60351", anim = "m_040", cate = 1,
  type = ItemType_Equip_Cloth, class = 2, gender = 0, req_level = 60, suite_id = 11,
  attr = {{type = 11, min = 15, max = 31}, {type = 13, min = 12, max = 25}}}
gdItems[60352] = {name = "60级道士套装衣服", icon = "item_60352", anim = "m_041", cate = 1,
  type = ItemType_Equip_Cloth, class = 3, gender = 0, req_level = 60, suite_id = 12,
  attr = {{type = 11, min = 15, max = 31}, {type = 13, min = 12, max = 25}}}

-- our own content: named by the loose-equipment loot tables 8, 10 and 12 to 16, 45级散件 to
-- 85级散件: one piece per career and level, each level one kind of equipment
gdItems[70301] = {name = "45级战士散件", icon = "item_70301", cate = 1,
  type = ItemType_Equip_Helmet, class = 1, gender = 0, req_level = 45,
  attr = {{type = 11, min = 3, max = 7}, {type = 13, min = 3, max = 6}}}
gdItems[70302] = {name = "45级法师散件", icon = "item_70302", cate = 1,
  type = ItemType_Equip_Helmet, class = 2, gender = 0, req_level = 45,
  attr = {{type = 11, min = 3, max = 7}, {type = 13, min = 3, max = 6}}}
gdItems[70303] = {name = "45级道士散件", icon = "item_70303", cate = 1,
  type = ItemType_Equip_Helmet, class = 3, gender = 0, req_level = 45,
  attr = {{type = 11, min = 3, max = 7}, {type = 13, min = 3, max = 6}}}
gdItems[70307] = {name = "55级战士散件", icon = "item_70307", cate = 1,
  type = ItemType_Equip_Neckless, class = 1, gender = 0, req_level = 55,
  attr = {{type = 5, min = 5, max = 11}}}
gdItems[70308] = {name = "55级法师散件", icon = "item_70308", cate = 1,
  type = ItemType_Equip_Neckless, class = 2, gender = 0, req_level = 55,
  attr = {{type = 7, min = 5, max = 11}}}
gdItems[70309] = {name = "55级道士散件", icon = "item_70309", cate = 1,
  type = ItemType_Equip_Neckless, class = 3, gender = 0, req_level = 55,
  attr = {{type = 9, min = 5, max = 11}}}
gdItems[70313] = {name = "65级战士散件", icon = "item_70313", cate = 1,
  type = ItemType_Equip_Bangle, class = 1, gender = 0, req_level = 65,
  attr = {{type = 11, min = 5, max = 10}, {type = 13, min = 4, max = 8}}}
gdItems[70314] = {name = "65级法师散件", icon = "item_70314", cate = 1,
  type = ItemType_Equip_Bangle, class = 2, gender = 0, req_level = 65,
  attr = {{type = 11, min = 5, max = 10}, {type = 13, min = 4, max = 8}}}
gdItems[70315] = {name = "65级道士散件", icon = "item_70315", cate = 1,
  type = ItemType_Equip_Bangle, class = 3, gender = 0, req_level = 65,
  attr = {{type = 11, min = 5, max = 10}, {type = 13, min = 4, max = 8}}}
gdItems[70316] = {name = "70级战士散件", icon = "item_70316", cate = 1,
  type = ItemType_Equip_Ring, class = 1, gender = 0, req_level = 70,
  attr = {{type = 5, min = 8, max = 17}}}
gdItems[70317] = {name = "70级法师散件", icon = "item_70317", cate = 1,
  type = ItemType_Equip_Ring, class = 2, gender = 0, req_level = 70,
  attr = {{type = 7, min = 8, max = 17}}}
gdItems[70318] = {name = "70级道士散件", icon = "item_70318", cate = 1,
  type = ItemType_Equip_Ring, class = 3, gender = 0, req_level = 70,
  attr = {{type = 9, min = 8, max = 17}}}
gdItems[70319] = {name = "75级战士散件", icon = "item_70319", cate = 1,
  type = ItemType_Equip_Belt, class = 1, gender = 0, req_level = 75,
  attr = {{type = 11, min = 7, max = 14}, {type = 13, min = 6, max = 12}}}
gdItems[70320] = {name = "75级法师散件", icon = "item_70320", cate = 1,
  type = ItemType_Equip_Belt, class = 2, gender = 0, req_level = 75,
  attr = {{type = 11, min = 7, max = 14}, {type = 13, min = 6, max = 12}}}
gdItems[70321] = {name = "75级道士散件", icon = "item_70321", cate = 1,
  type = ItemType_Equip_Belt, class = 3, gender = 0, req_level = 75,
  attr = {{type = 11, min = 7, max = 14}, {type = 13, min = 6, max = 12}}}
gdItems[70322] = {name = "80级战士散件", icon = "item_70322", cate = 1,
  type = ItemType_Equip_Shoes, class = 1, gender = 0, req_level = 80,
  attr = {{type = 11, min = 8, max = 16}, {type = 13, min = 7, max = 14}}}
gdItems[70323] = {name = "80级法师散件", icon = "item_70323", cate = 1,
  type = ItemType_Equip_Shoes, class = 2, gender = 0, req_level = 80,
  attr = {{type = 11, min = 8, max = 16}, {type = 13, min = 7, max = 14}}}
gdItems[70324] = {name = "80级道士散件", icon = "item_70324", cate = 1,
  type = ItemType_Equip_Shoes, class = 3, gender = 0, req_level = 80,
  attr = {{type = 11, min = 8, max = 16}, {type = 13, min = 7, max = 14}}}
gdItems[70325] = {name = "85级战士散件", icon = "item_70325", cate = 1,
  type = ItemType_Equip_Helmet, class = 1, gender = 0, req_level = 85,
  attr = {{type = 11, min = 9, max = 19}, {type = 13, min = 8, max = 16}}}
gdItems[70326] = {name = "85级法师散件", icon = "item_70326", cate = 1,
  type = ItemType_Equip_Helmet, class = 2, gender = 0, req_level = 85,
  attr = {{type = 11, min = 9, max = 19}, {type = 13, min = 8, max = 16}}}
gdItems[70327] = {name = "85级道士散件", icon = "item_70327", cate = 1,
  type = ItemType_Equip_Helmet, class = 3, gender = 0, req_level = 85,
  attr = {{type = 11, min = 9, max = 19}, {type = 13, min = 8, max = 16}}}

-- our own content: named by loot tables 350 (远古矿洞1) and 83 (种子): the diamond and the blood
-- stone (picked from their ores; ten of one summon a boss of the sword seal), and the seed
gdItems[40130] = {name = "钻石", icon = "item_40130", cate = 2, type = 1}
gdItems[40131] = {name = "血石", icon = "item_40131", cate = 2, type = 1}
gdItems[40210] = {name = "种子", icon = "item_40210", cate = 3, type = 1}

-- our own content: items that the client's special item lists (junk, quick use, batch use, rebirth
-- forging, wing merge) and the default automatic-use settings name, where no record stood yet
gdItems[30101] = {name = "治愈术", icon = "item_30101", cate = 3, type = 1, class = 3, req_level = 7}
gdItems[30118] = {name = "雷电术", icon = "item_30118", cate = 3, type = 1, class = 2, req_level = 17}
gdItems[30120] = {name = "灵魂火符", icon = "item_30120", cate = 3, type = 1, class = 3, req_level = 18}
gdItems[30123] = {name = "召唤骷髅", icon = "item_30123", cate = 3, type = 1, class = 3, req_level = 19}
gdItems[30136] = {name = "刺杀剑术", icon = "item_30136", cate = 3, type = 1, class = 1, req_level = 25}
gdItems[30138] = {name = "冲锋", icon = "item_30138", cate = 3, type = 1, class = 1, req_level = 30}
gdItems[39000] = {name = "金创药(小)", icon = "item_39000", cate = 3, type = 1}
gdItems[39001] = {name = "金创药(中)", icon = "item_39001", cate = 3, type = 1}
gdItems[39004] = {name = "魔法药(小)", icon = "item_39004", cate = 3, type = 1}
gdItems[39005] = {name = "魔法药(中)", icon = "item_39005", cate = 3, type = 1}
gdItems[40017] = {name = "铁矿", icon = "item_40017", cate = 2, type = 1}
gdItems[40018] = {name = "铜矿", icon = "item_40018", cate = 2, type = 1}
gdItems[40019] = {name = "银矿", icon = "item_40019", cate = 2, type = 1}
gdItems[40020] = {name = "金矿", icon = "item_40020", cate = 2, type = 1}
gdItems[40021] = {name = "钻石矿", icon = "item_40021", cate = 2, type = 1}
gdItems[70031] = {name = "铁剑", icon = "item_70031", anim = "w_002", cate = 1,
  type = ItemType_Equip_Weapon, class = 1, gender = 0, req_level = 8,
  attr = {{type = 5, min = 2, max = 6}}}
gdItems[70032] = {name = "乌木剑", icon = "item_70032", anim = "w_003", cate = 1,
  type = ItemType_Equip_Weapon, class = 3, gender = 0, req_level = 8,
  attr = {{type = 5, min = 2, max = 6}}}
gdItems[70033] = {name = "短杖", icon = "item_70033", anim = "w_004", cate = 1,
  type = ItemType_Equip_Weapon, class = 2, gender = 0, req_level = 8,
  attr = {{type = 5, min = 2, max = 6}}}
gdItems[70034] = {name = "布帽", icon = "item_70034", cate = 1,
  type = ItemType_Equip_Helmet, class = 0, gender = 0, req_level = 5,
  attr = {{type = 11, min = 0, max = 2}}}
gdItems[70035] = {name = "铁项链", icon = "item_70035", cate = 1,
  type = ItemType_Equip_Neckless, class = 0, gender = 0, req_level = 5,
  attr = {{type = 11, min = 0, max = 2}}}
gdItems[70036] = {name = "铁戒指", icon = "item_70036", cate = 1,
  type = ItemType_Equip_Ring, class = 0, gender = 0, req_level = 5,
  attr = {{type = 11, min = 0, max = 2}}}
gdItems[70037] = {name = "铁护腕", icon = "item_70037", cate = 1,
  type = ItemType_Equip_Bangle, class = 0, gender = 0, req_level = 5,
  attr = {{type = 11, min = 0, max = 2}}}
gdItems[70038] = {name = "布鞋", icon = "item_70038", cate = 1,
  type = ItemType_Equip_Shoes, class = 0, gender = 0, req_level = 5,
  attr = {{type = 11, min = 0, max = 2}}}
gdItems[70039] = {name = "布腰带", icon = "item_70039", cate = 1,
  type = ItemType_Equip_Belt, class = 0, gender = 0, req_level = 5,
  attr = {{type = 11, min = 0, max = 2}}}
gdItems[70040] = {name = "轻型盔甲(男)", icon = "item_70040", anim = "m_002", cate = 1,
  type = ItemType_Equip_Cloth, class = 0, gender = 1, req_level = 10,
  attr = {{type = 11, min = 0, max = 2}}}
gdItems[70041] = {name = "轻型盔甲(女)", icon = "item_70041", anim = "m_003", cate = 1,
  type = ItemType_Equip_Cloth, class = 0, gender = 2, req_level = 10,
  attr = {{type = 11, min = 0, max = 2}}}
gdItems[70042] = {name = "修罗斧", icon = "item_70042", anim = "w_005", cate = 1,
  type = ItemType_Equip_Weapon, class = 1, gender = 0, req_level = 15,
  attr = {{type = 5, min = 2, max = 6}}}
gdItems[70043] = {name = "凌风剑", icon = "item_70043", anim = "w_006", cate = 1,
  type = ItemType_Equip_Weapon, class = 3, gender = 0, req_level = 15,
  attr = {{type = 5, min = 2, max = 6}}}
gdItems[70044] = {name = "降魔杖", icon = "item_70044", anim = "w_007", cate = 1,
  type = ItemType_Equip_Weapon, class = 2, gender = 0, req_level = 15,
  attr = {{type = 5, min = 2, max = 6}}}
gdItems[70045] = {name = "骨戒", icon = "item_70045", cate = 1,
  type = ItemType_Equip_Ring, class = 0, gender = 0, req_level = 12,
  attr = {{type = 11, min = 0, max = 2}}}
gdItems[70046] = {name = "骨项链", icon = "item_70046", cate = 1,
  type = ItemType_Equip_Neckless, class = 0, gender = 0, req_level = 12,
  attr = {{type = 11, min = 0, max = 2}}}
gdItems[70047] = {name = "骨护腕", icon = "item_70047", cate = 1,
  type = ItemType_Equip_Bangle, class = 0, gender = 0, req_level = 12,
  attr = {{type = 11, min = 0, max = 2}}}
gdItems[70048] = {name = "皮靴", icon = "item_70048", cate = 1,
  type = ItemType_Equip_Shoes, class = 0, gender = 0, req_level = 12,
  attr = {{type = 11, min = 0, max = 2}}}
gdItems[70049] = {name = "皮腰带", icon = "item_70049", cate = 1,
  type = ItemType_Equip_Belt, class = 0, gender = 0, req_level = 12,
  attr = {{type = 11, min = 0, max = 2}}}
gdItems[70050] = {name = "魔法长袍(男)", icon = "item_70050", anim = "m_004", cate = 1,
  type = ItemType_Equip_Cloth, class = 2, gender = 1, req_level = 15,
  attr = {{type = 11, min = 0, max = 2}}}
gdItems[70051] = {name = "魔法长袍(女)", icon = "item_70051", anim = "m_005", cate = 1,
  type = ItemType_Equip_Cloth, class = 2, gender = 2, req_level = 15,
  attr = {{type = 11, min = 0, max = 2}}}
gdItems[70052] = {name = "灵魂战衣(男)", icon = "item_70052", anim = "m_006", cate = 1,
  type = ItemType_Equip_Cloth, class = 3, gender = 1, req_level = 15,
  attr = {{type = 11, min = 0, max = 2}}}
gdItems[70053] = {name = "灵魂战衣(女)", icon = "item_70053", anim = "m_007", cate = 1,
  type = ItemType_Equip_Cloth, class = 3, gender = 2, req_level = 15,
  attr = {{type = 11, min = 0, max = 2}}}
gdItems[70054] = {name = "铁盔", icon = "item_70054", cate = 1,
  type = ItemType_Equip_Helmet, class = 1, gender = 0, req_level = 12,
  attr = {{type = 11, min = 0, max = 2}}}
-- 70179 stacks: the guild packs 30180 to 30182 grant two of it in one cell
gdItems[70179] = {name = "藤域剑", icon = "item_70179", anim = "w_014", cate = 1, stack = 99,
  type = ItemType_Equip_Weapon, class = 1, gender = 0, req_level = 25,
  attr = {{type = 5, min = 2, max = 6}}}
gdItems[70180] = {name = "藤域杖", icon = "item_70180", anim = "w_015", cate = 1,
  type = ItemType_Equip_Weapon, class = 2, gender = 0, req_level = 25,
  attr = {{type = 5, min = 2, max = 6}}}
gdItems[70181] = {name = "藤域扇", icon = "item_70181", anim = "w_016", cate = 1,
  type = ItemType_Equip_Weapon, class = 3, gender = 0, req_level = 25,
  attr = {{type = 5, min = 2, max = 6}}}
gdItems[70182] = {name = "藤域头盔", icon = "item_70182", cate = 1,
  type = ItemType_Equip_Helmet, class = 0, gender = 0, req_level = 25,
  attr = {{type = 11, min = 0, max = 2}}}
gdItems[70187] = {name = "藤域项链", icon = "item_70187", cate = 1,
  type = ItemType_Equip_Neckless, class = 0, gender = 0, req_level = 25,
  attr = {{type = 11, min = 0, max = 2}}}
gdItems[70188] = {name = "藤域护腕", icon = "item_70188", cate = 1,
  type = ItemType_Equip_Bangle, class = 0, gender = 0, req_level = 25,
  attr = {{type = 11, min = 0, max = 2}}}
gdItems[70189] = {name = "藤域腰带", icon = "item_70189", cate = 1,
  type = ItemType_Equip_Belt, class = 0, gender = 0, req_level = 25,
  attr = {{type = 11, min = 0, max = 2}}}
gdItems[70191] = {name = "藤域战靴", icon = "item_70191", cate = 1,
  type = ItemType_Equip_Shoes, class = 0, gender = 0, req_level = 25,
  attr = {{type = 11, min = 0, max = 2}}}
gdItems[70192] = {name = "藤域勋章", icon = "item_70192", cate = 1,
  type = ItemType_Equip_Medal, class = 0, gender = 0, req_level = 25,
  attr = {{type = 11, min = 0, max = 2}}}
gdItems[70193] = {name = "藤域戒指", icon = "item_70193", cate = 1,
  type = ItemType_Equip_Ring, class = 0, gender = 0, req_level = 25,
  attr = {{type = 11, min = 0, max = 2}}}
gdItems[30021] = {name = "回城卷", icon = "item_30021", cate = 3, type = 1}
gdItems[30023] = {name = "地牢逃脱卷", icon = "item_30023", cate = 3, type = 1}
gdItems[30022] = {name = "传送石", icon = "item_30022", cate = 3, type = 1}
gdItems[30020] = {name = "幸运水", icon = "item_30020", cate = 3, type = 1}
gdItems[60277] = {name = "绝世无双战甲(男)", icon = "item_60277", anim = "m_070", cate = 1,
  type = ItemType_Equip_Cloth, class = 0, gender = 1, req_level = 70,
  attr = {{type = 11, min = 0, max = 2}}}
gdItems[60278] = {name = "绝世无双战甲(女)", icon = "item_60278", anim = "m_071", cate = 1,
  type = ItemType_Equip_Cloth, class = 0, gender = 2, req_level = 70,
  attr = {{type = 11, min = 0, max = 2}}}
gdItems[30004] = {name = "双倍经验符(4小时)", icon = "item_30004", cate = 3, type = 1}
gdItems[30054] = {name = "6倍经验神符", icon = "item_30054", cate = 3, type = 1}
gdItems[30055] = {name = "经验神符", icon = "item_30055", cate = 3, type = 1}
gdItems[30056] = {name = "金币袋(大)", icon = "item_30056", cate = 3, type = 1}
gdItems[30057] = {name = "礼券袋(小)", icon = "item_30057", cate = 3, type = 1}
gdItems[30058] = {name = "礼券袋(中)", icon = "item_30058", cate = 3, type = 1}
gdItems[30059] = {name = "礼券袋(大)", icon = "item_30059", cate = 3, type = 1}
gdItems[30061] = {name = "金砖", icon = "item_30061", cate = 3, type = 1}
gdItems[30070] = {name = "铜宝箱", icon = "item_30070", cate = 3, type = 1}
gdItems[30071] = {name = "银宝箱", icon = "item_30071", cate = 3, type = 1}
gdItems[30158] = {name = "声望令", icon = "item_30158", cate = 3, type = 1}
gdItems[30160] = {name = "荣誉令(小)", icon = "item_30160", cate = 3, type = 1}
gdItems[30161] = {name = "荣誉令(中)", icon = "item_30161", cate = 3, type = 1}
gdItems[30162] = {name = "荣誉令(大)", icon = "item_30162", cate = 3, type = 1}
gdItems[30163] = {name = "荣誉令(特)", icon = "item_30163", cate = 3, type = 1}
gdItems[30166] = {name = "3倍经验神符(8小时)", icon = "item_30166", cate = 3, type = 1}
gdItems[30189] = {name = "百万经验丹", icon = "item_30189", cate = 3, type = 1}
gdItems[30190] = {name = "五百万经验丹", icon = "item_30190", cate = 3, type = 1}
gdItems[30210] = {name = "特级真元丹", icon = "item_30210", cate = 3, type = 1}
gdItems[30250] = {name = "宠物口粮(一)", icon = "item_30250", cate = 3, type = 1}
gdItems[30251] = {name = "宠物口粮(二)", icon = "item_30251", cate = 3, type = 1}
gdItems[30252] = {name = "宠物口粮(三)", icon = "item_30252", cate = 3, type = 1}
gdItems[30253] = {name = "宠物口粮(四)", icon = "item_30253", cate = 3, type = 1}
gdItems[30254] = {name = "宠物口粮(五)", icon = "item_30254", cate = 3, type = 1}
gdItems[30255] = {name = "宠物口粮(六)", icon = "item_30255", cate = 3, type = 1}
gdItems[30256] = {name = "宠物口粮(七)", icon = "item_30256", cate = 3, type = 1}
gdItems[30257] = {name = "宠物口粮(八)", icon = "item_30257", cate = 3, type = 1}
gdItems[80012] = {name = "天使之翼", icon = "item_80012", anim = "c_012", cate = 1,
  type = ItemType_Equip_Wings, class = 0, gender = 0, req_level = 1,
  attr = {{type = 1, data = 50}}}
gdItems[80013] = {name = "恶魔之翼", icon = "item_80013", anim = "c_013", cate = 1,
  type = ItemType_Equip_Wings, class = 0, gender = 0, req_level = 1,
  attr = {{type = 1, data = 50}}}
gdItems[39009] = {name = "太阳水", icon = "item_39009", cate = 3, type = 1}

-- our own content: the quest mirror's trial token
gdItems[84024] = {name = "试炼令牌", icon = "item_84024", cate = 2, type = 1}

-- our own content: the newbie chain (packs 30007 to 30014, each granting the next) and what the
-- packs grant that had no record: career and gender equipment, consumables and charms
gdItems[30007] = {name = "新手礼包(二)", icon = "item_30007", cate = 3, type = 1}
gdItems[30008] = {name = "新手礼包(三)", icon = "item_30008", cate = 3, type = 1}
gdItems[30009] = {name = "新手礼包(四)", icon = "item_30009", cate = 3, type = 1}
gdItems[30010] = {name = "新手礼包(五)", icon = "item_30010", cate = 3, type = 1}
gdItems[30011] = {name = "新手礼包(六)", icon = "item_30011", cate = 3, type = 1}
gdItems[30012] = {name = "新手礼包(七)", icon = "item_30012", cate = 3, type = 1}
gdItems[30013] = {name = "新手礼包(八)", icon = "item_30013", cate = 3, type = 1}
gdItems[30014] = {name = "新手礼包(九)", icon = "item_30014", cate = 3, type = 1}
gdItems[30278] = {name = "成长礼包(一)", icon = "item_30278", cate = 3, type = 1}
gdItems[30279] = {name = "成长礼包(二)", icon = "item_30279", cate = 3, type = 1}
gdItems[39015] = {name = "金创药(中)", icon = "item_39015", cate = 3, type = 1}
gdItems[39016] = {name = "金创药(大)", icon = "item_39016", cate = 3, type = 1}
gdItems[39020] = {name = "魔法药(大)", icon = "item_39020", cate = 3, type = 1}
gdItems[40008] = {name = "黑铁矿石", icon = "item_40008", cate = 2, type = 1}
gdItems[40037] = {name = "经验丹", icon = "item_40037", cate = 3, type = 1}
gdItems[40041] = {name = "洗炼丹", icon = "item_40041", cate = 2, type = 1}
gdItems[40045] = {name = "任务完成符", icon = "item_40045", cate = 3, type = 1}
gdItems[40050] = {name = "回城符", icon = "item_40050", cate = 3, type = 1}
gdItems[70073] = {name = "25级战士武器", icon = "item_70073", cate = 1,
  type = ItemType_Equip_Weapon, class = 1, gender = 0, req_level = 25}
gdItems[70074] = {name = "25级战士头盔", icon = "item_70074", cate = 1,
  type = ItemType_Equip_Helmet, class = 1, gender = 0, req_level = 25}
gdItems[70060] = {name = "25级法师武器", icon = "item_70060", cate = 1,
  type = ItemType_Equip_Weapon, class = 2, gender = 0, req_level = 25}
gdItems[70197] = {name = "25级法师头盔", icon = "item_70197", cate = 1,
  type = ItemType_Equip_Helmet, class = 2, gender = 0, req_level = 25}
gdItems[70064] = {name = "25级道士武器", icon = "item_70064", cate = 1,
  type = ItemType_Equip_Weapon, class = 3, gender = 0, req_level = 25}
gdItems[70065] = {name = "25级道士头盔", icon = "item_70065", cate = 1,
  type = ItemType_Equip_Helmet, class = 3, gender = 0, req_level = 25}
gdItems[70209] = {name = "10级法师衣服(男)", icon = "item_70209", cate = 1,
  type = ItemType_Equip_Cloth, class = 2, gender = 1, req_level = 10}
gdItems[70210] = {name = "10级法师衣服(女)", icon = "item_70210", cate = 1,
  type = ItemType_Equip_Cloth, class = 2, gender = 2, req_level = 10}
gdItems[70207] = {name = "10级道士衣服(男)", icon = "item_70207", cate = 1,
  type = ItemType_Equip_Cloth, class = 3, gender = 1, req_level = 10}
gdItems[70208] = {name = "10级道士衣服(女)", icon = "item_70208", cate = 1,
  type = ItemType_Equip_Cloth, class = 3, gender = 2, req_level = 10}
gdItems[60065] = {name = "30级战士武器", icon = "item_60065", cate = 1,
  type = ItemType_Equip_Weapon, class = 1, gender = 0, req_level = 30}
gdItems[60125] = {name = "30级法师武器", icon = "item_60125", cate = 1,
  type = ItemType_Equip_Weapon, class = 2, gender = 0, req_level = 30}
gdItems[60005] = {name = "30级道士武器", icon = "item_60005", cate = 1,
  type = ItemType_Equip_Weapon, class = 3, gender = 0, req_level = 30}
gdItems[60209] = {name = "35级战士武器", icon = "item_60209", cate = 1,
  type = ItemType_Equip_Weapon, class = 1, gender = 0, req_level = 35}
gdItems[60216] = {name = "35级法师武器", icon = "item_60216", cate = 1,
  type = ItemType_Equip_Weapon, class = 2, gender = 0, req_level = 35}
gdItems[60202] = {name = "35级道士武器", icon = "item_60202", cate = 1,
  type = ItemType_Equip_Weapon, class = 3, gender = 0, req_level = 35}
gdItems[60259] = {name = "新手勋章", icon = "item_60259", cate = 1,
  type = ItemType_Equip_Medal, class = 0, gender = 0, req_level = 40}
gdItems[60266] = {name = "新手戒指", icon = "item_60266", cate = 1,
  type = ItemType_Equip_Ring, class = 0, gender = 0, req_level = 38}

-- our own content: the fireworks 30144 to 30156 (each plays its own show; in the main city it
-- feeds the blessing tree)
gdItems[30144] = {name = "烟花(1)", icon = "item_30144", cate = 3, type = 1}
gdItems[30145] = {name = "烟花(2)", icon = "item_30145", cate = 3, type = 1}
gdItems[30146] = {name = "烟花(3)", icon = "item_30146", cate = 3, type = 1}
gdItems[30147] = {name = "烟花(4)", icon = "item_30147", cate = 3, type = 1}
gdItems[30148] = {name = "烟花(5)", icon = "item_30148", cate = 3, type = 1}
gdItems[30149] = {name = "烟花(6)", icon = "item_30149", cate = 3, type = 1}
gdItems[30150] = {name = "烟花(7)", icon = "item_30150", cate = 3, type = 1}
gdItems[30151] = {name = "烟花(8)", icon = "item_30151", cate = 3, type = 1}
gdItems[30152] = {name = "烟花(9)", icon = "item_30152", cate = 3, type = 1}
gdItems[30153] = {name = "烟花(10)", icon = "item_30153", cate = 3, type = 1}
gdItems[30154] = {name = "烟花(11)", icon = "item_30154", cate = 3, type = 1}
gdItems[30155] = {name = "烟花(12)", icon = "item_30155", cate = 3, type = 1}
gdItems[30156] = {name = "烟花(13)", icon = "item_30156", cate = 3, type = 1}

-- our own content: the amount items (money, coupons and honour in fixed or drawn amounts, money
-- chests, experience items)
gdItems[30172] = {name = "十万金币", icon = "item_30172", cate = 3, type = 1}
gdItems[30173] = {name = "五十万金币", icon = "item_30173", cate = 3, type = 1}
gdItems[30174] = {name = "一百万金币", icon = "item_30174", cate = 3, type = 1}
gdItems[30199] = {name = "五百万经验", icon = "item_30199", cate = 3, type = 1}
gdItems[30214] = {name = "真元福袋", icon = "item_30214", cate = 3, type = 1}
gdItems[30215] = {name = "礼券福袋", icon = "item_30215", cate = 3, type = 1}

-- our own content: the offline-experience pills and the gold bowls the function messages name
gdItems[40065] = {name = "离线经验丹(小)", icon = "item_40065", cate = 3, type = 1}
gdItems[40066] = {name = "离线经验丹(中)", icon = "item_40066", cate = 3, type = 1}
gdItems[40067] = {name = "离线经验丹(大)", icon = "item_40067", cate = 3, type = 1}
gdItems[30304] = {name = "小聚宝盆", icon = "item_30304", cate = 3, type = 1}
gdItems[30305] = {name = "大聚宝盆", icon = "item_30305", cate = 3, type = 1}

-- our own content: the binding charm (its use opens the binding panel; the binding message
-- consumes one) and the experience charm the flash sale grants
gdItems[40147] = {name = "绑定符", icon = "item_40147", cate = 3, type = 1}
-- our own content: the demon-subduing dungeon's potions (their genes 60000 to 60002), taken back
-- by the dungeon state gene 50900
gdItems[39050] = {name = "避毒药剂", icon = "item_39050", cate = 3, type = 1}
gdItems[39051] = {name = "攻击药剂", icon = "item_39051", cate = 3, type = 1}
gdItems[39052] = {name = "防御药剂", icon = "item_39052", cate = 3, type = 1}
-- our own content: the consumables of the potion, pack, box, soul-stone and lucky-bag
-- families (used items, with placeholder names where the shown name is not known)
gdItems[30026] = {name = "道具30026", icon = "item_30026", cate = 3, type = 1}
gdItems[30031] = {name = "道具30031", icon = "item_30031", cate = 3, type = 1}
gdItems[30039] = {name = "道具30039", icon = "item_30039", cate = 3, type = 1}
gdItems[30040] = {name = "道具30040", icon = "item_30040", cate = 3, type = 1}
gdItems[30041] = {name = "道具30041", icon = "item_30041", cate = 3, type = 1}
gdItems[30044] = {name = "道具30044", icon = "item_30044", cate = 3, type = 1}
gdItems[30047] = {name = "道具30047", icon = "item_30047", cate = 3, type = 1}
gdItems[30048] = {name = "道具30048", icon = "item_30048", cate = 3, type = 1}
gdItems[30049] = {name = "道具30049", icon = "item_30049", cate = 3, type = 1}
gdItems[30062] = {name = "道具30062", icon = "item_30062", cate = 3, type = 1}
gdItems[30159] = {name = "道具30159", icon = "item_30159", cate = 3, type = 1}
gdItems[30167] = {name = "道具30167", icon = "item_30167", cate = 3, type = 1}
gdItems[30168] = {name = "道具30168", icon = "item_30168", cate = 3, type = 1}
gdItems[30169] = {name = "道具30169", icon = "item_30169", cate = 3, type = 1}
gdItems[30170] = {name = "道具30170", icon = "item_30170", cate = 3, type = 1}
gdItems[30171] = {name = "道具30171", icon = "item_30171", cate = 3, type = 1}
gdItems[30175] = {name = "道具30175", icon = "item_30175", cate = 3, type = 1}
gdItems[30176] = {name = "道具30176", icon = "item_30176", cate = 3, type = 1}
gdItems[30180] = {name = "道具30180", icon = "item_30180", cate = 3, type = 1}
gdItems[30181] = {name = "道具30181", icon = "item_30181", cate = 3, type = 1}
gdItems[30182] = {name = "道具30182", icon = "item_30182", cate = 3, type = 1}
gdItems[30186] = {name = "道具30186", icon = "item_30186", cate = 3, type = 1}
gdItems[30187] = {name = "道具30187", icon = "item_30187", cate = 3, type = 1}
gdItems[30188] = {name = "道具30188", icon = "item_30188", cate = 3, type = 1}
gdItems[30193] = {name = "道具30193", icon = "item_30193", cate = 3, type = 1}
gdItems[30194] = {name = "道具30194", icon = "item_30194", cate = 3, type = 1}
gdItems[30195] = {name = "道具30195", icon = "item_30195", cate = 3, type = 1}
gdItems[30196] = {name = "道具30196", icon = "item_30196", cate = 3, type = 1}
gdItems[30220] = {name = "道具30220", icon = "item_30220", cate = 3, type = 1}
gdItems[30221] = {name = "道具30221", icon = "item_30221", cate = 3, type = 1}
gdItems[30223] = {name = "道具30223", icon = "item_30223", cate = 3, type = 1}
gdItems[30224] = {name = "道具30224", icon = "item_30224", cate = 3, type = 1}
gdItems[30225] = {name = "道具30225", icon = "item_30225", cate = 3, type = 1}
gdItems[30227] = {name = "道具30227", icon = "item_30227", cate = 3, type = 1}
gdItems[30228] = {name = "道具30228", icon = "item_30228", cate = 3, type = 1}
gdItems[30230] = {name = "道具30230", icon = "item_30230", cate = 3, type = 1}
gdItems[30231] = {name = "道具30231", icon = "item_30231", cate = 3, type = 1}
gdItems[30232] = {name = "道具30232", icon = "item_30232", cate = 3, type = 1}
gdItems[30233] = {name = "道具30233", icon = "item_30233", cate = 3, type = 1}
gdItems[30234] = {name = "道具30234", icon = "item_30234", cate = 3, type = 1}
gdItems[30235] = {name = "道具30235", icon = "item_30235", cate = 3, type = 1}
gdItems[30237] = {name = "道具30237", icon = "item_30237", cate = 3, type = 1}
gdItems[30238] = {name = "道具30238", icon = "item_30238", cate = 3, type = 1}
gdItems[30239] = {name = "道具30239", icon = "item_30239", cate = 3, type = 1}
gdItems[30240] = {name = "道具30240", icon = "item_30240", cate = 3, type = 1}
gdItems[30241] = {name = "道具30241", icon = "item_30241", cate = 3, type = 1}
gdItems[30259] = {name = "道具30259", icon = "item_30259", cate = 3, type = 1}
gdItems[30260] = {name = "道具30260", icon = "item_30260", cate = 3, type = 1}
gdItems[30262] = {name = "道具30262", icon = "item_30262", cate = 3, type = 1}
gdItems[30263] = {name = "道具30263", icon = "item_30263", cate = 3, type = 1}
gdItems[30264] = {name = "道具30264", icon = "item_30264", cate = 3, type = 1}
gdItems[30265] = {name = "道具30265", icon = "item_30265", cate = 3, type = 1}
gdItems[30266] = {name = "道具30266", icon = "item_30266", cate = 3, type = 1}
gdItems[30267] = {name = "道具30267", icon = "item_30267", cate = 3, type = 1}
gdItems[30268] = {name = "道具30268", icon = "item_30268", cate = 3, type = 1}
gdItems[30274] = {name = "道具30274", icon = "item_30274", cate = 3, type = 1}
gdItems[30275] = {name = "道具30275", icon = "item_30275", cate = 3, type = 1}
gdItems[30276] = {name = "道具30276", icon = "item_30276", cate = 3, type = 1}
gdItems[30277] = {name = "道具30277", icon = "item_30277", cate = 3, type = 1}
gdItems[30294] = {name = "道具30294", icon = "item_30294", cate = 3, type = 1}
gdItems[30295] = {name = "道具30295", icon = "item_30295", cate = 3, type = 1}
gdItems[30296] = {name = "道具30296", icon = "item_30296", cate = 3, type = 1}
gdItems[30297] = {name = "道具30297", icon = "item_30297", cate = 3, type = 1}
gdItems[30298] = {name = "道具30298", icon = "item_30298", cate = 3, type = 1}
gdItems[30300] = {name = "道具30300", icon = "item_30300", cate = 3, type = 1}
gdItems[30301] = {name = "道具30301", icon = "item_30301", cate = 3, type = 1}
gdItems[30302] = {name = "道具30302", icon = "item_30302", cate = 3, type = 1}
gdItems[30306] = {name = "道具30306", icon = "item_30306", cate = 3, type = 1}
gdItems[30307] = {name = "道具30307", icon = "item_30307", cate = 3, type = 1}
gdItems[30308] = {name = "道具30308", icon = "item_30308", cate = 3, type = 1}
gdItems[30309] = {name = "道具30309", icon = "item_30309", cate = 3, type = 1}
gdItems[30310] = {name = "道具30310", icon = "item_30310", cate = 3, type = 1}
gdItems[30311] = {name = "道具30311", icon = "item_30311", cate = 3, type = 1}
gdItems[30312] = {name = "道具30312", icon = "item_30312", cate = 3, type = 1}
gdItems[30313] = {name = "道具30313", icon = "item_30313", cate = 3, type = 1}
gdItems[30318] = {name = "道具30318", icon = "item_30318", cate = 3, type = 1}
gdItems[30319] = {name = "道具30319", icon = "item_30319", cate = 3, type = 1}
gdItems[30320] = {name = "道具30320", icon = "item_30320", cate = 3, type = 1}
gdItems[30321] = {name = "道具30321", icon = "item_30321", cate = 3, type = 1}
gdItems[30322] = {name = "道具30322", icon = "item_30322", cate = 3, type = 1}
gdItems[30323] = {name = "道具30323", icon = "item_30323", cate = 3, type = 1}
gdItems[30325] = {name = "道具30325", icon = "item_30325", cate = 3, type = 1}
gdItems[30326] = {name = "道具30326", icon = "item_30326", cate = 3, type = 1}
gdItems[30327] = {name = "道具30327", icon = "item_30327", cate = 3, type = 1}
gdItems[30330] = {name = "道具30330", icon = "item_30330", cate = 3, type = 1}
gdItems[30331] = {name = "道具30331", icon = "item_30331", cate = 3, type = 1}
gdItems[30332] = {name = "道具30332", icon = "item_30332", cate = 3, type = 1}
gdItems[30333] = {name = "道具30333", icon = "item_30333", cate = 3, type = 1}
gdItems[30334] = {name = "道具30334", icon = "item_30334", cate = 3, type = 1}
gdItems[30335] = {name = "道具30335", icon = "item_30335", cate = 3, type = 1}
gdItems[30336] = {name = "道具30336", icon = "item_30336", cate = 3, type = 1}
gdItems[30338] = {name = "道具30338", icon = "item_30338", cate = 3, type = 1}
gdItems[30339] = {name = "道具30339", icon = "item_30339", cate = 3, type = 1}
gdItems[30340] = {name = "道具30340", icon = "item_30340", cate = 3, type = 1}
gdItems[30341] = {name = "道具30341", icon = "item_30341", cate = 3, type = 1}
gdItems[30342] = {name = "道具30342", icon = "item_30342", cate = 3, type = 1}
gdItems[30343] = {name = "道具30343", icon = "item_30343", cate = 3, type = 1}
gdItems[30344] = {name = "道具30344", icon = "item_30344", cate = 3, type = 1}
gdItems[30346] = {name = "道具30346", icon = "item_30346", cate = 3, type = 1}
gdItems[30347] = {name = "道具30347", icon = "item_30347", cate = 3, type = 1}
gdItems[30348] = {name = "道具30348", icon = "item_30348", cate = 3, type = 1}
gdItems[30349] = {name = "道具30349", icon = "item_30349", cate = 3, type = 1}
gdItems[30350] = {name = "道具30350", icon = "item_30350", cate = 3, type = 1}
gdItems[30353] = {name = "道具30353", icon = "item_30353", cate = 3, type = 1}
gdItems[30354] = {name = "道具30354", icon = "item_30354", cate = 3, type = 1}
gdItems[30355] = {name = "道具30355", icon = "item_30355", cate = 3, type = 1}
gdItems[30357] = {name = "道具30357", icon = "item_30357", cate = 3, type = 1}
gdItems[30358] = {name = "道具30358", icon = "item_30358", cate = 3, type = 1}
gdItems[30361] = {name = "道具30361", icon = "item_30361", cate = 3, type = 1}
gdItems[30362] = {name = "道具30362", icon = "item_30362", cate = 3, type = 1}
gdItems[30363] = {name = "道具30363", icon = "item_30363", cate = 3, type = 1}
gdItems[30364] = {name = "道具30364", icon = "item_30364", cate = 3, type = 1}
gdItems[30378] = {name = "道具30378", icon = "item_30378", cate = 3, type = 1}
gdItems[30380] = {name = "道具30380", icon = "item_30380", cate = 3, type = 1}
gdItems[30438] = {name = "道具30438", icon = "item_30438", cate = 3, type = 1}
gdItems[38002] = {name = "道具38002", icon = "item_38002", cate = 3, type = 1}
gdItems[39002] = {name = "道具39002", icon = "item_39002", cate = 3, type = 1}
gdItems[39006] = {name = "道具39006", icon = "item_39006", cate = 3, type = 1}
gdItems[39008] = {name = "道具39008", icon = "item_39008", cate = 3, type = 1}
gdItems[39013] = {name = "道具39013", icon = "item_39013", cate = 3, type = 1}
gdItems[39014] = {name = "道具39014", icon = "item_39014", cate = 3, type = 1}
gdItems[39021] = {name = "道具39021", icon = "item_39021", cate = 3, type = 1}
gdItems[39022] = {name = "道具39022", icon = "item_39022", cate = 3, type = 1}
gdItems[39023] = {name = "道具39023", icon = "item_39023", cate = 3, type = 1}
gdItems[39025] = {name = "道具39025", icon = "item_39025", cate = 3, type = 1}
gdItems[39027] = {name = "道具39027", icon = "item_39027", cate = 3, type = 1}
gdItems[39030] = {name = "道具39030", icon = "item_39030", cate = 3, type = 1}
gdItems[39031] = {name = "道具39031", icon = "item_39031", cate = 3, type = 1}
gdItems[39032] = {name = "道具39032", icon = "item_39032", cate = 3, type = 1}
gdItems[39033] = {name = "道具39033", icon = "item_39033", cate = 3, type = 1}
gdItems[39034] = {name = "道具39034", icon = "item_39034", cate = 3, type = 1}
gdItems[39035] = {name = "道具39035", icon = "item_39035", cate = 3, type = 1}
gdItems[39036] = {name = "道具39036", icon = "item_39036", cate = 3, type = 1}
gdItems[39037] = {name = "道具39037", icon = "item_39037", cate = 3, type = 1}
gdItems[39038] = {name = "道具39038", icon = "item_39038", cate = 3, type = 1}
gdItems[39040] = {name = "道具39040", icon = "item_39040", cate = 3, type = 1}
gdItems[39041] = {name = "道具39041", icon = "item_39041", cate = 3, type = 1}
gdItems[39042] = {name = "道具39042", icon = "item_39042", cate = 3, type = 1}
gdItems[39045] = {name = "道具39045", icon = "item_39045", cate = 3, type = 1}
gdItems[39046] = {name = "道具39046", icon = "item_39046", cate = 3, type = 1}
gdItems[39047] = {name = "道具39047", icon = "item_39047", cate = 3, type = 1}

-- our own content: the soul stones 10007 to 10111, seven a level (level L starts at 10007 + 7 (L - 1))
gdItems[10007] = {name = "1级灵魂石(1)", icon = "item_10007", cate = 2, type = 1}
gdItems[10008] = {name = "1级灵魂石(2)", icon = "item_10008", cate = 2, type = 1}
gdItems[10009] = {name = "1级灵魂石(3)", icon = "item_10009", cate = 2, type = 1}
gdItems[10010] = {name = "1级灵魂石(4)", icon = "item_10010", cate = 2, type = 1}
gdItems[10011] = {name = "1级灵魂石(5)", icon = "item_10011", cate = 2, type = 1}
gdItems[10012] = {name = "1级灵魂石(6)", icon = "item_10012", cate = 2, type = 1}
gdItems[10013] = {name = "1级灵魂石(7)", icon = "item_10013", cate = 2, type = 1}
gdItems[10014] = {name = "2级灵魂石(1)", icon = "item_10014", cate = 2, type = 1}
gdItems[10015] = {name = "2级灵魂石(2)", icon = "item_10015", cate = 2, type = 1}
gdItems[10016] = {name = "2级灵魂石(3)", icon = "item_10016", cate = 2, type = 1}
gdItems[10017] = {name = "2级灵魂石(4)", icon = "item_10017", cate = 2, type = 1}
gdItems[10018] = {name = "2级灵魂石(5)", icon = "item_10018", cate = 2, type = 1}
gdItems[10019] = {name = "2级灵魂石(6)", icon = "item_10019", cate = 2, type = 1}
gdItems[10020] = {name = "2级灵魂石(7)", icon = "item_10020", cate = 2, type = 1}
gdItems[10021] = {name = "3级灵魂石(1)", icon = "item_10021", cate = 2, type = 1}
gdItems[10022] = {name = "3级灵魂石(2)", icon = "item_10022", cate = 2, type = 1}
gdItems[10023] = {name = "3级灵魂石(3)", icon = "item_10023", cate = 2, type = 1}
gdItems[10024] = {name = "3级灵魂石(4)", icon = "item_10024", cate = 2, type = 1}
gdItems[10025] = {name = "3级灵魂石(5)", icon = "item_10025", cate = 2, type = 1}
gdItems[10026] = {name = "3级灵魂石(6)", icon = "item_10026", cate = 2, type = 1}
gdItems[10027] = {name = "3级灵魂石(7)", icon = "item_10027", cate = 2, type = 1}
gdItems[10028] = {name = "4级灵魂石(1)", icon = "item_10028", cate = 2, type = 1}
gdItems[10029] = {name = "4级灵魂石(2)", icon = "item_10029", cate = 2, type = 1}
gdItems[10030] = {name = "4级灵魂石(3)", icon = "item_10030", cate = 2, type = 1}
gdItems[10031] = {name = "4级灵魂石(4)", icon = "item_10031", cate = 2, type = 1}
gdItems[10036] = {name = "5级灵魂石(2)", icon = "item_10036", cate = 2, type = 1}
gdItems[10037] = {name = "5级灵魂石(3)", icon = "item_10037", cate = 2, type = 1}
gdItems[10038] = {name = "5级灵魂石(4)", icon = "item_10038", cate = 2, type = 1}
gdItems[10042] = {name = "6级灵魂石(1)", icon = "item_10042", cate = 2, type = 1}
gdItems[10043] = {name = "6级灵魂石(2)", icon = "item_10043", cate = 2, type = 1}
gdItems[10044] = {name = "6级灵魂石(3)", icon = "item_10044", cate = 2, type = 1}
gdItems[10045] = {name = "6级灵魂石(4)", icon = "item_10045", cate = 2, type = 1}
gdItems[10049] = {name = "7级灵魂石(1)", icon = "item_10049", cate = 2, type = 1}
gdItems[10050] = {name = "7级灵魂石(2)", icon = "item_10050", cate = 2, type = 1}
gdItems[10051] = {name = "7级灵魂石(3)", icon = "item_10051", cate = 2, type = 1}
gdItems[10052] = {name = "7级灵魂石(4)", icon = "item_10052", cate = 2, type = 1}
gdItems[10057] = {name = "8级灵魂石(2)", icon = "item_10057", cate = 2, type = 1}
gdItems[10058] = {name = "8级灵魂石(3)", icon = "item_10058", cate = 2, type = 1}
gdItems[10059] = {name = "8级灵魂石(4)", icon = "item_10059", cate = 2, type = 1}
gdItems[10063] = {name = "9级灵魂石(1)", icon = "item_10063", cate = 2, type = 1}
gdItems[10064] = {name = "9级灵魂石(2)", icon = "item_10064", cate = 2, type = 1}
gdItems[10065] = {name = "9级灵魂石(3)", icon = "item_10065", cate = 2, type = 1}
gdItems[10066] = {name = "9级灵魂石(4)", icon = "item_10066", cate = 2, type = 1}
gdItems[10071] = {name = "10级灵魂石(2)", icon = "item_10071", cate = 2, type = 1}
gdItems[10072] = {name = "10级灵魂石(3)", icon = "item_10072", cate = 2, type = 1}
gdItems[10073] = {name = "10级灵魂石(4)", icon = "item_10073", cate = 2, type = 1}
gdItems[10077] = {name = "11级灵魂石(1)", icon = "item_10077", cate = 2, type = 1}
gdItems[10078] = {name = "11级灵魂石(2)", icon = "item_10078", cate = 2, type = 1}
gdItems[10079] = {name = "11级灵魂石(3)", icon = "item_10079", cate = 2, type = 1}
gdItems[10080] = {name = "11级灵魂石(4)", icon = "item_10080", cate = 2, type = 1}
gdItems[10084] = {name = "12级灵魂石(1)", icon = "item_10084", cate = 2, type = 1}
gdItems[10085] = {name = "12级灵魂石(2)", icon = "item_10085", cate = 2, type = 1}
gdItems[10086] = {name = "12级灵魂石(3)", icon = "item_10086", cate = 2, type = 1}
gdItems[10087] = {name = "12级灵魂石(4)", icon = "item_10087", cate = 2, type = 1}
gdItems[10088] = {name = "12级灵魂石(5)", icon = "item_10088", cate = 2, type = 1}
gdItems[10089] = {name = "12级灵魂石(6)", icon = "item_10089", cate = 2, type = 1}
gdItems[10090] = {name = "12级灵魂石(7)", icon = "item_10090", cate = 2, type = 1}
gdItems[10091] = {name = "13级灵魂石(1)", icon = "item_10091", cate = 2, type = 1}
gdItems[10092] = {name = "13级灵魂石(2)", icon = "item_10092", cate = 2, type = 1}
gdItems[10093] = {name = "13级灵魂石(3)", icon = "item_10093", cate = 2, type = 1}
gdItems[10094] = {name = "13级灵魂石(4)", icon = "item_10094", cate = 2, type = 1}
gdItems[10095] = {name = "13级灵魂石(5)", icon = "item_10095", cate = 2, type = 1}
gdItems[10096] = {name = "13级灵魂石(6)", icon = "item_10096", cate = 2, type = 1}
gdItems[10097] = {name = "13级灵魂石(7)", icon = "item_10097", cate = 2, type = 1}
gdItems[10098] = {name = "14级灵魂石(1)", icon = "item_10098", cate = 2, type = 1}
gdItems[10099] = {name = "14级灵魂石(2)", icon = "item_10099", cate = 2, type = 1}
gdItems[10100] = {name = "14级灵魂石(3)", icon = "item_10100", cate = 2, type = 1}
gdItems[10101] = {name = "14级灵魂石(4)", icon = "item_10101", cate = 2, type = 1}
gdItems[10102] = {name = "14级灵魂石(5)", icon = "item_10102", cate = 2, type = 1}
gdItems[10103] = {name = "14级灵魂石(6)", icon = "item_10103", cate = 2, type = 1}
gdItems[10104] = {name = "14级灵魂石(7)", icon = "item_10104", cate = 2, type = 1}
gdItems[10105] = {name = "15级灵魂石(1)", icon = "item_10105", cate = 2, type = 1}
gdItems[10106] = {name = "15级灵魂石(2)", icon = "item_10106", cate = 2, type = 1}
gdItems[10107] = {name = "15级灵魂石(3)", icon = "item_10107", cate = 2, type = 1}
gdItems[10108] = {name = "15级灵魂石(4)", icon = "item_10108", cate = 2, type = 1}
gdItems[10109] = {name = "15级灵魂石(5)", icon = "item_10109", cate = 2, type = 1}
gdItems[10110] = {name = "15级灵魂石(6)", icon = "item_10110", cate = 2, type = 1}
gdItems[10111] = {name = "15级灵魂石(7)", icon = "item_10111", cate = 2, type = 1}

-- our own content: equipment the packs grant (two tiers of three careers' sets; the piece's kind
-- by its place in the set) and the two summer outfits
gdItems[60040] = {name = "天尊武器·一", icon = "item_60040", cate = 1, type = 1, class = 3, gender = 0, req_level = 50}
gdItems[60042] = {name = "天尊战衣(男)·一", icon = "item_60042", cate = 1, type = 6, class = 3, gender = 1, req_level = 50}
gdItems[60043] = {name = "天尊战衣(女)·一", icon = "item_60043", cate = 1, type = 6, class = 3, gender = 2, req_level = 50}
gdItems[60044] = {name = "天尊项链·一", icon = "item_60044", cate = 1, type = 3, class = 3, gender = 0, req_level = 50}
gdItems[60045] = {name = "天尊戒指·一", icon = "item_60045", cate = 1, type = 4, class = 3, gender = 0, req_level = 50}
gdItems[60046] = {name = "天尊手镯·一", icon = "item_60046", cate = 1, type = 9, class = 3, gender = 0, req_level = 50}
gdItems[60047] = {name = "天尊腰带·一", icon = "item_60047", cate = 1, type = 8, class = 3, gender = 0, req_level = 50}
gdItems[60048] = {name = "天尊战靴·一", icon = "item_60048", cate = 1, type = 7, class = 3, gender = 0, req_level = 50}
gdItems[60050] = {name = "天尊武器·二", icon = "item_60050", cate = 1, type = 1, class = 3, gender = 0, req_level = 60}
gdItems[60052] = {name = "天尊战衣(男)·二", icon = "item_60052", cate = 1, type = 6, class = 3, gender = 1, req_level = 60}
gdItems[60053] = {name = "天尊战衣(女)·二", icon = "item_60053", cate = 1, type = 6, class = 3, gender = 2, req_level = 60}
gdItems[60054] = {name = "天尊项链·二", icon = "item_60054", cate = 1, type = 3, class = 3, gender = 0, req_level = 60}
gdItems[60055] = {name = "天尊戒指·二", icon = "item_60055", cate = 1, type = 4, class = 3, gender = 0, req_level = 60}
gdItems[60056] = {name = "天尊手镯·二", icon = "item_60056", cate = 1, type = 9, class = 3, gender = 0, req_level = 60}
gdItems[60057] = {name = "天尊腰带·二", icon = "item_60057", cate = 1, type = 8, class = 3, gender = 0, req_level = 60}
gdItems[60058] = {name = "天尊战靴·二", icon = "item_60058", cate = 1, type = 7, class = 3, gender = 0, req_level = 60}
gdItems[60100] = {name = "战神武器·一", icon = "item_60100", cate = 1, type = 1, class = 1, gender = 0, req_level = 50}
gdItems[60101] = {name = "战神头盔·一", icon = "item_60101", cate = 1, type = 2, class = 1, gender = 0, req_level = 50}
gdItems[60102] = {name = "战神战衣(男)·一", icon = "item_60102", cate = 1, type = 6, class = 1, gender = 1, req_level = 50}
gdItems[60103] = {name = "战神战衣(女)·一", icon = "item_60103", cate = 1, type = 6, class = 1, gender = 2, req_level = 50}
gdItems[60104] = {name = "战神项链·一", icon = "item_60104", cate = 1, type = 3, class = 1, gender = 0, req_level = 50}
gdItems[60105] = {name = "战神戒指·一", icon = "item_60105", cate = 1, type = 4, class = 1, gender = 0, req_level = 50}
gdItems[60106] = {name = "战神手镯·一", icon = "item_60106", cate = 1, type = 9, class = 1, gender = 0, req_level = 50}
gdItems[60107] = {name = "战神腰带·一", icon = "item_60107", cate = 1, type = 8, class = 1, gender = 0, req_level = 50}
gdItems[60108] = {name = "战神战靴·一", icon = "item_60108", cate = 1, type = 7, class = 1, gender = 0, req_level = 50}
gdItems[60110] = {name = "战神武器·二", icon = "item_60110", cate = 1, type = 1, class = 1, gender = 0, req_level = 60}
gdItems[60111] = {name = "战神头盔·二", icon = "item_60111", cate = 1, type = 2, class = 1, gender = 0, req_level = 60}
gdItems[60112] = {name = "战神战衣(男)·二", icon = "item_60112", cate = 1, type = 6, class = 1, gender = 1, req_level = 60}
gdItems[60113] = {name = "战神战衣(女)·二", icon = "item_60113", cate = 1, type = 6, class = 1, gender = 2, req_level = 60}
gdItems[60114] = {name = "战神项链·二", icon = "item_60114", cate = 1, type = 3, class = 1, gender = 0, req_level = 60}
gdItems[60115] = {name = "战神戒指·二", icon = "item_60115", cate = 1, type = 4, class = 1, gender = 0, req_level = 60}
gdItems[60116] = {name = "战神手镯·二", icon = "item_60116", cate = 1, type = 9, class = 1, gender = 0, req_level = 60}
gdItems[60117] = {name = "战神腰带·二", icon = "item_60117", cate = 1, type = 8, class = 1, gender = 0, req_level = 60}
gdItems[60118] = {name = "战神战靴·二", icon = "item_60118", cate = 1, type = 7, class = 1, gender = 0, req_level = 60}
gdItems[60160] = {name = "法神武器·一", icon = "item_60160", cate = 1, type = 1, class = 2, gender = 0, req_level = 50}
gdItems[60161] = {name = "法神头盔·一", icon = "item_60161", cate = 1, type = 2, class = 2, gender = 0, req_level = 50}
gdItems[60162] = {name = "法神战衣(男)·一", icon = "item_60162", cate = 1, type = 6, class = 2, gender = 1, req_level = 50}
gdItems[60163] = {name = "法神战衣(女)·一", icon = "item_60163", cate = 1, type = 6, class = 2, gender = 2, req_level = 50}
gdItems[60164] = {name = "法神项链·一", icon = "item_60164", cate = 1, type = 3, class = 2, gender = 0, req_level = 50}
gdItems[60165] = {name = "法神戒指·一", icon = "item_60165", cate = 1, type = 4, class = 2, gender = 0, req_level = 50}
gdItems[60166] = {name = "法神手镯·一", icon = "item_60166", cate = 1, type = 9, class = 2, gender = 0, req_level = 50}
gdItems[60167] = {name = "法神腰带·一", icon = "item_60167", cate = 1, type = 8, class = 2, gender = 0, req_level = 50}
gdItems[60168] = {name = "法神战靴·一", icon = "item_60168", cate = 1, type = 7, class = 2, gender = 0, req_level = 50}
gdItems[60170] = {name = "法神武器·二", icon = "item_60170", cate = 1, type = 1, class = 2, gender = 0, req_level = 60}
gdItems[60171] = {name = "法神头盔·二", icon = "item_60171", cate = 1, type = 2, class = 2, gender = 0, req_level = 60}
gdItems[60172] = {name = "法神战衣(男)·二", icon = "item_60172", cate = 1, type = 6, class = 2, gender = 1, req_level = 60}
gdItems[60173] = {name = "法神战衣(女)·二", icon = "item_60173", cate = 1, type = 6, class = 2, gender = 2, req_level = 60}
gdItems[60174] = {name = "法神项链·二", icon = "item_60174", cate = 1, type = 3, class = 2, gender = 0, req_level = 60}
gdItems[60175] = {name = "法神戒指·二", icon = "item_60175", cate = 1, type = 4, class = 2, gender = 0, req_level = 60}
gdItems[60176] = {name = "法神手镯·二", icon = "item_60176", cate = 1, type = 9, class = 2, gender = 0, req_level = 60}
gdItems[60177] = {name = "法神腰带·二", icon = "item_60177", cate = 1, type = 8, class = 2, gender = 0, req_level = 60}
gdItems[60178] = {name = "法神战靴·二", icon = "item_60178", cate = 1, type = 7, class = 2, gender = 0, req_level = 60}
gdItems[81151] = {name = "夏日时装(男)", icon = "item_81151", cate = 1, type = 12, gender = 1}
gdItems[81153] = {name = "夏日时装(女)", icon = "item_81153", cate = 1, type = 12, gender = 2}

-- our own content: materials the packs and bags grant (70179 stacks: a pack puts two in one cell)
gdItems[40009] = {name = "材料40009", icon = "item_40009", cate = 2, type = 1}
gdItems[40010] = {name = "材料40010", icon = "item_40010", cate = 2, type = 1}
gdItems[40015] = {name = "材料40015", icon = "item_40015", cate = 2, type = 1}
gdItems[40042] = {name = "材料40042", icon = "item_40042", cate = 2, type = 1}
gdItems[40054] = {name = "材料40054", icon = "item_40054", cate = 2, type = 1}
gdItems[40055] = {name = "材料40055", icon = "item_40055", cate = 2, type = 1}
gdItems[40056] = {name = "材料40056", icon = "item_40056", cate = 2, type = 1}
gdItems[40072] = {name = "材料40072", icon = "item_40072", cate = 2, type = 1}
gdItems[40074] = {name = "材料40074", icon = "item_40074", cate = 2, type = 1}
gdItems[40127] = {name = "材料40127", icon = "item_40127", cate = 2, type = 1}
gdItems[81066] = {name = "珍宝81066", icon = "item_81066", cate = 2, type = 1}
gdItems[81076] = {name = "珍宝81076", icon = "item_81076", cate = 2, type = 1}
gdItems[81086] = {name = "珍宝81086", icon = "item_81086", cate = 2, type = 1}
gdItems[81092] = {name = "珍宝81092", icon = "item_81092", cate = 2, type = 1}
gdItems[81109] = {name = "珍宝81109", icon = "item_81109", cate = 2, type = 1}
gdItems[82000] = {name = "珍宝82000", icon = "item_82000", cate = 2, type = 1}
gdItems[82024] = {name = "珍宝82024", icon = "item_82024", cate = 2, type = 1}
gdItems[82036] = {name = "珍宝82036", icon = "item_82036", cate = 2, type = 1}
gdItems[83022] = {name = "珍宝83022", icon = "item_83022", cate = 2, type = 1}
-- our own content: the records of the items the skill, travel, improvement, jade, prize and
-- outfit rules serve, grant or take that had none (names are our own)
-- skill books: each teaches the skill named in its text
gdItems[30098] = {name = "技能书104", icon = "item_30098", cate = 3, type = 1, class = 1}
gdItems[30102] = {name = "技能书114", icon = "item_30102", cate = 3, type = 1, class = 1}
gdItems[30103] = {name = "技能书115", icon = "item_30103", cate = 3, type = 1, class = 1}
gdItems[30105] = {name = "技能书124", icon = "item_30105", cate = 3, type = 1, class = 1}
gdItems[30107] = {name = "技能书134", icon = "item_30107", cate = 3, type = 1, class = 1}
gdItems[30139] = {name = "技能书144", icon = "item_30139", cate = 3, type = 1, class = 1}
gdItems[30073] = {name = "技能书151", icon = "item_30073", cate = 3, type = 1, class = 1}
gdItems[30074] = {name = "技能书152", icon = "item_30074", cate = 3, type = 1, class = 1}
gdItems[30075] = {name = "技能书153", icon = "item_30075", cate = 3, type = 1, class = 1}
gdItems[30076] = {name = "技能书154", icon = "item_30076", cate = 3, type = 1, class = 1}
gdItems[30077] = {name = "技能书155", icon = "item_30077", cate = 3, type = 1, class = 1}
gdItems[30111] = {name = "技能书204", icon = "item_30111", cate = 3, type = 1, class = 2}
gdItems[30113] = {name = "技能书214", icon = "item_30113", cate = 3, type = 1, class = 2}
gdItems[30115] = {name = "技能书224", icon = "item_30115", cate = 3, type = 1, class = 2}
gdItems[30117] = {name = "技能书234", icon = "item_30117", cate = 3, type = 1, class = 2}
gdItems[30119] = {name = "技能书244", icon = "item_30119", cate = 3, type = 1, class = 2}
gdItems[30121] = {name = "技能书264", icon = "item_30121", cate = 3, type = 1, class = 2}
gdItems[30122] = {name = "技能书265", icon = "item_30122", cate = 3, type = 1, class = 2}
gdItems[30124] = {name = "技能书274", icon = "item_30124", cate = 3, type = 1, class = 2}
gdItems[30078] = {name = "技能书281", icon = "item_30078", cate = 3, type = 1, class = 2}
gdItems[30079] = {name = "技能书282", icon = "item_30079", cate = 3, type = 1, class = 2}
gdItems[30080] = {name = "技能书283", icon = "item_30080", cate = 3, type = 1, class = 2}
gdItems[30081] = {name = "技能书284", icon = "item_30081", cate = 3, type = 1, class = 2}
gdItems[30082] = {name = "技能书285", icon = "item_30082", cate = 3, type = 1, class = 2}
gdItems[30126] = {name = "技能书304", icon = "item_30126", cate = 3, type = 1, class = 3}
gdItems[30128] = {name = "技能书314", icon = "item_30128", cate = 3, type = 1, class = 3}
gdItems[30129] = {name = "技能书315", icon = "item_30129", cate = 3, type = 1, class = 3}
gdItems[30100] = {name = "技能书324", icon = "item_30100", cate = 3, type = 1, class = 3}
gdItems[30131] = {name = "技能书334", icon = "item_30131", cate = 3, type = 1, class = 3}
gdItems[30133] = {name = "技能书344", icon = "item_30133", cate = 3, type = 1, class = 3}
gdItems[30135] = {name = "技能书354", icon = "item_30135", cate = 3, type = 1, class = 3}
gdItems[30366] = {name = "技能书364", icon = "item_30366", cate = 3, type = 1, class = 3}
gdItems[30367] = {name = "技能书365", icon = "item_30367", cate = 3, type = 1, class = 3}
gdItems[30083] = {name = "技能书371", icon = "item_30083", cate = 3, type = 1, class = 3}
gdItems[30084] = {name = "技能书372", icon = "item_30084", cate = 3, type = 1, class = 3}
gdItems[30085] = {name = "技能书373", icon = "item_30085", cate = 3, type = 1, class = 3}
gdItems[30086] = {name = "技能书374", icon = "item_30086", cate = 3, type = 1, class = 3}
gdItems[30087] = {name = "技能书375", icon = "item_30087", cate = 3, type = 1, class = 3}
-- talismans: worn as magic weapons, stones or medals, so that two of one property fit at once
gdItems[60287] = {name = "毒符1", icon = "item_60287", cate = 1, type = 13}
gdItems[60288] = {name = "毒符2", icon = "item_60288", cate = 1, type = 13}
gdItems[60289] = {name = "毒符3", icon = "item_60289", cate = 1, type = 13}
gdItems[60290] = {name = "毒符4", icon = "item_60290", cate = 1, type = 13}
gdItems[60291] = {name = "毒符5", icon = "item_60291", cate = 1, type = 13}
gdItems[60308] = {name = "战符1", icon = "item_60308", cate = 1, type = 13}
gdItems[60309] = {name = "战符2", icon = "item_60309", cate = 1, type = 13}
gdItems[60310] = {name = "战符3", icon = "item_60310", cate = 1, type = 13}
gdItems[60311] = {name = "战符4", icon = "item_60311", cate = 1, type = 13}
gdItems[60312] = {name = "战符5", icon = "item_60312", cate = 1, type = 13}
gdItems[60315] = {name = "法符1", icon = "item_60315", cate = 1, type = 13}
gdItems[60316] = {name = "法符2", icon = "item_60316", cate = 1, type = 13}
gdItems[60317] = {name = "法符3", icon = "item_60317", cate = 1, type = 13}
gdItems[60318] = {name = "法符4", icon = "item_60318", cate = 1, type = 13}
gdItems[60319] = {name = "法符5", icon = "item_60319", cate = 1, type = 13}
gdItems[60294] = {name = "缓符1", icon = "item_60294", cate = 1, type = 13}
gdItems[60295] = {name = "缓符2", icon = "item_60295", cate = 1, type = 13}
gdItems[60296] = {name = "缓符3", icon = "item_60296", cate = 1, type = 13}
gdItems[60297] = {name = "缓符4", icon = "item_60297", cate = 1, type = 13}
gdItems[60298] = {name = "缓符5", icon = "item_60298", cate = 1, type = 13}
gdItems[60301] = {name = "缓石1", icon = "item_60301", cate = 1, type = 10}
gdItems[60302] = {name = "缓石2", icon = "item_60302", cate = 1, type = 10}
gdItems[60303] = {name = "缓石3", icon = "item_60303", cate = 1, type = 10}
gdItems[60304] = {name = "缓石4", icon = "item_60304", cate = 1, type = 10}
gdItems[60305] = {name = "缓石5", icon = "item_60305", cate = 1, type = 10}
gdItems[60322] = {name = "缓章1", icon = "item_60322", cate = 1, type = 5}
gdItems[60323] = {name = "缓章2", icon = "item_60323", cate = 1, type = 5}
gdItems[60324] = {name = "缓章3", icon = "item_60324", cate = 1, type = 5}
gdItems[60325] = {name = "缓章4", icon = "item_60325", cate = 1, type = 5}
gdItems[60326] = {name = "缓章5", icon = "item_60326", cate = 1, type = 5}
-- scrolls and instance pills
-- combine fragments, their products, the level-up item and the super blessing oil
gdItems[30217] = {name = "神兽碎片", icon = "item_30217", cate = 3, type = 1}
gdItems[30288] = {name = "青龙碎片", icon = "item_30288", cate = 3, type = 1}
gdItems[30289] = {name = "白虎碎片", icon = "item_30289", cate = 3, type = 1}
gdItems[30290] = {name = "朱雀碎片", icon = "item_30290", cate = 3, type = 1}
gdItems[30291] = {name = "玄武碎片", icon = "item_30291", cate = 3, type = 1}
gdItems[30032] = {name = "坐骑碎片", icon = "item_30032", cate = 3, type = 1}
gdItems[30109] = {name = "秘籍残页", icon = "item_30109", cate = 3, type = 1}
gdItems[30280] = {name = "宝石碎片1", icon = "item_30280", cate = 3, type = 1}
gdItems[30281] = {name = "宝石碎片2", icon = "item_30281", cate = 3, type = 1}
gdItems[30282] = {name = "宝石碎片3", icon = "item_30282", cate = 3, type = 1}
gdItems[30283] = {name = "宝石碎片4", icon = "item_30283", cate = 3, type = 1}
gdItems[30284] = {name = "宝石碎片5", icon = "item_30284", cate = 3, type = 1}
gdItems[30285] = {name = "宝石碎片6", icon = "item_30285", cate = 3, type = 1}
gdItems[30286] = {name = "宝石碎片7", icon = "item_30286", cate = 3, type = 1}
gdItems[30019] = {name = "超级祝福油", icon = "item_30019", cate = 3, type = 1}
-- exp jades
gdItems[30072] = {name = "经验玉(小)", icon = "item_30072", cate = 3, type = 1}
gdItems[30036] = {name = "经验玉(中)", icon = "item_30036", cate = 3, type = 1}
gdItems[30037] = {name = "经验玉(小)", icon = "item_30037", cate = 3, type = 1}
gdItems[30050] = {name = "经验玉(大)", icon = "item_30050", cate = 3, type = 1}
gdItems[30066] = {name = "灵石(大)", icon = "item_30066", cate = 3, type = 1}
gdItems[30067] = {name = "灵石(中)", icon = "item_30067", cate = 3, type = 1}
gdItems[30068] = {name = "灵石(小)", icon = "item_30068", cate = 3, type = 1}
-- chests and their prizes
gdItems[30337] = {name = "国庆宝箱", icon = "item_30337", cate = 3, type = 1}
gdItems[30356] = {name = "冲级至尊大礼包", icon = "item_30356", cate = 3, type = 1}
-- the city-master outfits: ten for a male and ten for a female city master
gdItems[81178] = {name = "城主套装1", icon = "item_81178", cate = 1, type = 12, gender = 1}
gdItems[81179] = {name = "城主套装2", icon = "item_81179", cate = 1, type = 12, gender = 1}
gdItems[81180] = {name = "城主套装3", icon = "item_81180", cate = 1, type = 12, gender = 1}
gdItems[81181] = {name = "城主套装4", icon = "item_81181", cate = 1, type = 12, gender = 1}
gdItems[81182] = {name = "城主套装5", icon = "item_81182", cate = 1, type = 12, gender = 1}
gdItems[81183] = {name = "城主套装6", icon = "item_81183", cate = 1, type = 12, gender = 1}
gdItems[81184] = {name = "城主套装7", icon = "item_81184", cate = 1, type = 12, gender = 1}
gdItems[81185] = {name = "城主套装8", icon = "item_81185", cate = 1, type = 12, gender = 1}
gdItems[81186] = {name = "城主套装9", icon = "item_81186", cate = 1, type = 12, gender = 1}
gdItems[81187] = {name = "城主套装10", icon = "item_81187", cate = 1, type = 12, gender = 1}
gdItems[81189] = {name = "城主套装1", icon = "item_81189", cate = 1, type = 12, gender = 2}
gdItems[81190] = {name = "城主套装2", icon = "item_81190", cate = 1, type = 12, gender = 2}
gdItems[81191] = {name = "城主套装3", icon = "item_81191", cate = 1, type = 12, gender = 2}
gdItems[81192] = {name = "城主套装4", icon = "item_81192", cate = 1, type = 12, gender = 2}
gdItems[81193] = {name = "城主套装5", icon = "item_81193", cate = 1, type = 12, gender = 2}
gdItems[81194] = {name = "城主套装6", icon = "item_81194", cate = 1, type = 12, gender = 2}
gdItems[81195] = {name = "城主套装7", icon = "item_81195", cate = 1, type = 12, gender = 2}
gdItems[81196] = {name = "城主套装8", icon = "item_81196", cate = 1, type = 12, gender = 2}
gdItems[81197] = {name = "城主套装9", icon = "item_81197", cate = 1, type = 12, gender = 2}
gdItems[81198] = {name = "城主套装10", icon = "item_81198", cate = 1, type = 12, gender = 2}

-- our own content: the insect totem, the quest item that a totem pick gives (collection quests ask for it)
gdItems[40036] = {name = "昆虫图腾", icon = "item_40036", cate = 2, type = 1}

-- our own content: named by the activity patches (data/ActivityCfgPatch): the wing feathers, the
-- fashion pack of the lucky wheel, the recharge chests and packs, the first-recharge red packet,
-- the treasure-hunt key and the pet aptitude charm
gdItems[30427] = {name = "翅膀灵羽", icon = "item_30427", cate = 3, type = 1}
gdItems[30428] = {name = "苗疆风情时装礼包", icon = "item_30428", cate = 3, type = 1}
gdItems[30430] = {name = "强化石礼包", icon = "item_30430", cate = 3, type = 1}
gdItems[30431] = {name = "宝石礼包", icon = "item_30431", cate = 3, type = 1}
gdItems[30432] = {name = "红包开开乐", icon = "item_30432", cate = 3, type = 1}
gdItems[30433] = {name = "神兵宝箱", icon = "item_30433", cate = 3, type = 1}
gdItems[30434] = {name = "至尊宝箱", icon = "item_30434", cate = 3, type = 1}
gdItems[30439] = {name = "无双宝箱", icon = "item_30439", cate = 3, type = 1}
gdItems[30455] = {name = "寻宝钥匙", icon = "item_30455", cate = 3, type = 1}
gdItems[40136] = {name = "宠物资质符", icon = "item_40136", cate = 2, type = 1}

-- our own content: the rose bundles (9 roses, 10 bundles, 10 baskets)
gdItems[40081] = {name = "玫瑰花束", icon = "item_40081", cate = 3, type = 1}
gdItems[40082] = {name = "玫瑰花篮", icon = "item_40082", cate = 3, type = 1}
gdItems[40083] = {name = "玫瑰花车", icon = "item_40083", cate = 3, type = 1}

-- our own content: the pieces of the fusion lines that had no record: a line's pieces are the
-- source ids of a tier and the same ids plus 10 one tier up
gdItems[60064] = {name = "30级战士头盔", icon = "item_60064", cate = 1,
  type = ItemType_Equip_Helmet, class = 1, gender = 0, req_level = 30}
gdItems[60066] = {name = "30级战士项链", icon = "item_60066", cate = 1,
  type = ItemType_Equip_Neckless, class = 1, gender = 0, req_level = 30}
gdItems[60067] = {name = "30级战士戒指", icon = "item_60067", cate = 1,
  type = ItemType_Equip_Ring, class = 1, gender = 0, req_level = 30}
gdItems[60068] = {name = "30级战士手镯", icon = "item_60068", cate = 1,
  type = ItemType_Equip_Bangle, class = 1, gender = 0, req_level = 30}
gdItems[60074] = {name = "40级战士头盔", icon = "item_60074", cate = 1,
  type = ItemType_Equip_Helmet, class = 1, gender = 0, req_level = 40}
gdItems[60075] = {name = "40级战士武器", icon = "item_60075", cate = 1,
  type = ItemType_Equip_Weapon, class = 1, gender = 0, req_level = 40}
gdItems[60076] = {name = "40级战士项链", icon = "item_60076", cate = 1,
  type = ItemType_Equip_Neckless, class = 1, gender = 0, req_level = 40}
gdItems[60077] = {name = "40级战士戒指", icon = "item_60077", cate = 1,
  type = ItemType_Equip_Ring, class = 1, gender = 0, req_level = 40}
gdItems[60078] = {name = "40级战士手镯", icon = "item_60078", cate = 1,
  type = ItemType_Equip_Bangle, class = 1, gender = 0, req_level = 40}
gdItems[60084] = {name = "50级战士头盔", icon = "item_60084", cate = 1,
  type = ItemType_Equip_Helmet, class = 1, gender = 0, req_level = 50}
gdItems[60085] = {name = "50级战士武器", icon = "item_60085", cate = 1,
  type = ItemType_Equip_Weapon, class = 1, gender = 0, req_level = 50}
gdItems[60086] = {name = "50级战士项链", icon = "item_60086", cate = 1,
  type = ItemType_Equip_Neckless, class = 1, gender = 0, req_level = 50}
gdItems[60087] = {name = "50级战士戒指", icon = "item_60087", cate = 1,
  type = ItemType_Equip_Ring, class = 1, gender = 0, req_level = 50}
gdItems[60088] = {name = "50级战士手镯", icon = "item_60088", cate = 1,
  type = ItemType_Equip_Bangle, class = 1, gender = 0, req_level = 50}
gdItems[60094] = {name = "60级战士头盔", icon = "item_60094", cate = 1,
  type = ItemType_Equip_Helmet, class = 1, gender = 0, req_level = 60}
gdItems[60095] = {name = "60级战士武器", icon = "item_60095", cate = 1,
  type = ItemType_Equip_Weapon, class = 1, gender = 0, req_level = 60}
gdItems[60096] = {name = "60级战士项链", icon = "item_60096", cate = 1,
  type = ItemType_Equip_Neckless, class = 1, gender = 0, req_level = 60}
gdItems[60097] = {name = "60级战士戒指", icon = "item_60097", cate = 1,
  type = ItemType_Equip_Ring, class = 1, gender = 0, req_level = 60}
gdItems[60098] = {name = "60级战士手镯", icon = "item_60098", cate = 1,
  type = ItemType_Equip_Bangle, class = 1, gender = 0, req_level = 60}
gdItems[60124] = {name = "30级法师头盔", icon = "item_60124", cate = 1,
  type = ItemType_Equip_Helmet, class = 2, gender = 0, req_level = 30}
gdItems[60126] = {name = "30级法师项链", icon = "item_60126", cate = 1,
  type = ItemType_Equip_Neckless, class = 2, gender = 0, req_level = 30}
gdItems[60127] = {name = "30级法师戒指", icon = "item_60127", cate = 1,
  type = ItemType_Equip_Ring, class = 2, gender = 0, req_level = 30}
gdItems[60128] = {name = "30级法师手镯", icon = "item_60128", cate = 1,
  type = ItemType_Equip_Bangle, class = 2, gender = 0, req_level = 30}
gdItems[60134] = {name = "40级法师头盔", icon = "item_60134", cate = 1,
  type = ItemType_Equip_Helmet, class = 2, gender = 0, req_level = 40}
gdItems[60135] = {name = "40级法师武器", icon = "item_60135", cate = 1,
  type = ItemType_Equip_Weapon, class = 2, gender = 0, req_level = 40}
gdItems[60136] = {name = "40级法师项链", icon = "item_60136", cate = 1,
  type = ItemType_Equip_Neckless, class = 2, gender = 0, req_level = 40}
gdItems[60137] = {name = "40级法师戒指", icon = "item_60137", cate = 1,
  type = ItemType_Equip_Ring, class = 2, gender = 0, req_level = 40}
gdItems[60138] = {name = "40级法师手镯", icon = "item_60138", cate = 1,
  type = ItemType_Equip_Bangle, class = 2, gender = 0, req_level = 40}
gdItems[60144] = {name = "50级法师头盔", icon = "item_60144", cate = 1,
  type = ItemType_Equip_Helmet, class = 2, gender = 0, req_level = 50}
gdItems[60145] = {name = "50级法师武器", icon = "item_60145", cate = 1,
  type = ItemType_Equip_Weapon, class = 2, gender = 0, req_level = 50}
gdItems[60146] = {name = "50级法师项链", icon = "item_60146", cate = 1,
  type = ItemType_Equip_Neckless, class = 2, gender = 0, req_level = 50}
gdItems[60147] = {name = "50级法师戒指", icon = "item_60147", cate = 1,
  type = ItemType_Equip_Ring, class = 2, gender = 0, req_level = 50}
gdItems[60148] = {name = "50级法师手镯", icon = "item_60148", cate = 1,
  type = ItemType_Equip_Bangle, class = 2, gender = 0, req_level = 50}
gdItems[60154] = {name = "60级法师头盔", icon = "item_60154", cate = 1,
  type = ItemType_Equip_Helmet, class = 2, gender = 0, req_level = 60}
gdItems[60155] = {name = "60级法师武器", icon = "item_60155", cate = 1,
  type = ItemType_Equip_Weapon, class = 2, gender = 0, req_level = 60}
gdItems[60156] = {name = "60级法师项链", icon = "item_60156", cate = 1,
  type = ItemType_Equip_Neckless, class = 2, gender = 0, req_level = 60}
gdItems[60157] = {name = "60级法师戒指", icon = "item_60157", cate = 1,
  type = ItemType_Equip_Ring, class = 2, gender = 0, req_level = 60}
gdItems[60158] = {name = "60级法师手镯", icon = "item_60158", cate = 1,
  type = ItemType_Equip_Bangle, class = 2, gender = 0, req_level = 60}
gdItems[60004] = {name = "30级道士头盔", icon = "item_60004", cate = 1,
  type = ItemType_Equip_Helmet, class = 3, gender = 0, req_level = 30}
gdItems[60006] = {name = "30级道士项链", icon = "item_60006", cate = 1,
  type = ItemType_Equip_Neckless, class = 3, gender = 0, req_level = 30}
gdItems[60007] = {name = "30级道士戒指", icon = "item_60007", cate = 1,
  type = ItemType_Equip_Ring, class = 3, gender = 0, req_level = 30}
gdItems[60008] = {name = "30级道士手镯", icon = "item_60008", cate = 1,
  type = ItemType_Equip_Bangle, class = 3, gender = 0, req_level = 30}
gdItems[60014] = {name = "40级道士头盔", icon = "item_60014", cate = 1,
  type = ItemType_Equip_Helmet, class = 3, gender = 0, req_level = 40}
gdItems[60015] = {name = "40级道士武器", icon = "item_60015", cate = 1,
  type = ItemType_Equip_Weapon, class = 3, gender = 0, req_level = 40}
gdItems[60016] = {name = "40级道士项链", icon = "item_60016", cate = 1,
  type = ItemType_Equip_Neckless, class = 3, gender = 0, req_level = 40}
gdItems[60017] = {name = "40级道士戒指", icon = "item_60017", cate = 1,
  type = ItemType_Equip_Ring, class = 3, gender = 0, req_level = 40}
gdItems[60018] = {name = "40级道士手镯", icon = "item_60018", cate = 1,
  type = ItemType_Equip_Bangle, class = 3, gender = 0, req_level = 40}
gdItems[60024] = {name = "50级道士头盔", icon = "item_60024", cate = 1,
  type = ItemType_Equip_Helmet, class = 3, gender = 0, req_level = 50}
gdItems[60025] = {name = "50级道士武器", icon = "item_60025", cate = 1,
  type = ItemType_Equip_Weapon, class = 3, gender = 0, req_level = 50}
gdItems[60026] = {name = "50级道士项链", icon = "item_60026", cate = 1,
  type = ItemType_Equip_Neckless, class = 3, gender = 0, req_level = 50}
gdItems[60027] = {name = "50级道士戒指", icon = "item_60027", cate = 1,
  type = ItemType_Equip_Ring, class = 3, gender = 0, req_level = 50}
gdItems[60028] = {name = "50级道士手镯", icon = "item_60028", cate = 1,
  type = ItemType_Equip_Bangle, class = 3, gender = 0, req_level = 50}
gdItems[60034] = {name = "60级道士头盔", icon = "item_60034", cate = 1,
  type = ItemType_Equip_Helmet, class = 3, gender = 0, req_level = 60}
gdItems[60035] = {name = "60级道士武器", icon = "item_60035", cate = 1,
  type = ItemType_Equip_Weapon, class = 3, gender = 0, req_level = 60}
gdItems[60036] = {name = "60级道士项链", icon = "item_60036", cate = 1,
  type = ItemType_Equip_Neckless, class = 3, gender = 0, req_level = 60}
gdItems[60037] = {name = "60级道士戒指", icon = "item_60037", cate = 1,
  type = ItemType_Equip_Ring, class = 3, gender = 0, req_level = 60}
gdItems[60038] = {name = "60级道士手镯", icon = "item_60038", cate = 1,
  type = ItemType_Equip_Bangle, class = 3, gender = 0, req_level = 60}
gdItems[60337] = {name = "神器武器", icon = "item_60337", cate = 1,
  type = ItemType_Equip_Weapon, class = 0, gender = 0, req_level = 60}
gdItems[60338] = {name = "神器戒指", icon = "item_60338", cate = 1,
  type = ItemType_Equip_Ring, class = 0, gender = 0, req_level = 60}
gdItems[60339] = {name = "神器头盔", icon = "item_60339", cate = 1,
  type = ItemType_Equip_Helmet, class = 0, gender = 0, req_level = 60}
gdItems[60340] = {name = "神器项链", icon = "item_60340", cate = 1,
  type = ItemType_Equip_Neckless, class = 0, gender = 0, req_level = 60}
