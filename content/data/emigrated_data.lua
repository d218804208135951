-- data/emigrated_data: created only when absent, so a reload keeps the table and its rows.
gdEmigrated = init_table_safely(gdEmigrated)
