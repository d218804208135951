-- layout/layout_common: kept through a reload; its screens' values are filled member by member.
layout_common = init_table_safely(layout_common)
