-- layout/layout_common: the layout values of module "common", the elements many screens share:
-- the shared colours, the standard label and drop-down box, the names over figures, the note
-- panels and the floating panels.
-- On every load the global is made a table, then assigned a complete new table: nothing written
-- into it at run time survives a reload.
layout_common = init_table_safely(layout_common)
layout_common = {
  color = {
    gold = { r = 255, g = 200, b = 100 },
    gray = { r = 150, g = 150, b = 150 },
    brown = { r = 115, g = 67, b = 19 },
    green = { r = 0, g = 255, b = 0 },
    red = { r = 255, g = 0, b = 0 },
    white = { r = 255, g = 255, b = 255 },
    yellow = { r = 255, g = 255, b = 0 },
  },
  comboBox = {
    -- black is stored: an absent channel would read 255
    normal = { norm = "g_combo_1.png", sel = "g_combo_1.png", flag = "g_combo_0.png", font = "Arial", size = 18,
               r = 0, g = 0, b = 0 },
  },
  float = {
    itemIconScale = 0.62,
    skillYeManChongZhuangSpeed = 0.5,
    dangerousPercent = 1,
  },
  int = {
    itemNameFontSize = 24,
    ghostNameOy = 10,
    ghostLifeBarOy = 0,
    myRoleOy = -56,
    firstRankJobNameY = 100,
  },
  label = {
    normal = { font = "Arial", size = 18, r = 255, g = 255, b = 255 },
    itemName = { font = "Arial", size = 18, r = 255, g = 255, b = 255, ax = 0.5, ay = 0.5 },
    guildName = { font = "Arial", size = 18, r = 0, g = 255, b = 0, ax = 0.5, ay = 0 },
    headNames = { font = "Arial", size = 16, r = 242, g = 108, b = 79 },
    aliveGhostName = { font = "Arial", size = 18, r = 255, g = 255, b = 255 },
    notePanelTitle = { font = "Arial", size = 22, r = 255, g = 255, b = 0 },
    notePanelDesc = { font = "Arial", size = 20, r = 0, g = 255, b = 0 },
    noteBigPanelTitle = { font = "Arial", size = 22, r = 255, g = 255, b = 0 },
    noteBigPanelDesc = { font = "Arial", size = 20, r = 0, g = 255, b = 0 },
    -- at the bottom of the screen (y 0); the native screen places it across
    waitNote = { font = "Arial", size = 16, r = 0, g = 255, b = 0, ax = 0.5, ay = 0, y = 0 },
    topmoney = { text = "0", font = "Arial", size = 20, r = 170, g = 175, b = 180 },
    floatTitle = { font = "Arial", size = 20, r = 255, g = 255, b = 0 },
    floatContent = { font = "Arial", size = 18, r = 255, g = 255, b = 255, align = 0, w = 320, h = 100 },
  },
}
