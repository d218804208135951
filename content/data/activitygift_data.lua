-- data/activitygift_data
-- Reward tables of the welfare, open-server and operations activities, in three groups:
--   welfare gifts, seven-day open-server tasks, ten-day open-server goals, investment plan;
--   per-level tables: hearth experience, login days, arena experience, arena rank brackets;
--   single-recharge rewards, the lucky wheel and the repay rewards of the operations activities.
-- Both hosts load the module; the game server's rules read gdFireExp, gdArenaTimeReward,
-- gdLuckyCircleReward and gdRepayReward.
--
-- Reload: every table here is assigned whole from its rows, so running the module again replaces
-- each one with the rows below (rows that other code added at run time are gone, and holders of
-- an old table keep the old one). The tables of the first two groups are guarded first, which
-- makes no difference to that outcome.

-------------------------------------------------------------------------------------------------
-- Welfare gifts: kind id -> {id, name, rewards}. A tier is {datax, iid}, with datay in kinds 5
-- and 10 to 12, and reborn (rebirths asked for) on the last three tiers of kind 10.
-------------------------------------------------------------------------------------------------

gdActivityGift = init_table_safely(gdActivityGift)
gdActivityGift = {
  [1] = {
    id = 1, name = "首充礼包",
    rewards = {
      { datax = 1, iid = 50000 },
    },
  },
  [2] = {
    id = 2, name = "每日首充",
    rewards = {
      { datax = 1, iid = 50001 },
    },
  },
  [3] = {
    id = 3, name = "累计充值",
    rewards = {
      { datax = 500, iid = 50002 },
      { datax = 1000, iid = 50003 },
      { datax = 2000, iid = 50004 },
      { datax = 5000, iid = 50005 },
      { datax = 10000, iid = 50006 },
      { datax = 20000, iid = 50007 },
      { datax = 50000, iid = 50008 },
      { datax = 100000, iid = 50009 },
      { datax = 300000, iid = 50010 },
      { datax = 500000, iid = 50011 },
      { datax = 1000000, iid = 50012 },
      { datax = 2000000, iid = 50013 },
      { datax = 5000000, iid = 50014 },
    },
  },
  [4] = {
    id = 4, name = "N月礼包",
    rewards = {
      { datax = 100, iid = 50015 },
    },
  },
  [5] = {
    id = 5, name = "限时大礼包",
    rewards = {
      { datax = 68, datay = 24, iid = 50016 },
    },
  },
  [6] = {
    id = 6, name = "在线奖励",
    rewards = {
      { datax = 1, iid = 50017 },
      { datax = 3, iid = 50018 },
      { datax = 6, iid = 50019 },
      { datax = 15, iid = 50020 },
      { datax = 30, iid = 50021 },
    },
  },
  [7] = {
    id = 7, name = "每周工资",
    rewards = {
      { datax = 2, iid = 50022 },
      { datax = 5, iid = 50023 },
      { datax = 10, iid = 50024 },
      { datax = 17, iid = 50025 },
      { datax = 26, iid = 50026 },
    },
  },
  [8] = { id = 8, name = "消费抽奖", rewards = {} },
  [9] = { id = 9, name = "开服活动", rewards = {} },
  [10] = {
    id = 10, name = "冲级竞技",
    rewards = {
      { datax = 60, datay = 20, iid = 50027 },
      { datax = 70, datay = 15, iid = 50028 },
      { datax = 50, datay = 10, reborn = 1, iid = 50029 },
      { datax = 60, datay = 3, reborn = 2, iid = 50030 },
      { datax = 70, datay = 1, reborn = 3, iid = 50031 },
    },
  },
  [11] = {
    id = 11, name = "宠物竞技",
    rewards = {
      { datax = 21, datay = 20, iid = 50032 },
      { datax = 33, datay = 15, iid = 50033 },
      { datax = 45, datay = 10, iid = 50034 },
      { datax = 57, datay = 3, iid = 50035 },
      { datax = 71, datay = 1, iid = 50036 },
    },
  },
  [12] = {
    id = 12, name = "魂石竞技",
    rewards = {
      { datax = 500, datay = 20, iid = 50037 },
      { datax = 1200, datay = 15, iid = 50038 },
      { datax = 3000, datay = 10, iid = 50039 },
      { datax = 7000, datay = 3, iid = 50040 },
      { datax = 15000, datay = 1, iid = 50041 },
    },
  },
  [13] = { id = 13, name = "投资计划", rewards = {} },
  [14] = { id = 14, name = "战神史册", rewards = {} },
  [15] = { id = 15, name = "财神闯关", rewards = {} },
  [16] = { id = 16, name = "寻宝", rewards = {} },
  [17] = {
    id = 17, name = "每日活跃",
    rewards = {
      { datax = 10, iid = 50044 },
      { datax = 40, iid = 50045 },
      { datax = 70, iid = 50046 },
      { datax = 100, iid = 50047 },
    },
  },
}

-------------------------------------------------------------------------------------------------
-- Seven-day open-server event: the day tabs, and each day's tasks and rank list. An entry is
-- {id, name, desc, rewards}: desc lists the tiers {name, datax}, rewards (parallel to desc) the
-- tier's reward as up to four pairs iidN/countN. A rank list has id 100 + day and datax the
-- place bracket 1 to 5. Daily recharge tiers count gold at 500 to the yuan of the label.
-------------------------------------------------------------------------------------------------

gdNewServerActivityName = init_table_safely(gdNewServerActivityName)
gdNewServerActivityName = {
  [1] = { name = "第一天" },
  [2] = { name = "第二天" },
  [3] = { name = "第三天" },
  [4] = { name = "第四天" },
  [5] = { name = "第五天" },
  [6] = { name = "第六天" },
  [7] = { name = "第七天" },
}

