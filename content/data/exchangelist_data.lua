-- data/exchangelist_data
-- What a voucher can be exchanged for. Keyed by exchange key: the sid of a voucher item
-- (10000 or more), or 2000, the entity property `attr_ex_coin` (the voucher currency of the repay
-- activities). Each key holds a list of rows {itemsid, itemcnt, usecnt, isbind, itemname}:
-- the item granted, how many per exchange, the vouchers paid per exchange, 1 for a bound grant,
-- and the item's name for reading.
--
-- Reload: the table is created only when it does not exist yet, and each list below is assigned
-- whole under its key, so a reload replaces these lists and keeps any other key.

gdExchangeList = init_table_safely(gdExchangeList)

-- 40143: the voucher item "磐龙许愿盒", one per exchange
gdExchangeList[40143] = {
  { itemsid = 60180, itemcnt = 1, usecnt = 1, isbind = 0, itemname = "浑天磐龙之刃" },
  { itemsid = 60181, itemcnt = 1, usecnt = 1, isbind = 0, itemname = "浑天磐龙头盔" },
  { itemsid = 60182, itemcnt = 1, usecnt = 1, isbind = 0, itemname = "浑天磐龙宝甲(男)" },
  { itemsid = 60183, itemcnt = 1, usecnt = 1, isbind = 0, itemname = "浑天磐龙宝甲(女)" },
  { itemsid = 60184, itemcnt = 1, usecnt = 1, isbind = 0, itemname = "浑天磐龙项链" },
  { itemsid = 60185, itemcnt = 1, usecnt = 1, isbind = 0, itemname = "浑天磐龙护腕" },
  { itemsid = 60186, itemcnt = 1, usecnt = 1, isbind = 0, itemname = "浑天磐龙宝石" },
  { itemsid = 60187, itemcnt = 1, usecnt = 1, isbind = 0, itemname = "浑天磐龙靴子" },
  { itemsid = 60188, itemcnt = 1, usecnt = 1, isbind = 0, itemname = "浑天磐龙腰带" },
  { itemsid = 60189, itemcnt = 1, usecnt = 1, isbind = 0, itemname = "浑天磐龙勋章" },
}

-- 2000 (`attr_ex_coin`): paid in voucher currency, 100 per exchange
gdExchangeList[2000] = {
  { itemsid = 60276, itemcnt = 1, usecnt = 100, isbind = 0, itemname = "绝世无双" },
  { itemsid = 60279, itemcnt = 1, usecnt = 100, isbind = 0, itemname = "绝世无双头盔" },
  { itemsid = 60280, itemcnt = 1, usecnt = 100, isbind = 0, itemname = "绝世无双腰带" },
  { itemsid = 60281, itemcnt = 1, usecnt = 100, isbind = 0, itemname = "绝世无双战靴" },
  { itemsid = 60282, itemcnt = 1, usecnt = 100, isbind = 0, itemname = "绝世无双项链" },
  { itemsid = 60283, itemcnt = 1, usecnt = 100, isbind = 0, itemname = "绝世无双护腕" },
  { itemsid = 60284, itemcnt = 1, usecnt = 100, isbind = 0, itemname = "绝世无双宝石" },
}
