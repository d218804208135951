-- data/ActivityCfgPatch: the patches of the operations activities, one per open-id, which the
-- native client loads by this path after the start-up (the module is not in data_list) and
-- applies through GetUpdateFunction when an activity's configuration changes.
--
-- Reload: tActivityCfgPatch is guarded and then assigned afresh, so each load replaces every
-- patch. A patch is data only; the layer's one apply operation writes it (the version record
-- first, then it removes the activity's events, their abbreviations and reward rows and its
-- event list, and stores the ones below with the sub-panel text).
--
-- A patch: Ver (the version it brings), events (event records by id, each with the patch's
-- open-id in openworldid), abbrs (abbreviation -> event id), rewards (gdRepayReward rows by id,
-- inside the activity's block of a thousand), list (the event ids in ascending order of req, for
-- gdEventWorldDataYLink), textid and text (the gdActivityText row under that index, as the
-- panel-text module loads it). The lucky wheel (20417) has prizes (the whole gdLuckyCircleReward
-- list) in place of rewards, and no text row.
--
-- The abbreviations, reward rows, event list and text row of the pet activity (20406) are our
-- own content, in the other ladders' form.

tActivityCfgPatch = init_table_safely(tActivityCfgPatch)
tActivityCfgPatch = {
  [20404] = {
    Ver = 1,
    events = {
      [5000] = {id = 5000, name = "消费达500元宝可领取：", canrepeat = 1, datax = 0, datay = 0, dataz = 0,
        dates = {[0] = 1}, gdID = 1001, getcnt = 1, openworldid = 20404, req = 500, refresh = 0},
      [5001] = {id = 5001, name = "消费达1000元宝可领取：", canrepeat = 1, datax = 0, datay = 0, dataz = 0,
        dates = {[0] = 1}, gdID = 1002, getcnt = 1, openworldid = 20404, req = 1000, refresh = 0},
      [5002] = {id = 5002, name = "消费达2000元宝可领取：", canrepeat = 1, datax = 0, datay = 0, dataz = 0,
        dates = {[0] = 1}, gdID = 1003, getcnt = 1, openworldid = 20404, req = 2000, refresh = 0},
      [5003] = {id = 5003, name = "消费达5000元宝可领取：", canrepeat = 1, datax = 0, datay = 0, dataz = 0,
        dates = {[0] = 1}, gdID = 1004, getcnt = 1, openworldid = 20404, req = 5000, refresh = 0},
      [5004] = {id = 5004, name = "消费达9999元宝可领取：", canrepeat = 1, datax = 0, datay = 0, dataz = 0,
        dates = {[0] = 1}, gdID = 1005, getcnt = 1, openworldid = 20404, req = 9999, refresh = 0},
    },
    abbrs = {
      huikui1 = 5000, huikui2 = 5001, huikui3 = 5002, huikui4 = 5003, huikui5 = 5004,
    },
    rewards = {
      [1001] = {
        id = 1001, eventid = 5000, req = 1000, canrepeat = 1,
        reward = {
          {itemID = 30271, itemIsBind = true, itemcnt = 1, itemname = "宠物代金卡"},
          {itemID = 40053, itemIsBind = true, itemcnt = 10, itemname = "宠物项圈"},
        },
        text = "每日消费达1000元宝可领取：",
      },
      [1002] = {
        id = 1002, eventid = 5001, req = 2000, canrepeat = 1,
        reward = {
          {itemID = 30457, itemIsBind = true, itemcnt = 10, itemname = "ios宠物福袋"},
          {itemID = 40049, itemIsBind = true, itemcnt = 5, itemname = "复活丹"},
          {itemID = 40116, itemIsBind = true, itemcnt = 20, itemname = "藏宝图"},
        },
        text = "每日消费达2000元宝可领取：",
      },
      [1003] = {
        id = 1003, eventid = 5002, req = 5000, canrepeat = 1,
        reward = {
          {itemID = 30271, itemIsBind = true, itemcnt = 3, itemname = "宠物代金卡"},
          {itemID = 40140, itemIsBind = true, itemcnt = 1, itemname = "宠物进阶属性符"},
          {itemID = 40116, itemIsBind = true, itemcnt = 30, itemname = "藏宝图"},
        },
        text = "每日消费达5000元宝可领取：",
      },
      [1004] = {
        id = 1004, eventid = 5003, req = 10000, canrepeat = 1,
        reward = {
          {itemID = 30457, itemIsBind = true, itemcnt = 50, itemname = "ios宠物福袋"},
          {itemID = 30094, itemIsBind = true, itemcnt = 5, itemname = "小转生灵魄"},
          {itemID = 40116, itemIsBind = true, itemcnt = 50, itemname = "藏宝图"},
        },
        text = "每日消费达10000元宝可领取：",
      },
      [1005] = {
        id = 1005, eventid = 5004, req = 20000, canrepeat = 1,
        reward = {
          {itemID = 30211, itemIsBind = true, itemcnt = 1, itemname = "宠物金蚕王"},
          {itemID = 40141, itemIsBind = true, itemcnt = 1, itemname = "宠物极品属性符"},
          {itemID = 40004, itemIsBind = true, itemcnt = 2, itemname = "五阶升级石"},
        },
        text = "每日消费达20000元宝可领取：",
      },
    },
    list = {5000, 5001, 5002, 5003, 5004},
    textid = 7,
    text = {
      childinterface = "每日回馈",
      activitystarttime = "2014/11/20 11:00", activityendtime = "2014/11/22 10:00",
      textintroduce = "活动期间每日消费元宝达到指定数额，即可领取对应奖励。每日数据于00:00重置。",
    },
  },
  [20405] = {
    Ver = 1,
    events = {
      [5005] = {id = 5005, name = "装备强化达6级可领取：", canrepeat = 1, datax = 0, datay = 0, dataz = 0,
        dates = {}, gdID = 2001, getcnt = -1, openworldid = 20405, req = 6},
      [5006] = {id = 5006, name = "装备强化达8级可领取：", canrepeat = 1, datax = 0, datay = 0, dataz = 0,
        dates = {}, gdID = 2002, getcnt = -1, openworldid = 20405, req = 8},
      [5007] = {id = 5007, name = "装备强化达10级可领取：", canrepeat = 1, datax = 0, datay = 0, dataz = 0,
        dates = {}, gdID = 2003, getcnt = -1, openworldid = 20405, req = 10},
      [5008] = {id = 5008, name = "装备强化达11级可领取：", canrepeat = 1, datax = 0, datay = 0, dataz = 0,
        dates = {}, gdID = 2004, getcnt = -1, openworldid = 20405, req = 11},
      [5009] = {id = 5009, name = "装备强化达12级可领取：", canrepeat = 1, datax = 0, datay = 0, dataz = 0,
        dates = {}, gdID = 2005, getcnt = -1, openworldid = 20405, req = 12},
      [5062] = {id = 5062, name = "装备强化达13级可领取：", canrepeat = 1, datax = 0, datay = 0, dataz = 0,
        dates = {}, gdID = 2006, getcnt = -1, openworldid = 20405, req = 13},
      [5063] = {id = 5063, name = "装备强化达14级可领取：", canrepeat = 1, datax = 0, datay = 0, dataz = 0,
        dates = {}, gdID = 2007, getcnt = -1, openworldid = 20405, req = 14},
      [5064] = {id = 5064, name = "装备强化达15级可领取：", canrepeat = 1, datax = 0, datay = 0, dataz = 0,
        dates = {}, gdID = 2008, getcnt = -1, openworldid = 20405, req = 15},
    },
    abbrs = {
      huikui6 = 5005, huikui7 = 5006, huikui8 = 5007, huikui9 = 5008, huikui10 = 5009,
      huikui64 = 5063, huikui65 = 5064,
    },
    rewards = {
      [2001] = {
        id = 2001, eventid = 5006, req = 6, canrepeat = 1,
        reward = {
          {itemID = 40012, itemIsBind = true, itemcnt = 1, itemname = "强化保护符"},
        },
        text = "装备强化达6级可领取：",
      },
      [2002] = {
        id = 2002, eventid = 5007, req = 8, canrepeat = 1,
        reward = {
          {itemID = 40012, itemIsBind = true, itemcnt = 3, itemname = "强化保护符"},
        },
        text = "装备强化达8级可领取：",
      },
      [2003] = {
        id = 2003, eventid = 5008, req = 10, canrepeat = 1,
        reward = {
          {itemID = 30309, itemIsBind = true, itemcnt = 5, itemname = "道具30309"},
        },
        text = "装备强化达10级可领取：",
      },
      [2004] = {
        id = 2004, eventid = 5009, req = 11, canrepeat = 1,
        reward = {
          {itemID = 40011, itemIsBind = true, itemcnt = 2, itemname = "灵魂石"},
        },
        text = "装备强化达11级可领取：",
      },
      [2005] = {
        id = 2005, eventid = 5062, req = 12, canrepeat = 1,
        reward = {
          {itemID = 40011, itemIsBind = true, itemcnt = 4, itemname = "灵魂石"},
        },
        text = "装备强化达12级可领取：",
      },
      [2006] = {
        id = 2006, eventid = 5063, req = 13, canrepeat = 1,
        reward = {
          {itemID = 40011, itemIsBind = true, itemcnt = 8, itemname = "灵魂石"},
        },
        text = "装备强化达13级可领取：",
      },
      [2007] = {
        id = 2007, eventid = 5064, req = 14, canrepeat = 1,
        reward = {
          {itemID = 40011, itemIsBind = true, itemcnt = 13, itemname = "灵魂石"},
        },
        text = "装备强化达14级可领取：",
      },
    },
    list = {5005, 5006, 5007, 5008, 5009, 5062, 5063, 5064},
    textid = 15,
    text = {
      childinterface = "强化回馈",
      activitystarttime = "2014/11/22 11:00", activityendtime = "2014/11/25 10:00",
      textintroduce = "活动期间装备强化达到指定等级，即可领取对应奖励。",
    },
  },
  [20406] = {
    Ver = 1,
    events = {
      [5010] = {id = 5010, name = "宠物等级达20级可领取：", canrepeat = 0, datax = 0, datay = 0, dataz = 0,
        dates = {}, gdID = 3001, getcnt = 1, openworldid = 20406, req = 20},
      [5011] = {id = 5011, name = "宠物等级达30级可领取：", canrepeat = 0, datax = 0, datay = 0, dataz = 0,
        dates = {}, gdID = 3002, getcnt = 1, openworldid = 20406, req = 30},
      [5012] = {id = 5012, name = "宠物等级达35级可领取：", canrepeat = 0, datax = 0, datay = 0, dataz = 0,
        dates = {}, gdID = 3003, getcnt = 1, openworldid = 20406, req = 35},
      [5013] = {id = 5013, name = "宠物等级达40级可领取：", canrepeat = 0, datax = 0, datay = 0, dataz = 0,
        dates = {}, gdID = 3004, getcnt = 1, openworldid = 20406, req = 40},
      [5014] = {id = 5014, name = "宠物等级达45级可领取：", canrepeat = 0, datax = 0, datay = 0, dataz = 0,
        dates = {}, gdID = 3005, getcnt = 1, openworldid = 20406, req = 45},
      [5072] = {id = 5072, name = "宠物等级达50级可领取：", canrepeat = 0, datax = 0, datay = 0, dataz = 0,
        dates = {}, gdID = 3006, getcnt = 1, openworldid = 20406, req = 50},
      [5073] = {id = 5073, name = "宠物等级达55级可领取：", canrepeat = 0, datax = 0, datay = 0, dataz = 0,
        dates = {}, gdID = 3007, getcnt = 1, openworldid = 20406, req = 55},
      [5074] = {id = 5074, name = "宠物等级达60级可领取：", canrepeat = 0, datax = 0, datay = 0, dataz = 0,
        dates = {}, gdID = 3008, getcnt = 1, openworldid = 20406, req = 60},
    },
    abbrs = {
      huikui11 = 5010, huikui12 = 5011, huikui13 = 5012, huikui14 = 5013, huikui15 = 5014,
      huikui73 = 5072, huikui74 = 5073, huikui75 = 5074,
    },
    rewards = {
      [3001] = {
        id = 3001, eventid = 5010, req = 20, canrepeat = 0,
        reward = {
          {itemID = 40053, itemIsBind = true, itemcnt = 5, itemname = "宠物项圈"},
        },
        text = "宠物等级达20级可领取：",
      },
      [3002] = {
        id = 3002, eventid = 5011, req = 30, canrepeat = 0,
        reward = {
          {itemID = 30271, itemIsBind = true, itemcnt = 1, itemname = "宠物代金卡"},
        },
        text = "宠物等级达30级可领取：",
      },
      [3003] = {
        id = 3003, eventid = 5012, req = 35, canrepeat = 0,
        reward = {
          {itemID = 40140, itemIsBind = true, itemcnt = 1, itemname = "宠物进阶属性符"},
        },
        text = "宠物等级达35级可领取：",
      },
      [3004] = {
        id = 3004, eventid = 5013, req = 40, canrepeat = 0,
        reward = {
          {itemID = 30457, itemIsBind = true, itemcnt = 10, itemname = "ios宠物福袋"},
        },
        text = "宠物等级达40级可领取：",
      },
      [3005] = {
        id = 3005, eventid = 5014, req = 45, canrepeat = 0,
        reward = {
          {itemID = 30271, itemIsBind = true, itemcnt = 3, itemname = "宠物代金卡"},
        },
        text = "宠物等级达45级可领取：",
      },
      [3006] = {
        id = 3006, eventid = 5072, req = 50, canrepeat = 0,
        reward = {
          {itemID = 40141, itemIsBind = true, itemcnt = 1, itemname = "宠物极品属性符"},
        },
        text = "宠物等级达50级可领取：",
      },
      [3007] = {
        id = 3007, eventid = 5073, req = 55, canrepeat = 0,
        reward = {
          {itemID = 30457, itemIsBind = true, itemcnt = 30, itemname = "ios宠物福袋"},
        },
        text = "宠物等级达55级可领取：",
      },
      [3008] = {
        id = 3008, eventid = 5074, req = 60, canrepeat = 0,
        reward = {
          {itemID = 30211, itemIsBind = true, itemcnt = 1, itemname = "宠物金蚕王"},
        },
        text = "宠物等级达60级可领取：",
      },
    },
    list = {5010, 5011, 5012, 5013, 5014, 5072, 5073, 5074},
    textid = 9,
    text = {
      childinterface = "宠物回馈",
      activitystarttime = "2014/11/20 11:00", activityendtime = "2014/11/22 10:00",
      textintroduce = "活动期间宠物等级达到指定等级，即可领取对应奖励。",
    },
  },
  [20407] = {
    Ver = 1,
    events = {
      [5068] = {id = 5068, name = "魂石等级达5级可领取：", canrepeat = 1, datax = 0, datay = 0, dataz = 0,
        dates = {}, gdID = 4001, getcnt = -1, openworldid = 20407, req = 5},
      [5016] = {id = 5016, name = "魂石等级达6级可领取：", canrepeat = 1, datax = 0, datay = 0, dataz = 0,
        dates = {}, gdID = 4002, getcnt = -1, openworldid = 20407, req = 6},
      [5069] = {id = 5069, name = "魂石等级达7级可领取：", canrepeat = 1, datax = 0, datay = 0, dataz = 0,
        dates = {}, gdID = 4003, getcnt = -1, openworldid = 20407, req = 7},
      [5017] = {id = 5017, name = "魂石等级达8级可领取：", canrepeat = 1, datax = 0, datay = 0, dataz = 0,
        dates = {}, gdID = 4004, getcnt = -1, openworldid = 20407, req = 8},
      [5018] = {id = 5018, name = "魂石等级达9级可领取：", canrepeat = 1, datax = 0, datay = 0, dataz = 0,
        dates = {}, gdID = 4005, getcnt = -1, openworldid = 20407, req = 9},
      [5019] = {id = 5019, name = "魂石等级达10级可领取：", canrepeat = 1, datax = 0, datay = 0, dataz = 0,
        dates = {}, gdID = 4006, getcnt = -1, openworldid = 20407, req = 10},
      [5070] = {id = 5070, name = "魂石等级达11级可领取：", canrepeat = 1, datax = 0, datay = 0, dataz = 0,
        dates = {}, gdID = 4007, getcnt = -1, openworldid = 20407, req = 11},
      [5105] = {id = 5105, name = "魂石等级达12级可领取：", canrepeat = 1, datax = 0, datay = 0, dataz = 0,
        dates = {}, gdID = 4008, getcnt = -1, openworldid = 20407, req = 12},
      [5106] = {id = 5106, name = "魂石等级达13级可领取：", canrepeat = 1, datax = 0, datay = 0, dataz = 0,
        dates = {}, gdID = 4009, getcnt = -1, openworldid = 20407, req = 13},
      [5107] = {id = 5107, name = "魂石等级达14级可领取：", canrepeat = 1, datax = 0, datay = 0, dataz = 0,
        dates = {}, gdID = 4010, getcnt = -1, openworldid = 20407, req = 14},
      [5108] = {id = 5108, name = "魂石等级达15级可领取：", canrepeat = 1, datax = 0, datay = 0, dataz = 0,
        dates = {}, gdID = 4011, getcnt = -1, openworldid = 20407, req = 15},
    },
    abbrs = {
      huikui17 = 5016, huikui19 = 5017, huikui20 = 5018, huikui69 = 5019, huikui16 = 5068,
      huikui18 = 5069, huikui70 = 5070, huikui71 = 5105, huikui72 = 5106, huikui95 = 5107,
      huikui96 = 5108,
    },
    rewards = {
      [4001] = {
        id = 4001, eventid = 5068, req = 5, canrepeat = 1,
        reward = {
          {itemID = 30309, itemIsBind = true, itemcnt = 2, itemname = "道具30309"},
        },
        text = "魂石等级达5级可领取：",
      },
      [4002] = {
        id = 4002, eventid = 5016, req = 6, canrepeat = 1,
        reward = {
          {itemID = 30310, itemIsBind = true, itemcnt = 2, itemname = "道具30310"},
        },
        text = "魂石等级达6级可领取：",
      },
      [4003] = {
        id = 4003, eventid = 5069, req = 7, canrepeat = 1,
        reward = {
          {itemID = 30311, itemIsBind = true, itemcnt = 2, itemname = "道具30311"},
        },
        text = "魂石等级达7级可领取：",
      },
      [4004] = {
        id = 4004, eventid = 5017, req = 8, canrepeat = 1,
        reward = {
          {itemID = 30312, itemIsBind = true, itemcnt = 2, itemname = "道具30312"},
        },
        text = "魂石等级达8级可领取：",
      },
      [4005] = {
        id = 4005, eventid = 5018, req = 9, canrepeat = 1,
        reward = {
          {itemID = 30313, itemIsBind = true, itemcnt = 2, itemname = "道具30313"},
        },
        text = "魂石等级达9级可领取：",
      },
      [4006] = {
        id = 4006, eventid = 5019, req = 10, canrepeat = 1,
        reward = {
          {itemID = 30314, itemIsBind = true, itemcnt = 2, itemname = "八级魂石袋"},
        },
        text = "魂石等级达10级可领取：",
      },
      [4007] = {
        id = 4007, eventid = 5070, req = 11, canrepeat = 1,
        reward = {
          {itemID = 30315, itemIsBind = true, itemcnt = 2, itemname = "九级魂石袋"},
        },
        text = "魂石等级达11级可领取：",
      },
    },
    list = {5068, 5016, 5069, 5017, 5018, 5019, 5070, 5105, 5106, 5107, 5108},
    textid = 10,
    text = {
      childinterface = "魂石回馈",
      activitystarttime = "2014/11/22 11:00", activityendtime = "2014/11/25 10:00",
      textintroduce = "活动期间魂石等级达到指定等级，即可领取对应奖励。",
    },
  },
  [20408] = {
    Ver = 1,
    events = {
      [5020] = {id = 5020, name = "翅膀等级达1级可领取：", canrepeat = 1, datax = 0, datay = 0, dataz = 0,
        dates = {}, gdID = 5010, getcnt = -1, openworldid = 20408, req = 1},
      [5021] = {id = 5021, name = "翅膀等级达2级可领取：", canrepeat = 1, datax = 0, datay = 0, dataz = 0,
        dates = {}, gdID = 5011, getcnt = -1, openworldid = 20408, req = 2},
      [5024] = {id = 5024, name = "翅膀等级达5级可领取：", canrepeat = 1, datax = 0, datay = 0, dataz = 0,
        dates = {}, gdID = 5001, getcnt = -1, openworldid = 20408, req = 5},
      [5088] = {id = 5088, name = "翅膀等级达6级可领取：", canrepeat = 1, datax = 0, datay = 0, dataz = 0,
        dates = {}, gdID = 5002, getcnt = -1, openworldid = 20408, req = 6},
      [5089] = {id = 5089, name = "翅膀等级达7级可领取：", canrepeat = 1, datax = 0, datay = 0, dataz = 0,
        dates = {}, gdID = 5003, getcnt = -1, openworldid = 20408, req = 7},
      [5090] = {id = 5090, name = "翅膀等级达8级可领取：", canrepeat = 1, datax = 0, datay = 0, dataz = 0,
        dates = {}, gdID = 5004, getcnt = -1, openworldid = 20408, req = 8},
      [5091] = {id = 5091, name = "翅膀等级达9级可领取：", canrepeat = 1, datax = 0, datay = 0, dataz = 0,
        dates = {}, gdID = 5005, getcnt = -1, openworldid = 20408, req = 9},
      [5092] = {id = 5092, name = "翅膀等级达10级可领取：", canrepeat = 1, datax = 0, datay = 0, dataz = 0,
        dates = {}, gdID = 5006, getcnt = -1, openworldid = 20408, req = 10},
      [5093] = {id = 5093, name = "翅膀等级达11级可领取：", canrepeat = 1, datax = 0, datay = 0, dataz = 0,
        dates = {}, gdID = 5007, getcnt = -1, openworldid = 20408, req = 11},
    },
    abbrs = {
      huikui21 = 5020, huikui22 = 5021, huikui25 = 5024, huikui89 = 5088, huikui90 = 5089,
      huikui91 = 5090, huikui92 = 5091, huikui93 = 5092, huikui94 = 5093,
    },
    rewards = {
      [5001] = {
        id = 5001, eventid = 5020, req = 3, canrepeat = 1,
        reward = {
          {itemID = 30427, itemIsBind = true, itemcnt = 1, itemname = "翅膀灵羽"},
        },
        text = "翅膀等级达3级可领取：",
      },
      [5002] = {
        id = 5002, eventid = 5021, req = 4, canrepeat = 1,
        reward = {
          {itemID = 30427, itemIsBind = true, itemcnt = 2, itemname = "翅膀灵羽"},
        },
        text = "翅膀等级达4级可领取：",
      },
      [5003] = {
        id = 5003, eventid = 5024, req = 5, canrepeat = 1,
        reward = {
          {itemID = 30427, itemIsBind = true, itemcnt = 5, itemname = "翅膀灵羽"},
        },
        text = "翅膀等级达5级可领取：",
      },
      [5004] = {
        id = 5004, eventid = 5088, req = 6, canrepeat = 1,
        reward = {
          {itemID = 30311, itemIsBind = true, itemcnt = 8, itemname = "道具30311"},
        },
        text = "翅膀等级达6级可领取：",
      },
      [5005] = {
        id = 5005, eventid = 5089, req = 7, canrepeat = 1,
        reward = {
          {itemID = 30312, itemIsBind = true, itemcnt = 5, itemname = "道具30312"},
        },
        text = "翅膀等级达7级可领取：",
      },
      [5006] = {
        id = 5006, eventid = 5090, req = 8, canrepeat = 1,
        reward = {
          {itemID = 30312, itemIsBind = true, itemcnt = 10, itemname = "道具30312"},
        },
        text = "翅膀等级达8级可领取：",
      },
      [5007] = {
        id = 5007, eventid = 5091, req = 9, canrepeat = 1,
        reward = {
          {itemID = 30313, itemIsBind = true, itemcnt = 8, itemname = "道具30313"},
        },
        text = "翅膀等级达9级可领取：",
      },
      [5008] = {
        id = 5008, eventid = 5092, req = 10, canrepeat = 1,
        reward = {
          {itemID = 30314, itemIsBind = true, itemcnt = 5, itemname = "八级魂石袋"},
        },
        text = "翅膀等级达10级可领取：",
      },
      [5009] = {
        id = 5009, eventid = 5093, req = 11, canrepeat = 1,
        reward = {
          {itemID = 30314, itemIsBind = true, itemcnt = 10, itemname = "八级魂石袋"},
        },
        text = "翅膀等级达11级可领取：",
      },
    },
    list = {5020, 5021, 5024, 5088, 5089, 5090, 5091, 5092, 5093},
    textid = 11,
    text = {
      childinterface = "翅膀回馈",
      activitystarttime = "2014/11/11 11:00", activityendtime = "2014/11/13 10:00",
      textintroduce = "活动期间翅膀等级达到指定等级，即可领取对应奖励。",
    },
  },
  [20409] = {
    Ver = 1,
    events = {
      [5025] = {id = 5025, name = "寻宝达10次可领取：", canrepeat = 0, datax = 0, datay = 0, dataz = 0,
        dates = {}, gdID = 6001, getcnt = 1, openworldid = 20409, req = 10},
      [5026] = {id = 5026, name = "寻宝达30次可领取：", canrepeat = 0, datax = 0, datay = 0, dataz = 0,
        dates = {}, gdID = 6002, getcnt = 1, openworldid = 20409, req = 30},
      [5027] = {id = 5027, name = "寻宝达50次可领取：", canrepeat = 0, datax = 0, datay = 0, dataz = 0,
        dates = {}, gdID = 6003, getcnt = 1, openworldid = 20409, req = 50},
      [5028] = {id = 5028, name = "寻宝达100次可领取：", canrepeat = 0, datax = 0, datay = 0, dataz = 0,
        dates = {}, gdID = 6004, getcnt = 1, openworldid = 20409, req = 100},
      [5029] = {id = 5029, name = "寻宝达300次可领取：", canrepeat = 0, datax = 0, datay = 0, dataz = 0,
        dates = {}, gdID = 6005, getcnt = 1, openworldid = 20409, req = 300},
      [5095] = {id = 5095, name = "寻宝达500次可领取：", canrepeat = 0, datax = 0, datay = 0, dataz = 0,
        dates = {}, gdID = 6006, getcnt = 1, openworldid = 20409, req = 500},
      [5096] = {id = 5096, name = "寻宝达1000次可领取：", canrepeat = 0, datax = 0, datay = 0, dataz = 0,
        dates = {}, gdID = 6007, getcnt = 1, openworldid = 20409, req = 1000},
      [5097] = {id = 5097, name = "寻宝达2000次可领取：", canrepeat = 0, datax = 0, datay = 0, dataz = 0,
        dates = {}, gdID = 6008, getcnt = 1, openworldid = 20409, req = 2000},
      [5098] = {id = 5098, name = "寻宝达3000次可领取：", canrepeat = 0, datax = 0, datay = 0, dataz = 0,
        dates = {}, gdID = 6009, getcnt = 1, openworldid = 20409, req = 3000},
      [5099] = {id = 5099, name = "寻宝达5000次可领取：", canrepeat = 0, datax = 0, datay = 0, dataz = 0,
        dates = {}, gdID = 6010, getcnt = 1, openworldid = 20409, req = 5000},
      [5104] = {id = 5104, name = "寻宝达10000次可领取：", canrepeat = 0, datax = 0, datay = 0, dataz = 0,
        dates = {}, gdID = 6011, getcnt = 1, openworldid = 20409, req = 10000},
    },
    abbrs = {
      huikui26 = 5095, huikui27 = 5096, huikui28 = 5097, huikui29 = 5098, huikui30 = 5099,
      huikui63 = 5104,
    },
    rewards = {
      [6001] = {
        id = 6001, eventid = 5025, req = 5, canrepeat = 0,
        reward = {
          {itemID = 30455, itemIsBind = true, itemcnt = 1, itemname = "寻宝钥匙"},
        },
        text = "寻宝达5次可领取：",
      },
      [6002] = {
        id = 6002, eventid = 5026, req = 20, canrepeat = 0,
        reward = {
          {itemID = 30455, itemIsBind = true, itemcnt = 4, itemname = "寻宝钥匙"},
        },
        text = "寻宝达20次可领取：",
      },
      [6003] = {
        id = 6003, eventid = 5027, req = 50, canrepeat = 0,
        reward = {
          {itemID = 30455, itemIsBind = true, itemcnt = 10, itemname = "寻宝钥匙"},
        },
        text = "寻宝达50次可领取：",
      },
      [6004] = {
        id = 6004, eventid = 5028, req = 100, canrepeat = 0,
        reward = {
          {itemID = 30455, itemIsBind = true, itemcnt = 20, itemname = "寻宝钥匙"},
        },
        text = "寻宝达100次可领取：",
      },
      [6005] = {
        id = 6005, eventid = 5029, req = 200, canrepeat = 0,
        reward = {
          {itemID = 30306, itemIsBind = true, itemcnt = 10, itemname = "道具30306"},
        },
        text = "寻宝达200次可领取：",
      },
    },
    list = {5025, 5026, 5027, 5028, 5029, 5095, 5096, 5097, 5098, 5099, 5104},
    textid = 12,
    text = {
      childinterface = "寻宝回馈",
      activitystarttime = "2014/11/20 11:00", activityendtime = "2014/11/22 10:00",
      textintroduce = "活动期间寻宝次数达到指定次数，即可领取对应奖励。",
    },
  },
  [20410] = {
    Ver = 1,
    events = {
      [5030] = {id = 5030, name = "时装达1级可领取：", canrepeat = 1, datax = 0, datay = 0, dataz = 0,
        dates = {}, gdID = 7001, getcnt = 3, openworldid = 20410, req = 1},
      [5031] = {id = 5031, name = "时装达3级可领取：", canrepeat = 1, datax = 0, datay = 0, dataz = 0,
        dates = {}, gdID = 7002, getcnt = 3, openworldid = 20410, req = 3},
      [5032] = {id = 5032, name = "时装达5级可领取：", canrepeat = 1, datax = 0, datay = 0, dataz = 0,
        dates = {}, gdID = 7003, getcnt = 3, openworldid = 20410, req = 5},
      [5033] = {id = 5033, name = "时装达7级可领取：", canrepeat = 1, datax = 0, datay = 0, dataz = 0,
        dates = {}, gdID = 7004, getcnt = 3, openworldid = 20410, req = 7},
      [5034] = {id = 5034, name = "时装达9级可领取：", canrepeat = 1, datax = 0, datay = 0, dataz = 0,
        dates = {}, gdID = 7005, getcnt = 3, openworldid = 20410, req = 9},
    },
    abbrs = {
      huikui31 = 5030, huikui32 = 5031, huikui33 = 5032, huikui34 = 5033, huikui35 = 5034,
    },
    rewards = {
      [7001] = {
        id = 7001, eventid = 5030, req = 3, canrepeat = 1,
        reward = {
          {itemID = 30309, itemIsBind = true, itemcnt = 3, itemname = "道具30309"},
        },
        text = "时装达3级可领取：",
      },
      [7002] = {
        id = 7002, eventid = 5031, req = 5, canrepeat = 1,
        reward = {
          {itemID = 30310, itemIsBind = true, itemcnt = 3, itemname = "道具30310"},
        },
        text = "时装达5级可领取：",
      },
      [7003] = {
        id = 7003, eventid = 5032, req = 7, canrepeat = 1,
        reward = {
          {itemID = 30311, itemIsBind = true, itemcnt = 3, itemname = "道具30311"},
        },
        text = "时装达7级可领取：",
      },
      [7004] = {
        id = 7004, eventid = 5033, req = 9, canrepeat = 1,
        reward = {
          {itemID = 80004, itemIsBind = true, itemcnt = 1, itemname = "彩蝶之翼"},
        },
        text = "时装达9级可领取：",
      },
    },
    list = {5030, 5031, 5032, 5033, 5034},
    textid = 13,
    text = {
      childinterface = "时装回馈",
      activitystarttime = "2014/11/18 11:00", activityendtime = "2014/11/20 10:00",
      textintroduce = "活动期间时装等级达到指定等级，即可领取对应奖励。",
    },
  },
  [20411] = {
    Ver = 1,
    events = {
      [5035] = {id = 5035, name = "幻武达1级可领取：", canrepeat = 1, datax = 0, datay = 0, dataz = 0,
        dates = {}, gdID = 8001, getcnt = 3, openworldid = 20411, req = 1},
      [5036] = {id = 5036, name = "幻武达3级可领取：", canrepeat = 1, datax = 0, datay = 0, dataz = 0,
        dates = {}, gdID = 8002, getcnt = 3, openworldid = 20411, req = 3},
      [5037] = {id = 5037, name = "幻武达5级可领取：", canrepeat = 1, datax = 0, datay = 0, dataz = 0,
        dates = {}, gdID = 8003, getcnt = 3, openworldid = 20411, req = 5},
      [5038] = {id = 5038, name = "幻武达7级可领取：", canrepeat = 1, datax = 0, datay = 0, dataz = 0,
        dates = {}, gdID = 8004, getcnt = 3, openworldid = 20411, req = 7},
      [5039] = {id = 5039, name = "幻武达9级可领取：", canrepeat = 1, datax = 0, datay = 0, dataz = 0,
        dates = {}, gdID = 8005, getcnt = 3, openworldid = 20411, req = 9},
    },
    abbrs = {
      huikui36 = 5035, huikui37 = 5036, huikui38 = 5037, huikui39 = 5038, huikui40 = 5039,
    },
    rewards = {
      [8001] = {
        id = 8001, eventid = 5035, req = 3, canrepeat = 1,
        reward = {
          {itemID = 40071, itemIsBind = true, itemcnt = 5, itemname = "幻武水晶"},
        },
        text = "幻武达3级可领取：",
      },
      [8002] = {
        id = 8002, eventid = 5036, req = 5, canrepeat = 1,
        reward = {
          {itemID = 40016, itemIsBind = true, itemcnt = 60, itemname = "足迹晶魄"},
        },
        text = "幻武达5级可领取：",
      },
      [8003] = {
        id = 8003, eventid = 5037, req = 7, canrepeat = 1,
        reward = {
          {itemID = 40143, itemIsBind = true, itemcnt = 2, itemname = "磐龙许愿盒"},
        },
        text = "幻武达7级可领取：",
      },
      [8004] = {
        id = 8004, eventid = 5038, req = 9, canrepeat = 1,
        reward = {
          {itemID = 40015, itemIsBind = true, itemcnt = 25, itemname = "战神结晶"},
        },
        text = "幻武达9级可领取：",
      },
    },
    list = {5035, 5036, 5037, 5038, 5039},
    textid = 14,
    text = {
      childinterface = "幻武回馈",
      activitystarttime = "2014/11/18 11:00", activityendtime = "2014/11/20 10:00",
      textintroduce = "活动期间幻武等级达到指定等级，即可领取对应奖励。",
    },
  },
  [20412] = {
    Ver = 1,
    events = {
      [5040] = {id = 5040, name = "消费达5000元宝可领取：", canrepeat = 0, datax = 0, datay = 0, dataz = 0,
        dates = {}, gdID = 9001, getcnt = 1, openworldid = 20412, req = 5000},
      [5041] = {id = 5041, name = "消费达10000元宝可领取：", canrepeat = 0, datax = 0, datay = 0, dataz = 0,
        dates = {}, gdID = 9002, getcnt = 1, openworldid = 20412, req = 10000},
      [5042] = {id = 5042, name = "消费达20000元宝可领取：", canrepeat = 0, datax = 0, datay = 0, dataz = 0,
        dates = {}, gdID = 9003, getcnt = 1, openworldid = 20412, req = 20000},
      [5043] = {id = 5043, name = "消费达50000元宝可领取：", canrepeat = 0, datax = 0, datay = 0, dataz = 0,
        dates = {}, gdID = 9004, getcnt = 1, openworldid = 20412, req = 50000},
      [5044] = {id = 5044, name = "消费达99999元宝可领取：", canrepeat = 0, datax = 0, datay = 0, dataz = 0,
        dates = {}, gdID = 9005, getcnt = 1, openworldid = 20412, req = 99999},
    },
    abbrs = {
      huikui41 = 5040, huikui42 = 5041, huikui43 = 5042, huikui44 = 5043, huikui45 = 5044,
    },
    rewards = {
      [9001] = {
        id = 9001, eventid = 5040, req = 500, canrepeat = 1,
        reward = {
          {itemID = 40039, itemIsBind = true, itemcnt = 3, itemname = "寒冰令"},
          {itemID = 40051, itemIsBind = true, itemcnt = 5, itemname = "副本通行证"},
          {itemID = 30004, itemIsBind = true, itemcnt = 1, itemname = "双倍经验符(4小时)"},
        },
        text = "消费达500元宝可领取：",
      },
      [9002] = {
        id = 9002, eventid = 5041, req = 1000, canrepeat = 1,
        reward = {
          {itemID = 40037, itemIsBind = true, itemcnt = 10, itemname = "经验丹"},
          {itemID = 40041, itemIsBind = true, itemcnt = 10, itemname = "洗炼丹"},
          {itemID = 30272, itemIsBind = true, itemcnt = 3, itemname = "魂石代金卡"},
        },
        text = "消费达1000元宝可领取：",
      },
      [9003] = {
        id = 9003, eventid = 5042, req = 2000, canrepeat = 1,
        reward = {
          {itemID = 40037, itemIsBind = true, itemcnt = 30, itemname = "经验丹"},
          {itemID = 40042, itemIsBind = true, itemcnt = 20, itemname = "鉴定锁"},
          {itemID = 30055, itemIsBind = true, itemcnt = 1, itemname = "经验神符"},
          {itemID = 40116, itemIsBind = true, itemcnt = 10, itemname = "藏宝图"},
        },
        text = "消费达2000元宝可领取：",
      },
    },
    list = {5040, 5041, 5042, 5043, 5044},
    textid = 8,
    text = {
      childinterface = "元宝回馈",
      activitystarttime = "2014/8/29 12:00", activityendtime = "2014/8/31 23:59",
      textintroduce = "活动期间累计消费元宝达到指定数额，即可领取对应奖励。",
    },
  },
  [20413] = {
    Ver = 1,
    events = {
      [5045] = {id = 5045, name = "累计充值达60元宝可领取:", canrepeat = 0, datax = 0, datay = 0, dataz = 0,
        dates = {}, gdID = 10001, getcnt = 1, openworldid = 20413, req = 60},
      [5046] = {id = 5046, name = "累计充值达300元宝可领取:", canrepeat = 0, datax = 0, datay = 0, dataz = 0,
        dates = {}, gdID = 10002, getcnt = 1, openworldid = 20413, req = 300},
      [5047] = {id = 5047, name = "累计充值达1000元宝可领取:", canrepeat = 0, datax = 0, datay = 0, dataz = 0,
        dates = {}, gdID = 10003, getcnt = 1, openworldid = 20413, req = 1000},
      [5048] = {id = 5048, name = "累计充值达3000元宝可领取:", canrepeat = 0, datax = 0, datay = 0, dataz = 0,
        dates = {}, gdID = 10004, getcnt = 1, openworldid = 20413, req = 3000},
      [5049] = {id = 5049, name = "累计充值达5000元宝可领取:", canrepeat = 0, datax = 0, datay = 0, dataz = 0,
        dates = {}, gdID = 10005, getcnt = 1, openworldid = 20413, req = 5000},
      [5050] = {id = 5050, name = "累计充值达10000元宝可领取:", canrepeat = 0, datax = 0, datay = 0, dataz = 0,
        dates = {}, gdID = 10006, getcnt = 1, openworldid = 20413, req = 10000},
      [5051] = {id = 5051, name = "累计充值达30000元宝可领取:", canrepeat = 0, datax = 0, datay = 0, dataz = 0,
        dates = {}, gdID = 10007, getcnt = 1, openworldid = 20413, req = 30000},
      [5052] = {id = 5052, name = "累计充值达50000元宝可领取:", canrepeat = 0, datax = 0, datay = 0, dataz = 0,
        dates = {}, gdID = 10008, getcnt = 1, openworldid = 20413, req = 50000},
      [5053] = {id = 5053, name = "累计充值达100000元宝可领取:", canrepeat = 0, datax = 0, datay = 0, dataz = 0,
        dates = {}, gdID = 10009, getcnt = 1, openworldid = 20413, req = 100000},
    },
    abbrs = {
      huikui46 = 5045, huikui47 = 5046, huikui48 = 5047, huikui49 = 5048, huikui50 = 5049,
      huikui51 = 5050, huikui52 = 5051, huikui53 = 5052, huikui54 = 5053,
    },
    rewards = {
      [10001] = {
        id = 10001, eventid = 5045, req = 100, canrepeat = 0,
        reward = {
          {itemID = 40116, itemIsBind = true, itemcnt = 5, itemname = "藏宝图"},
          {itemID = 30054, itemIsBind = true, itemcnt = 1, itemname = "6倍经验神符"},
        },
        text = "累计充值达100元宝可领取：",
      },
      [10002] = {
        id = 10002, eventid = 5046, req = 500, canrepeat = 0,
        reward = {
          {itemID = 30166, itemIsBind = true, itemcnt = 10, itemname = "3倍经验神符(8小时)"},
          {itemID = 30094, itemIsBind = true, itemcnt = 1, itemname = "小转生灵魄"},
        },
        text = "累计充值达500元宝可领取：",
      },
      [10003] = {
        id = 10003, eventid = 5047, req = 1000, canrepeat = 0,
        reward = {
          {itemID = 30310, itemIsBind = true, itemcnt = 3, itemname = "道具30310"},
          {itemID = 30430, itemIsBind = true, itemcnt = 5, itemname = "强化石礼包"},
          {itemID = 3, itemIsBind = true, itemcnt = 100, itemname = "元宝"},
        },
        text = "累计充值达1000元宝可领取：",
      },
      [10004] = {
        id = 10004, eventid = 5048, req = 2000, canrepeat = 0,
        reward = {
          {itemID = 30433, itemIsBind = true, itemcnt = 1, itemname = "神兵宝箱"},
          {itemID = 30430, itemIsBind = true, itemcnt = 5, itemname = "强化石礼包"},
          {itemID = 30055, itemIsBind = true, itemcnt = 1, itemname = "经验神符"},
        },
        text = "累计充值达2000元宝可领取：",
      },
      [10005] = {
        id = 10005, eventid = 5049, req = 5000, canrepeat = 0,
        reward = {
          {itemID = 30434, itemIsBind = true, itemcnt = 1, itemname = "至尊宝箱"},
          {itemID = 40136, itemIsBind = true, itemcnt = 1, itemname = "宠物资质符"},
          {itemID = 30166, itemIsBind = true, itemcnt = 30, itemname = "3倍经验神符(8小时)"},
        },
        text = "累计充值达5000元宝可领取：",
      },
      [10006] = {
        id = 10006, eventid = 5050, req = 10000, canrepeat = 0,
        reward = {
          {itemID = 30431, itemIsBind = true, itemcnt = 5, itemname = "宝石礼包"},
          {itemID = 30051, itemIsBind = true, itemcnt = 3, itemname = "超级苹果"},
          {itemID = 39043, itemIsBind = true, itemcnt = 3, itemname = "特级回春丹"},
        },
        text = "累计充值达10000元宝可领取：",
      },
      [10007] = {
        id = 10007, eventid = 5051, req = 20000, canrepeat = 0,
        reward = {
          {itemID = 30311, itemIsBind = true, itemcnt = 12, itemname = "道具30311"},
          {itemID = 30431, itemIsBind = true, itemcnt = 5, itemname = "宝石礼包"},
          {itemID = 30059, itemIsBind = true, itemcnt = 1, itemname = "礼券袋(大)"},
        },
        text = "累计充值达20000元宝可领取：",
      },
    },
    list = {5045, 5046, 5047, 5048, 5049, 5050, 5051, 5052, 5053},
    textid = 2,
    text = {
      childinterface = "累计充值",
      activitystarttime = "2014/11/20 11:00", activityendtime = "2014/11/25 10:00",
      textintroduce = "活动期间累计充值元宝达到指定数额，即可领取对应奖励。每日数据于00:00重置。",
    },
  },
  [20414] = {
    Ver = 1,
    events = {
      [5056] = {id = 5056, name = "每充值500元宝可领取", canrepeat = 1, datax = 0, datay = 0, dataz = 0,
        dates = {}, gdID = 12001, getcnt = 1, openworldid = 20414, req = 500},
    },
    abbrs = {
      huikui57 = 5056,
    },
    rewards = {
      [12001] = {
        id = 12001, eventid = 5056, req = 500, canrepeat = 1,
        reward = {
          {itemID = 30439, itemIsBind = true, itemcnt = 1, itemname = "无双宝箱"},
        },
        text = "每充值500元宝可领取",
      },
    },
    list = {5056},
    textid = 3,
    text = {
      childinterface = "重复充值",
      activitystarttime = "2014/11/20 11:00", activityendtime = "2014/11/22 10:00",
      textintroduce = "活动期间每充值500元宝即可领取一次奖励，可重复领取。",
    },
  },
  [20415] = {
    Ver = 1,
    events = {
      [5057] = {id = 5057, name = "单笔充值500元宝可领取", canrepeat = 1, datax = 0, datay = 0, dataz = 0,
        dates = {}, gdID = 13001, getcnt = -1, openworldid = 20415, req = 500},
      [5058] = {id = 5058, name = "单笔充值1000元宝可领取", canrepeat = 1, datax = 0, datay = 0, dataz = 0,
        dates = {}, gdID = 13002, getcnt = -1, openworldid = 20415, req = 1000},
      [5059] = {id = 5059, name = "单笔充值2000元宝可领取", canrepeat = 1, datax = 0, datay = 0, dataz = 0,
        dates = {}, gdID = 13003, getcnt = -1, openworldid = 20415, req = 2000},
      [5060] = {id = 5060, name = "单笔充值5000元宝可领取", canrepeat = 1, datax = 0, datay = 0, dataz = 0,
        dates = {}, gdID = 13004, getcnt = -1, openworldid = 20415, req = 5000},
      [5061] = {id = 5061, name = "单笔充值10000元宝可领取", canrepeat = 1, datax = 0, datay = 0, dataz = 0,
        dates = {}, gdID = 13005, getcnt = -1, openworldid = 20415, req = 10000},
      [5100] = {id = 5100, name = "单笔充值20000元宝可领取", canrepeat = 1, datax = 0, datay = 0, dataz = 0,
        dates = {}, gdID = 13006, getcnt = -1, openworldid = 20415, req = 20000},
      [5101] = {id = 5101, name = "单笔充值30000元宝可领取", canrepeat = 1, datax = 0, datay = 0, dataz = 0,
        dates = {}, gdID = 13007, getcnt = -1, openworldid = 20415, req = 30000},
      [5102] = {id = 5102, name = "单笔充值50000元宝可领取", canrepeat = 1, datax = 0, datay = 0, dataz = 0,
        dates = {}, gdID = 13008, getcnt = -1, openworldid = 20415, req = 50000},
      [5103] = {id = 5103, name = "单笔充值100000元宝可领取", canrepeat = 1, datax = 0, datay = 0, dataz = 0,
        dates = {}, gdID = 13009, getcnt = -1, openworldid = 20415, req = 100000},
    },
    abbrs = {
      huikui58 = 5057, huikui59 = 5100, huikui60 = 5101, huikui61 = 5102, huikui62 = 5103,
    },
    rewards = {
      [13001] = {
        id = 13001, eventid = 5057, req = 300, canrepeat = 1,
        reward = {
          {itemID = 30309, itemIsBind = true, itemcnt = 2, itemname = "道具30309"},
        },
        text = "单笔充值300-499元宝可领取",
      },
      [13002] = {
        id = 13002, eventid = 5058, req = 500, canrepeat = 1,
        reward = {
          {itemID = 30310, itemIsBind = true, itemcnt = 1, itemname = "道具30310"},
        },
        text = "单笔充值500-999元宝可领取",
      },
      [13003] = {
        id = 13003, eventid = 5059, req = 1000, canrepeat = 1,
        reward = {
          {itemID = 30310, itemIsBind = true, itemcnt = 3, itemname = "道具30310"},
        },
        text = "单笔充值1000-1999元宝可领取",
      },
      [13004] = {
        id = 13004, eventid = 5060, req = 2000, canrepeat = 1,
        reward = {
          {itemID = 30311, itemIsBind = true, itemcnt = 2, itemname = "道具30311"},
        },
        text = "单笔充值2000-4999元宝可领取",
      },
      [13005] = {
        id = 13005, eventid = 5061, req = 5000, canrepeat = 1,
        reward = {
          {itemID = 30311, itemIsBind = true, itemcnt = 5, itemname = "道具30311"},
        },
        text = "单笔充值5000-9999元宝可领取",
      },
    },
    list = {5057, 5058, 5059, 5060, 5061, 5100, 5101, 5102, 5103},
    textid = 4,
    text = {
      childinterface = "单笔充值",
      activitystarttime = "2014/11/22 11:00", activityendtime = "2014/11/25 10:00",
      textintroduce = "活动期间单笔充值元宝达到指定数额，即可领取对应奖励。",
    },
  },
  [20416] = {
    Ver = 1,
    events = {
      [5055] = {id = 5055, name = "首次充值可领取：", canrepeat = 0, datax = 0, datay = 0, dataz = 0,
        dates = {}, gdID = 11001, getcnt = 1, openworldid = 20416, req = 1},
    },
    abbrs = {
      huikui56 = 5055,
    },
    rewards = {
      [11001] = {
        id = 11001, eventid = 5055, req = 0, canrepeat = 0,
        reward = {
          {itemID = 30432, itemIsBind = true, itemcnt = 1, itemname = "红包开开乐"},
        },
        text = "首次充值可领取：",
      },
    },
    list = {5055},
    textid = 1,
    text = {
      childinterface = "活动首充",
      activitystarttime = "2014/11/20 11:00", activityendtime = "2014/11/25 10:00",
      textintroduce = "活动期间首次充值任意数额的元宝，即可领取首充好礼。每日数据于00:00重置。",
    },
  },
  [20417] = {
    Ver = 1,
    events = {
      [6000] = {id = 6000, name = "幸运大转盘", canrepeat = 0, datax = 0, datay = 0, dataz = 0,
        dates = {}, gdID = 6000, getcnt = 0, openworldid = 20417, req = 0},
    },
    abbrs = {
      xydzp = 6000,
    },
    prizes = {
      {id = 1, name = "苗疆风情时装礼包", itemID = 30428, cnt = 1, probability = 2},
      {id = 2, name = "宠物项圈", itemID = 40053, cnt = 10, probability = 15},
      {id = 3, name = "特戒礼包", itemID = 30456, cnt = 1, probability = 1},
      {id = 4, name = "足迹晶魄", itemID = 40016, cnt = 8, probability = 22},
      {id = 5, name = "幻武水晶", itemID = 40071, cnt = 6, probability = 15},
      {id = 6, name = "灵魂石", itemID = 40011, cnt = 6, probability = 15},
      {id = 7, name = "凤凰翎", itemID = 40077, cnt = 10, probability = 15},
      {id = 8, name = "10000真元", itemID = 30206, cnt = 1, probability = 15},
    },
    list = {6000},
  },
  [20418] = {
    Ver = 2,
    events = {
      [6015] = {id = 6015, name = "马上抢购", canrepeat = 1, datax = 0, datay = 0, dataz = 0,
        dates = {}, gdID = 14001, getcnt = 3, openworldid = 20418, req = 0},
    },
    abbrs = {
      msqg = 6015,
    },
    rewards = {
      [14001] = {
        id = 14001, eventid = 6015, req = 100, canrepeat = 0,
        reward = {
          {itemID = 40116, itemIsBind = true, itemcnt = 5, itemname = "藏宝图"},
          {itemID = 30054, itemIsBind = true, itemcnt = 1, itemname = "6倍经验神符"},
        },
        text = "100元宝礼包,限购10个：",
      },
    },
    list = {6015},
    textid = 16,
    text = {
      childinterface = "马上抢购",
      activitystarttime = "2014/12/4 12:00", activityendtime = "2014/12/10 12:00",
      textintroduce = "活动期间可用元宝抢购超值礼包，每人限购，先到先得。",
    },
  },
  [20419] = {
    Ver = 2,
    events = {
      [6025] = {id = 6025, name = "疯狂抢购", canrepeat = 1, datax = 0, datay = 0, dataz = 0,
        dates = {}, gdID = 15001, getcnt = 3, openworldid = 20419, req = 0, limitcnt = 100, worldid = 10200},
    },
    abbrs = {
      fkqg = 6025,
    },
    rewards = {
      [15001] = {
        id = 15001, eventid = 6025, req = 100, canrepeat = 0,
        reward = {
          {itemID = 40116, itemIsBind = true, itemcnt = 5, itemname = "藏宝图"},
        },
        text = "100元宝礼包,剩余数量：",
      },
    },
    list = {6025},
    textid = 17,
    text = {
      childinterface = "疯狂抢购",
      activitystarttime = "2014/12/4 12:00", activityendtime = "2014/12/10 12:00",
      textintroduce = "活动期间可用元宝抢购超值礼包，全服限量，售完即止。",
    },
  },
}