gdNewServerActivitys = init_table_safely(gdNewServerActivitys)
gdNewServerActivitys = {
  [1] = {
    {
      id = 1, name = "每日充值",
      desc = {
        { name = "充值6元", datax = 3000 },
        { name = "充值50元", datax = 25000 },
        { name = "充值100元", datax = 50000 },
        { name = "充值500元", datax = 250000 },
      },
      rewards = {
        { iid1 = 3, count1 = 3000, iid2 = 40000, count2 = 10, iid3 = 40053, count3 = 10, iid4 = 40151, count4 = 10 },
        { iid1 = 3, count1 = 25000, iid2 = 40000, count2 = 20, iid3 = 40053, count3 = 20, iid4 = 40151, count4 = 20 },
        { iid1 = 3, count1 = 50000, iid2 = 40000, count2 = 30, iid3 = 40053, count3 = 30, iid4 = 40151, count4 = 30 },
        { iid1 = 3, count1 = 250000, iid2 = 40000, count2 = 50, iid3 = 40053, count3 = 50, iid4 = 40151, count4 = 50 },
      },
    },
    {
      id = 2, name = "每日消费",
      desc = {
        { name = "消费100元宝", datax = 100 },
        { name = "消费1000元宝", datax = 1000 },
        { name = "消费10000元宝", datax = 10000 },
        { name = "消费100000元宝", datax = 100000 },
      },
      rewards = {
        { iid1 = 3, count1 = 10, iid2 = 30060, count2 = 1, iid3 = 30314, count3 = 3 },
        { iid1 = 3, count1 = 100, iid2 = 30060, count2 = 5, iid3 = 30315, count3 = 3 },
        { iid1 = 3, count1 = 1000, iid2 = 30060, count2 = 10, iid3 = 30316, count3 = 3 },
        { iid1 = 3, count1 = 10000, iid2 = 30060, count2 = 20, iid3 = 30317, count3 = 3 },
      },
    },
    {
      id = 3, name = "开服冲级",
      desc = {
        { name = "达到10级", datax = 10 },
        { name = "达到20级", datax = 20 },
        { name = "达到30级", datax = 30 },
      },
      rewards = {
        { iid1 = 30000, count1 = 5, iid2 = 40046, count2 = 10, iid3 = 4, count3 = 666 },
        { iid1 = 30001, count1 = 5, iid2 = 40046, count2 = 20, iid3 = 4, count3 = 666 },
        { iid1 = 30002, count1 = 5, iid2 = 40046, count2 = 30, iid3 = 4, count3 = 666 },
      },
    },
    {
      id = 101, name = "等级榜",
      desc = {
        { name = "第1名", datax = 1 },
        { name = "第2名", datax = 2 },
        { name = "第3名", datax = 3 },
        { name = "4-10名", datax = 4 },
        { name = "11-50名", datax = 5 },
      },
      rewards = {
        { iid1 = 30192, count1 = 5, iid2 = 30060, count2 = 5, iid3 = 4, count3 = 8888 },
        { iid1 = 30192, count1 = 3, iid2 = 30060, count2 = 4, iid3 = 4, count3 = 6888 },
        { iid1 = 30192, count1 = 2, iid2 = 30060, count2 = 3, iid3 = 4, count3 = 3888 },
        { iid1 = 30191, count1 = 8, iid2 = 30060, count2 = 2, iid3 = 4, count3 = 1888 },
        { iid1 = 30191, count1 = 5, iid2 = 30060, count2 = 1, iid3 = 4, count3 = 888 },
      },
    },
  },
  -- our own content: day 2 repeats the two daily tasks under new ids and ranks one
  -- measure of the day, with the rewards of the level rank list
  [2] = {
    {
      id = 4, name = "每日充值",
      desc = {
        { name = "充值6元", datax = 3000 },
        { name = "充值50元", datax = 25000 },
        { name = "充值100元", datax = 50000 },
        { name = "充值500元", datax = 250000 },
      },
      rewards = {
        { iid1 = 3, count1 = 3000, iid2 = 40000, count2 = 10, iid3 = 40053, count3 = 10, iid4 = 40151, count4 = 10 },
        { iid1 = 3, count1 = 25000, iid2 = 40000, count2 = 20, iid3 = 40053, count3 = 20, iid4 = 40151, count4 = 20 },
        { iid1 = 3, count1 = 50000, iid2 = 40000, count2 = 30, iid3 = 40053, count3 = 30, iid4 = 40151, count4 = 30 },
        { iid1 = 3, count1 = 250000, iid2 = 40000, count2 = 50, iid3 = 40053, count3 = 50, iid4 = 40151, count4 = 50 },
      },
    },
    {
      id = 5, name = "每日消费",
      desc = {
        { name = "消费100元宝", datax = 100 },
        { name = "消费1000元宝", datax = 1000 },
        { name = "消费10000元宝", datax = 10000 },
        { name = "消费100000元宝", datax = 100000 },
      },
      rewards = {
        { iid1 = 3, count1 = 10, iid2 = 30060, count2 = 1, iid3 = 30314, count3 = 3 },
        { iid1 = 3, count1 = 100, iid2 = 30060, count2 = 5, iid3 = 30315, count3 = 3 },
        { iid1 = 3, count1 = 1000, iid2 = 30060, count2 = 10, iid3 = 30316, count3 = 3 },
        { iid1 = 3, count1 = 10000, iid2 = 30060, count2 = 20, iid3 = 30317, count3 = 3 },
      },
    },
    {
      id = 102, name = "宠物榜",
      desc = {
        { name = "第1名", datax = 1 },
        { name = "第2名", datax = 2 },
        { name = "第3名", datax = 3 },
        { name = "4-10名", datax = 4 },
        { name = "11-50名", datax = 5 },
      },
      rewards = {
        { iid1 = 30192, count1 = 5, iid2 = 30060, count2 = 5, iid3 = 4, count3 = 8888 },
        { iid1 = 30192, count1 = 3, iid2 = 30060, count2 = 4, iid3 = 4, count3 = 6888 },
        { iid1 = 30192, count1 = 2, iid2 = 30060, count2 = 3, iid3 = 4, count3 = 3888 },
        { iid1 = 30191, count1 = 8, iid2 = 30060, count2 = 2, iid3 = 4, count3 = 1888 },
        { iid1 = 30191, count1 = 5, iid2 = 30060, count2 = 1, iid3 = 4, count3 = 888 },
      },
    },
  },
  -- our own content: day 3 repeats the two daily tasks under new ids and ranks one
  -- measure of the day, with the rewards of the level rank list
  [3] = {
    {
      id = 7, name = "每日充值",
      desc = {
        { name = "充值6元", datax = 3000 },
        { name = "充值50元", datax = 25000 },
        { name = "充值100元", datax = 50000 },
        { name = "充值500元", datax = 250000 },
      },
      rewards = {
        { iid1 = 3, count1 = 3000, iid2 = 40000, count2 = 10, iid3 = 40053, count3 = 10, iid4 = 40151, count4 = 10 },
        { iid1 = 3, count1 = 25000, iid2 = 40000, count2 = 20, iid3 = 40053, count3 = 20, iid4 = 40151, count4 = 20 },
        { iid1 = 3, count1 = 50000, iid2 = 40000, count2 = 30, iid3 = 40053, count3 = 30, iid4 = 40151, count4 = 30 },
        { iid1 = 3, count1 = 250000, iid2 = 40000, count2 = 50, iid3 = 40053, count3 = 50, iid4 = 40151, count4 = 50 },
      },
    },
    {
      id = 8, name = "每日消费",
      desc = {
        { name = "消费100元宝", datax = 100 },
        { name = "消费1000元宝", datax = 1000 },
        { name = "消费10000元宝", datax = 10000 },
        { name = "消费100000元宝", datax = 100000 },
      },
      rewards = {
        { iid1 = 3, count1 = 10, iid2 = 30060, count2 = 1, iid3 = 30314, count3 = 3 },
        { iid1 = 3, count1 = 100, iid2 = 30060, count2 = 5, iid3 = 30315, count3 = 3 },
        { iid1 = 3, count1 = 1000, iid2 = 30060, count2 = 10, iid3 = 30316, count3 = 3 },
        { iid1 = 3, count1 = 10000, iid2 = 30060, count2 = 20, iid3 = 30317, count3 = 3 },
      },
    },
    {
      id = 103, name = "战力榜",
      desc = {
        { name = "第1名", datax = 1 },
        { name = "第2名", datax = 2 },
        { name = "第3名", datax = 3 },
        { name = "4-10名", datax = 4 },
        { name = "11-50名", datax = 5 },
      },
      rewards = {
        { iid1 = 30192, count1 = 5, iid2 = 30060, count2 = 5, iid3 = 4, count3 = 8888 },
        { iid1 = 30192, count1 = 3, iid2 = 30060, count2 = 4, iid3 = 4, count3 = 6888 },
        { iid1 = 30192, count1 = 2, iid2 = 30060, count2 = 3, iid3 = 4, count3 = 3888 },
        { iid1 = 30191, count1 = 8, iid2 = 30060, count2 = 2, iid3 = 4, count3 = 1888 },
        { iid1 = 30191, count1 = 5, iid2 = 30060, count2 = 1, iid3 = 4, count3 = 888 },
      },
    },
  },
  -- our own content: day 4 repeats the two daily tasks under new ids and ranks one
  -- measure of the day, with the rewards of the level rank list
  [4] = {
    {
      id = 10, name = "每日充值",
      desc = {
        { name = "充值6元", datax = 3000 },
        { name = "充值50元", datax = 25000 },
        { name = "充值100元", datax = 50000 },
        { name = "充值500元", datax = 250000 },
      },
      rewards = {
        { iid1 = 3, count1 = 3000, iid2 = 40000, count2 = 10, iid3 = 40053, count3 = 10, iid4 = 40151, count4 = 10 },
        { iid1 = 3, count1 = 25000, iid2 = 40000, count2 = 20, iid3 = 40053, count3 = 20, iid4 = 40151, count4 = 20 },
        { iid1 = 3, count1 = 50000, iid2 = 40000, count2 = 30, iid3 = 40053, count3 = 30, iid4 = 40151, count4 = 30 },
        { iid1 = 3, count1 = 250000, iid2 = 40000, count2 = 50, iid3 = 40053, count3 = 50, iid4 = 40151, count4 = 50 },
      },
    },
    {
      id = 11, name = "每日消费",
      desc = {
        { name = "消费100元宝", datax = 100 },
        { name = "消费1000元宝", datax = 1000 },
        { name = "消费10000元宝", datax = 10000 },
        { name = "消费100000元宝", datax = 100000 },
      },
      rewards = {
        { iid1 = 3, count1 = 10, iid2 = 30060, count2 = 1, iid3 = 30314, count3 = 3 },
        { iid1 = 3, count1 = 100, iid2 = 30060, count2 = 5, iid3 = 30315, count3 = 3 },
        { iid1 = 3, count1 = 1000, iid2 = 30060, count2 = 10, iid3 = 30316, count3 = 3 },
        { iid1 = 3, count1 = 10000, iid2 = 30060, count2 = 20, iid3 = 30317, count3 = 3 },
      },
    },
    {
      id = 104, name = "魂石榜",
      desc = {
        { name = "第1名", datax = 1 },
        { name = "第2名", datax = 2 },
        { name = "第3名", datax = 3 },
        { name = "4-10名", datax = 4 },
        { name = "11-50名", datax = 5 },
      },
      rewards = {
        { iid1 = 30192, count1 = 5, iid2 = 30060, count2 = 5, iid3 = 4, count3 = 8888 },
        { iid1 = 30192, count1 = 3, iid2 = 30060, count2 = 4, iid3 = 4, count3 = 6888 },
        { iid1 = 30192, count1 = 2, iid2 = 30060, count2 = 3, iid3 = 4, count3 = 3888 },
        { iid1 = 30191, count1 = 8, iid2 = 30060, count2 = 2, iid3 = 4, count3 = 1888 },
        { iid1 = 30191, count1 = 5, iid2 = 30060, count2 = 1, iid3 = 4, count3 = 888 },
      },
    },
  },
  -- our own content: day 5 repeats the two daily tasks under new ids and ranks one
  -- measure of the day, with the rewards of the level rank list
  [5] = {
    {
      id = 13, name = "每日充值",
      desc = {
        { name = "充值6元", datax = 3000 },
        { name = "充值50元", datax = 25000 },
        { name = "充值100元", datax = 50000 },
        { name = "充值500元", datax = 250000 },
      },
      rewards = {
        { iid1 = 3, count1 = 3000, iid2 = 40000, count2 = 10, iid3 = 40053, count3 = 10, iid4 = 40151, count4 = 10 },
        { iid1 = 3, count1 = 25000, iid2 = 40000, count2 = 20, iid3 = 40053, count3 = 20, iid4 = 40151, count4 = 20 },
        { iid1 = 3, count1 = 50000, iid2 = 40000, count2 = 30, iid3 = 40053, count3 = 30, iid4 = 40151, count4 = 30 },
        { iid1 = 3, count1 = 250000, iid2 = 40000, count2 = 50, iid3 = 40053, count3 = 50, iid4 = 40151, count4 = 50 },
      },
    },
    {
      id = 14, name = "每日消费",
      desc = {
        { name = "消费100元宝", datax = 100 },
        { name = "消费1000元宝", datax = 1000 },
        { name = "消费10000元宝", datax = 10000 },
        { name = "消费100000元宝", datax = 100000 },
      },
      rewards = {
        { iid1 = 3, count1 = 10, iid2 = 30060, count2 = 1, iid3 = 30314, count3 = 3 },
        { iid1 = 3, count1 = 100, iid2 = 30060, count2 = 5, iid3 = 30315, count3 = 3 },
        { iid1 = 3, count1 = 1000, iid2 = 30060, count2 = 10, iid3 = 30316, count3 = 3 },
        { iid1 = 3, count1 = 10000, iid2 = 30060, count2 = 20, iid3 = 30317, count3 = 3 },
      },
    },
    {
      id = 105, name = "消费榜",
      desc = {
        { name = "第1名", datax = 1 },
        { name = "第2名", datax = 2 },
        { name = "第3名", datax = 3 },
        { name = "4-10名", datax = 4 },
        { name = "11-50名", datax = 5 },
      },
      rewards = {
        { iid1 = 30192, count1 = 5, iid2 = 30060, count2 = 5, iid3 = 4, count3 = 8888 },
        { iid1 = 30192, count1 = 3, iid2 = 30060, count2 = 4, iid3 = 4, count3 = 6888 },
        { iid1 = 30192, count1 = 2, iid2 = 30060, count2 = 3, iid3 = 4, count3 = 3888 },
        { iid1 = 30191, count1 = 8, iid2 = 30060, count2 = 2, iid3 = 4, count3 = 1888 },
        { iid1 = 30191, count1 = 5, iid2 = 30060, count2 = 1, iid3 = 4, count3 = 888 },
      },
    },
  },
  -- our own content: day 6 repeats the two daily tasks under new ids and ranks one
  -- measure of the day, with the rewards of the level rank list
  [6] = {
    {
      id = 16, name = "每日充值",
      desc = {
        { name = "充值6元", datax = 3000 },
        { name = "充值50元", datax = 25000 },
        { name = "充值100元", datax = 50000 },
        { name = "充值500元", datax = 250000 },
      },
      rewards = {
        { iid1 = 3, count1 = 3000, iid2 = 40000, count2 = 10, iid3 = 40053, count3 = 10, iid4 = 40151, count4 = 10 },
        { iid1 = 3, count1 = 25000, iid2 = 40000, count2 = 20, iid3 = 40053, count3 = 20, iid4 = 40151, count4 = 20 },
        { iid1 = 3, count1 = 50000, iid2 = 40000, count2 = 30, iid3 = 40053, count3 = 30, iid4 = 40151, count4 = 30 },
        { iid1 = 3, count1 = 250000, iid2 = 40000, count2 = 50, iid3 = 40053, count3 = 50, iid4 = 40151, count4 = 50 },
      },
    },
    {
      id = 17, name = "每日消费",
      desc = {
        { name = "消费100元宝", datax = 100 },
        { name = "消费1000元宝", datax = 1000 },
        { name = "消费10000元宝", datax = 10000 },
        { name = "消费100000元宝", datax = 100000 },
      },
      rewards = {
        { iid1 = 3, count1 = 10, iid2 = 30060, count2 = 1, iid3 = 30314, count3 = 3 },
        { iid1 = 3, count1 = 100, iid2 = 30060, count2 = 5, iid3 = 30315, count3 = 3 },
        { iid1 = 3, count1 = 1000, iid2 = 30060, count2 = 10, iid3 = 30316, count3 = 3 },
        { iid1 = 3, count1 = 10000, iid2 = 30060, count2 = 20, iid3 = 30317, count3 = 3 },
      },
    },
    {
      id = 106, name = "强化榜",
      desc = {
        { name = "第1名", datax = 1 },
        { name = "第2名", datax = 2 },
        { name = "第3名", datax = 3 },
        { name = "4-10名", datax = 4 },
        { name = "11-50名", datax = 5 },
      },
      rewards = {
        { iid1 = 30192, count1 = 5, iid2 = 30060, count2 = 5, iid3 = 4, count3 = 8888 },
        { iid1 = 30192, count1 = 3, iid2 = 30060, count2 = 4, iid3 = 4, count3 = 6888 },
        { iid1 = 30192, count1 = 2, iid2 = 30060, count2 = 3, iid3 = 4, count3 = 3888 },
        { iid1 = 30191, count1 = 8, iid2 = 30060, count2 = 2, iid3 = 4, count3 = 1888 },
        { iid1 = 30191, count1 = 5, iid2 = 30060, count2 = 1, iid3 = 4, count3 = 888 },
      },
    },
  },
  [7] = {
    {
      id = 21, name = "每日充值",
      desc = {
        { name = "充值6元", datax = 3000 },
        { name = "充值50元", datax = 25000 },
        { name = "充值100元", datax = 50000 },
        { name = "充值500元", datax = 250000 },
      },
      rewards = {
        { iid1 = 3, count1 = 3000, iid2 = 40000, count2 = 10, iid3 = 40053, count3 = 10, iid4 = 40151, count4 = 10 },
        { iid1 = 3, count1 = 25000, iid2 = 40000, count2 = 20, iid3 = 40053, count3 = 20, iid4 = 40151, count4 = 20 },
        { iid1 = 3, count1 = 50000, iid2 = 40000, count2 = 30, iid3 = 40053, count3 = 30, iid4 = 40151, count4 = 30 },
        { iid1 = 3, count1 = 250000, iid2 = 40000, count2 = 50, iid3 = 40053, count3 = 50, iid4 = 40151, count4 = 50 },
      },
    },
    {
      id = 22, name = "每日消费",
      desc = {
        { name = "消费100元宝", datax = 100 },
        { name = "消费1000元宝", datax = 1000 },
        { name = "消费10000元宝", datax = 10000 },
        { name = "消费100000元宝", datax = 100000 },
      },
      rewards = {
        { iid1 = 3, count1 = 10, iid2 = 30060, count2 = 1, iid3 = 30314, count3 = 3 },
        { iid1 = 3, count1 = 100, iid2 = 30060, count2 = 5, iid3 = 30315, count3 = 3 },
        { iid1 = 3, count1 = 1000, iid2 = 30060, count2 = 10, iid3 = 30316, count3 = 3 },
        { iid1 = 3, count1 = 10000, iid2 = 30060, count2 = 20, iid3 = 30317, count3 = 3 },
      },
    },
    {
      id = 23, name = "竞技场",
      desc = {
        { name = "胜利1次", datax = 1 },
        { name = "胜利5次", datax = 5 },
        { name = "胜利10次", datax = 10 },
      },
      rewards = {
        { iid1 = 30359, count1 = 1, iid2 = 30060, count2 = 1, iid3 = 30314, count3 = 3 },
        { iid1 = 83025, count1 = 1, iid2 = 30060, count2 = 5, iid3 = 30315, count3 = 3 },
        { iid1 = 82004, count1 = 1, iid2 = 30060, count2 = 10, iid3 = 30316, count3 = 3 },
      },
    },
    {
      id = 107, name = "竞技榜",
      desc = {
        { name = "第1名", datax = 1 },
        { name = "第2名", datax = 2 },
        { name = "第3名", datax = 3 },
        { name = "4-10名", datax = 4 },
        { name = "11-50名", datax = 5 },
      },
      rewards = {
        { iid1 = 30359, count1 = 3, iid2 = 82005, count2 = 1, iid3 = 30345, count3 = 3, iid4 = 4, count4 = 8888 },
        { iid1 = 30359, count1 = 2, iid2 = 30360, count2 = 5, iid3 = 30317, count3 = 3, iid4 = 4, count4 = 6888 },
        { iid1 = 30359, count1 = 1, iid2 = 30360, count2 = 4, iid3 = 30316, count3 = 3, iid4 = 4, count4 = 3888 },
        { iid1 = 30360, count1 = 2, iid2 = 30315, count2 = 3, iid3 = 4, count3 = 1888 },
        { iid1 = 30360, count1 = 1, iid2 = 30314, count2 = 3, iid3 = 4, count3 = 888 },
      },
    },
  },
}

