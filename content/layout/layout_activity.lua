-- layout/layout_activity: kept through a reload; its screens' values are filled member by member.
layout_activity = init_table_safely(layout_activity)
