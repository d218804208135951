-- layout/layout_main_ui: kept through a reload; its screens' values are filled member by member.
layout_main_ui = init_table_safely(layout_main_ui)
