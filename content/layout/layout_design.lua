-- layout/layout_design: kept through a reload; its screens' values are filled member by member.
layout_design = init_table_safely(layout_design)