-------------------------------------------------------------------------------------------------
-- Ten-day open-server goals: day -> {id, title, rewardinfo, activityinfo, normalreward,
-- specialreward}. activityinfo names the day's page among the activity description pages
-- (negative ids); each reward list holds one {count, reward, type} with a reward id.
-------------------------------------------------------------------------------------------------

gdOpenActivitys = init_table_safely(gdOpenActivitys)
gdOpenActivitys = {
  [1] = {
    id = 1, title = "第一天：冲级达人", rewardinfo = "等级达到40级", activityinfo = -7,
    normalreward = { { count = 1, reward = 59, type = 0 } },
    specialreward = { { count = 1, reward = 49, type = 0 } },
  },
  [2] = {
    id = 2, title = "第二天：最炫翅膀风", rewardinfo = "装备二档或以上翅膀", activityinfo = -8,
    normalreward = { { count = 1, reward = 60, type = 0 } },
    specialreward = { { count = 1, reward = 50, type = 0 } },
  },
  [3] = {
    id = 3, title = "第三天：攻城大战", rewardinfo = "战力达到1500", activityinfo = -9,
    normalreward = { { count = 1, reward = 61, type = 0 } },
    specialreward = { { count = 1, reward = 51, type = 0 } },
  },
  [4] = {
    id = 4, title = "第四天：萌宠大比拼", rewardinfo = "宠物达到15级以上", activityinfo = -10,
    normalreward = { { count = 1, reward = 62, type = 0 } },
    specialreward = { { count = 1, reward = 52, type = 0 } },
  },
  [5] = {
    id = 5, title = "第五天：消费大回馈", rewardinfo = "消费达到888元宝", activityinfo = -11,
    normalreward = { { count = 1, reward = 63, type = 0 } },
    specialreward = { { count = 1, reward = 53, type = 0 } },
  },
  [6] = {
    id = 6, title = "第六天：魂石收藏家", rewardinfo = "战力达到1800", activityinfo = -12,
    normalreward = { { count = 1, reward = 64, type = 0 } },
    specialreward = { { count = 1, reward = 54, type = 0 } },
  },
  [7] = {
    id = 7, title = "第七天：神装比拼", rewardinfo = "个人结阵数达到100", activityinfo = -13,
    normalreward = { { count = 1, reward = 65, type = 0 } },
    specialreward = { { count = 1, reward = 55, type = 0 } },
  },
  [8] = {
    id = 8, title = "第八天：强化大师", rewardinfo = "装备强化总和40星", activityinfo = -14,
    normalreward = { { count = 1, reward = 66, type = 0 } },
    specialreward = { { count = 1, reward = 56, type = 0 } },
  },
  [9] = {
    id = 9, title = "第九天：鉴定大师", rewardinfo = "总鉴定积分达到300", activityinfo = -15,
    normalreward = { { count = 1, reward = 67, type = 0 } },
    specialreward = { { count = 1, reward = 57, type = 0 } },
  },
  [10] = {
    id = 10, title = "第十天：战力我最高", rewardinfo = "战力达到3000", activityinfo = -16,
    normalreward = { { count = 1, reward = 68, type = 0 } },
    specialreward = { { count = 1, reward = 58, type = 0 } },
  },
}

