-- data/copynotify_data: created only when absent, so a reload keeps the table and its rows.
gdCopyNotify = init_table_safely(gdCopyNotify)
