-- data/random_tips: the gameplay hints of the loading screen, in colour markup (g green, y yellow,
-- b blue). Deployment data: the fourteen hints are our own. Assigned afresh on every run, so a
-- reload replaces the list.
gdRandomTips = {
  "[y提示：][g每天完成日常任务可以获得大量经验。]",
  "[y提示：][g等级达到][b10级][g后可以领取礼包。]",
  "[y提示：][g在设置中打开自动拾取，打怪更轻松。]",
  "[y提示：][g加入行会可以参加行会祈福，获得经验和荣誉。]",
  "[y提示：][g装备强化失败不会损坏装备。]",
  "[y提示：][g宠物可以帮你拾取地上的物品。]",
  "[y提示：][b回城卷][g可以把你带回安全区。]",
  "[y提示：][g矿洞中可以挖到][b铁矿][g和][b钻石矿][g。]",
  "[y提示：][g组队打怪可以获得额外的经验加成。]",
  "[y提示：][g红名玩家被击败时有几率掉落装备。]",
  "[y提示：][g转生后可以穿戴更高阶的装备。]",
  "[y提示：][g翅膀合成需要两只相同等级的翅膀。]",
  "[y提示：][g魂石镶嵌在装备上可以提升属性。]",
  "[y提示：][g每周的攻城战是行会之间的最高荣誉。]",
}
