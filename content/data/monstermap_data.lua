-- data/monstermap_data: where each monster is found, for the client's map lookups.
--
-- gdMonsterWithMap: monster id to a list of positions {id (map id), posx, posy}, one row per
-- position. The rows stand apart from the spawn groups of gdMaps.
-- Reload: the table is kept (created only when absent) and each listed monster's rows are
-- assigned again; other keys stay.

gdMonsterWithMap = init_table_safely(gdMonsterWithMap)

gdMonsterWithMap[1] = {{id = 1, posx = 96, posy = 137}}
gdMonsterWithMap[2] = {{id = 1, posx = 115, posy = 120}}
gdMonsterWithMap[3] = {{id = 1, posx = 109, posy = 31}}
gdMonsterWithMap[4] = {{id = 1, posx = 43, posy = 110}}
gdMonsterWithMap[5] = {{id = 1, posx = 78, posy = 23}}
gdMonsterWithMap[6] = {{id = 2, posx = 39, posy = 116}}
gdMonsterWithMap[7] = {{id = 129, posx = 33, posy = 42}}
gdMonsterWithMap[8] = {{id = 129, posx = 117, posy = 31}}
gdMonsterWithMap[9] = {{id = 129, posx = 68, posy = 98}}
gdMonsterWithMap[10] = {{id = 129, posx = 48, posy = 84}}
gdMonsterWithMap[11] = {{id = 129, posx = 92, posy = 16}}
gdMonsterWithMap[12] = {{id = 129, posx = 116, posy = 75}}
gdMonsterWithMap[13] = {{id = 129, posx = 15, posy = 114}}
gdMonsterWithMap[14] = {
  {id = 162, posx = 121, posy = 152},
  {id = 162, posx = 109, posy = 122},
  {id = 162, posx = 108, posy = 168},
  {id = 162, posx = 116, posy = 90},
  {id = 162, posx = 103, posy = 103},
  {id = 162, posx = 94, posy = 153},
  {id = 162, posx = 137, posy = 150},
  {id = 162, posx = 135, posy = 92},
  {id = 162, posx = 78, posy = 121},
  {id = 162, posx = 88, posy = 180},
}
gdMonsterWithMap[17] = {
  {id = 3, posx = 45, posy = 69},
  {id = 3, posx = 49, posy = 67},
  {id = 3, posx = 105, posy = 103},
  {id = 3, posx = 97, posy = 107},
}
gdMonsterWithMap[22] = {{id = 3, posx = 84, posy = 188}}
gdMonsterWithMap[207] = {
  {id = 143, posx = 155, posy = 103},
  {id = 143, posx = 172, posy = 103},
  {id = 143, posx = 151, posy = 71},
  {id = 143, posx = 172, posy = 71},
}
