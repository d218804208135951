-- layout/layout_map: kept through a reload; its screens' values are filled member by member.
layout_map = init_table_safely(layout_map)
