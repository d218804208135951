-- data/anim_order_data: created only when absent, so a reload keeps the table and its rows.
gdAnimOrderM = init_table_safely(gdAnimOrderM)
gdAnimOrderW = init_table_safely(gdAnimOrderW)
gdAnimOrder2 = init_table_safely(gdAnimOrder2)
gdAnimDynamicOrder = init_table_safely(gdAnimDynamicOrder)
