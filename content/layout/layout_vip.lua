-- layout/layout_vip: kept through a reload; its screens' values are filled member by member.
layout_vip = init_table_safely(layout_vip)
