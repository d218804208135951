-- layout/layout_dance: the layout values of module "dance": the dance mini-game's buttons and its
-- text line.
-- On every load the global is made a table, then assigned a complete new table: nothing written
-- into it at run time survives a reload.
layout_dance = init_table_safely(layout_dance)
layout_dance = {
  menuItemImg = {
    btn_dance = { norm = "gameui_dance_bt_nom.png", sel = "gameui_dance_bt_nom.png" },
    dance_pause = { norm = "dance_bt_pause.png" },
    dance_restore = { norm = "dance_bt_restore.png" },
    dance_back = { norm = "dance_bt_back.png" },
  },
  -- the two start buttons (easy, hard) and the three buttons of the record screen
  menuItemLabelImg = {
    btn_begingame1 = { norm = "g_com_btn.png", sel = "g_com_btn_sel.png", text = "开始游戏-简单", size = 22, r = 60, g = 60, b = 60 },
    btn_begingame2 = { norm = "g_com_btn.png", sel = "g_com_btn_sel.png", text = "开始游戏-困难", size = 22, r = 60, g = 60, b = 60 },
    record_reset = { norm = "g_small_btn.png", sel = "g_small_btn_sel.png", text = "重  开", size = 22, r = 60, g = 60, b = 60 },
    record_back = { norm = "g_small_btn.png", sel = "g_small_btn_sel.png", text = "返  回", size = 20, r = 60, g = 60, b = 60 },
    record_resetLevel = { norm = "g_small_btn.png", sel = "g_small_btn_sel.png", text = "重选难度", size = 20, r = 60, g = 60, b = 60 },
  },
  label = {
    dance_lb_ = { text = "", font = "Arial", size = 20, ax = 0, ay = 0.5 },
  },
}
