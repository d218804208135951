-- data/dog_data: the taoist's summoned beast, as the summoning skill calls it up at skill
-- levels 1 to 3, and the beast's experience by level. Only the game server loads the module.
--
-- Reload: both tables are assigned afresh, so a reload replaces them with the rows below.
--
-- gdDog: beast level 1 to 7 -> three level bands {attr, lowlevel, highlevel, lvl}; `lvl` repeats
-- the beast level, `lowlevel` and `highlevel` bound the band, and `attr` holds maximum HP
-- {type = 1, data} and physical attack {type = 5, min, max} (codes 5 and 6). The three bands
-- of a level hold the same values; maximum HP is 15000 + 5000 x level.

gdDog = {
  [1] = {
    {attr = {{type = 1, data = 20000}, {type = 5, min = 321, max = 767}}, lowlevel = 0, highlevel = 49, lvl = 1},
    {attr = {{type = 1, data = 20000}, {type = 5, min = 321, max = 767}}, lowlevel = 50, highlevel = 59, lvl = 1},
    {attr = {{type = 1, data = 20000}, {type = 5, min = 321, max = 767}}, lowlevel = 60, highlevel = 69, lvl = 1},
  },
  [2] = {
    {attr = {{type = 1, data = 25000}, {type = 5, min = 412, max = 939}}, lowlevel = 0, highlevel = 49, lvl = 2},
    {attr = {{type = 1, data = 25000}, {type = 5, min = 412, max = 939}}, lowlevel = 50, highlevel = 59, lvl = 2},
    {attr = {{type = 1, data = 25000}, {type = 5, min = 412, max = 939}}, lowlevel = 60, highlevel = 69, lvl = 2},
  },
  [3] = {
    {attr = {{type = 1, data = 30000}, {type = 5, min = 504, max = 1111}}, lowlevel = 0, highlevel = 49, lvl = 3},
    {attr = {{type = 1, data = 30000}, {type = 5, min = 504, max = 1111}}, lowlevel = 50, highlevel = 59, lvl = 3},
    {attr = {{type = 1, data = 30000}, {type = 5, min = 504, max = 1111}}, lowlevel = 60, highlevel = 69, lvl = 3},
  },
  [4] = {
    {attr = {{type = 1, data = 35000}, {type = 5, min = 603, max = 1283}}, lowlevel = 0, highlevel = 49, lvl = 4},
    {attr = {{type = 1, data = 35000}, {type = 5, min = 603, max = 1283}}, lowlevel = 50, highlevel = 59, lvl = 4},
    {attr = {{type = 1, data = 35000}, {type = 5, min = 603, max = 1283}}, lowlevel = 60, highlevel = 69, lvl = 4},
  },
  [5] = {
    {attr = {{type = 1, data = 40000}, {type = 5, min = 643, max = 1494}}, lowlevel = 0, highlevel = 49, lvl = 5},
    {attr = {{type = 1, data = 40000}, {type = 5, min = 643, max = 1494}}, lowlevel = 50, highlevel = 59, lvl = 5},
    {attr = {{type = 1, data = 40000}, {type = 5, min = 643, max = 1494}}, lowlevel = 60, highlevel = 69, lvl = 5},
  },
  [6] = {
    {attr = {{type = 1, data = 45000}, {type = 5, min = 750, max = 1679}}, lowlevel = 0, highlevel = 49, lvl = 6},
    {attr = {{type = 1, data = 45000}, {type = 5, min = 750, max = 1679}}, lowlevel = 50, highlevel = 59, lvl = 6},
    {attr = {{type = 1, data = 45000}, {type = 5, min = 750, max = 1679}}, lowlevel = 60, highlevel = 69, lvl = 6},
  },
  [7] = {
    {attr = {{type = 1, data = 50000}, {type = 5, min = 872, max = 1812}}, lowlevel = 0, highlevel = 49, lvl = 7},
    {attr = {{type = 1, data = 50000}, {type = 5, min = 872, max = 1812}}, lowlevel = 50, highlevel = 59, lvl = 7},
    {attr = {{type = 1, data = 50000}, {type = 5, min = 872, max = 1812}}, lowlevel = 60, highlevel = 69, lvl = 7},
  },
}

-- gddoglevelupexp: beast level -> experience (steps of 10, 20, 30, 40, 50, 60).
gddoglevelupexp = {
  [1] = 0,
  [2] = 10,
  [3] = 30,
  [4] = 60,
  [5] = 100,
  [6] = 150,
  [7] = 210,
}
