-- data/special_reborn_item: created only when absent, so a reload keeps the table and its rows.
gdSpecialRebornItem = init_table_safely(gdSpecialRebornItem)
