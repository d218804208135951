-- layout/layout_team: kept through a reload; its screens' values are filled member by member.
layout_team = init_table_safely(layout_team)
