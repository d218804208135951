-- data/smallsecretary_data: the assistant's guide, goals 1 to 5, each with its recommended
-- activities in the order shown. tgttype 0 opens the panel openpanel on tab sub1 and sub-tab sub2
-- (-1: no tab), 1 leads to NPC tgtid, 2 to map tgtid; minlvl and maxlvl -1 mean any level.
-- The table is created only when absent and its rows are assigned one by one, so a reload rewrites
-- these rows and keeps any other.
gdSmallsecretary = init_table_safely(gdSmallsecretary)
gdSmallsecretary[1] = {
  type = "我要升级",
  attr = {
    {title = "每日经验", starnum = 5, minlvl = -1, maxlvl = -1, tgttype = 1, openpanel = "", sub1 = -1, sub2 = -1, tgtid = 202},
    {title = "护送美女", starnum = 5, minlvl = -1, maxlvl = -1, tgttype = 1, openpanel = "", sub1 = -1, sub2 = -1, tgtid = 107},
    {title = "寻宝", starnum = 5, minlvl = 40, maxlvl = 100, tgttype = 0, openpanel = "TreasurePanel", sub1 = 1, sub2 = 0, tgtid = 0},
    {title = "曼戈海域刷怪", starnum = 3, minlvl = 35, maxlvl = 40, tgttype = 2, openpanel = "", sub1 = -1, sub2 = -1, tgtid = 120},
    {title = "大安森林刷怪", starnum = 3, minlvl = 41, maxlvl = 45, tgttype = 2, openpanel = "", sub1 = -1, sub2 = -1, tgtid = 130},
    {title = "落雷沙漠刷怪", starnum = 3, minlvl = 51, maxlvl = 60, tgttype = 2, openpanel = "", sub1 = -1, sub2 = -1, tgtid = 150},
    {title = "病木寒窟刷怪", starnum = 3, minlvl = 61, maxlvl = 75, tgttype = 2, openpanel = "", sub1 = -1, sub2 = -1, tgtid = 160},
    {title = "寒河禁地刷怪", starnum = 3, minlvl = 76, maxlvl = 80, tgttype = 2, openpanel = "", sub1 = -1, sub2 = -1, tgtid = 170},
    {title = "蓝真遗迹刷怪", starnum = 3, minlvl = 46, maxlvl = 50, tgttype = 2, openpanel = "", sub1 = -1, sub2 = -1, tgtid = 140},
  },
}
gdSmallsecretary[2] = {
  type = "我要变强",
  attr = {
    {title = "装备铸造", starnum = 5, minlvl = -1, maxlvl = -1, tgttype = 0, openpanel = "ForgingMainPanel", sub1 = 3, sub2 = 1, tgtid = 0},
    {title = "魂石镶嵌", starnum = 5, minlvl = 41, maxlvl = 100, tgttype = 0, openpanel = "RolePanel", sub1 = 1, sub2 = 1, tgtid = 0},
    {title = "寻宝", starnum = 5, minlvl = 40, maxlvl = 100, tgttype = 0, openpanel = "TreasurePanel", sub1 = 1, sub2 = 0, tgtid = 0},
    {title = "宠物系统", starnum = 5, minlvl = 11, maxlvl = 100, tgttype = 0, openpanel = "RolePanel", sub1 = 3, sub2 = 0, tgtid = 0},
    {title = "开启真元", starnum = 4, minlvl = 20, maxlvl = 100, tgttype = 0, openpanel = "HonorPanel", sub1 = 5, sub2 = 0, tgtid = 0},
  },
}
gdSmallsecretary[3] = {
  type = "我要装备",
  attr = {
    {title = "曼戈海域刷怪", starnum = 3, minlvl = 35, maxlvl = 40, tgttype = 2, openpanel = "", sub1 = -1, sub2 = -1, tgtid = 120},
    {title = "大安森林刷怪", starnum = 3, minlvl = 41, maxlvl = 45, tgttype = 2, openpanel = "", sub1 = -1, sub2 = -1, tgtid = 130},
    {title = "落雷沙漠刷怪", starnum = 3, minlvl = 51, maxlvl = 60, tgttype = 2, openpanel = "", sub1 = -1, sub2 = -1, tgtid = 150},
    {title = "病木寒窟刷怪", starnum = 3, minlvl = 61, maxlvl = 75, tgttype = 2, openpanel = "", sub1 = -1, sub2 = -1, tgtid = 160},
    {title = "寒河禁地刷怪", starnum = 3, minlvl = 76, maxlvl = 80, tgttype = 2, openpanel = "", sub1 = -1, sub2 = -1, tgtid = 170},
    {title = "蓝真遗迹刷怪", starnum = 3, minlvl = 46, maxlvl = 50, tgttype = 2, openpanel = "", sub1 = -1, sub2 = -1, tgtid = 140},
    {title = "诛魔结阵", starnum = 2, minlvl = -1, maxlvl = -1, tgttype = 1, openpanel = "", sub1 = -1, sub2 = -1, tgtid = 178},
    {title = "世界BOSS", starnum = 5, minlvl = -1, maxlvl = -1, tgttype = 0, openpanel = "BossMainPanel", sub1 = -1, sub2 = -1, tgtid = 0},
    {title = "寻宝", starnum = 5, minlvl = 40, maxlvl = 100, tgttype = 0, openpanel = "TreasurePanel", sub1 = 1, sub2 = 0, tgtid = 0},
  },
}
gdSmallsecretary[4] = {
  type = "我要赚钱",
  attr = {
    {title = "每日金币", starnum = 5, minlvl = -1, maxlvl = -1, tgttype = 1, openpanel = "", sub1 = -1, sub2 = -1, tgtid = 202},
    {title = "护送美女", starnum = 4, minlvl = 35, maxlvl = 100, tgttype = 1, openpanel = "", sub1 = -1, sub2 = -1, tgtid = 107},
    {title = "挖矿活动", starnum = 5, minlvl = -1, maxlvl = -1, tgttype = 2, openpanel = "", sub1 = -1, sub2 = -1, tgtid = 90},
    {title = "金币副本", starnum = 5, minlvl = -1, maxlvl = -1, tgttype = 1, openpanel = "", sub1 = -1, sub2 = -1, tgtid = 126},
  },
}
gdSmallsecretary[5] = {
  type = "我很无聊",
  attr = {
    {title = "全天活动", starnum = 5, minlvl = -1, maxlvl = -1, tgttype = 0, openpanel = "DailyMainPanel", sub1 = -1, sub2 = -1, tgtid = 0},
    {title = "膜拜雕像", starnum = 3, minlvl = -1, maxlvl = -1, tgttype = 1, openpanel = "", sub1 = -1, sub2 = -1, tgtid = 143},
  },
}
