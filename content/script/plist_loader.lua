-- script/plist_loader: the sprite sheets by number (1 to 12 the older sheets, 100 and above the
-- newer ones; every other number is empty) and the groups the client loads for each stage of the
-- game, each a list of sheet paths in load order. Assigned afresh on every run.
plists = {
  [1] = "ui/common/common.plist",
  [2] = "ui/login/channel.plist",
  [3] = "ui/login/login1.plist",
  [4] = "ui/login/login2.plist",
  [6] = "ui/gameui/bgimg1.plist",
  [7] = "ui/gameui/bgimg2.plist",
  [8] = "ui/gameui/btnimg1.plist",
  [9] = "ui/gameui/btnimg2.plist",
  [10] = "ui/gameui/labelimg.plist",
  [11] = "ui/gameui/skill_icon.plist",
  [12] = "ui/gameui/wordimg.plist",
  [100] = "ui/common/res_public.plist",
  [105] = "ui/login/login.plist",
  [110] = "ui/gameui/dance.plist",
  [111] = "ui/gameui/jingjichang.plist",
  [112] = "ui/gameui/res_daily.plist",
  [113] = "ui/gameui/res_forging.plist",
  [114] = "ui/gameui/res_guild.plist",
  [115] = "ui/gameui/res_helpMM.plist",
  [116] = "ui/gameui/res_merge.plist",
  [117] = "ui/gameui/res_setting.plist",
  [118] = "ui/gameui/res_treasure.plist",
  [119] = "ui/gameui/res_user.plist",
  [120] = "ui/gameui/res_welfare.plist",
  [121] = "ui/gameui/vip.plist",
  [122] = "ui/gameui/sevenday.plist",
  [123] = "ui/gameui/res_recharge.plist",
}

-- The groups: "common" sheets 1 and 100, "welcome" one empty entry, "login" sheet 105, "main"
-- sheets 6 to 12.
plistData = {
  common = {"ui/common/common.plist", "ui/common/res_public.plist"},
  welcome = {""},
  login = {"ui/login/login.plist"},
  main = {
    "ui/gameui/bgimg1.plist",
    "ui/gameui/bgimg2.plist",
    "ui/gameui/btnimg1.plist",
    "ui/gameui/btnimg2.plist",
    "ui/gameui/labelimg.plist",
    "ui/gameui/skill_icon.plist",
    "ui/gameui/wordimg.plist",
  },
}
