gdItems = init_table_safely(gdItems)
gdItems[1] = { id = 1, name = "\xe7\xbb\x8f", list = {1, 2, [5] = -0x1p4, s = [==[x]==]} }
EID = gdItems
