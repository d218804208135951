-- layout/layout_task: the layout values of module "task": the quest panel's tabs, its teleport
-- button and hint, the colours of quest description entries and the quest marks over NPCs.
-- On every load the global is made a table, then assigned a complete new table: nothing written
-- into it at run time survives a reload.
layout_task = init_table_safely(layout_task)
layout_task = {
  color = {
    desc0 = { r = 255, g = 255, b = 255 },
    desc1 = { r = 0, g = 255, b = 0 },
    desc2 = { r = 255, g = 255, b = 0 },
  },
  int = {
    teleportNoteLevel = 35,
  },
  label = {
    teleportNote = { text = "传送飞鞋", size = 18, ax = 0.5, ay = 1 },
  },
  menuItemImg = {
    accessTask = { norm = "btn_renwui_kejierenwu.png", sel = "btn_renwui_kejierenwu_sel.png" },
    currentTask = { norm = "btn_renwui_yijierenwu.png", sel = "btn_renwui_yijierenwu_sel.png" },
    -- the flying-shoe images of our own that the map screen's travel buttons use too
    teleport = { norm = "btn_feixie.png", sel = "btn_feixie_sel.png" },
  },
  sprite = {
    questAvailable = { path = "bg_npc_gantanhao.png", x = 0, y = 170 },
    questDoing = { path = "bg_npc_wenhao02.png", x = 0, y = 170 },
    questDone = { path = "bg_npc_wenhao.png", x = 0, y = 170 },
  },
}