-------------------------------------------------------------------------------------------------
-- Investment plan: row -> {id, item1, count1, itemname1, item2, count2, itemname2}. The second
-- reward is 100 coupons in every row.
-------------------------------------------------------------------------------------------------

gdInvestPlan = init_table_safely(gdInvestPlan)
gdInvestPlan = {
  [1] = { id = 1, item1 = 3, count1 = 500, itemname1 = "500元宝", item2 = 4, count2 = 100, itemname2 = "100礼券" },
  [2] = { id = 2, item1 = 3, count1 = 300, itemname1 = "300元宝", item2 = 4, count2 = 100, itemname2 = "100礼券" },
  [3] = { id = 3, item1 = 3, count1 = 200, itemname1 = "200元宝", item2 = 4, count2 = 100, itemname2 = "100礼券" },
  [4] = { id = 4, item1 = 30094, count1 = 5, itemname1 = "500转生灵魄", item2 = 4, count2 = 100, itemname2 = "100礼券" },
  [5] = { id = 5, item1 = 6, count1 = 30000, itemname1 = "3万真元", item2 = 4, count2 = 100, itemname2 = "100礼券" },
  [6] = { id = 6, item1 = 30094, count1 = 10, itemname1 = "1000转生灵魄", item2 = 4, count2 = 100, itemname2 = "100礼券" },
  [7] = { id = 7, item1 = 6, count1 = 50000, itemname1 = "5万真元", item2 = 4, count2 = 100, itemname2 = "100礼券" },
  [8] = { id = 8, item1 = 30094, count1 = 10, itemname1 = "1000转生灵魄", item2 = 4, count2 = 100, itemname2 = "100礼券" },
  [9] = { id = 9, item1 = 6, count1 = 80000, itemname1 = "8万真元", item2 = 4, count2 = 100, itemname2 = "100礼券" },
  [10] = { id = 10, item1 = 30094, count1 = 10, itemname1 = "1000转生灵魄", item2 = 4, count2 = 100, itemname2 = "100礼券" },
  [11] = { id = 11, item1 = 6, count1 = 100000, itemname1 = "10万真元", item2 = 4, count2 = 100, itemname2 = "100礼券" },
  [12] = { id = 12, item1 = 30094, count1 = 10, itemname1 = "1000转生灵魄", item2 = 4, count2 = 100, itemname2 = "100礼券" },
  [13] = { id = 13, item1 = 6, count1 = 150000, itemname1 = "15万真元", item2 = 4, count2 = 100, itemname2 = "100礼券" },
  [14] = { id = 14, item1 = 30094, count1 = 20, itemname1 = "2000转生灵魄", item2 = 4, count2 = 100, itemname2 = "100礼券" },
  [15] = { id = 15, item1 = 6, count1 = 200000, itemname1 = "20万真元", item2 = 4, count2 = 100, itemname2 = "100礼券" },
}

