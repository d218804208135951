-- data/bigcontent_data: created only when absent, so a reload keeps the table and its rows.
gdBigContent = init_table_safely(gdBigContent)
