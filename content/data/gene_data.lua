-- data/gene_data: the design record of every gene.
-- Reload: gdGenes is kept (created only when absent) and each record is assigned again, so
-- records that a load does not assign survive.
gdGenes = init_table_safely(gdGenes)

-- templates and fixed genes (the class of each template equals its id)
gdGenes[1] = {id = 1, name = "玩家场景内自动回复hpmp", class = 1, data = {x = 0, y = 0, z = 0}, dead = true, desc = 0, duration = 0, groupid = 0, icon = 0, save = 0}
gdGenes[3] = {id = 3, name = "反伤10%", class = 3, data = {x = 10, y = 0, z = 0}, dead = true, desc = 0, duration = 0, groupid = 0, icon = "label_tubiao_shanghaijianmian.png", save = 0}
gdGenes[5] = {id = 5, name = "攻城战期间使用 ", class = 5, data = {x = 600, y = 600, z = 0}, dead = false, desc = "攻城战发奖的曼戈城在线时间 ", duration = 0, groupid = 0, icon = 0, save = 0}
gdGenes[6] = {id = 6, name = "攻城战期间使用 ", class = 6, data = {x = 20, y = 20, z = 0}, dead = false, desc = "攻击力增加", duration = 0, groupid = 0, icon = "label_tubiao_gongjizengjia.png", save = 1}
gdGenes[7] = {id = 7, name = 0, class = 7, data = {x = 0, y = 0, z = 0}, dead = false, desc = 0, duration = 0, groupid = 0, icon = 0, save = 0}
gdGenes[8] = {id = 8, name = 0, class = 8, data = {x = 0, y = 0, z = 0}, dead = false, desc = 0, duration = 0, groupid = 0, icon = 0, save = 0}
gdGenes[11] = {id = 11, name = "持续回蓝Gene模板", class = 11, data = {x = 20, y = 0, z = 0}, dead = true, desc = "每次回蓝量 ", duration = 1, groupid = 0, icon = "label_tubiao_chixuhuilan.png", save = 0}
gdGenes[12] = {id = 12, name = "持续回血", class = 12, data = {x = 12, y = 0, z = 0}, dead = true, desc = "每次回血量", duration = 1, groupid = 0, icon = "label_tubiao_chixuhuixue.png", save = 0}
gdGenes[13] = {id = 13, name = "持续伤害Gene模板", class = 13, data = {x = 50, y = 0, z = 0}, dead = true, desc = "每次伤害量 ", duration = 1, groupid = 0, icon = "label_tubiao_chixudiaoxue.png", save = 0}
gdGenes[14] = {id = 14, name = 0, class = 14, data = {x = 0, y = 0, z = 0}, dead = true, desc = 0, duration = 1, groupid = 0, icon = "label_tubiao_jingu.png", save = 0}
gdGenes[15] = {id = 15, name = 0, class = 15, data = {x = 0, y = 0, z = 0}, dead = true, desc = 0, duration = 1, groupid = 0, icon = 0, save = 0}
gdGenes[16] = {id = 16, name = 0, class = 16, data = {x = 0, y = 0, z = 0}, dead = true, desc = 0, duration = 1, groupid = 0, icon = "label_tubiao_wudi.png", save = 0}