-------------------------------------------------------------------------------------------------
-- Hearth experience: player level 1 to 95 -> experience of one grant. From level 22 on each
-- level adds 624 x 2^(t - 2) to the level before, t the tens digit of the level.
-------------------------------------------------------------------------------------------------

gdFireExp = init_table_safely(gdFireExp)
gdFireExp = {
  -- levels 1 to 10
  309, 309, 309, 621, 621, 933, 933, 1245, 1245, 1557,
  -- levels 11 to 20
  1869, 2181, 2493, 3117, 3429, 4053, 4365, 4989, 5613, 6237,
  -- levels 21 to 30
  6858, 7482, 8106, 8730, 9354, 9978, 10602, 11226, 11850, 13098,
  -- levels 31 to 40
  14346, 15594, 16842, 18090, 19338, 20586, 21834, 23082, 24330, 26826,
  -- levels 41 to 50
  29322, 31818, 34314, 36810, 39306, 41802, 44298, 46794, 49290, 54282,
  -- levels 51 to 60
  59274, 64266, 69258, 74250, 79242, 84234, 89226, 94218, 99210, 109194,
  -- levels 61 to 70
  119178, 129162, 139146, 149130, 159114, 169098, 179082, 189066, 199050, 219018,
  -- levels 71 to 80
  238986, 258954, 278922, 298890, 318858, 338826, 358794, 378762, 398730, 438666,
  -- levels 81 to 90
  478602, 518538, 558474, 598410, 638346, 678282, 718218, 758154, 798090, 877962,
  -- levels 91 to 95
  957834, 1037706, 1117578, 1197450, 1277322,
}

