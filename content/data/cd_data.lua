-- data/cd_data: the two cooldown types, each with its `time` and `locktime`. The table is kept
-- across loads and filled key by key; the count of types is assigned on every load.
gdCDinfo = init_table_safely(gdCDinfo)
gdCDinfo[0] = {time = 300, locktime = 1200}
gdCDinfo[1] = {time = 300, locktime = 300}
gdCDTypeCnt = 2