-- our own content: genes that the rules, the skill records and the head titles add by id.
-- Class 0: the effect lies in the gene's scripted hooks or in the rule that reads it by id;
-- class 100: a timed bonus read by the host; other classes are the built-in ones above or
-- a built-in class of the gene's own id.
gdGenes[17] = {id = 17, name = "冲撞眩晕", class = 14, data = {x = 0, y = 0, z = 0}, dead = true, desc = "冲撞后短暂定身目标", duration = 2, groupid = 0, icon = "label_tubiao_jingu.png", save = 0}
gdGenes[19] = {id = 19, name = "剧毒侵蚀", class = 13, data = {x = 30, y = 0, z = 0}, dead = true, desc = "每次伤害量 ", duration = 5, groupid = 0, icon = "label_tubiao_chixudiaoxue.png", save = 0}
gdGenes[20] = {id = 20, name = "隐身", class = 20, data = {x = 0, y = 0, z = 0}, dead = true, desc = "隐去身形", duration = 30, groupid = 3, icon = "label_tubiao_yinshen.png", save = 0}
gdGenes[36] = {id = 36, name = "幽魂护体", class = 36, data = {x = 0, y = 0, z = 0}, dead = true, desc = "幽魂护体状态", duration = 0, groupid = 0, icon = "label_tubiao_youhun.png", save = 0}
gdGenes[200] = {id = 200, name = "护身法盾", class = 200, data = {x = 0, y = 3, z = 3}, dead = true, desc = "受到的伤害部分改由法力承受", duration = 1, groupid = 4, icon = "label_tubiao_fadun.png", save = 0}
gdGenes[201] = {id = 201, name = "中毒", class = 201, data = {x = 0, y = 0, z = 0}, dead = true, desc = "每秒损失生命并降低防御", duration = 1, groupid = 2, icon = "label_tubiao_zhongdu.png", save = 0}
gdGenes[10100] = {id = 10100, name = "血月之辉", class = 100, data = {x = 10, y = 0, z = 0}, dead = false, desc = "杀怪经验增加10%", duration = 600, groupid = 77, icon = "label_tubiao_jingyan.png", save = 0}
gdGenes[10210] = {id = 10210, name = "减速", class = 10210, data = {x = 30, y = 0, z = 0}, dead = true, desc = "移动速度降低", duration = 3, groupid = 5, icon = "label_tubiao_jiansu.png", save = 0}
gdGenes[10211] = {id = 10211, name = "全场振奋", class = 100, data = {x = 10, y = 0, z = 0}, dead = true, desc = "攻击力增加", duration = 20, groupid = 78, icon = "label_tubiao_gongjizengjia.png", save = 0}
gdGenes[10214] = {id = 10214, name = "麻痹", class = 14, data = {x = 0, y = 0, z = 0}, dead = true, desc = "无法移动和攻击", duration = 2, groupid = 6, icon = "label_tubiao_mabi.png", save = 0}
gdGenes[10215] = {id = 10215, name = "疾驰", class = 10215, data = {x = 50, y = 0, z = 0}, dead = true, desc = "移动速度提高", duration = 5, groupid = 7, icon = "label_tubiao_jichi.png", save = 0}
gdGenes[10216] = {id = 10216, name = "缓行", class = 10210, data = {x = 50, y = 0, z = 0}, dead = true, desc = "移动速度降低", duration = 5, groupid = 5, icon = "label_tubiao_jiansu.png", save = 0}
gdGenes[10217] = {id = 10217, name = "匿行", class = 20, data = {x = 0, y = 0, z = 0}, dead = true, desc = "隐去身形", duration = 5, groupid = 3, icon = "label_tubiao_yinshen.png", save = 0}
gdGenes[20034] = {id = 20034, name = "咆哮", class = 0, data = {x = 0, y = 0, z = 0}, dead = true, desc = "攻击力减少35%", duration = 8, groupid = 0, icon = "label_tubiao_gongjijianshao.png", save = 0}
gdGenes[20035] = {id = 20035, name = "咆哮", class = 0, data = {x = 0, y = 0, z = 0}, dead = true, desc = "攻击力减少10%", duration = 8, groupid = 0, icon = "label_tubiao_gongjijianshao.png", save = 0}
gdGenes[20038] = {id = 20038, name = "陨石印记", class = 0, data = {x = 0, y = 3, z = 3}, dead = true, desc = "被陨石锁定", duration = 3, groupid = 0, icon = "label_tubiao_yunshi.png", save = 0}
gdGenes[20039] = {id = 20039, name = "陨石蓄力", class = 0, data = {x = 0, y = 3, z = 3}, dead = true, desc = "正在召唤陨石", duration = 3, groupid = 0, icon = 0, save = 0}
gdGenes[20044] = {id = 20044, name = "束缚", class = 14, data = {x = 0, y = 0, z = 0}, dead = true, desc = "无法移动", duration = 3, groupid = 6, icon = "label_tubiao_jingu.png", save = 0}
gdGenes[20120] = {id = 20120, name = "浴火", class = 100, data = {x = 10, y = 0, z = 0}, dead = true, desc = "攻击力增加10%", duration = 10, groupid = 79, icon = "label_tubiao_gongjizengjia.png", save = 0}
gdGenes[20200] = {id = 20200, name = "灵魂链接", class = 0, data = {x = 0, y = 0, z = 0}, dead = true, desc = "与同伴距离越近越强", duration = 0, groupid = 0, icon = 0, save = 0}
gdGenes[20300] = {id = 20300, name = "武器被吸收", class = 0, data = {x = 0, y = 0, z = 0}, dead = true, desc = "武器属性被吸收", duration = 10, groupid = 0, icon = 0, save = 0}
gdGenes[20301] = {id = 20301, name = "衣服被吸收", class = 0, data = {x = 0, y = 0, z = 0}, dead = true, desc = "衣服属性被吸收", duration = 10, groupid = 0, icon = 0, save = 0}
gdGenes[20302] = {id = 20302, name = "时装被吸收", class = 0, data = {x = 0, y = 0, z = 0}, dead = true, desc = "时装属性被吸收", duration = 10, groupid = 0, icon = 0, save = 0}
gdGenes[20303] = {id = 20303, name = "吸收武器", class = 0, data = {x = 0, y = 0, z = 0}, dead = true, desc = "获得了被吸收武器的属性", duration = 30, groupid = 0, icon = 0, save = 0}
gdGenes[20304] = {id = 20304, name = "吸收衣服时装", class = 0, data = {x = 0, y = 0, z = 0}, dead = true, desc = "获得了被吸收衣服和时装的属性", duration = 30, groupid = 0, icon = 0, save = 0}
gdGenes[20307] = {id = 20307, name = "陷阱", class = 0, data = {x = 0, y = 0, z = 0}, dead = true, desc = "踩中陷阱", duration = 3, groupid = 0, icon = 0, save = 0}
gdGenes[20308] = {id = 20308, name = "冰冻", class = 14, data = {x = 0, y = 0, z = 0}, dead = true, desc = "无法移动", duration = 3, groupid = 6, icon = "label_tubiao_jingu.png", save = 0}
gdGenes[20309] = {id = 20309, name = "冰封", class = 0, data = {x = 0, y = 0, z = 0}, dead = true, desc = "被冰封住", duration = 3, groupid = 0, icon = 0, save = 0}
gdGenes[39000] = {id = 39000, name = "小攻击药水", class = 100, data = {x = 0, y = 0, z = 0}, dead = false, desc = "攻击力增加5%", duration = 1800, groupid = 80, icon = "label_tubiao_gongjizengjia.png", save = 1}
gdGenes[39001] = {id = 39001, name = "中攻击药水", class = 100, data = {x = 0, y = 0, z = 0}, dead = false, desc = "攻击力增加8%", duration = 1800, groupid = 80, icon = "label_tubiao_gongjizengjia.png", save = 1}
gdGenes[39002] = {id = 39002, name = "大攻击药水", class = 100, data = {x = 0, y = 0, z = 0}, dead = false, desc = "攻击力增加12%", duration = 1800, groupid = 80, icon = "label_tubiao_gongjizengjia.png", save = 1}
gdGenes[39003] = {id = 39003, name = "超级攻击药水", class = 100, data = {x = 0, y = 0, z = 0}, dead = false, desc = "攻击力增加15%", duration = 1800, groupid = 80, icon = "label_tubiao_gongjizengjia.png", save = 1}
gdGenes[39004] = {id = 39004, name = "小防御药水", class = 100, data = {x = 0, y = 0, z = 0}, dead = false, desc = "防御增加5%", duration = 1800, groupid = 81, icon = "label_tubiao_fangyuzengjia.png", save = 1}
gdGenes[39005] = {id = 39005, name = "中防御药水", class = 100, data = {x = 0, y = 0, z = 0}, dead = false, desc = "防御增加8%", duration = 1800, groupid = 81, icon = "label_tubiao_fangyuzengjia.png", save = 1}
gdGenes[39006] = {id = 39006, name = "大防御药水", class = 100, data = {x = 0, y = 0, z = 0}, dead = false, desc = "防御增加12%", duration = 1800, groupid = 81, icon = "label_tubiao_fangyuzengjia.png", save = 1}
gdGenes[39007] = {id = 39007, name = "超级防御药水", class = 100, data = {x = 0, y = 0, z = 0}, dead = false, desc = "防御增加15%", duration = 1800, groupid = 81, icon = "label_tubiao_fangyuzengjia.png", save = 1}
gdGenes[39008] = {id = 39008, name = "全能药水", class = 100, data = {x = 0, y = 0, z = 0}, dead = false, desc = "攻击和防御各增加5%", duration = 1800, groupid = 82, icon = "label_tubiao_gongjizengjia.png", save = 1}
gdGenes[39010] = {id = 39010, name = "小生命药水", class = 100, data = {x = 0, y = 0, z = 0}, dead = false, desc = "生命上限增加5%", duration = 1800, groupid = 83, icon = "label_tubiao_shengmingzengjia.png", save = 1}
gdGenes[39011] = {id = 39011, name = "中生命药水", class = 100, data = {x = 0, y = 0, z = 0}, dead = false, desc = "生命上限增加8%", duration = 1800, groupid = 83, icon = "label_tubiao_shengmingzengjia.png", save = 1}
gdGenes[39012] = {id = 39012, name = "大生命药水", class = 100, data = {x = 0, y = 0, z = 0}, dead = false, desc = "生命上限增加12%", duration = 1800, groupid = 83, icon = "label_tubiao_shengmingzengjia.png", save = 1}
gdGenes[39013] = {id = 39013, name = "超级生命药水", class = 100, data = {x = 0, y = 0, z = 0}, dead = false, desc = "生命上限增加15%", duration = 1800, groupid = 83, icon = "label_tubiao_shengmingzengjia.png", save = 1}
gdGenes[39014] = {id = 39014, name = "小魔法药水", class = 100, data = {x = 0, y = 0, z = 0}, dead = false, desc = "魔法上限增加5%", duration = 1800, groupid = 84, icon = "label_tubiao_mofazengjia.png", save = 1}
gdGenes[39015] = {id = 39015, name = "中魔法药水", class = 100, data = {x = 0, y = 0, z = 0}, dead = false, desc = "魔法上限增加8%", duration = 1800, groupid = 84, icon = "label_tubiao_mofazengjia.png", save = 1}
gdGenes[39016] = {id = 39016, name = "大魔法药水", class = 100, data = {x = 0, y = 0, z = 0}, dead = false, desc = "魔法上限增加12%", duration = 1800, groupid = 84, icon = "label_tubiao_mofazengjia.png", save = 1}
gdGenes[39017] = {id = 39017, name = "超级魔法药水", class = 100, data = {x = 0, y = 0, z = 0}, dead = false, desc = "魔法上限增加15%", duration = 1800, groupid = 84, icon = "label_tubiao_mofazengjia.png", save = 1}
gdGenes[39018] = {id = 39018, name = "全能生命魔法药水", class = 100, data = {x = 0, y = 0, z = 0}, dead = false, desc = "生命和魔法上限各增加5%", duration = 1800, groupid = 85, icon = "label_tubiao_shengmingzengjia.png", save = 1}
gdGenes[39020] = {id = 39020, name = "经验符", class = 100, data = {x = 0, y = 0, z = 0}, dead = false, desc = "杀怪经验增加50%（1小时）", duration = 3600, groupid = 86, icon = "label_tubiao_jingyan.png", save = 1}
gdGenes[39021] = {id = 39021, name = "经验符", class = 100, data = {x = 0, y = 0, z = 0}, dead = false, desc = "杀怪经验增加50%（2小时）", duration = 7200, groupid = 86, icon = "label_tubiao_jingyan.png", save = 1}
gdGenes[39022] = {id = 39022, name = "经验符", class = 100, data = {x = 0, y = 0, z = 0}, dead = false, desc = "杀怪经验增加100%（1小时）", duration = 3600, groupid = 86, icon = "label_tubiao_jingyan.png", save = 1}
gdGenes[39023] = {id = 39023, name = "经验符", class = 100, data = {x = 0, y = 0, z = 0}, dead = false, desc = "杀怪经验增加100%（2小时）", duration = 7200, groupid = 86, icon = "label_tubiao_jingyan.png", save = 1}
gdGenes[39024] = {id = 39024, name = "经验符", class = 100, data = {x = 0, y = 0, z = 0}, dead = false, desc = "杀怪经验增加150%（1小时）", duration = 3600, groupid = 86, icon = "label_tubiao_jingyan.png", save = 1}
gdGenes[39025] = {id = 39025, name = "经验符", class = 100, data = {x = 0, y = 0, z = 0}, dead = false, desc = "杀怪经验增加150%（2小时）", duration = 7200, groupid = 86, icon = "label_tubiao_jingyan.png", save = 1}
gdGenes[39026] = {id = 39026, name = "经验符", class = 100, data = {x = 0, y = 0, z = 0}, dead = false, desc = "杀怪经验增加200%（1小时）", duration = 3600, groupid = 86, icon = "label_tubiao_jingyan.png", save = 1}
gdGenes[39027] = {id = 39027, name = "经验符", class = 100, data = {x = 0, y = 0, z = 0}, dead = false, desc = "杀怪经验增加200%（2小时）", duration = 7200, groupid = 86, icon = "label_tubiao_jingyan.png", save = 1}
gdGenes[39028] = {id = 39028, name = "高级经验符", class = 100, data = {x = 0, y = 0, z = 0}, dead = false, desc = "杀怪经验增加250%（1小时）", duration = 3600, groupid = 86, icon = "label_tubiao_jingyan.png", save = 1}
gdGenes[39029] = {id = 39029, name = "高级经验符", class = 100, data = {x = 0, y = 0, z = 0}, dead = false, desc = "杀怪经验增加250%（2小时）", duration = 7200, groupid = 86, icon = "label_tubiao_jingyan.png", save = 1}
gdGenes[39030] = {id = 39030, name = "高级经验符", class = 100, data = {x = 0, y = 0, z = 0}, dead = false, desc = "杀怪经验增加300%（1小时）", duration = 3600, groupid = 86, icon = "label_tubiao_jingyan.png", save = 1}
gdGenes[39031] = {id = 39031, name = "高级经验符", class = 100, data = {x = 0, y = 0, z = 0}, dead = false, desc = "杀怪经验增加300%（2小时）", duration = 7200, groupid = 86, icon = "label_tubiao_jingyan.png", save = 1}
gdGenes[39032] = {id = 39032, name = "高级经验符", class = 100, data = {x = 0, y = 0, z = 0}, dead = false, desc = "杀怪经验增加350%（1小时）", duration = 3600, groupid = 86, icon = "label_tubiao_jingyan.png", save = 1}
gdGenes[39033] = {id = 39033, name = "高级经验符", class = 100, data = {x = 0, y = 0, z = 0}, dead = false, desc = "杀怪经验增加350%（2小时）", duration = 7200, groupid = 86, icon = "label_tubiao_jingyan.png", save = 1}
gdGenes[39034] = {id = 39034, name = "高级经验符", class = 100, data = {x = 0, y = 0, z = 0}, dead = false, desc = "杀怪经验增加400%（1小时）", duration = 3600, groupid = 86, icon = "label_tubiao_jingyan.png", save = 1}
gdGenes[39035] = {id = 39035, name = "高级经验符", class = 100, data = {x = 0, y = 0, z = 0}, dead = false, desc = "杀怪经验增加400%（2小时）", duration = 7200, groupid = 86, icon = "label_tubiao_jingyan.png", save = 1}
gdGenes[39037] = {id = 39037, name = "篝火符", class = 100, data = {x = 0, y = 0, z = 0}, dead = false, desc = "篝火经验增加50%", duration = 600, groupid = 87, icon = "label_tubiao_jingyan.png", save = 1}
gdGenes[39038] = {id = 39038, name = "高级篝火符", class = 100, data = {x = 0, y = 0, z = 0}, dead = false, desc = "篝火经验增加100%", duration = 600, groupid = 87, icon = "label_tubiao_jingyan.png", save = 1}
gdGenes[39040] = {id = 39040, name = "狂暴药剂", class = 100, data = {x = 0, y = 0, z = 0}, dead = false, desc = "攻击力增加10%", duration = 3600, groupid = 80, icon = "label_tubiao_gongjizengjia.png", save = 1}
gdGenes[39041] = {id = 39041, name = "强效狂暴药剂", class = 100, data = {x = 0, y = 0, z = 0}, dead = false, desc = "攻击力增加15%", duration = 3600, groupid = 80, icon = "label_tubiao_gongjizengjia.png", save = 1}
gdGenes[39042] = {id = 39042, name = "极品狂暴药剂", class = 100, data = {x = 0, y = 0, z = 0}, dead = false, desc = "攻击力增加20%", duration = 3600, groupid = 80, icon = "label_tubiao_gongjizengjia.png", save = 1}
gdGenes[39043] = {id = 39043, name = "勇者祝福", class = 100, data = {x = 0, y = 0, z = 0}, dead = false, desc = "攻击力增加8%", duration = 3600, groupid = 88, icon = "label_tubiao_gongjizengjia.png", save = 1}
gdGenes[39044] = {id = 39044, name = "坚韧药剂", class = 100, data = {x = 0, y = 0, z = 0}, dead = false, desc = "防御增加10%", duration = 3600, groupid = 81, icon = "label_tubiao_fangyuzengjia.png", save = 1}
gdGenes[39045] = {id = 39045, name = "强效坚韧药剂", class = 100, data = {x = 0, y = 0, z = 0}, dead = false, desc = "防御增加15%", duration = 3600, groupid = 81, icon = "label_tubiao_fangyuzengjia.png", save = 1}
gdGenes[39046] = {id = 39046, name = "极品坚韧药剂", class = 100, data = {x = 0, y = 0, z = 0}, dead = false, desc = "防御增加20%", duration = 3600, groupid = 81, icon = "label_tubiao_fangyuzengjia.png", save = 1}
gdGenes[39047] = {id = 39047, name = "守护祝福", class = 100, data = {x = 0, y = 0, z = 0}, dead = false, desc = "防御增加8%", duration = 3600, groupid = 89, icon = "label_tubiao_fangyuzengjia.png", save = 1}
gdGenes[39048] = {id = 39048, name = "活力药剂", class = 100, data = {x = 0, y = 0, z = 0}, dead = false, desc = "生命上限增加10%", duration = 3600, groupid = 83, icon = "label_tubiao_shengmingzengjia.png", save = 1}
gdGenes[39049] = {id = 39049, name = "强效活力药剂", class = 100, data = {x = 0, y = 0, z = 0}, dead = false, desc = "生命上限增加15%", duration = 3600, groupid = 83, icon = "label_tubiao_shengmingzengjia.png", save = 1}
gdGenes[39050] = {id = 39050, name = "极品活力药剂", class = 100, data = {x = 0, y = 0, z = 0}, dead = false, desc = "生命上限增加20%", duration = 3600, groupid = 83, icon = "label_tubiao_shengmingzengjia.png", save = 1}
gdGenes[39051] = {id = 39051, name = "生命祝福", class = 100, data = {x = 0, y = 0, z = 0}, dead = false, desc = "生命上限增加8%", duration = 3600, groupid = 90, icon = "label_tubiao_shengmingzengjia.png", save = 1}
gdGenes[39052] = {id = 39052, name = "灵力药剂", class = 100, data = {x = 0, y = 0, z = 0}, dead = false, desc = "魔法上限增加10%", duration = 3600, groupid = 84, icon = "label_tubiao_mofazengjia.png", save = 1}
gdGenes[39053] = {id = 39053, name = "强效灵力药剂", class = 100, data = {x = 0, y = 0, z = 0}, dead = false, desc = "魔法上限增加15%", duration = 3600, groupid = 84, icon = "label_tubiao_mofazengjia.png", save = 1}
gdGenes[39054] = {id = 39054, name = "极品灵力药剂", class = 100, data = {x = 0, y = 0, z = 0}, dead = false, desc = "魔法上限增加20%", duration = 3600, groupid = 84, icon = "label_tubiao_mofazengjia.png", save = 1}
gdGenes[39055] = {id = 39055, name = "灵力祝福", class = 100, data = {x = 0, y = 0, z = 0}, dead = false, desc = "魔法上限增加8%", duration = 3600, groupid = 91, icon = "label_tubiao_mofazengjia.png", save = 1}
gdGenes[39057] = {id = 39057, name = "金钱符", class = 100, data = {x = 0, y = 0, z = 0}, dead = false, desc = "杀怪掉落金钱增加50%", duration = 3600, groupid = 92, icon = "label_tubiao_jinqian.png", save = 1}
gdGenes[39058] = {id = 39058, name = "高级金钱符", class = 100, data = {x = 0, y = 0, z = 0}, dead = false, desc = "杀怪掉落金钱增加100%", duration = 3600, groupid = 92, icon = "label_tubiao_jinqian.png", save = 1}
gdGenes[39059] = {id = 39059, name = "小幸运药水", class = 100, data = {x = 0, y = 0, z = 0}, dead = false, desc = "幸运增加1", duration = 3600, groupid = 93, icon = "label_tubiao_xingyun.png", save = 1}
gdGenes[39060] = {id = 39060, name = "大幸运药水", class = 100, data = {x = 0, y = 0, z = 0}, dead = false, desc = "幸运增加5", duration = 3600, groupid = 93, icon = "label_tubiao_xingyun.png", save = 1}
gdGenes[39075] = {id = 39075, name = "仙女祝福", class = 100, data = {x = 0, y = 0, z = 0}, dead = false, desc = "最大防御各增加50", duration = 600, groupid = 94, icon = "label_tubiao_fangyuzengjia.png", save = 1}
gdGenes[39076] = {id = 39076, name = "斗士战神", class = 100, data = {x = 0, y = 0, z = 0}, dead = false, desc = "造成伤害增加60", duration = 600, groupid = 95, icon = "label_tubiao_gongjizengjia.png", save = 1}
-- our own content: the treasure cave's combo buffs (39100 at a combo of 10 .. 39111 at 1000); x is the
-- attack bonus in percent that the cave's panel shows; one group, so a new combo buff replaces the last.
gdGenes[39100] = {id = 39100, name = "宝库连斩", class = 100, data = {x = 2, y = 0, z = 0}, dead = false, desc = "攻击增加2%", duration = 600, groupid = 96, icon = "label_tubiao_gongjizengjia.png", save = 1}
gdGenes[39101] = {id = 39101, name = "宝库连斩", class = 100, data = {x = 4, y = 0, z = 0}, dead = false, desc = "攻击增加4%", duration = 600, groupid = 96, icon = "label_tubiao_gongjizengjia.png", save = 1}
gdGenes[39102] = {id = 39102, name = "宝库连斩", class = 100, data = {x = 6, y = 0, z = 0}, dead = false, desc = "攻击增加6%", duration = 600, groupid = 96, icon = "label_tubiao_gongjizengjia.png", save = 1}
gdGenes[39103] = {id = 39103, name = "宝库连斩", class = 100, data = {x = 8, y = 0, z = 0}, dead = false, desc = "攻击增加8%", duration = 600, groupid = 96, icon = "label_tubiao_gongjizengjia.png", save = 1}
gdGenes[39104] = {id = 39104, name = "宝库连斩", class = 100, data = {x = 10, y = 0, z = 0}, dead = false, desc = "攻击增加10%", duration = 600, groupid = 96, icon = "label_tubiao_gongjizengjia.png", save = 1}
gdGenes[39105] = {id = 39105, name = "宝库连斩", class = 100, data = {x = 12, y = 0, z = 0}, dead = false, desc = "攻击增加12%", duration = 600, groupid = 96, icon = "label_tubiao_gongjizengjia.png", save = 1}
gdGenes[39106] = {id = 39106, name = "宝库连斩", class = 100, data = {x = 14, y = 0, z = 0}, dead = false, desc = "攻击增加14%", duration = 600, groupid = 96, icon = "label_tubiao_gongjizengjia.png", save = 1}
gdGenes[39107] = {id = 39107, name = "宝库连斩", class = 100, data = {x = 16, y = 0, z = 0}, dead = false, desc = "攻击增加16%", duration = 600, groupid = 96, icon = "label_tubiao_gongjizengjia.png", save = 1}
gdGenes[39108] = {id = 39108, name = "宝库连斩", class = 100, data = {x = 18, y = 0, z = 0}, dead = false, desc = "攻击增加18%", duration = 600, groupid = 96, icon = "label_tubiao_gongjizengjia.png", save = 1}
gdGenes[39109] = {id = 39109, name = "宝库连斩", class = 100, data = {x = 20, y = 0, z = 0}, dead = false, desc = "攻击增加20%", duration = 600, groupid = 96, icon = "label_tubiao_gongjizengjia.png", save = 1}
gdGenes[39110] = {id = 39110, name = "宝库连斩", class = 100, data = {x = 25, y = 0, z = 0}, dead = false, desc = "攻击增加25%", duration = 600, groupid = 96, icon = "label_tubiao_gongjizengjia.png", save = 1}
gdGenes[39111] = {id = 39111, name = "宝库连斩", class = 100, data = {x = 30, y = 0, z = 0}, dead = false, desc = "攻击增加30%", duration = 600, groupid = 96, icon = "label_tubiao_gongjizengjia.png", save = 1}
gdGenes[40200] = {id = 40200, name = "力量之果", class = 100, data = {x = 0, y = 0, z = 0}, dead = false, desc = "物理攻击增加5%", duration = 7200, groupid = 97, icon = "label_tubiao_gongjizengjia.png", save = 1}
gdGenes[40201] = {id = 40201, name = "智慧之果", class = 100, data = {x = 0, y = 0, z = 0}, dead = false, desc = "魔法攻击增加5%", duration = 7200, groupid = 98, icon = "label_tubiao_gongjizengjia.png", save = 1}
gdGenes[40202] = {id = 40202, name = "道心之果", class = 100, data = {x = 0, y = 0, z = 0}, dead = false, desc = "道术攻击增加5%", duration = 7200, groupid = 99, icon = "label_tubiao_gongjizengjia.png", save = 1}
gdGenes[40203] = {id = 40203, name = "坚韧之果", class = 100, data = {x = 0, y = 0, z = 0}, dead = false, desc = "防御增加5%", duration = 7200, groupid = 100, icon = "label_tubiao_gongjizengjia.png", save = 1}
gdGenes[40204] = {id = 40204, name = "生命之果", class = 100, data = {x = 0, y = 0, z = 0}, dead = false, desc = "生命上限增加5%", duration = 7200, groupid = 101, icon = "label_tubiao_shengmingzengjia.png", save = 1}
gdGenes[40205] = {id = 40205, name = "灵力之果", class = 100, data = {x = 0, y = 0, z = 0}, dead = false, desc = "魔法上限增加5%", duration = 7200, groupid = 102, icon = "label_tubiao_shengmingzengjia.png", save = 1}
gdGenes[40206] = {id = 40206, name = "敏捷之果", class = 100, data = {x = 0, y = 0, z = 0}, dead = false, desc = "准确增加5点", duration = 7200, groupid = 103, icon = "label_tubiao_shengmingzengjia.png", save = 1}
gdGenes[50000] = {id = 50000, name = "勇士图腾", class = 100, data = {x = 5, y = 0, z = 0}, dead = false, desc = "拾取图腾，攻击力增加", duration = 300, groupid = 104, icon = "label_tubiao_gongjizengjia.png", save = 0}
-- our own content: the buff genes of the VIP levels (50000 + level) and of the two member cards.
-- The privileges themselves are applied by the game server from the VIP tables; the gene shows
-- the state and lasts as long as the level or the card. One group for the VIP levels, so a new
-- level replaces the buff of the old one.
gdGenes[50001] = {id = 50001, name = "VIP1特权", class = 0, data = {x = 0, y = 0, z = 0}, dead = false, desc = "全属性提升0.5%，杀怪经验增加1%", duration = 0, groupid = 108, icon = "label_tubiao_vip.png", save = 1}
gdGenes[50002] = {id = 50002, name = "VIP2特权", class = 0, data = {x = 0, y = 0, z = 0}, dead = false, desc = "全属性提升1%，杀怪经验增加3%", duration = 0, groupid = 108, icon = "label_tubiao_vip.png", save = 1}
gdGenes[50003] = {id = 50003, name = "VIP3特权", class = 0, data = {x = 0, y = 0, z = 0}, dead = false, desc = "全属性提升1.5%，杀怪经验增加6%", duration = 0, groupid = 108, icon = "label_tubiao_vip.png", save = 1}
gdGenes[50004] = {id = 50004, name = "VIP4特权", class = 0, data = {x = 0, y = 0, z = 0}, dead = false, desc = "全属性提升2%，杀怪经验增加10%", duration = 0, groupid = 108, icon = "label_tubiao_vip.png", save = 1}
gdGenes[50005] = {id = 50005, name = "VIP5特权", class = 0, data = {x = 0, y = 0, z = 0}, dead = false, desc = "全属性提升3%，杀怪经验增加15%", duration = 0, groupid = 108, icon = "label_tubiao_vip.png", save = 1}
gdGenes[50006] = {id = 50006, name = "VIP6特权", class = 0, data = {x = 0, y = 0, z = 0}, dead = false, desc = "全属性提升5%，杀怪经验增加20%", duration = 0, groupid = 108, icon = "label_tubiao_vip.png", save = 1}
gdGenes[50007] = {id = 50007, name = "VIP7特权", class = 0, data = {x = 0, y = 0, z = 0}, dead = false, desc = "全属性提升7%，杀怪经验增加25%", duration = 0, groupid = 108, icon = "label_tubiao_vip.png", save = 1}
gdGenes[50008] = {id = 50008, name = "VIP8特权", class = 0, data = {x = 0, y = 0, z = 0}, dead = false, desc = "全属性提升10%，杀怪经验增加30%", duration = 0, groupid = 108, icon = "label_tubiao_vip.png", save = 1}
gdGenes[50009] = {id = 50009, name = "VIP9特权", class = 0, data = {x = 0, y = 0, z = 0}, dead = false, desc = "全属性提升13%，杀怪经验增加40%", duration = 0, groupid = 108, icon = "label_tubiao_vip.png", save = 1}
gdGenes[50010] = {id = 50010, name = "VIP10特权", class = 0, data = {x = 0, y = 0, z = 0}, dead = false, desc = "全属性提升16%，杀怪经验增加50%", duration = 0, groupid = 108, icon = "label_tubiao_vip.png", save = 1}
gdGenes[50011] = {id = 50011, name = "月卡特权", class = 0, data = {x = 0, y = 0, z = 0}, dead = false, desc = "刷怪经验+10%，每日原地复活+1，强化成功率+5%", duration = 0, groupid = 0, icon = "label_tubiao_yueka.png", save = 1}
gdGenes[50012] = {id = 50012, name = "终身卡特权", class = 0, data = {x = 0, y = 0, z = 0}, dead = false, desc = "刷怪经验+15%，每日原地复活+1，强化成功率+5%", duration = 0, groupid = 0, icon = "label_tubiao_zhongshenka.png", save = 1}
-- our own content, as above: the genes of the head titles and the rules
gdGenes[50100] = {id = 50100, name = "第一战士", class = 0, data = {x = 0, y = 0, z = 0}, dead = false, desc = 0, duration = 0, groupid = 0, icon = 0, save = 1}
gdGenes[50101] = {id = 50101, name = "第一法师", class = 0, data = {x = 0, y = 0, z = 0}, dead = false, desc = 0, duration = 0, groupid = 0, icon = 0, save = 1}
gdGenes[50102] = {id = 50102, name = "第一道士", class = 0, data = {x = 0, y = 0, z = 0}, dead = false, desc = 0, duration = 0, groupid = 0, icon = 0, save = 1}
gdGenes[50103] = {id = 50103, name = "称号经验加成", class = 0, data = {x = 0, y = 0, z = 0}, dead = false, desc = 0, duration = 0, groupid = 0, icon = 0, save = 1}
gdGenes[50104] = {id = 50104, name = "称号属性加成", class = 0, data = {x = 0, y = 0, z = 0}, dead = false, desc = 0, duration = 0, groupid = 0, icon = 0, save = 1}
gdGenes[50105] = {id = 50105, name = "称号属性加成", class = 0, data = {x = 0, y = 0, z = 0}, dead = false, desc = 0, duration = 0, groupid = 0, icon = 0, save = 1}
gdGenes[50106] = {id = 50106, name = "称号属性加成", class = 0, data = {x = 0, y = 0, z = 0}, dead = false, desc = 0, duration = 0, groupid = 0, icon = 0, save = 1}
gdGenes[50107] = {id = 50107, name = "称号属性加成", class = 0, data = {x = 0, y = 0, z = 0}, dead = false, desc = 0, duration = 0, groupid = 0, icon = 0, save = 1}
gdGenes[50108] = {id = 50108, name = "称号属性加成", class = 0, data = {x = 0, y = 0, z = 0}, dead = false, desc = 0, duration = 0, groupid = 0, icon = 0, save = 1}
gdGenes[50109] = {id = 50109, name = "称号金钱加成", class = 0, data = {x = 0, y = 0, z = 0}, dead = false, desc = 0, duration = 0, groupid = 0, icon = 0, save = 1}
gdGenes[50110] = {id = 50110, name = "称号金钱加成", class = 0, data = {x = 0, y = 0, z = 0}, dead = false, desc = 0, duration = 0, groupid = 0, icon = 0, save = 1}
gdGenes[50111] = {id = 50111, name = "竞技之王", class = 0, data = {x = 0, y = 0, z = 0}, dead = false, desc = 0, duration = 0, groupid = 0, icon = 0, save = 1}
gdGenes[50112] = {id = 50112, name = "杀戮之王", class = 0, data = {x = 0, y = 0, z = 0}, dead = false, desc = 0, duration = 0, groupid = 0, icon = 0, save = 1}
gdGenes[50113] = {id = 50113, name = "决斗之王", class = 0, data = {x = 0, y = 0, z = 0}, dead = false, desc = 0, duration = 0, groupid = 0, icon = 0, save = 1}
gdGenes[50200] = {id = 50200, name = "称号计时", class = 0, data = {x = 0, y = 0, z = 0}, dead = false, desc = "称号到期后移除", duration = 604800, groupid = 0, icon = 0, save = 1}
gdGenes[50201] = {id = 50201, name = "称号计时", class = 0, data = {x = 0, y = 0, z = 0}, dead = false, desc = "称号到期后移除", duration = 604800, groupid = 0, icon = 0, save = 1}
gdGenes[50900] = {id = 50900, name = "降魔副本状态", class = 0, data = {x = 0, y = 0, z = 0}, dead = true, desc = "离开副本时收回副本药剂", duration = 0, groupid = 0, icon = 0, save = 0}
gdGenes[60000] = {id = 60000, name = "避毒药剂", class = 0, data = {x = 0, y = 0, z = 0}, dead = true, desc = "免疫副本毒雾", duration = 1800, groupid = 105, icon = "label_tubiao_bidu.png", save = 0}
gdGenes[60001] = {id = 60001, name = "攻击药剂", class = 0, data = {x = 0, y = 0, z = 0}, dead = true, desc = "攻击力增加35%", duration = 1800, groupid = 106, icon = "label_tubiao_gongjizengjia.png", save = 0}
gdGenes[60002] = {id = 60002, name = "防御药剂", class = 0, data = {x = 0, y = 0, z = 0}, dead = true, desc = "防御增加25%", duration = 1800, groupid = 107, icon = "label_tubiao_fangyuzengjia.png", save = 0}
gdGenes[60003] = {id = 60003, name = "中毒", class = 0, data = {x = 0, y = 0, z = 0}, dead = true, desc = "身中副本毒雾", duration = 0, groupid = 0, icon = "label_tubiao_zhongdu.png", save = 0}