-------------------------------------------------------------------------------------------------
-- Login days: day -> {id, name, lvl, reward}; a reward entry is {name, count, type} with type
-- the item id (0 names no item).
-------------------------------------------------------------------------------------------------

gdLoginReward = init_table_safely(gdLoginReward)
gdLoginReward = {
  [1] = {
    id = 1, name = "第一天", lvl = 35,
    reward = {
      { name = "1", count = 888, type = 4 },
      { name = "2", count = 1, type = 40125 },
      { name = "3", count = 5, type = 40154 },
      { name = "4", count = 5, type = 30015 },
    },
  },
  [2] = {
    id = 2, name = "第二天", lvl = 38,
    reward = {
      { name = "1", count = 1, type = 30042 },
      { name = "2", count = 1, type = 80002 },
      { name = "3", count = 1, type = 10035 },
      { name = "4", count = 1288, type = 4 },
    },
  },
  [3] = {
    id = 3, name = "第三天", lvl = 42,
    reward = {
      { name = "1", count = 2, type = 30042 },
      { name = "2", count = 1, type = 60264 },
      { name = "3", count = 5, type = 30046 },
      { name = "4", count = 1588, type = 4 },
    },
  },
  [4] = {
    id = 4, name = "第四天", lvl = 45,
    reward = {
      { name = "1", count = 3, type = 30042 },
      { name = "2", count = 1, type = 40125 },
      { name = "3", count = 1, type = 38001 },
      { name = "4", count = 1688, type = 4 },
    },
  },
  [5] = {
    id = 5, name = "第五天", lvl = 50,
    reward = {
      { name = "1", count = 5, type = 30042 },
      { name = "2", count = 2, type = 40125 },
      { name = "3", count = 5, type = 30046 },
      { name = "4", count = 1888, type = 4 },
    },
  },
  [6] = {
    id = 6, name = "第六天", lvl = 52,
    reward = {
      { name = "1", count = 8, type = 30042 },
      { name = "2", count = 1, type = 40126 },
      { name = "3", count = 1, type = 10056 },
      { name = "4", count = 2888, type = 4 },
    },
  },
  [7] = {
    id = 7, name = "第七天", lvl = 55,
    reward = {
      { name = "1", count = 10, type = 30042 },
      { name = "2", count = 8, type = 40154 },
      { name = "3", count = 1, type = 10070 },
      { name = "4", count = 8888, type = 4 },
    },
  },
  [8] = {
    id = 8, name = "第八天", lvl = 55,
    reward = {
      { name = "礼券", count = 80, type = 4 },
      { name = "奖励包2", count = 1, type = 0 },
      { name = "奖励包2", count = 1, type = 30000 },
    },
  },
  [9] = {
    id = 9, name = "第九天", lvl = 55,
    reward = {
      { name = "礼券", count = 88, type = 4 },
      { name = "超级苹果", count = 2, type = 30051 },
      { name = "奖励包2", count = 1, type = 30001 },
    },
  },
  [10] = {
    id = 10, name = "第十天", lvl = 55,
    reward = {
      { name = "礼券", count = 100, type = 4 },
      { name = "奖励包3", count = 1, type = 0 },
      { name = "奖励包2", count = 1, type = 30002 },
    },
  },
}

-------------------------------------------------------------------------------------------------
-- Arena experience: player level 1 to 90 -> {lvl, winexp, loseexp}: 100 and 50 x 1.15^(lvl - 1)
-- to the nearest whole number, halves up; winexp of levels 5 and 9 is one below that.
-------------------------------------------------------------------------------------------------

