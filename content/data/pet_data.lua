-- data/pet_data: the pets, their growth by level, their rebirth and the further pet tables.
-- Both hosts load the module (the client as the sixteenth of its data modules).
--
-- Reload: gdPets is kept (created only when absent) and its three pets are written again, so
-- pets that other code added stay. gdPetGrow and gdPetReborn are assigned afresh: a reload
-- replaces them with the rows below. The further pet tables at the end are kept and filled
-- member by member, like gdPets.
--
-- Attribute lists hold entries {type = code, data = amount} with the attribute codes of
-- data/item_data_ex (1 maximum HP, 11 to 14 the defences, 18 agility, 20 magic dodge, 26 curse).

-------------------------------------------------------------------------------------------------
-- Pets: pet id -> {id, name, anim = {n = art before rebirth, s = art after the first rebirth},
-- attr, character, eggid (the egg item that gives the pet), headImageID_n, headImageID_s,
-- spattr, speed}. Item 38002 frees the imprisoned pet and gives none.
-------------------------------------------------------------------------------------------------

gdPets = init_table_safely(gdPets)

gdPets[10000] = {
  id = 10000, name = "天宫玉兔",
  anim = {n = "p_001", s = "p_006"},
  attr = {{type = 1, data = 0}, {type = 18, data = 15}, {type = 20, data = 0},
          {type = 11, data = 0}, {type = 12, data = 0}, {type = 13, data = 0}, {type = 14, data = 0}},
  character = 1, eggid = 38000, headImageID_n = 38010, headImageID_s = 38020, spattr = 0, speed = 0,
}
gdPets[10001] = {
  id = 10001, name = "无双熊猫人",
  anim = {n = "p_002", s = "p_004"},
  attr = {{type = 1, data = 0}, {type = 18, data = 15}, {type = 20, data = 0},
          {type = 11, data = 0}, {type = 12, data = 0}, {type = 13, data = 0}, {type = 14, data = 0}},
  character = 2, eggid = 38001, headImageID_n = 38011, headImageID_s = 38021, spattr = 0, speed = 0,
}
gdPets[10003] = {
  id = 10003, name = "浴火凤凰",
  anim = {n = "p_003", s = "p_005"},
  attr = {{type = 1, data = 0}, {type = 18, data = 15}, {type = 20, data = 0},
          {type = 11, data = 0}, {type = 12, data = 0}, {type = 13, data = 0}, {type = 14, data = 0}},
  character = 3, eggid = 38003, headImageID_n = 38013, headImageID_s = 38023, spattr = 0, speed = 0,
}

-------------------------------------------------------------------------------------------------
-- Growth: pet level (from 0) -> {id = level, attr, exp, markettime, speed}. `exp` is the
-- experience at which a pet of that level completes it. The last level with a row is the
-- highest: a pet whose level has no next row cannot grow further (here: level 2).
-------------------------------------------------------------------------------------------------

gdPetGrow = {
  [0] = {
    id = 0,
    attr = {{type = 26, data = 0}, {type = 18, data = 0}, {type = 20, data = 0}, {type = 11, data = 0},
            {type = 12, data = 0}, {type = 13, data = 0}, {type = 14, data = 0}},
    exp = 10, markettime = 0, speed = 0,
  },
  [1] = {
    id = 1,
    attr = {{type = 26, data = 0}, {type = 18, data = 0}, {type = 20, data = 0}, {type = 11, data = 0},
            {type = 12, data = 0}, {type = 13, data = 0}, {type = 14, data = 0}},
    exp = 10, markettime = 0, speed = 0,
  },
  [2] = {
    id = 2,
    attr = {{type = 26, data = 0}, {type = 18, data = 0}, {type = 20, data = 0}, {type = 11, data = 0},
            {type = 12, data = 0}, {type = 13, data = 0}, {type = 14, data = 0}},
    exp = 20, markettime = 0, speed = 0,
  },
}

-------------------------------------------------------------------------------------------------
-- Rebirth: the most rebirths, the pet level of rebirth, the level from which a pet can be
-- devoured, and per rebirth count {id, gobbleuppercent, needmoney}.
-------------------------------------------------------------------------------------------------

gdPetReborn = {
  MaxRebornNum = 10,
  rebornlv = 120,
  begobbleuplv = 60,
  [1] = {id = 1, gobbleuppercent = 60, needmoney = 1000000},
  [2] = {id = 2, gobbleuppercent = 50, needmoney = 200000},
  [3] = {id = 3, gobbleuppercent = 40, needmoney = 300000},
  [4] = {id = 4, gobbleuppercent = 30, needmoney = 400000},
  [5] = {id = 5, gobbleuppercent = 20, needmoney = 500000},
  [6] = {id = 6, gobbleuppercent = 20, needmoney = 500000},
  [7] = {id = 7, gobbleuppercent = 20, needmoney = 500000},
  [8] = {id = 8, gobbleuppercent = 20, needmoney = 500000},
  [9] = {id = 9, gobbleuppercent = 20, needmoney = 500000},
  [10] = {id = 10, gobbleuppercent = 20, needmoney = 500000},
}

-------------------------------------------------------------------------------------------------
-- Further pet tables, read by the hosts only: base-attribute probabilities, advanced and best
-- attributes, the gold of the pet prison, added attributes, and the characters.
-------------------------------------------------------------------------------------------------

gdPetBaseAttrProbability = init_table_safely(gdPetBaseAttrProbability)
gdPetAdvanceAttr = init_table_safely(gdPetAdvanceAttr)
gdPetBestAttr = init_table_safely(gdPetBestAttr)
gdImprisonGold = init_table_safely(gdImprisonGold)
gdPetAddAttr = init_table_safely(gdPetAddAttr)
gdPetSelf = init_table_safely(gdPetSelf)
gdPetCharacter = init_table_safely(gdPetCharacter)

-- our own content: the three characters the pets above name, character id -> {id, name}
gdPetCharacter[1] = {id = 1, name = "灵巧"}
gdPetCharacter[2] = {id = 2, name = "勇猛"}
gdPetCharacter[3] = {id = 3, name = "炽烈"}
