-- layout/layout_dance: kept through a reload; its screens' values are filled member by member.
layout_dance = init_table_safely(layout_dance)
-- The beat charts of the dance mini-game, read by the native client by these names.
dacneOption_code_E = {}
dacneOption_code_D = {}
