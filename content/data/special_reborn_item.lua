-- data/special_reborn_item: the special items of rebirth forging, read by the native client.
-- Created only when absent; a reload keeps the table and sets every row again.
gdSpecialRebornItem = init_table_safely(gdSpecialRebornItem)
gdSpecialRebornItem[60276] = {Id = 60276}
gdSpecialRebornItem[60277] = {Id = 60277}
gdSpecialRebornItem[60278] = {Id = 60278}
gdSpecialRebornItem[60279] = {Id = 60279}
gdSpecialRebornItem[60280] = {Id = 60280}
gdSpecialRebornItem[60281] = {Id = 60281}
gdSpecialRebornItem[60282] = {Id = 60282}
gdSpecialRebornItem[60283] = {Id = 60283}
gdSpecialRebornItem[60284] = {Id = 60284}
