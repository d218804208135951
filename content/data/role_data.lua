-- data/role_data: base attributes of each career (1 warrior, 2 mage, 3 taoist) and their growth by level.
-- Reload: both tables are replaced by the literal tables below.
gdRoles = init_table_safely(gdRoles)
gdRolesGrow = init_table_safely(gdRolesGrow)

-- career -> {id, attr}: attacks and defences as {type, min, max}, then HP, MP, hit, agility, luck, curse
gdRoles = {
  [1] = {id = 1, attr = {{type = 5, min = 4, max = 8}, {type = 7, min = 0, max = 0}, {type = 9, min = 0, max = 0}, {type = 11, min = 0, max = 0}, {type = 13, min = 0, max = 0},
    {type = 1, data = 254}, {type = 2, data = 116}, {type = 17, data = 5}, {type = 18, data = 15}, {type = 25, data = 0}, {type = 26, data = 0}}},
  [2] = {id = 2, attr = {{type = 5, min = 4, max = 8}, {type = 7, min = 4, max = 8}, {type = 9, min = 0, max = 0}, {type = 11, min = 0, max = 0}, {type = 13, min = 0, max = 0},
    {type = 1, data = 222}, {type = 2, data = 142}, {type = 17, data = 5}, {type = 18, data = 15}, {type = 25, data = 0}, {type = 26, data = 0}}},
  [3] = {id = 3, attr = {{type = 5, min = 4, max = 8}, {type = 7, min = 0, max = 0}, {type = 9, min = 4, max = 8}, {type = 11, min = 0, max = 0}, {type = 13, min = 0, max = 0},
    {type = 1, data = 233}, {type = 2, data = 106}, {type = 17, data = 5}, {type = 18, data = 15}, {type = 25, data = 0}, {type = 26, data = 0}}},
}

-- career -> level -> {id = level, attr}: maximum HP and MP, physical attack minimum and maximum,
-- maximum physical and magic defence
gdRolesGrow = {
  [1] = {
    [1] = {id = 1, attr = {{type = 1, data = 64}, {type = 2, data = 28}, {type = 5, data = 0}, {type = 6, data = 0}, {type = 12, data = 0}, {type = 14, data = 0}}},
    [2] = {id = 2, attr = {{type = 1, data = 133}, {type = 2, data = 56}, {type = 5, data = 0}, {type = 6, data = 0}, {type = 12, data = 0}, {type = 14, data = 0}}},
    [3] = {id = 3, attr = {{type = 1, data = 207}, {type = 2, data = 84}, {type = 5, data = 0}, {type = 6, data = 0}, {type = 12, data = 0}, {type = 14, data = 0}}},
    [4] = {id = 4, attr = {{type = 1, data = 286}, {type = 2, data = 112}, {type = 5, data = 1}, {type = 6, data = 1}, {type = 12, data = 1}, {type = 14, data = 1}}},
  },
  [2] = {  -- our own content: the mage's first levels
    [1] = {id = 1, attr = {{type = 1, data = 56}, {type = 2, data = 36}, {type = 5, data = 0}, {type = 6, data = 0}, {type = 12, data = 0}, {type = 14, data = 0}}},
    [2] = {id = 2, attr = {{type = 1, data = 115}, {type = 2, data = 73}, {type = 5, data = 0}, {type = 6, data = 0}, {type = 12, data = 0}, {type = 14, data = 0}}},
    [3] = {id = 3, attr = {{type = 1, data = 178}, {type = 2, data = 110}, {type = 5, data = 0}, {type = 6, data = 0}, {type = 12, data = 0}, {type = 14, data = 0}}},
    [4] = {id = 4, attr = {{type = 1, data = 245}, {type = 2, data = 148}, {type = 5, data = 0}, {type = 6, data = 1}, {type = 12, data = 0}, {type = 14, data = 1}}},
  },
  [3] = {  -- our own content: the taoist's first levels
    [1] = {id = 1, attr = {{type = 1, data = 60}, {type = 2, data = 32}, {type = 5, data = 0}, {type = 6, data = 0}, {type = 12, data = 0}, {type = 14, data = 0}}},
    [2] = {id = 2, attr = {{type = 1, data = 123}, {type = 2, data = 64}, {type = 5, data = 0}, {type = 6, data = 0}, {type = 12, data = 0}, {type = 14, data = 0}}},
    [3] = {id = 3, attr = {{type = 1, data = 191}, {type = 2, data = 97}, {type = 5, data = 0}, {type = 6, data = 0}, {type = 12, data = 0}, {type = 14, data = 0}}},
    [4] = {id = 4, attr = {{type = 1, data = 264}, {type = 2, data = 130}, {type = 5, data = 1}, {type = 6, data = 1}, {type = 12, data = 1}, {type = 14, data = 1}}},
  },
}