-- our own content: the other guild auras, 70001-70005, in the form of the ancestors' aura below:
-- x is the aura's amount, the lifetime its ten minutes, and each aura has a group of its own.
gdGenes[70001] = {id = 70001, name = "嗜血光环", class = 100, data = {x = 10, y = 0, z = 0}, dead = false, desc = "伤害输出+10%", duration = 600, groupid = 71, icon = "label_tubiao_gongjizengjia.png", save = 0}
gdGenes[70002] = {id = 70002, name = "圣盾光环", class = 100, data = {x = 50, y = 0, z = 0}, dead = false, desc = "最大物理防御+50", duration = 600, groupid = 72, icon = "label_tubiao_fangyuzengjia.png", save = 0}
gdGenes[70003] = {id = 70003, name = "神赐光环", class = 100, data = {x = 50, y = 0, z = 0}, dead = false, desc = "最大魔法防御+50", duration = 600, groupid = 73, icon = "label_tubiao_fangyuzengjia.png", save = 0}
gdGenes[70004] = {id = 70004, name = "永恒光环", class = 100, data = {x = 5, y = 0, z = 0}, dead = false, desc = "生命值上限+5%", duration = 600, groupid = 74, icon = "label_tubiao_shengmingzengjia.png", save = 0}
gdGenes[70005] = {id = 70005, name = "秘法光环", class = 100, data = {x = 5, y = 0, z = 0}, dead = false, desc = "魔法值上限+5%", duration = 600, groupid = 75, icon = "label_tubiao_mofazengjia.png", save = 0}

