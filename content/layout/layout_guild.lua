-- layout/layout_guild: kept through a reload; its screens' values are filled member by member.
layout_guild = init_table_safely(layout_guild)
