-- data/sprider_data: equipment recycling.
--
-- gdSpiderParts (ordinary equipment, suite_id 0) and gdSpiderPackages (suit equipment) by band,
-- bands numbered from 1 without gaps:
--   {minlvl, maxlvl, reqcnt, [nextitem], [1], [2], ...}
--   minlvl..maxlvl  the req_level range the band covers, both ends included
--   reqcnt          pieces of the band that one hand-in takes
--   nextitem        number of a gdSpiderRewardEx list attached to the band
--   [k]             prize rows: {sid, probability, datamin, datamax} for experience (sid 1) and
--                   money (sid 2), {sid, probability, data} for items; sid 0 names no item.
--                   Weights count against 10000 per band (band 7 of gdSpiderParts adds up to
--                   9999; the game server decides what a draw beyond it gives).
-- gdSpiderRewardEx by list: entries {itemid} naming equipment sids.
--
-- Reload: the three tables are created only when missing and every band and list is assigned
-- per key, so a reload keeps the table objects.

gdSpiderParts = init_table_safely(gdSpiderParts)
gdSpiderPackages = init_table_safely(gdSpiderPackages)
gdSpiderRewardEx = init_table_safely(gdSpiderRewardEx)

gdSpiderParts[1] = {
  minlvl = 35, maxlvl = 40, reqcnt = 1,
  { sid = 1, probability = 8000, datamin = 46500, datamax = 49800 },
  { sid = 2, probability = 2000, datamin = 1000, datamax = 3000 },
}
gdSpiderParts[2] = {
  minlvl = 41, maxlvl = 46, reqcnt = 2, nextitem = 1,
  { sid = 1, probability = 6321, datamin = 465000, datamax = 498000 },
  { sid = 2, probability = 2632, datamin = 10000, datamax = 13000 },
  { sid = 40060, probability = 742, data = 1 },
  { sid = 30017, probability = 304, data = 1 },
  { sid = 0, probability = 1, data = 1 },
}
gdSpiderParts[3] = {
  minlvl = 47, maxlvl = 50, reqcnt = 2, nextitem = 2,
  { sid = 1, probability = 6213, datamin = 523000, datamax = 547000 },
  { sid = 2, probability = 2632, datamin = 13000, datamax = 15000 },
  { sid = 40060, probability = 742, data = 1 },
  { sid = 30017, probability = 385, data = 1 },
  { sid = 0, probability = 1, data = 1 },
  { sid = 0, probability = 27, data = 1 },
}
gdSpiderParts[4] = {
  minlvl = 51, maxlvl = 52, reqcnt = 5,
  { sid = 1, probability = 6234, datamin = 523000, datamax = 547000 },
  { sid = 2, probability = 2602, datamin = 13000, datamax = 15000 },
  { sid = 40060, probability = 752, data = 1 },
  { sid = 30017, probability = 395, data = 1 },
  { sid = 0, probability = 17, data = 1 },
}
gdSpiderParts[5] = {
  minlvl = 53, maxlvl = 58, reqcnt = 5, nextitem = 3,
  { sid = 1, probability = 6233, datamin = 587500, datamax = 602500 },
  { sid = 2, probability = 2591, datamin = 15000, datamax = 17000 },
  { sid = 40060, probability = 759, data = 1 },
  { sid = 30017, probability = 395, data = 1 },
  { sid = 0, probability = 1, data = 1 },
  { sid = 0, probability = 21, data = 1 },
}
gdSpiderParts[6] = {
  minlvl = 59, maxlvl = 60, reqcnt = 5, nextitem = 4,
  { sid = 1, probability = 6233, datamin = 643700, datamax = 664800 },
  { sid = 2, probability = 2523, datamin = 17000, datamax = 19000 },
  { sid = 40060, probability = 821, data = 1 },
  { sid = 30017, probability = 395, data = 1 },
  { sid = 0, probability = 1, data = 1 },
  { sid = 0, probability = 27, data = 1 },
}
gdSpiderParts[7] = {
  minlvl = 61, maxlvl = 64, reqcnt = 8,
  { sid = 1, probability = 6215, datamin = 643700, datamax = 664800 },
  { sid = 2, probability = 2523, datamin = 17000, datamax = 19000 },
  { sid = 40060, probability = 821, data = 1 },
  { sid = 30017, probability = 408, data = 1 },
  { sid = 0, probability = 32, data = 1 },
}
gdSpiderParts[8] = {
  minlvl = 65, maxlvl = 70, reqcnt = 8,
  { sid = 1, probability = 6163, datamin = 715400, datamax = 752600 },
  { sid = 2, probability = 2494, datamin = 20000, datamax = 25000 },
  { sid = 40060, probability = 862, data = 1 },
  { sid = 30017, probability = 435, data = 1 },
  { sid = 0, probability = 46, data = 1 },
}

