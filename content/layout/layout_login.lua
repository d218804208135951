-- layout/layout_login: kept through a reload; its screens' values are filled member by member.
layout_login = init_table_safely(layout_login)
