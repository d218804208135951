-- data/vip_data: VIP privileges by level, their descriptions, the order of the privileges and
-- the member cards.
--
-- gdVIP: VIP level 1 to 10 to the privilege record; every field is a number, and in a count -1
-- means without limit (`shoescnt`; `sportscd` -1 means no cooldown). `lvl` repeats the level,
-- `buffid` is the level's buff gene, `money` the accumulated recharge in gold that the level's
-- bonuses ask for (0 when they apply at once).
-- gdVIPEnum: privilege number 1 to 16 to the name of a privilege field of gdVIP, in the order in
-- which the privileges are listed.
-- gdVIPDesc: VIP level to its description text; its rows are written by the module's C++ step
-- from gdVIP and gdVIPEnum, so they always match the values above.
-- gdMemberCard: card 1 (month card) and card 2 (lifetime card): {buff, killmonster, enhance,
-- freerevive, price, buyReward, dayReward, desc}; rewards are lists of {iid, count}.
--
-- Reload: each table is made to exist by a guard and then assigned whole, so every run of the
-- module replaces all four tables.

gdVIP = init_table_safely(gdVIP)
gdVIP = {
  [1] = {
    lvl = 1, attradd = 0.5, killmonster = 1, shoescnt = 10, praycnt = 2, registerexcnt = 0,
    sportscd = 0, escortbelle = 0, onkeypetlvlup = 0, moneyquest = 0, honorquest = 0, expquest = 0,
    godwelfareexcnt = 0, autoregiste = 0, warehouseadd = 0, registeex = 0, clearredname = 0,
    buffid = 50001, money = 0,
  },
  [2] = {
    lvl = 2, attradd = 1, killmonster = 3, shoescnt = 20, praycnt = 4, registerexcnt = 1,
    sportscd = 5, escortbelle = 0, onkeypetlvlup = 0, moneyquest = 0, honorquest = 0, expquest = 0,
    godwelfareexcnt = 0, autoregiste = 0, warehouseadd = 0, registeex = 0, clearredname = 0,
    buffid = 50002, money = 0,
  },
  [3] = {
    lvl = 3, attradd = 1.5, killmonster = 6, shoescnt = 30, praycnt = 6, registerexcnt = 2,
    sportscd = 10, escortbelle = 0, onkeypetlvlup = 0, moneyquest = 0, honorquest = 0,
    expquest = 0, godwelfareexcnt = 0, autoregiste = 0, warehouseadd = 0, registeex = 0,
    clearredname = 0, buffid = 50003, money = 0,
  },
  [4] = {
    lvl = 4, attradd = 2, killmonster = 10, shoescnt = 60, praycnt = 8, registerexcnt = 3,
    sportscd = 15, escortbelle = 1, onkeypetlvlup = 1, moneyquest = 0, honorquest = 0,
    expquest = 0, godwelfareexcnt = 0, autoregiste = 0, warehouseadd = 0, registeex = 0,
    clearredname = 0, buffid = 50004, money = 0,
  },
  [5] = {
    lvl = 5, attradd = 3, killmonster = 15, shoescnt = 100, praycnt = 10, registerexcnt = 4,
    sportscd = 25, escortbelle = 1, onkeypetlvlup = 1, moneyquest = 1, honorquest = 1,
    expquest = 1, godwelfareexcnt = 0, autoregiste = 0, warehouseadd = 0, registeex = 0,
    clearredname = 0, buffid = 50005, money = 0,
  },
  [6] = {
    lvl = 6, attradd = 5, killmonster = 20, shoescnt = -1, praycnt = 12, registerexcnt = 5,
    sportscd = 40, escortbelle = 1, onkeypetlvlup = 1, moneyquest = 1, honorquest = 1,
    expquest = 1, godwelfareexcnt = 1, autoregiste = 0, warehouseadd = 0, registeex = 0,
    clearredname = 0, buffid = 50006, money = 0,
  },
  [7] = {
    lvl = 7, attradd = 7, killmonster = 25, shoescnt = -1, praycnt = 14, registerexcnt = 5,
    sportscd = 60, escortbelle = 2, onkeypetlvlup = 1, moneyquest = 2, honorquest = 2,
    expquest = 2, godwelfareexcnt = 2, autoregiste = 1, warehouseadd = 1, registeex = 0,
    clearredname = 0, buffid = 50007, money = 0,
  },
  [8] = {
    lvl = 8, attradd = 10, killmonster = 30, shoescnt = -1, praycnt = 16, registerexcnt = 6,
    sportscd = -1, escortbelle = 2, onkeypetlvlup = 1, moneyquest = 2, honorquest = 2,
    expquest = 2, godwelfareexcnt = 3, autoregiste = 1, warehouseadd = 1, registeex = 0,
    clearredname = 1, buffid = 50008, money = 0,
  },
  [9] = {
    lvl = 9, attradd = 13, killmonster = 40, shoescnt = -1, praycnt = 18, registerexcnt = 7,
    sportscd = -1, escortbelle = 3, onkeypetlvlup = 1, moneyquest = 3, honorquest = 3,
    expquest = 3, godwelfareexcnt = 3, autoregiste = 1, warehouseadd = 2, registeex = 1,
    clearredname = 1, buffid = 50009, money = 5000,
  },
  [10] = {
    lvl = 10, attradd = 16, killmonster = 50, shoescnt = -1, praycnt = 20, registerexcnt = 8,
    sportscd = -1, escortbelle = 4, onkeypetlvlup = 1, moneyquest = 4, honorquest = 4,
    expquest = 4, godwelfareexcnt = 5, autoregiste = 1, warehouseadd = 3, registeex = 2,
    clearredname = 2, buffid = 50010, money = 50000,
  },
}

gdVIPEnum = init_table_safely(gdVIPEnum)
gdVIPEnum = {
  "attradd", "registerexcnt", "godwelfareexcnt", "autoregiste",
  "registeex", "killmonster", "shoescnt", "warehouseadd",
  "sportscd", "moneyquest", "honorquest", "expquest",
  "escortbelle", "onkeypetlvlup", "praycnt", "clearredname",
}

gdVIPDesc = init_table_safely(gdVIPDesc)
gdVIPDesc = {}

gdMemberCard = init_table_safely(gdMemberCard)
gdMemberCard = {
  [1] = {
    buff = 50011, killmonster = 10, enhance = 5, freerevive = 1, price = 28,
    buyReward = { { iid = 3, count = 25888 } },
    dayReward = { { iid = 3, count = 1288 }, { iid = 4, count = 1288 } },
    desc = "[c1、刷怪经验+10%]\n[c2、每日原地复活+1]\n[c3、强化成功率+5%]\n",
  },
  [2] = {
    buff = 50012, killmonster = 15, enhance = 5, freerevive = 1, price = 50,
    buyReward = { { iid = 3, count = 68888 } },
    dayReward = { { iid = 3, count = 2888 }, { iid = 4, count = 2888 } },
    desc = "[c1、刷怪经验+15%]\n[c2、每日原地复活+1]\n[c3、强化成功率+5%]\n",
  },
}