-- the ancestors' aura
gdGenes[70006] = {id = 70006, name = "先祖光环", class = 100, data = {x = 20, y = 0, z = 0}, dead = false, desc = "杀怪经验增加5%", duration = 1800, groupid = 76, icon = "label_tubiao_jingu.png", save = 0}

-- our own content: the stat genes of mounts and skills that the rules attach by id
gdGenes[10103] = {id = 10103, name = "坐骑魔御", class = 0, data = {x = 0, y = 0, z = 0}, dead = true, desc = "魔法防御上限+10%", duration = 0, groupid = 0, icon = 0, save = 0}
gdGenes[10104] = {id = 10104, name = "坐骑物御", class = 0, data = {x = 0, y = 0, z = 0}, dead = true, desc = "物理防御上限+10%", duration = 0, groupid = 0, icon = 0, save = 0}
gdGenes[20004] = {id = 20004, name = "毒云", class = 0, data = {x = 0, y = 0, z = 0}, dead = true, desc = "每秒损失生命", duration = 10, groupid = 0, icon = 0, save = 0}
gdGenes[20005] = {id = 20005, name = "毒云", class = 0, data = {x = 0, y = 0, z = 0}, dead = true, desc = "每秒损失生命", duration = 10, groupid = 0, icon = 0, save = 0}
gdGenes[20006] = {id = 20006, name = "毒云", class = 0, data = {x = 0, y = 0, z = 0}, dead = true, desc = "每秒损失生命", duration = 10, groupid = 0, icon = 0, save = 0}
gdGenes[20007] = {id = 20007, name = "毒云", class = 0, data = {x = 0, y = 0, z = 0}, dead = true, desc = "每秒损失生命，攻击速度降低", duration = 10, groupid = 0, icon = 0, save = 0}
gdGenes[20008] = {id = 20008, name = "铁壁", class = 0, data = {x = 0, y = 0, z = 0}, dead = true, desc = "防御+10%", duration = 15, groupid = 0, icon = 0, save = 0}
gdGenes[20009] = {id = 20009, name = "铁壁", class = 0, data = {x = 0, y = 0, z = 0}, dead = true, desc = "防御+15%", duration = 15, groupid = 0, icon = 0, save = 0}
gdGenes[20010] = {id = 20010, name = "铁壁", class = 0, data = {x = 0, y = 0, z = 0}, dead = true, desc = "防御+10%，受到的伤害降低", duration = 15, groupid = 0, icon = 0, save = 0}
gdGenes[20011] = {id = 20011, name = "铁壁", class = 0, data = {x = 0, y = 0, z = 0}, dead = true, desc = "防御+15%，受到的伤害降低", duration = 15, groupid = 0, icon = 0, save = 0}
gdGenes[20017] = {id = 20017, name = "守关", class = 0, data = {x = 0, y = 0, z = 0}, dead = true, desc = "防御与生命上限提高", duration = 20, groupid = 0, icon = 0, save = 0}
gdGenes[20018] = {id = 20018, name = "守关", class = 0, data = {x = 0, y = 0, z = 0}, dead = true, desc = "防御与生命上限提高", duration = 20, groupid = 0, icon = 0, save = 0}
gdGenes[20019] = {id = 20019, name = "守关", class = 0, data = {x = 0, y = 0, z = 0}, dead = true, desc = "防御与生命上限提高", duration = 20, groupid = 0, icon = 0, save = 0}
gdGenes[20020] = {id = 20020, name = "守关", class = 0, data = {x = 0, y = 0, z = 0}, dead = true, desc = "防御、攻击与生命上限提高", duration = 20, groupid = 0, icon = 0, save = 0}
gdGenes[20021] = {id = 20021, name = "驯魔", class = 0, data = {x = 0, y = 0, z = 0}, dead = true, desc = "攻击速度提高", duration = 15, groupid = 0, icon = 0, save = 0}
gdGenes[20022] = {id = 20022, name = "驯魔", class = 0, data = {x = 0, y = 0, z = 0}, dead = true, desc = "攻击提高，攻击速度提高", duration = 15, groupid = 0, icon = 0, save = 0}
gdGenes[20023] = {id = 20023, name = "驯魔", class = 0, data = {x = 0, y = 0, z = 0}, dead = true, desc = "攻击+10%", duration = 15, groupid = 0, icon = 0, save = 0}
gdGenes[20024] = {id = 20024, name = "驯魔", class = 0, data = {x = 0, y = 0, z = 0}, dead = true, desc = "攻击+15%", duration = 15, groupid = 0, icon = 0, save = 0}
gdGenes[20025] = {id = 20025, name = "焚天", class = 0, data = {x = 0, y = 0, z = 0}, dead = true, desc = "攻击提高，受到的伤害增加", duration = 15, groupid = 0, icon = 0, save = 0}
gdGenes[20026] = {id = 20026, name = "焚天", class = 0, data = {x = 0, y = 0, z = 0}, dead = true, desc = "攻击提高，受到的伤害增加", duration = 15, groupid = 0, icon = 0, save = 0}
gdGenes[20028] = {id = 20028, name = "冰天", class = 0, data = {x = 0, y = 0, z = 0}, dead = true, desc = "攻击速度降低", duration = 5, groupid = 0, icon = 0, save = 0}
gdGenes[20029] = {id = 20029, name = "冰天", class = 0, data = {x = 0, y = 0, z = 0}, dead = true, desc = "攻击速度降低", duration = 5, groupid = 0, icon = 0, save = 0}
gdGenes[20030] = {id = 20030, name = "冰天", class = 0, data = {x = 0, y = 0, z = 0}, dead = true, desc = "攻击速度降低", duration = 5, groupid = 0, icon = 0, save = 0}
gdGenes[20031] = {id = 20031, name = "冰天", class = 0, data = {x = 0, y = 0, z = 0}, dead = true, desc = "攻击速度降低", duration = 5, groupid = 0, icon = 0, save = 0}
gdGenes[20032] = {id = 20032, name = "冰天", class = 0, data = {x = 0, y = 0, z = 0}, dead = true, desc = "攻击速度与魔法防御降低", duration = 5, groupid = 0, icon = 0, save = 0}
gdGenes[20036] = {id = 20036, name = "咆哮", class = 0, data = {x = 0, y = 0, z = 0}, dead = true, desc = "攻击力增加10%", duration = 8, groupid = 0, icon = 0, save = 0}
gdGenes[20037] = {id = 20037, name = "咆哮", class = 0, data = {x = 0, y = 0, z = 0}, dead = true, desc = "攻击力减少10%", duration = 8, groupid = 0, icon = 0, save = 0}
gdGenes[20040] = {id = 20040, name = "熔岩霸主", class = 0, data = {x = 0, y = 0, z = 0}, dead = true, desc = "受到的魔法伤害降低", duration = 20, groupid = 0, icon = 0, save = 0}

