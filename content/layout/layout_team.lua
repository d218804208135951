-- layout/layout_team: the layout values of module "team": the team panel's leader mark, member
-- names and leave button.
-- On every load the global is made a table, then assigned a complete new table: nothing written
-- into it at run time survives a reload.
layout_team = init_table_safely(layout_team)
layout_team = {
  label = {
    memberName = { size = 20, r = 255, g = 255, b = 0, ax = 0, ay = 0.5 },
  },
  menuItemImg = {
    exitTeam = { norm = "btn_n3_tuichu02.png" },
  },
  str = {
    teamLeader = "【队】",
  },
}
