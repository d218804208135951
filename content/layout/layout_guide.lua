-- layout/layout_guide: kept through a reload; its screens' values are filled member by member.
layout_guide = init_table_safely(layout_guide)
