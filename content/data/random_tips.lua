-- data/random_tips: created only when absent, so a reload keeps the table and its rows.
gdRandomTips = init_table_safely(gdRandomTips)
