-- data/mini_pkg_res_map: created only when absent, so a reload keeps the table and its rows.
gdMiniPkgResMap = init_table_safely(gdMiniPkgResMap)
