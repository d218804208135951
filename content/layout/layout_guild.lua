-- layout/layout_guild: the layout values of module "guild": the panels of the guild's buildings
-- (every key starts with bd, for building) and the siege war's texts.
-- On every load the global is made a table, then assigned a complete new table: nothing written
-- into it at run time survives a reload.
layout_guild = init_table_safely(layout_guild)
layout_guild = {
  int = {
    -- palace
    bdGongDianBoardCnt = 5,
    bdGongDianLabelCnt = 8,
    -- Guan Gong shrine
    bdGuanGongBoardCnt = 4,
    bdGuanGongPilgrimageCnt = 3,
    -- divine beast
    bdShenShouBoardCnt = 3,
    bdShenShouPerLine = 4,
    bdShenShouImgLineCnt = 2,
    bdShenShouImgLineInterval = 47,
    bdShenShouLeftBianKuangCnt = 3,
    bdShenShouRightBianKuangCnt = 8,
    bdShenShouBianKuangInterval = 85,
    -- exploration
    bdTanXianBoardCnt = 3,
    bdTanXianImgCnt = 10,
    bdTanXianNorm = 5,
    bdTanXianIncrease = 70,
    bdTanXianReduces = 217,
    bdTanXianLineCnt = 2,
    bdTanXianLineReduce = 200,
    bdTanXianFontSize = 18,
    bdTanXianTextWidth = 280,
    -- welfare
    bdFuLiCnt = 4,
    bdFuLiPerLine = 2,
    -- shop
    bdShangDianPerLine = 3,
    bdShangDianPerPage = 9,
    -- aura
    bdGuangHuanPerLine = 2,
    bdGuangHuanPerPage = 6,
    bdGuangHuanBoardCnt = 2,
  },
  str = {
    gczTime = "今日20:00至21:00",
    gczNotOpen = "明日20:00至21:00",
    hasApply = "已申请",
    notApply = "未申请",
    guildTanXianText = "每次消耗10点宗门贡献获得一次抽奖的机会\n每次刷新有一定几率刷出极品物品",
    FuLiStatusOpenStr = "已开启",
    strText = "分钟",
    vipText = "【VIP】",
  },
}
