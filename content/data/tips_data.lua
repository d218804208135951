-- data/tips_data: created only when absent, so a reload keeps the table and its rows.
gdTips = init_table_safely(gdTips)
