-- layout/layout_notification: kept through a reload; its screens' values are filled member by member.
layout_notification = init_table_safely(layout_notification)
