-- layout/layout_social: kept through a reload; its screens' values are filled member by member.
layout_social = init_table_safely(layout_social)
