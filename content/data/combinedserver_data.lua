-- data/combinedserver_data: the introduction texts and time windows of the operations
-- activities' sub-panels (the client loads the module as the 40th of its data modules).
--
-- Reload: gdActivityText is guarded and then assigned whole from the 18 records below, so a
-- reload brings back these records, whatever the activity patches had deleted or re-inserted.
--
-- gdActivityText: key = the `tag` of the sub-panel's tab in gdCombinedSvrOptions2
-- (data/options_data) -> {activityendtime, activitystarttime, childinterface, textintroduce}.
-- A window reads year/month/day hour:minute (month and day without leading zeros, the hour on
-- the 24-hour clock). `childinterface` is the sub-panel's name. Record 6 holds one "%d" for a
-- number of gold. Record 18 holds the number 0 in all four fields and belongs to no tab.
-- The introduction texts are our own content.

gdActivityText = init_table_safely(gdActivityText)
gdActivityText = {
  [1] = {
    childinterface = "活动首充",
    activitystarttime = "2014/11/20 11:00", activityendtime = "2014/11/25 10:00",
    textintroduce = "活动期间首次充值任意数额的元宝，即可领取首充好礼。每日数据于00:00重置。",
  },
  [2] = {
    childinterface = "累计充值",
    activitystarttime = "2014/11/20 11:00", activityendtime = "2014/11/25 10:00",
    textintroduce = "活动期间累计充值元宝达到指定数额，即可领取对应奖励。每日数据于00:00重置。",
  },
  [3] = {
    childinterface = "重复充值",
    activitystarttime = "2014/11/20 11:00", activityendtime = "2014/11/22 10:00",
    textintroduce = "活动期间每充值500元宝即可领取一次奖励，可重复领取。",
  },
  [4] = {
    childinterface = "单笔充值",
    activitystarttime = "2014/11/22 11:00", activityendtime = "2014/11/25 10:00",
    textintroduce = "活动期间单笔充值元宝达到指定数额，即可领取对应奖励。",
  },
  [5] = {
    childinterface = "活动商店",
    activitystarttime = "2014/11/20 11:00", activityendtime = "2014/11/25 10:00",
    textintroduce = "活动期间可在活动商店以优惠价格购买珍稀道具。",
  },
  [6] = {
    childinterface = "兑换商店",
    activitystarttime = "2014/9/25 12:00", activityendtime = "2014/9/28 23:59",
    textintroduce = "活动期间每消费%d元宝可获得一枚兑换币。\n兑换币可在兑换商店兑换珍稀道具。",
  },
  [7] = {
    childinterface = "每日回馈",
    activitystarttime = "2014/11/20 11:00", activityendtime = "2014/11/22 10:00",
    textintroduce = "活动期间每日消费元宝达到指定数额，即可领取对应奖励。每日数据于00:00重置。",
  },
  [8] = {
    childinterface = "元宝回馈",
    activitystarttime = "2014/8/29 12:00", activityendtime = "2014/8/31 23:59",
    textintroduce = "活动期间累计消费元宝达到指定数额，即可领取对应奖励。",
  },
  [9] = {
    childinterface = "宠物回馈",
    activitystarttime = "2014/11/20 11:00", activityendtime = "2014/11/22 10:00",
    textintroduce = "活动期间宠物等级达到指定等级，即可领取对应奖励。",
  },
  [10] = {
    childinterface = "魂石回馈",
    activitystarttime = "2014/11/22 11:00", activityendtime = "2014/11/25 10:00",
    textintroduce = "活动期间魂石等级达到指定等级，即可领取对应奖励。",
  },
  [11] = {
    childinterface = "翅膀回馈",
    activitystarttime = "2014/11/11 11:00", activityendtime = "2014/11/13 10:00",
    textintroduce = "活动期间翅膀等级达到指定等级，即可领取对应奖励。",
  },
  [12] = {
    childinterface = "寻宝回馈",
    activitystarttime = "2014/11/20 11:00", activityendtime = "2014/11/22 10:00",
    textintroduce = "活动期间寻宝次数达到指定次数，即可领取对应奖励。",
  },
  [13] = {
    childinterface = "时装回馈",
    activitystarttime = "2014/11/18 11:00", activityendtime = "2014/11/20 10:00",
    textintroduce = "活动期间时装等级达到指定等级，即可领取对应奖励。",
  },
  [14] = {
    childinterface = "幻武回馈",
    activitystarttime = "2014/11/18 11:00", activityendtime = "2014/11/20 10:00",
    textintroduce = "活动期间幻武等级达到指定等级，即可领取对应奖励。",
  },
  [15] = {
    childinterface = "强化回馈",
    activitystarttime = "2014/11/22 11:00", activityendtime = "2014/11/25 10:00",
    textintroduce = "活动期间装备强化达到指定等级，即可领取对应奖励。",
  },
  [16] = {
    childinterface = "马上抢购",
    activitystarttime = "2014/12/4 12:00", activityendtime = "2014/12/10 12:00",
    textintroduce = "活动期间可用元宝抢购超值礼包，每人限购，先到先得。",
  },
  [17] = {
    childinterface = "疯狂抢购",
    activitystarttime = "2014/12/4 12:00", activityendtime = "2014/12/10 12:00",
    textintroduce = "活动期间可用元宝抢购超值礼包，全服限量，售完即止。",
  },
  [18] = {childinterface = 0, activitystarttime = 0, activityendtime = 0, textintroduce = 0},
}
