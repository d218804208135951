-- data/attribute_data: the attribute bonus tables (whole-body enhancement bonus, suit bonuses, stone
-- and evolution attributes) and the level cap by rebirth count.
-- A bonus entry is {type, data, name} or {typetable, data, name} (every listed code receives data);
-- isstone = true marks a bonus on the attributes of soul stones. Percent amounts are hundredths of a
-- percent (100 is 1 %).
-- Reload: every table is kept (created only when absent) and receives its rows per key.
gdEnhanceAttribute = init_table_safely(gdEnhanceAttribute)
gdSuitAttribute = init_table_safely(gdSuitAttribute)
gdStoneAttribute = init_table_safely(gdStoneAttribute)
gdEvolutionAttribute = init_table_safely(gdEvolutionAttribute)
gdEvolutionCondition = init_table_safely(gdEvolutionCondition)

-- whole-body enhancement bonus by step; reqlvl is the enhancement level the step requires
-- (the texts of the bonus names are our own, in the form the attribute words + "+" + amount)
gdEnhanceAttribute[1] = {id = 1, name = "全身加成", reqlvl = 4, attr = {
  {type = 6, data = 15, name = "最大物理攻击+15"},
  {type = 8, data = 15, name = "最大魔法攻击+15"},
  {type = 10, data = 15, name = "最大道术攻击+15"},
  {type = 30, data = 100, name = "生命上限+1%"},
  {type = 31, data = 100, name = "魔法上限+1%"},
  {isstone = true, typetable = {35, 39, 37}, data = 100, name = "魂石最大攻击+1%"},
  {isstone = true, type = 41, data = 100, name = "魂石最大物理防御+1%"},
  {isstone = true, type = 43, data = 100, name = "魂石最大魔法防御+1%"},
}}
gdEnhanceAttribute[2] = {id = 2, name = "全身加成", reqlvl = 5, attr = {
  {type = 6, data = 25, name = "最大物理攻击+25"},
  {type = 8, data = 25, name = "最大魔法攻击+25"},
  {type = 10, data = 25, name = "最大道术攻击+25"},
  {type = 30, data = 300, name = "生命上限+3%"},
  {type = 31, data = 300, name = "魔法上限+3%"},
  {isstone = true, typetable = {35, 39, 37}, data = 100, name = "魂石最大攻击+1%"},
  {isstone = true, type = 41, data = 100, name = "魂石最大物理防御+1%"},
  {isstone = true, type = 43, data = 100, name = "魂石最大魔法防御+1%"},
}}
gdEnhanceAttribute[3] = {id = 3, name = "全身加成", reqlvl = 6, attr = {
  {type = 6, data = 40, name = "最大物理攻击+40"},
  {type = 8, data = 40, name = "最大魔法攻击+40"},
  {type = 10, data = 40, name = "最大道术攻击+40"},
  {type = 30, data = 500, name = "生命上限+5%"},
  {type = 31, data = 500, name = "魔法上限+5%"},
  {isstone = true, typetable = {35, 39, 37}, data = 200, name = "魂石最大攻击+2%"},
  {isstone = true, type = 41, data = 200, name = "魂石最大物理防御+2%"},
  {isstone = true, type = 43, data = 200, name = "魂石最大魔法防御+2%"},
}}
gdEnhanceAttribute[4] = {id = 4, name = "全身加成", reqlvl = 7, attr = {
  {type = 6, data = 55, name = "最大物理攻击+55"},
  {type = 8, data = 55, name = "最大魔法攻击+55"},
  {type = 10, data = 55, name = "最大道术攻击+55"},
  {type = 30, data = 500, name = "生命上限+5%"},
  {type = 31, data = 500, name = "魔法上限+5%"},
  {isstone = true, typetable = {35, 39, 37}, data = 200, name = "魂石最大攻击+2%"},
  {isstone = true, type = 41, data = 200, name = "魂石最大物理防御+2%"},
  {isstone = true, type = 43, data = 200, name = "魂石最大魔法防御+2%"},
}}

-- suit bonuses: suit id -> {id, name, suitcnt, [tier] = {cnt, [n] = {attr, attrstring}}}
-- (our own content: the texts of the maximum HP and MP bonuses)
gdSuitAttribute[999] = {id = 999, name = "修罗灭天套装", suitcnt = 10,
  [1] = {cnt = 10,
    [1] = {attr = {type = 1, data = 8000, name = "生命上限+8000"}, attrstring = "生命上限+8000"},
    [2] = {attr = {type = 2, data = 8000, name = "魔法上限+8000"}, attrstring = "魔法上限+8000"},
    [3] = {attr = {typetable = {6, 10, 8}, data = 115, name = "全职业最大攻击+115"}, attrstring = "全职业最大攻击+115"},
    [4] = {attr = {isstone = true, typetable = {35, 39, 37}, data = 2000, name = "魂石最大攻击+20%"}, attrstring = "魂石最大攻击+20%"},
  },
}

-- our own content: the highest level a player with that many rebirths may reach (no row: 70)
gdEvolutionCondition[1] = {maxlvl = 75}
gdEvolutionCondition[2] = {maxlvl = 80}
gdEvolutionCondition[3] = {maxlvl = 85}
gdEvolutionCondition[4] = {maxlvl = 90}
gdEvolutionCondition[5] = {maxlvl = 95}
