-- data/smallsecretary_data: created only when absent, so a reload keeps the table and its rows.
gdSmallsecretary = init_table_safely(gdSmallsecretary)
