-- layout/layout_chat: kept through a reload; its screens' values are filled member by member.
layout_chat = init_table_safely(layout_chat)