gdArenaExp = init_table_safely(gdArenaExp)
gdArenaExp = {
  [1] = { lvl = 1, winexp = 100, loseexp = 50 },
  [2] = { lvl = 2, winexp = 115, loseexp = 58 },
  [3] = { lvl = 3, winexp = 132, loseexp = 66 },
  [4] = { lvl = 4, winexp = 152, loseexp = 76 },
  [5] = { lvl = 5, winexp = 174, loseexp = 87 },
  [6] = { lvl = 6, winexp = 201, loseexp = 101 },
  [7] = { lvl = 7, winexp = 231, loseexp = 116 },
  [8] = { lvl = 8, winexp = 266, loseexp = 133 },
  [9] = { lvl = 9, winexp = 305, loseexp = 153 },
  [10] = { lvl = 10, winexp = 352, loseexp = 176 },
  [11] = { lvl = 11, winexp = 405, loseexp = 202 },
  [12] = { lvl = 12, winexp = 465, loseexp = 233 },
  [13] = { lvl = 13, winexp = 535, loseexp = 268 },
  [14] = { lvl = 14, winexp = 615, loseexp = 308 },
  [15] = { lvl = 15, winexp = 708, loseexp = 354 },
  [16] = { lvl = 16, winexp = 814, loseexp = 407 },
  [17] = { lvl = 17, winexp = 936, loseexp = 468 },
  [18] = { lvl = 18, winexp = 1076, loseexp = 538 },
  [19] = { lvl = 19, winexp = 1238, loseexp = 619 },
  [20] = { lvl = 20, winexp = 1423, loseexp = 712 },
  [21] = { lvl = 21, winexp = 1637, loseexp = 818 },
  [22] = { lvl = 22, winexp = 1882, loseexp = 941 },
  [23] = { lvl = 23, winexp = 2164, loseexp = 1082 },
  [24] = { lvl = 24, winexp = 2489, loseexp = 1245 },
  [25] = { lvl = 25, winexp = 2863, loseexp = 1431 },
  [26] = { lvl = 26, winexp = 3292, loseexp = 1646 },
  [27] = { lvl = 27, winexp = 3786, loseexp = 1893 },
  [28] = { lvl = 28, winexp = 4354, loseexp = 2177 },
  [29] = { lvl = 29, winexp = 5007, loseexp = 2503 },
  [30] = { lvl = 30, winexp = 5758, loseexp = 2879 },
  [31] = { lvl = 31, winexp = 6621, loseexp = 3311 },
  [32] = { lvl = 32, winexp = 7614, loseexp = 3807 },
  [33] = { lvl = 33, winexp = 8757, loseexp = 4378 },
  [34] = { lvl = 34, winexp = 10070, loseexp = 5035 },
  [35] = { lvl = 35, winexp = 11580, loseexp = 5790 },
  [36] = { lvl = 36, winexp = 13318, loseexp = 6659 },
  [37] = { lvl = 37, winexp = 15315, loseexp = 7658 },
  [38] = { lvl = 38, winexp = 17612, loseexp = 8806 },
  [39] = { lvl = 39, winexp = 20254, loseexp = 10127 },
  [40] = { lvl = 40, winexp = 23292, loseexp = 11646 },
  [41] = { lvl = 41, winexp = 26786, loseexp = 13393 },
  [42] = { lvl = 42, winexp = 30804, loseexp = 15402 },
  [43] = { lvl = 43, winexp = 35425, loseexp = 17712 },
  [44] = { lvl = 44, winexp = 40739, loseexp = 20369 },
  [45] = { lvl = 45, winexp = 46850, loseexp = 23425 },
  [46] = { lvl = 46, winexp = 53877, loseexp = 26938 },
  [47] = { lvl = 47, winexp = 61958, loseexp = 30979 },
  [48] = { lvl = 48, winexp = 71252, loseexp = 35626 },
  [49] = { lvl = 49, winexp = 81940, loseexp = 40970 },
  [50] = { lvl = 50, winexp = 94231, loseexp = 47116 },
  [51] = { lvl = 51, winexp = 108366, loseexp = 54183 },
  [52] = { lvl = 52, winexp = 124621, loseexp = 62310 },
  [53] = { lvl = 53, winexp = 143314, loseexp = 71657 },
  [54] = { lvl = 54, winexp = 164811, loseexp = 82405 },
  [55] = { lvl = 55, winexp = 189532, loseexp = 94766 },
  [56] = { lvl = 56, winexp = 217962, loseexp = 108981 },
  [57] = { lvl = 57, winexp = 250657, loseexp = 125328 },
  [58] = { lvl = 58, winexp = 288255, loseexp = 144128 },
  [59] = { lvl = 59, winexp = 331493, loseexp = 165747 },
  [60] = { lvl = 60, winexp = 381217, loseexp = 190609 },
  [61] = { lvl = 61, winexp = 438400, loseexp = 219200 },
  [62] = { lvl = 62, winexp = 504160, loseexp = 252080 },
  [63] = { lvl = 63, winexp = 579784, loseexp = 289892 },
  [64] = { lvl = 64, winexp = 666751, loseexp = 333376 },
  [65] = { lvl = 65, winexp = 766764, loseexp = 383382 },
  [66] = { lvl = 66, winexp = 881779, loseexp = 440889 },
  [67] = { lvl = 67, winexp = 1014046, loseexp = 507023 },
  [68] = { lvl = 68, winexp = 1166152, loseexp = 583076 },
  [69] = { lvl = 69, winexp = 1341075, loseexp = 670538 },
  [70] = { lvl = 70, winexp = 1542237, loseexp = 771118 },
  [71] = { lvl = 71, winexp = 1773572, loseexp = 886786 },
  [72] = { lvl = 72, winexp = 2039608, loseexp = 1019804 },
  [73] = { lvl = 73, winexp = 2345549, loseexp = 1172774 },
  [74] = { lvl = 74, winexp = 2697381, loseexp = 1348691 },
  [75] = { lvl = 75, winexp = 3101989, loseexp = 1550994 },
  [76] = { lvl = 76, winexp = 3567287, loseexp = 1783643 },
  [77] = { lvl = 77, winexp = 4102380, loseexp = 2051190 },
  [78] = { lvl = 78, winexp = 4717737, loseexp = 2358868 },
  [79] = { lvl = 79, winexp = 5425397, loseexp = 2712699 },
  [80] = { lvl = 80, winexp = 6239207, loseexp = 3119603 },
  [81] = { lvl = 81, winexp = 7175088, loseexp = 3587544 },
  [82] = { lvl = 82, winexp = 8251351, loseexp = 4125676 },
  [83] = { lvl = 83, winexp = 9489054, loseexp = 4744527 },
  [84] = { lvl = 84, winexp = 10912412, loseexp = 5456206 },
  [85] = { lvl = 85, winexp = 12549274, loseexp = 6274637 },
  [86] = { lvl = 86, winexp = 14431665, loseexp = 7215832 },
  [87] = { lvl = 87, winexp = 16596414, loseexp = 8298207 },
  [88] = { lvl = 88, winexp = 19085877, loseexp = 9542938 },
  [89] = { lvl = 89, winexp = 21948758, loseexp = 10974379 },
  [90] = { lvl = 90, winexp = 25241072, loseexp = 12620536 },
}

-------------------------------------------------------------------------------------------------
-- Arena rank brackets: the last rank of a bracket -> {expper, honor}: the share of the rank
-- reward's base experience and the honour granted.
-------------------------------------------------------------------------------------------------

gdArenaTimeReward = init_table_safely(gdArenaTimeReward)
gdArenaTimeReward = {
  [1] = { expper = 1, honor = 20000 },
  [2] = { expper = 0.95, honor = 18000 },
  [3] = { expper = 0.9, honor = 16201 },
  [4] = { expper = 0.85, honor = 13123 },
  [5] = { expper = 0.8, honor = 11811 },
  [6] = { expper = 0.76, honor = 10629 },
  [7] = { expper = 0.72, honor = 9567 },
  [8] = { expper = 0.68, honor = 8610 },
  [9] = { expper = 0.64, honor = 7749 },
  [10] = { expper = 0.6, honor = 6974 },
  [20] = { expper = 0.57, honor = 6276 },
  [30] = { expper = 0.54, honor = 5649 },
  [40] = { expper = 0.51, honor = 5084 },
  [50] = { expper = 0.48, honor = 4576 },
  [100] = { expper = 0.45, honor = 4118 },
  [200] = { expper = 0.42, honor = 3706 },
  [500] = { expper = 0.39, honor = 3336 },
  [1000] = { expper = 0.36, honor = 3002 },
}

-------------------------------------------------------------------------------------------------
-- Single-recharge rewards, in threshold order: {recharge, sid, desc, obtain, property}.
-- recharge is ten times the amount in yuan named in obtain.
-------------------------------------------------------------------------------------------------