-- our own content: the effect genes without records so far; 20305 shows the under-attack look
-- while held, 20306 carries no behaviour of its own
gdGenes[20305] = {id = 20305, name = "受击", class = 0, data = {x = 0, y = 0, z = 0}, dead = true, desc = "正在受到攻击", duration = 3, groupid = 0, icon = 0, save = 0}
gdGenes[20306] = {id = 20306, name = 0, class = 0, data = {x = 0, y = 0, z = 0}, dead = true, desc = 0, duration = 3, groupid = 0, icon = 0, save = 0}

-- our own content: the timed blessings of the dice board's cell event 3 (outcomes 1 to 5), in
-- the form of 39075 and 39076: class 100, the effect read by the game server, each its own group.
gdGenes[39070] = {id = 39070, name = "双倍经验", class = 100, data = {x = 0, y = 0, z = 0}, dead = false, desc = "打怪经验增加100%", duration = 1800, groupid = 109, icon = "label_tubiao_jingyan.png", save = 1}
gdGenes[39071] = {id = 39071, name = "强健体魄", class = 100, data = {x = 0, y = 0, z = 0}, dead = false, desc = "生命上限增加10%", duration = 600, groupid = 110, icon = "label_tubiao_shengmingzengjia.png", save = 1}
gdGenes[39072] = {id = 39072, name = "清晰思维", class = 100, data = {x = 0, y = 0, z = 0}, dead = false, desc = "魔法上限增加10%", duration = 600, groupid = 111, icon = "label_tubiao_mofazengjia.png", save = 1}
gdGenes[39073] = {id = 39073, name = "精神力战法", class = 100, data = {x = 0, y = 0, z = 0}, dead = false, desc = "最大魔法防御增加100", duration = 600, groupid = 112, icon = "label_tubiao_fangyuzengjia.png", save = 1}
gdGenes[39074] = {id = 39074, name = "神圣战甲术", class = 100, data = {x = 0, y = 0, z = 0}, dead = false, desc = "最大物理防御增加100", duration = 600, groupid = 113, icon = "label_tubiao_fangyuzengjia.png", save = 1}

