-- layout/layout_task: kept through a reload; its screens' values are filled member by member.
layout_task = init_table_safely(layout_task)
