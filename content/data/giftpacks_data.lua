-- data/giftpacks_data
-- Gift packs by pack id: {id, name, items, exitems, itemID}. `items` lists the pack's contents
-- in display order; an entry is told by `type`:
--   0  {iid, count}        count of iid
--   1  {z, f, d, count}    count of the sid for the player's career (z warrior, f mage, d taoist)
--   2  {m, w, count}       count of the sid for the player's gender (m male, w female)
-- `exitems` and `itemID` are read by no rule; they stay {} and 0.
-- Pack 43 is the pack the client lists as the reward of an exchanged gift code.
--
-- Reload: the table is assigned whole, so a reload replaces it.

gdGiftPacks = {
  [1] = {
    id = 1, name = "首充礼包", exitems = {}, itemID = 0,
    items = {
      { type = 0, iid = 87101, count = 1 },
      { type = 0, iid = 82012, count = 1 },
      { type = 0, iid = 38003, count = 1 },
      { type = 0, iid = 40053, count = 99 },
      { type = 0, iid = 80000, count = 1 },
      { type = 0, iid = 40007, count = 1 },
      { type = 0, iid = 40077, count = 99 },
      { type = 0, iid = 30091, count = 1 },
    },
  },
  [2] = {
    id = 2, name = "每日首充大礼包", exitems = {}, itemID = 0,
    items = {
      { type = 0, iid = 30046, count = 5 },
      { type = 0, iid = 30314, count = 1 },
      { type = 0, iid = 30060, count = 10 },
      { type = 0, iid = 39019, count = 1 },
      { type = 0, iid = 40012, count = 2 },
    },
  },
  [3] = {
    id = 3, name = "2阶充值礼包", exitems = {}, itemID = 0,
    items = {
      { type = 0, iid = 60260, count = 1 },
      { type = 0, iid = 30165, count = 1 },
      { type = 0, iid = 30270, count = 1 },
      { type = 0, iid = 30271, count = 1 },
      { type = 0, iid = 30272, count = 1 },
      { type = 0, iid = 40051, count = 5 },
      { type = 0, iid = 30316, count = 2 },
      { type = 0, iid = 40052, count = 50 },
    },
  },
  [4] = {
    id = 4, name = "3阶充值礼包", exitems = {}, itemID = 0,
    items = {
      { type = 0, iid = 30317, count = 1 },
      { type = 0, iid = 30191, count = 1 },
      { type = 0, iid = 30094, count = 3 },
      { type = 0, iid = 30271, count = 3 },
      { type = 0, iid = 40051, count = 10 },
      { type = 0, iid = 40052, count = 50 },
      { type = 0, iid = 40012, count = 15 },
    },
  },
  [5] = {
    id = 5, name = "4阶充值礼包", exitems = {}, itemID = 0,
    items = {
      { type = 0, iid = 30165, count = 1 },
      { type = 0, iid = 30271, count = 3 },
      { type = 0, iid = 30272, count = 3 },
      { type = 0, iid = 30094, count = 5 },
      { type = 0, iid = 30317, count = 3 },
      { type = 0, iid = 40012, count = 15 },
      { type = 1, z = 60231, f = 60239, d = 60223, count = 1 },
    },
  },
  -- our own content: the gift-code pack, a small starter bundle of coupons, pet collars,
  -- a consumable and an enhancement charm
  [43] = {
    id = 43, name = "激活码礼包", exitems = {}, itemID = 0,
    items = {
      { type = 0, iid = 4, count = 200 },
      { type = 0, iid = 40053, count = 5 },
      { type = 0, iid = 30060, count = 2 },
      { type = 0, iid = 40012, count = 1 },
    },
  },
}
