-- layout/layout_notification: the note display's layout (module name "notification"): the top note's
-- movement and font, the note styles and areas, the top note's board and the safe-area texts.
-- On every load the global is made a table, then assigned a complete new table: nothing written
-- into it at run time survives a reload.
layout_notification = init_table_safely(layout_notification)
layout_notification = {
  float = {
    topNoteMovePerTime = 0.01,
  },
  int = {
    topNoteOx = 50,
    topNoteMaxWith = 420,
    topNoteFontSize = 18,
  },
  label = {
    normalNote = { font = "Arial", size = 18, r = 0, g = 228, b = 255 },
    trivialNote = { font = "Arial", size = 18, r = 0, g = 255, b = 0 },
  },
  point = {
    noteAreaLowerRight = { x = 380, y = 80 },
    noteAreaTop = { x = 400, y = 400 },
    noteAreaTopAnimL = { x = 160, y = 405 },
    noteAreaTopAnimR = { x = 650, y = 405 },
    offset = { x = 0, y = -25 },
    start = { x = 0, y = 0 },
  },
  size = {
    noteAreaLowerRight = { w = 250, h = 100 },
    noteAreaMidRight = { w = 700, h = 240 },
    noteBaseAreaTop = { w = 545, h = 10 },
  },
  scaleSprite = {
    topNoteBoard = { path = "bg_tishi_001.png", w = 720, h = 42 },
  },
  str = {
    intoPeaceArea = "您已经进入了安全区",
    outPeaceArea = "您已经离开了安全区",
    touchAnim = "data-a/animation/effect/anim_click",
  },
}
