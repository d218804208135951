-- data/faction_data: the names of the two camps, assigned afresh on every load.
gdFaction = {
  [1] = "人",
  [2] = "魔",
}