gdSpiderPackages[1] = {
  minlvl = 40, maxlvl = 40, reqcnt = 3,
  { sid = 1, probability = 6648, datamin = 49800, datamax = 52300 },
  { sid = 2, probability = 2613, datamin = 3000, datamax = 5000 },
  { sid = 40060, probability = 624, data = 1 },
  { sid = 30017, probability = 115, data = 1 },
}
gdSpiderPackages[2] = {
  minlvl = 45, maxlvl = 45, reqcnt = 3,
  { sid = 1, probability = 6607, datamin = 498000, datamax = 523000 },
  { sid = 2, probability = 2583, datamin = 13000, datamax = 15000 },
  { sid = 40060, probability = 664, data = 1 },
  { sid = 30017, probability = 145, data = 1 },
  { sid = 0, probability = 1, data = 1 },
}
gdSpiderPackages[3] = {
  minlvl = 50, maxlvl = 50, reqcnt = 4,
  { sid = 1, probability = 6589, datamin = 547000, datamax = 587500 },
  { sid = 2, probability = 2523, datamin = 15000, datamax = 17000 },
  { sid = 40060, probability = 681, data = 1 },
  { sid = 30017, probability = 172, data = 1 },
  { sid = 0, probability = 1, data = 1 },
  { sid = 0, probability = 34, data = 1 },
}
gdSpiderPackages[4] = {
  minlvl = 55, maxlvl = 55, reqcnt = 5,
  { sid = 1, probability = 6519, datamin = 643700, datamax = 664800 },
  { sid = 2, probability = 2523, datamin = 19000, datamax = 21000 },
  { sid = 40060, probability = 706, data = 1 },
  { sid = 30017, probability = 194, data = 1 },
  { sid = 0, probability = 1, data = 1 },
  { sid = 0, probability = 57, data = 1 },
}
gdSpiderPackages[5] = {
  minlvl = 60, maxlvl = 60, reqcnt = 5,
  { sid = 1, probability = 6520, datamin = 715400, datamax = 752600 },
  { sid = 2, probability = 2533, datamin = 21000, datamax = 23000 },
  { sid = 40060, probability = 642, data = 2 },
  { sid = 30017, probability = 221, data = 1 },
  { sid = 0, probability = 1, data = 1 },
  { sid = 0, probability = 83, data = 1 },
}
gdSpiderPackages[6] = {
  minlvl = 65, maxlvl = 65, reqcnt = 8,
  { sid = 1, probability = 6470, datamin = 823700, datamax = 864200 },
  { sid = 2, probability = 2510, datamin = 23000, datamax = 25000 },
  { sid = 40060, probability = 668, data = 2 },
  { sid = 30017, probability = 246, data = 1 },
  { sid = 0, probability = 1, data = 1 },
  { sid = 0, probability = 105, data = 1 },
}
gdSpiderPackages[7] = {
  minlvl = 70, maxlvl = 70, reqcnt = 8,
  { sid = 1, probability = 6270, datamin = 920000, datamax = 950000 },
  { sid = 2, probability = 2508, datamin = 28000, datamax = 35000 },
  { sid = 40060, probability = 788, data = 2 },
  { sid = 30017, probability = 272, data = 1 },
  { sid = 0, probability = 162, data = 1 },
}

gdSpiderRewardEx[1] = {
  { itemid = 70078 }, { itemid = 70084 }, { itemid = 70090 }, { itemid = 70093 },
  { itemid = 70094 }, { itemid = 70095 }, { itemid = 70110 }, { itemid = 70111 },
  { itemid = 70112 }, { itemid = 70115 }, { itemid = 70116 }, { itemid = 70117 },
  { itemid = 70140 }, { itemid = 70149 }, { itemid = 70158 },
}
gdSpiderRewardEx[2] = {
  { itemid = 70096 }, { itemid = 70097 }, { itemid = 70098 }, { itemid = 70099 },
  { itemid = 70104 }, { itemid = 70105 }, { itemid = 70106 }, { itemid = 70107 },
  { itemid = 70120 }, { itemid = 70121 }, { itemid = 70122 }, { itemid = 70123 },
  { itemid = 70141 }, { itemid = 70150 }, { itemid = 70159 },
}
gdSpiderRewardEx[3] = { { itemid = 70142 }, { itemid = 70151 }, { itemid = 70160 } }
gdSpiderRewardEx[4] = { { itemid = 70143 }, { itemid = 70152 }, { itemid = 70161 } }
