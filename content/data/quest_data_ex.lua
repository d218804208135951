-- data/quest_data_ex: the rewards of the daily quest lines and the special quests.
--
-- gdReward by id: the reward of one daily quest line for one level band:
--   {type, min, max, base, exp, reward}: `type` 1 the daily experience line, 2 the daily money
--   line; `min`..`max` the player levels of the band, both included; `base` the base amount of
--   the line's own currency; `exp` the experience paid beside it; `reward` item entries
--   {name, count, type} with `type` the sid. Money-line rows are numbered from 1,
--   experience-line rows from 101.
-- gdSpecialQuest by quest id: {id, [1], [2], [3], [4]}.
--
-- Reload: both tables are created only when missing and their rows are assigned per key, so a
-- reload keeps the table objects.

gdReward = init_table_safely(gdReward)
gdSpecialQuest = init_table_safely(gdSpecialQuest)

gdReward[1] = { type = 2, min = 30, max = 35, base = 2000000, exp = 33303, reward = { { name = "日常礼盒", count = 1, type = 30027 } } }
gdReward[2] = { type = 2, min = 36, max = 40, base = 3000000, exp = 67314, reward = { { name = "日常礼盒", count = 1, type = 30027 } } }
gdReward[3] = { type = 2, min = 41, max = 45, base = 3000000, exp = 90750, reward = { { name = "日常礼盒", count = 1, type = 30027 } } }
gdReward[4] = { type = 2, min = 46, max = 50, base = 4000000, exp = 120045, reward = { { name = "日常礼盒", count = 1, type = 30027 } } }
gdReward[5] = { type = 2, min = 51, max = 55, base = 5000000, exp = 175199, reward = { { name = "日常礼盒", count = 1, type = 30027 } } }
gdReward[6] = { type = 2, min = 56, max = 60, base = 6000000, exp = 295906, reward = { { name = "日常礼盒", count = 1, type = 30027 } } }
gdReward[7] = { type = 2, min = 61, max = 65, base = 6000000, exp = 611396, reward = { { name = "日常礼盒", count = 1, type = 30027 } } }
gdReward[8] = { type = 2, min = 66, max = 70, base = 6000000, exp = 1099366, reward = { { name = "日常礼盒", count = 1, type = 30027 } } }
gdReward[101] = { type = 1, min = 30, max = 31, base = 20000000, exp = 0, reward = { { name = "日常礼盒", count = 1, type = 30027 } } }
gdReward[102] = { type = 1, min = 32, max = 35, base = 20000000, exp = 0, reward = { { name = "日常礼盒", count = 1, type = 30027 } } }
gdReward[103] = { type = 1, min = 36, max = 40, base = 20000000, exp = 0, reward = { { name = "日常礼盒", count = 1, type = 30027 } } }
gdReward[104] = { type = 1, min = 41, max = 45, base = 20000000, exp = 0, reward = { { name = "日常礼盒", count = 1, type = 30027 } } }
gdReward[105] = { type = 1, min = 46, max = 50, base = 20000000, exp = 0, reward = { { name = "日常礼盒", count = 1, type = 30027 } } }

gdSpecialQuest[80] = { id = 80, {}, {}, {}, {} }