gdSingalRecharge = {
  {
    recharge = 1000, sid = 80001, desc = "凤凰莅临，百鸟来朝",
    obtain = "单笔充值金额达到100元，即可领取\n\n可重复领取",
    property = "物理攻击：12-27\n法术攻击：12-27\n道术攻击：12-27\n物理防御：3-6\n法术防御：3-4",
  },
  {
    recharge = 5000, sid = 80003, desc = "怒火战神，横扫千军",
    obtain = "单笔充值金额达到500元，即可领取\n\n可重复领取",
    property = "物理攻击：19-42\n法术攻击：19-42\n道术攻击：19-42\n物理防御：5-10\n法术防御：5-6",
  },
  {
    recharge = 10000, sid = 80004, desc = "粉翼彩蝶，魅惑众生",
    obtain = "单笔充值金额达到1000元，即可领取\n\n可重复领取",
    property = "物理攻击：23-50\n法术攻击：23-50\n道术攻击：23-50\n物理防御：6-12\n法术防御：6-12",
  },
  {
    recharge = 20000, sid = 80005, desc = "如梦似幻，无影无形",
    obtain = "单笔充值金额达到2000元，即可领取\n\n可重复领取",
    property = "物理攻击：32-70\n法术攻击：32-70\n道术攻击：32-70\n物理防御：8-17\n法术防御：8-10",
  },
  {
    recharge = 30000, sid = 80006, desc = "萤玉之影，幻光夺目",
    obtain = "单笔充值金额达到3000元，即可领取\n\n可重复领取",
    property = "物理攻击：45-98\n法术攻击：45-98\n道术攻击：45-98\n物理防御：11-24\n法术防御：11-14",
  },
  {
    recharge = 50000, sid = 80007, desc = "魔龙降世，燃尽敌躯",
    obtain = "单笔充值金额达到5000元，即可领取\n\n可重复领取",
    property = "物理攻击：63-137\n法术攻击：63-137\n道术攻击：63-137\n物理防御：15-34\n法术防御：15-20",
  },
  {
    recharge = 100000, sid = 80008, desc = "七星拱瑞，刹那芳华",
    obtain = "单笔充值金额达到10000元，即可领取\n\n可重复领取",
    property = "物理攻击：95-206\n法术攻击：95-206\n道术攻击：95-206\n物理防御：23-51\n法术防御：23-30",
  },
}

-------------------------------------------------------------------------------------------------
-- Lucky wheel: rows by position {id, name, itemID, cnt, probability}; the prize is granted bound
-- and probability is the row's whole-number weight in the draw (98 in all).
-------------------------------------------------------------------------------------------------

gdLuckyCircleReward = {
  { id = 2, name = "宠物项圈", itemID = 40053, cnt = 10, probability = 15 },
  { id = 3, name = "特戒礼包", itemID = 30456, cnt = 1, probability = 1 },
  { id = 4, name = "足迹晶魄", itemID = 40016, cnt = 8, probability = 22 },
  { id = 5, name = "幻武水晶", itemID = 40071, cnt = 6, probability = 15 },
  { id = 6, name = "灵魂石", itemID = 40011, cnt = 6, probability = 15 },
  { id = 7, name = "凤凰翎", itemID = 40077, cnt = 10, probability = 15 },
  { id = 8, name = "10000真元", itemID = 30206, cnt = 1, probability = 15 },
}

-------------------------------------------------------------------------------------------------
-- Repay rewards and flash-sale units of the operations activities, keyed by row id. Ids come in
-- blocks of a thousand, one block per activity (block n owns n + 1 to n + 999). A row is
-- {id, eventid, req, canrepeat, reward, text}; a reward entry is {itemID, itemIsBind, itemcnt,
-- itemname}, and an entry with itemID 0 or below names a gdRewardEx reward in itemname.
-------------------------------------------------------------------------------------------------

gdRepayReward = {
  [1001] = {
    id = 1001, eventid = 5000, req = 1000, canrepeat = 1,
    reward = {
      { itemID = 30271, itemIsBind = true, itemcnt = 1, itemname = "宠物代金卡" },
      { itemID = 40053, itemIsBind = true, itemcnt = 10, itemname = "宠物项圈" },
    },
    text = "每日消费达1000元宝可领取：",
  },
  [1002] = {
    id = 1002, eventid = 5001, req = 2000, canrepeat = 1,
    reward = {
      { itemID = 30457, itemIsBind = true, itemcnt = 10, itemname = "ios宠物福袋" },
      { itemID = 40049, itemIsBind = true, itemcnt = 5, itemname = "复活丹" },
      { itemID = 40116, itemIsBind = true, itemcnt = 20, itemname = "藏宝图" },
    },
    text = "每日消费达2000元宝可领取：",
  },
  [1003] = {
    id = 1003, eventid = 5002, req = 5000, canrepeat = 1,
    reward = {
      { itemID = 30271, itemIsBind = true, itemcnt = 3, itemname = "宠物代金卡" },
      { itemID = 40140, itemIsBind = true, itemcnt = 1, itemname = "宠物进阶属性符" },
      { itemID = 40116, itemIsBind = true, itemcnt = 30, itemname = "藏宝图" },
    },
    text = "每日消费达5000元宝可领取：",
  },
  [1004] = {
    id = 1004, eventid = 5003, req = 10000, canrepeat = 1,
    reward = {
      { itemID = 30457, itemIsBind = true, itemcnt = 50, itemname = "ios宠物福袋" },
      { itemID = 30094, itemIsBind = true, itemcnt = 5, itemname = "小转生灵魄" },
      { itemID = 40116, itemIsBind = true, itemcnt = 50, itemname = "藏宝图" },
    },
    text = "每日消费达10000元宝可领取：",
  },
  [1005] = {
    id = 1005, eventid = 5004, req = 20000, canrepeat = 1,
    reward = {
      { itemID = 30211, itemIsBind = true, itemcnt = 1, itemname = "宠物金蚕王" },
      { itemID = 40141, itemIsBind = true, itemcnt = 1, itemname = "宠物极品属性符" },
      { itemID = 40004, itemIsBind = true, itemcnt = 2, itemname = "五级灵石" },
    },
    text = "每日消费达20000元宝可领取：",
  },
  [2001] = {
    id = 2001, eventid = 5006, req = 6, canrepeat = 1,
    reward = {
      { itemID = 40012, itemIsBind = true, itemcnt = 1, itemname = "强化保护符" },
    },
    text = "装备强化达6级可领取：",
  },
  -- our own content: the units of the two flash sales as their activity patches store them
  [14001] = {
    id = 14001, eventid = 6015, req = 100, canrepeat = 0,
    reward = {
      { itemID = 40116, itemIsBind = true, itemcnt = 5, itemname = "藏宝图" },
      { itemID = 30054, itemIsBind = true, itemcnt = 1, itemname = "6倍经验神符" },
    },
    text = "100元宝礼包,限购10个：",
  },
  [15001] = {
    id = 15001, eventid = 6025, req = 100, canrepeat = 0,
    reward = {
      { itemID = 40116, itemIsBind = true, itemcnt = 5, itemname = "藏宝图" },
    },
    text = "100元宝礼包,剩余数量：",
  },
}
