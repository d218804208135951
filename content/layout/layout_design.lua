-- layout/layout_design: the layout values of module "design": the standard button frames, the
-- title list's frame, the wear button and one shared colour. Every section kind is present; the
-- ones no standard element uses are empty.
-- On every load the global is made a table, then assigned a complete new table: nothing written
-- into it at run time survives a reload.
layout_design = init_table_safely(layout_design)
layout_design = {
  int = {},
  float = {},
  str = {},
  point = {},
  size = {},
  color = {
    dark = { r = 80, g = 80, b = 80 },
  },
  rect = {},
  sprite = {},
  menuItemImg = {
    -- w and h are the button's frame (our own figures); the image-button accessor does not read them
    peidaibtn = { norm = "btn_n1_01_.png", sel = "btn_n1_01_sel.png", w = 149, h = 43 },
  },
  menuItemFont = {},
  label = {},
  scaleSprite = {
    norm = { path = "btn_n1_03_.png", w = 149, h = 43 },
    sel = { path = "btn_n1_03_sel.png", w = 149, h = 43 },
    huise = { path = "btn_n1_03_huise.png", w = 149, h = 43 },
    rim_chenghaolist = { path = "rim_chenghaokuang.png", w = 153, h = 43 },
  },
  editBox = {},
  menuItemLabelImg = {},
  checkBox = {},
  comboBox = {},
}
