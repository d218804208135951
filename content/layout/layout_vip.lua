-- layout/layout_vip: the layout values of module "vip": the recharge amounts, the app store's
-- amounts and product ids, and the VIP panel.
-- On every load the global is made a table, then assigned a complete new table: nothing written
-- into it at run time survives a reload.
layout_vip = init_table_safely(layout_vip)
layout_vip = {
  float = {
    vipPanelFullPercent = 100.0,
    vipPanelScaleNum = 0.6,
  },
  int = {
    rechargeValue0 = 6,
    rechargeValue1 = 30,
    rechargeValue2 = 98,
    rechargeValue3 = 198,
    rechargeValue4 = 328,
    rechargeValue5 = 648,
    rechargeValue6 = 1000,
    rechargeValue7 = 2000,
    rechargeValue8 = 5000,
    rechargeValueCnt = 9,
    -- Deployment setting of our own (the channels of layout/layout_login): channel 13 offers the
    -- first six amounts only.
    rechargeValueCnt_13 = 6,
    rechargeFirstLine = 5,
    goldPerYuan = 500,
    -- Deployment settings of our own: the amounts offered through the app store, and the store's
    -- product id of each amount (texts kept in this section, as the store's screen reads them).
    appstore_rechargeValue0 = 6,
    appstore_rechargeValue1 = 12,
    appstore_rechargeValue2 = 30,
    appstore_rechargeValue3 = 68,
    appstore_rechargeValue4 = 128,
    appstore_rechargeValue5 = 198,
    appstore_rechargeValue6 = 328,
    appstore_rechargeValue7 = 488,
    appstore_rechargeValue8 = 648,
    appstore_rechargeValueCnt = 9,
    appstore_rechargeid0 = "gold_6",
    appstore_rechargeid1 = "gold_12",
    appstore_rechargeid2 = "gold_30",
    appstore_rechargeid3 = "gold_68",
    appstore_rechargeid4 = "gold_128",
    appstore_rechargeid5 = "gold_198",
    appstore_rechargeid6 = "gold_328",
    appstore_rechargeid7 = "gold_488",
    appstore_rechargeid8 = "gold_648",
    vipPanelTopLabelCnt = 2,
    vipPanelCompareMaxLevel = 10,
    vipPanelBottomCnt = 10,
    vipPanelFontSize = 18,
    vipPanelTextWidth = 500,
  },
  label = {
    vipPanelTopLabel0 = { text = "亲爱的玩家，您现在是尊贵的" },
    vipPanelTopLabel1 = { text = "级会员" },
    vipPanelTopLabel2 = { text = "亲爱的玩家，您现在还不是尊贵的VIP会员" },
  },
}
