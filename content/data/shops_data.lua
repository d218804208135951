-- data/shops_data: the shop catalogue and the shop names.
--
-- gdShops by shop id: {id, desc, type, itemcnt, items}. `itemcnt` is the number of entries the
-- shop declares; `items` holds the entries by position number, and the numbers may have gaps.
-- An entry: {sid, cnt, buytype, price = {new, old}, [level]}: `cnt` items per purchase,
-- `buytype` the kind of payment (every entry here uses 3), `new` the price charged, `old` the
-- former price, `level` the level a guild-shop entry carries (0 when absent).
-- gdShopname: shop name to shop id, all 19 shops. Shop 17 is the guild shop.
--
-- Reload: gdShops is created when missing and then replaced by the catalogue below, so a
-- reload drops whatever was added to it at run time; gdShopname is created only when missing
-- and its names are assigned per key, so a reload keeps the table object.

gdShops = init_table_safely(gdShops)
gdShops = {
  [1] = {
    id = 1, desc = "热销商品", type = 1, itemcnt = 29,
    items = {
      [1] = { sid = 40046, cnt = 1, buytype = 3, price = { new = 5, old = 20 } },
      [2] = { sid = 30164, cnt = 1, buytype = 3, price = { new = 5, old = 50 } },
      [3] = { sid = 30165, cnt = 1, buytype = 3, price = { new = 5, old = 20 } },
      [4] = { sid = 30015, cnt = 1, buytype = 3, price = { new = 5, old = 20 } },
      [5] = { sid = 30016, cnt = 1, buytype = 3, price = { new = 5, old = 20 } },
      [6] = { sid = 30024, cnt = 1, buytype = 3, price = { new = 5, old = 20 } },
      [7] = { sid = 30025, cnt = 1, buytype = 3, price = { new = 5, old = 20 } },
      [8] = { sid = 30028, cnt = 1, buytype = 3, price = { new = 5, old = 20 } },
      [9] = { sid = 40068, cnt = 1, buytype = 3, price = { new = 5, old = 20 } },
      [10] = { sid = 30293, cnt = 1, buytype = 3, price = { new = 5, old = 20 } },
      [19] = { sid = 40039, cnt = 1, buytype = 3, price = { new = 5, old = 20 } },
      [20] = { sid = 40048, cnt = 1, buytype = 3, price = { new = 5, old = 20 } },
      [21] = { sid = 40049, cnt = 1, buytype = 3, price = { new = 5, old = 20 } },
      [22] = { sid = 40051, cnt = 1, buytype = 3, price = { new = 5, old = 20 } },
      [23] = { sid = 40052, cnt = 1, buytype = 3, price = { new = 5, old = 20 } },
      [28] = { sid = 40058, cnt = 1, buytype = 3, price = { new = 5, old = 20 } },
      [29] = { sid = 40113, cnt = 1, buytype = 3, price = { new = 5, old = 20 } },
      [31] = { sid = 40132, cnt = 1, buytype = 3, price = { new = 5, old = 20 } },
      [32] = { sid = 40077, cnt = 1, buytype = 3, price = { new = 5, old = 50 } },
      [33] = { sid = 40053, cnt = 1, buytype = 3, price = { new = 5, old = 20 } },
      [34] = { sid = 40152, cnt = 1, buytype = 3, price = { new = 5, old = 20 } },
      [35] = { sid = 40153, cnt = 1, buytype = 3, price = { new = 5, old = 20 } },
      [36] = { sid = 40013, cnt = 1, buytype = 3, price = { new = 5, old = 20 } },
      [37] = { sid = 40071, cnt = 1, buytype = 3, price = { new = 5, old = 20 } },
      [38] = { sid = 40016, cnt = 1, buytype = 3, price = { new = 5, old = 20 } },
      [39] = { sid = 40000, cnt = 1, buytype = 3, price = { new = 5, old = 20 } },
      [40] = { sid = 40153, cnt = 1, buytype = 3, price = { new = 5, old = 20 } },
    },
  },
  -- our own content: shops 2 to 16 under their names, with empty catalogues.
  [2] = { id = 2, desc = "装备商城", type = 1, itemcnt = 0, items = {} },
  [3] = { id = 3, desc = "技能商城", type = 1, itemcnt = 0, items = {} },
  [4] = { id = 4, desc = "药类道具", type = 1, itemcnt = 0, items = {} },
  [5] = { id = 5, desc = "常用道具", type = 1, itemcnt = 0, items = {} },
  [6] = { id = 6, desc = "奇珍异宝", type = 1, itemcnt = 0, items = {} },
  [7] = { id = 7, desc = "个性装扮", type = 1, itemcnt = 0, items = {} },
  [8] = { id = 8, desc = "礼券商城", type = 1, itemcnt = 0, items = {} },
  [9] = { id = 9, desc = "积分商城", type = 1, itemcnt = 0, items = {} },
  [10] = { id = 10, desc = "药品商店", type = 1, itemcnt = 0, items = {} },
  [11] = { id = 11, desc = "杂货商店", type = 1, itemcnt = 0, items = {} },
  [12] = { id = 12, desc = "武器商店", type = 1, itemcnt = 0, items = {} },
  [13] = { id = 13, desc = "饰品商店", type = 1, itemcnt = 0, items = {} },
  [14] = { id = 14, desc = "防具商店", type = 1, itemcnt = 0, items = {} },
  [15] = { id = 15, desc = "书店", type = 1, itemcnt = 0, items = {} },
  [16] = { id = 16, desc = "随身商店", type = 1, itemcnt = 0, items = {} },
  -- our own content: the guild shop, whose entries carry the guild-shop level they need.
  [17] = {
    id = 17, desc = "行会商店", type = 1, itemcnt = 3,
    items = {
      [1] = { sid = 30164, cnt = 1, buytype = 3, price = { new = 40, old = 50 }, level = 1 },
      [2] = { sid = 30165, cnt = 1, buytype = 3, price = { new = 15, old = 20 }, level = 2 },
      [3] = { sid = 40046, cnt = 1, buytype = 3, price = { new = 15, old = 20 }, level = 3 },
    },
  },
  -- our own content: shops 18 and 19 under their names, with empty catalogues.
  [18] = { id = 18, desc = "回馈商店", type = 1, itemcnt = 0, items = {} },
  [19] = { id = 19, desc = "兑换商店", type = 1, itemcnt = 0, items = {} },
}

gdShopname = init_table_safely(gdShopname)
gdShopname["热销商品"] = 1
gdShopname["装备商城"] = 2
gdShopname["技能商城"] = 3
gdShopname["药类道具"] = 4
gdShopname["常用道具"] = 5
gdShopname["奇珍异宝"] = 6
gdShopname["个性装扮"] = 7
gdShopname["礼券商城"] = 8
gdShopname["积分商城"] = 9
gdShopname["药品商店"] = 10
gdShopname["杂货商店"] = 11
gdShopname["武器商店"] = 12
gdShopname["饰品商店"] = 13
gdShopname["防具商店"] = 14
gdShopname["书店"] = 15
gdShopname["随身商店"] = 16
gdShopname["行会商店"] = 17
gdShopname["回馈商店"] = 18
gdShopname["兑换商店"] = 19
