-- layout/layout_map: the layout values of module "map": the mini-map and the map screen with its
-- map and NPC lists, its travel buttons and its marks.
-- On every load the global is made a table, then assigned a complete new table: nothing written
-- into it at run time survives a reload.
--
-- Image names of our own: the flying-shoe pair (shared with the quest panel's teleport button,
-- layout/layout_task), the walking, auto-play and go-home pairs and the mini-map frame.
layout_map = init_table_safely(layout_map)
layout_map = {
  float = {
    blinkDT = 0.5,
    myAnimScale = 0.7,
  },
  label = {
    miniMapName = { size = 18, r = 255, g = 255, b = 0 },
    miniMapCoordinate = { size = 16, r = 255, g = 255, b = 0 },
    portalBigName = { font = "Arial", size = 20, ax = 0.5, ay = 0 },
    portalName = { font = "Arial", size = 14, ax = 0.5, ay = 0 },
    bossName = { size = 13, r = 255, g = 255, b = 0, ax = 0.5, ay = 0 },
    listItemName = { size = 20 },
  },
  menuItemImg = {
    mapTeleport = { norm = "btn_feixie.png", sel = "btn_feixie_sel.png" },
    npcMoveTo = { norm = "btn_xingzou.png", sel = "btn_xingzou_sel.png" },
    npcTeleport = { norm = "btn_feixie.png", sel = "btn_feixie_sel.png" },
    autoPlay = { norm = "btn_guaji.png", sel = "btn_guaji_sel.png" },
    autoPlayStop = { norm = "btn_guaji_stop.png", sel = "btn_guaji_stop_sel.png" },
    backHome = { norm = "btn_huicheng.png", sel = "btn_huicheng_sel.png" },
  },
  menuItemLabelImg = {
    mapList = { text = "地图列表", size = 16 },
    npcList = { text = "NPC列表", size = 16 },
  },
  size = {
    npcSubMenu = { w = 160, h = 61 },
  },
  sprite = {
    worldMap = { path = "data-a/minimap/worldmap.jpg" },
    portalSign = { path = "bg_chuansongmen.png" },
    bossSign = { path = "bg_bosstubiao.png" },
    redSign = { path = "label_xianshi_guaiwudian.png" },
    yellowSign = { path = "label_xianshi_huang.png" },
    blueSign = { path = "label_xianshi_lanse.png" },
    purpleSign = { path = "label_xianshi_zise.png" },
    miniMapBorder = { path = "bg_xiaoditu_kuang.png" },
    title = { path = "word_ditu.png" },
  },
  str = {
    mimiMapPathHead = "data-a/minimap/mini_",
    mimiMapPathDefault = "data-a/minimap/mini_v103.jpg",
    portalAnim = "cloth/npc_040",
  },
}
