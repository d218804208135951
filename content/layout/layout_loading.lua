-- layout/layout_loading: kept through a reload; its screens' values are filled member by member.
layout_loading = init_table_safely(layout_loading)