-- our own content: the worship state of the city master guild, levels 1 to 5 (one group: a higher
-- level replaces a lower one)
gdGenes[40101] = {id = 40101, name = "膜拜之力1级", class = 100, data = {x = 10, y = 0, z = 0}, dead = false, desc = "打怪经验增加10%", duration = 3600, groupid = 120, icon = "label_tubiao_jingyan.png", save = 1}
gdGenes[40102] = {id = 40102, name = "膜拜之力2级", class = 100, data = {x = 20, y = 0, z = 0}, dead = false, desc = "打怪经验增加20%", duration = 3600, groupid = 120, icon = "label_tubiao_jingyan.png", save = 1}
gdGenes[40103] = {id = 40103, name = "膜拜之力3级", class = 100, data = {x = 30, y = 0, z = 0}, dead = false, desc = "打怪经验增加30%", duration = 3600, groupid = 120, icon = "label_tubiao_jingyan.png", save = 1}
gdGenes[40104] = {id = 40104, name = "膜拜之力4级", class = 100, data = {x = 40, y = 0, z = 0}, dead = false, desc = "打怪经验增加40%", duration = 3600, groupid = 120, icon = "label_tubiao_jingyan.png", save = 1}
gdGenes[40105] = {id = 40105, name = "膜拜之力5级", class = 100, data = {x = 50, y = 0, z = 0}, dead = false, desc = "打怪经验增加50%", duration = 3600, groupid = 120, icon = "label_tubiao_jingyan.png", save = 1}
