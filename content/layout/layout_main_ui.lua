-- layout/layout_main_ui: the layout values of module "main_ui": the main screen's head panel, buff
-- row, chat strip, PK mode and market post, and the settings, rename and account panels.
-- On every load the global is made a table, then assigned a complete new table: nothing written
-- into it at run time survives a reload.
layout_main_ui = init_table_safely(layout_main_ui)
layout_main_ui = {
  comboBox = {
    pkMode = { norm = "btn_n4.png", sel = "btn_n4_sel.png" },
  },
  float = {
    miniChatDelayTime = 180,
  },
  int = {
    miniChatRecordMax = 3,
    buffOx = 22,
    headPanelNameFontSize = 15,
    portalStonePerLine = 4,
    saiMaChangSkillCnt = 3,
    topActivityMenuOx = 100,
    -- Deployment settings of our own (the channels of layout/layout_login): the settings panel
    -- shows the account-management button for channels 1, 2 and 3 and the game-forum button for
    -- channel 1; every other channel reads 0 and shows neither.
    showAccountManagementBtn1 = 1,
    showAccountManagementBtn2 = 1,
    showAccountManagementBtn3 = 1,
    showBBSBtn1 = 1,
  },
  label = {
    headPanelLevel = { text = "0", size = 16 },
    headPanelHP = { text = "0/1", size = 12 },
    headPanelMP = { text = "0/1", size = 12 },
    bossLife = { size = 16, r = 255, g = 255, b = 255 },
    marketPost = { text = "只要998！只要998！无需卖肾抱回家!", size = 14, align = 0, w = 120, h = 40 },
    renamePanelTitle = { text = "名称更改" },
    renamePanelNote = { text = "请输入新的名称：" },
    accountinfo_shuoming = { text = "帐号说明" },
    accountinfo_dangqian = { text = "当前帐号" },
    accountinfo_shiwanzh = { text = "帐号：" },
    accountinfo_shiwanmm = { text = "密码：" },
  },
}
