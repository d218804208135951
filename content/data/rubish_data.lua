-- data/rubish_data: created only when absent, so a reload keeps the table and its rows.
gdRubishEquipResList = init_table_safely(gdRubishEquipResList)
