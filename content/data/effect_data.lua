-- data/effect_data: created only when absent, so a reload keeps the table and its rows.
gdEffect = init_table_safely(gdEffect)
