-- layout/layout_loading: the layout values of module "loading": the loading and update screen's
-- captions, its progress figure and tip line, and its images.
-- On every load the global is made a table, then assigned a complete new table: nothing written
-- into it at run time survives a reload.
layout_loading = init_table_safely(layout_loading)
layout_loading = {
  int = {
    tipsNoteFontSize = 20,
    animStartX = 0,
  },
  label = {
    percentNote = { text = "0%", font = "Arial", size = 20, r = 0, g = 255, b = 0 },
  },
  sprite = {
    bkg = { path = "data-a/ui/unplist/bg_loading.jpg" },
    progressBar = { path = "data-a/ui/unplist/bg_progress.png" },
    progressBoard = { path = "data-a/ui/unplist/bg_progress_board.png" },
  },
  str = {
    updateScript = "正在数据更新: ",
    updatePatch = "正在增量更新: ",
    updatePatchFailed = "更新失败，请重新启动游戏。",
    patchNewPackage = "正在整合数据...",
  },
}
