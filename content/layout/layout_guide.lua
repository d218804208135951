-- layout/layout_guide: the layout values of module "guide": the captions of the panels the guide
-- opens and their neighbours, and one announcement per feature key (the level the text names is
-- the text's own; the features open at the levels of the open-function table). The sentences after
-- each title are our own.
-- On every load the global is made a table, then assigned a complete new table: nothing written
-- into it at run time survives a reload.
layout_guide = init_table_safely(layout_guide)
layout_guide = {
  int = {
    nextFunctionDetailFontSize = 18,
    maillist = 400,
    PetHeadItemCnt = 3,
  },
  str = {
    nextFunctionTitle = "新功能预告",
    nextFunctionDesc = "即将开放新功能：",
    newGiftTitle = "系统礼包",
    newGiftDesc = "恭喜您获得新的礼包奖励！",
    hollowTitle = "物品找回",
    hollowDesc = "虚空物品找回！",
    trackTitle = "追踪结果",
    trackTitle0 = "追踪人物:",
    trackTitle1 = "所在区域为:",
    trackTitle2 = "坐标轴X:",
    trackTitle3 = "坐标轴Y:",
    mailTitle = "系统邮件",
    newItemUseTitle = "物品使用",
    newItemUseDesc = "恭喜您有新的物品可以使用！",
    pet_reborn_notice = "[r注意：进阶属性和极品属性不会被获得]\n[r被吞噬宠物会消失]",
    pet_has_no = "没有可被吞噬的宠物！",
    -- The feature announcements.
    chong_wu = "11级开放[r宠物系统]\n宠物会随您一同出战，替您分担战斗。",
    zhuang_bei_qiang_hua = "21级开放[r装备强化]\n强化装备可以大幅提升装备的属性。",
    rong_yv = "27级开放[r真元系统]\n凝聚真元，让角色的各项属性更上一层。",
    gong_ji_mo_shi = "40级开放[r攻击模式]，切换模式可以决定您能攻击哪些玩家。",
    zhuang_bei_jian_ding = "31级开放[r装备鉴定]\n鉴定装备可以获得额外的属性。",
    shi_tu = "34级开放[r师徒系统]\n拜师收徒，共同成长。详情可询问[y主城使者]。",
    hang_hui = "36级开放[r宗门系统]\n加入宗门，与同门一起参加宗门活动。",
    ban_lv = "36级开放[r结婚系统]\n与心仪的伙伴结为伴侣，共享伴侣加成。",
    zhuang_bei_sheng_ji = "40级开放[r装备升级]\n把装备升级为更高等级的装备。",
    hun_shi = "42级开放[r魂石系统]\n镶嵌魂石，为角色增添属性。",
    huan_wu_qi_ling = "44级开放[r装备启灵]\n唤醒装备之灵，激发装备的潜力。",
    he_cheng = "46级开放[r合成系统]\n把低级材料合成为高级材料。",
    shu_xing_zhuan_yi = "47级开放[r属性转移]\n把旧装备的强化属性转移到新装备上。",
    zhuan_sheng = "70级开放[r转生系统]\n转生之后，角色将突破等级的限制。",
    zhuan_sheng_duan_zao = "第一次转生后开放[r转生锻造]\n用转生材料锻造更强大的装备。",
  },
}
