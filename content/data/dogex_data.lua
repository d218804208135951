-- data/dogex_data: the stronger summoned beast, as the taoist's summoning skill calls it up from
-- skill level 4. Only the game server loads the module.
--
-- Reload: gdDogEx is assigned afresh, so a reload replaces it with the rows below.
--
-- gdDogEx: in the form and bands of gdDog (data/dog_data). Levels 1 and 2 hold zeros, maximum HP
-- and physical attack in the {type, data} form.

gdDogEx = {
  [1] = {
    {attr = {{type = 1, data = 0}, {type = 5, data = 0}}, lowlevel = 0, highlevel = 49, lvl = 1},
    {attr = {{type = 1, data = 0}, {type = 5, data = 0}}, lowlevel = 50, highlevel = 59, lvl = 1},
    {attr = {{type = 1, data = 0}, {type = 5, data = 0}}, lowlevel = 60, highlevel = 69, lvl = 1},
  },
  [2] = {
    {attr = {{type = 1, data = 0}, {type = 5, data = 0}}, lowlevel = 0, highlevel = 49, lvl = 2},
    {attr = {{type = 1, data = 0}, {type = 5, data = 0}}, lowlevel = 50, highlevel = 59, lvl = 2},
    {attr = {{type = 1, data = 0}, {type = 5, data = 0}}, lowlevel = 60, highlevel = 69, lvl = 2},
  },
  [3] = {
    {attr = {{type = 1, data = 40000}, {type = 5, min = 1008, max = 2222}}, lowlevel = 0, highlevel = 49, lvl = 3},
    {attr = {{type = 1, data = 40000}, {type = 5, min = 1008, max = 2222}}, lowlevel = 50, highlevel = 59, lvl = 3},
    {attr = {{type = 1, data = 40000}, {type = 5, min = 1008, max = 2222}}, lowlevel = 60, highlevel = 69, lvl = 3},
  },
  [4] = {
    {attr = {{type = 1, data = 55000}, {type = 5, min = 1206, max = 2566}}, lowlevel = 0, highlevel = 49, lvl = 4},
    {attr = {{type = 1, data = 55000}, {type = 5, min = 1206, max = 2566}}, lowlevel = 50, highlevel = 59, lvl = 4},
    {attr = {{type = 1, data = 55000}, {type = 5, min = 1206, max = 2566}}, lowlevel = 60, highlevel = 69, lvl = 4},
  },
  [5] = {
    {attr = {{type = 1, data = 70000}, {type = 5, min = 1286, max = 2988}}, lowlevel = 0, highlevel = 49, lvl = 5},
    {attr = {{type = 1, data = 70000}, {type = 5, min = 1286, max = 2988}}, lowlevel = 50, highlevel = 59, lvl = 5},
    {attr = {{type = 1, data = 70000}, {type = 5, min = 1286, max = 2988}}, lowlevel = 60, highlevel = 69, lvl = 5},
  },
  [6] = {
    {attr = {{type = 1, data = 85000}, {type = 5, min = 1500, max = 3358}}, lowlevel = 0, highlevel = 49, lvl = 6},
    {attr = {{type = 1, data = 85000}, {type = 5, min = 1500, max = 3358}}, lowlevel = 50, highlevel = 59, lvl = 6},
    {attr = {{type = 1, data = 85000}, {type = 5, min = 1500, max = 3358}}, lowlevel = 60, highlevel = 69, lvl = 6},
  },
  [7] = {
    {attr = {{type = 1, data = 100000}, {type = 5, min = 1744, max = 3624}}, lowlevel = 0, highlevel = 49, lvl = 7},
    {attr = {{type = 1, data = 100000}, {type = 5, min = 1744, max = 3624}}, lowlevel = 50, highlevel = 59, lvl = 7},
    {attr = {{type = 1, data = 100000}, {type = 5, min = 1744, max = 3624}}, lowlevel = 60, highlevel = 69, lvl = 7},
  },
}
