-- data/global_game_data: the game's scalar tunables. The formulas that go with them
-- (getTeamRewardExp, getGirlExp, the feature-unlock list and its lookups, the arena rank reward,
-- the repair price, the weekly wage) are C++ functions beside this module's step.
-- Reload: gdGame is kept (created only when absent) and filled member by member, so members that
-- this file does not assign again keep their values.
gdGame = init_table_safely(gdGame)

gdGame.roleBaseSpeed = 2.4
gdGame.roleNameMaxLen = 7
gdGame.guildNameMaxLen = 12
gdGame.playerBagslot = 40
gdGame.petBagslot = 15
gdGame.houseBagslot = 360
gdGame.npcBagslot = 30
gdGame.playerBagslotmax = 80
gdGame.petBagslotmax = 75
gdGame.houseBagslotmax = 360
gdGame.npcBagslotmax = 120
gdGame.unlockBagslotCost = 10
gdGame.portalssize = 2
gdGame.canRecharge = 1
gdGame.PetFeedHonor = 1000
gdGame.PetFeedGold = 5
gdGame.PetFeedItem = 40053
-- pet training gains; the gold bands run 1-10, 11-20 ... 111-120 and 121 up (maxlvl 0: no bound)
gdGame.PetFeedexp = {
  honor = {addexp = 100, tenexp = 0.1, lvlup = 0.001},
  gold = {
    addexp = 30,
    tenexp = 0.1,
    {minlvl = 1, maxlvl = 10, lvlup = 0.012},
    {minlvl = 11, maxlvl = 20, lvlup = 0.011},
    {minlvl = 21, maxlvl = 30, lvlup = 0.010},
    {minlvl = 31, maxlvl = 40, lvlup = 0.009},
    {minlvl = 41, maxlvl = 50, lvlup = 0.008},
    {minlvl = 51, maxlvl = 60, lvlup = 0.007},
    {minlvl = 61, maxlvl = 70, lvlup = 0.006},
    {minlvl = 71, maxlvl = 80, lvlup = 0.005},
    {minlvl = 81, maxlvl = 90, lvlup = 0.004},
    {minlvl = 91, maxlvl = 100, lvlup = 0.003},
    {minlvl = 101, maxlvl = 110, lvlup = 0.002},
    {minlvl = 111, maxlvl = 120, lvlup = 0.001},
    {minlvl = 121, maxlvl = 0, lvlup = 0.001},
  },
}
gdGame.Imprison = 40040
gdGame.ImprisonEgg = 38002
gdGame.firstzs = 144
gdGame.firstfs = 145
gdGame.firstds = 146
gdGame.ItemOfVcoin = {[40046] = 1}
gdGame.girlMoneyReward = 10000
gdGame.girlSubmitNPC = 154
gdGame.girlRefreshCost = 3
gdGame.juBaoPenCost1 = 288
gdGame.juBaoPenCost2 = 1288
gdGame.challengebuff = {[0] = 1.01, 1.02, 1.03, 1.05, 1.1, 1.2}
gdGame.arenaAddCountCost = 10
gdGame.arenaRefreshBuffByMoney = 5000
gdGame.arenaRefreshBuffByGold = 2
gdGame.arenaRefreshBuffByOneKey = 30
gdGame.guildPrayMaxContribution = 5000
gdGame.guildMoneyPrayContribution = 4
gdGame.guildHonorPrayContribution = 7
gdGame.guildGoldPrayContribution = 10
gdGame.guildMoneyPrayCost = 100000
gdGame.guildHonorPrayCost = 10000
gdGame.guildGoldPrayCost = 25
gdGame.guildAddPrayCost = 5
gdGame.guildFinishBuildingCost = 10
gdGame.guildTanxianCost = 10
gdGame.worshipAddCost = 3
gdGame.worshipRefreshCost = 3
gdGame.playerattackinterval = 300
gdGame.chatWorldChannelVip = 10
gdGame.chatWorldChannelReborn = 5
gdGame.chatWorldChannelLevel = 35
gdGame.chatWorldChannelFreeTime = 86400
-- weekly wage by days since the server opened
gdGame.weekflee = {
  {timestr = "1-21天", opentime = 21, coupon = 400, honor = 20000},
  {timestr = "22-42天", opentime = 42, coupon = 500, honor = 25000},
  {timestr = "43天后", opentime = 43, coupon = 600, honor = 30000},
}
gdGame.emigrateAddCountCost = 5

-- Our own rows: the gold that clears each cooldown type of gdCDinfo (data/cd_data, a module only
-- the game server loads) at once. Kept across loads, its rows assigned on every load.
gdCoolDownData = init_table_safely(gdCoolDownData)
gdCoolDownData[0] = {cleangold = 10}
gdCoolDownData[1] = {cleangold = 20}
