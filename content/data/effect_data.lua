-- data/effect_data: the numbered interface effects, each with its sprite sheet under
-- "data-a/animation/". The table is created only when absent and its rows are assigned one by one,
-- so a reload rewrites these rows and keeps any other.
gdEffect = init_table_safely(gdEffect)
gdEffect[1] = {id = 1, name = "物品强化成功", path = "effect/ei_001"}
gdEffect[2] = {id = 2, name = "物品强化失败", path = "effect/ei_002"}
gdEffect[3] = {id = 3, name = "物品边框", path = "effect/fang_yellow"}
gdEffect[4] = {id = 4, name = "主界面上方按钮", path = "effect/e_131"}
gdEffect[5] = {id = 5, name = "魂石镶嵌界面", path = "effect/e_132"}
gdEffect[6] = {id = 6, name = "宠物升级特效", path = "effect/e_133"}
gdEffect[7] = {id = 7, name = "真元升级特效", path = "effect/e_134"}
gdEffect[8] = {id = 8, name = "真元开启特效", path = "effect/e_135"}
gdEffect[9] = {id = 9, name = "装备层级1级", path = "effect/e_143"}
gdEffect[10] = {id = 10, name = "全服通知边栏", path = "effect/e_144"}
gdEffect[11] = {id = 11, name = "装备层级2级", path = "effect/e_148"}
gdEffect[12] = {id = 12, name = "装备层级3级", path = "effect/e_149"}
gdEffect[13] = {id = 13, name = "装备转生等级", path = "effect/zhuansheng"}
gdEffect[14] = {id = 14, name = "装备层级4级", path = "effect/e_151"}
gdEffect[15] = {id = 15, name = "宠物获得10倍经验", path = "effect/e_152"}
gdEffect[16] = {id = 16, name = "直升一级", path = "effect/e_153"}
gdEffect[17] = {id = 17, name = "稀有物品/礼包物品", path = "effect/e_136"}
gdEffect[18] = {id = 18, name = "loading界面特效", path = "effect/e_156"}
gdEffect[19] = {id = 19, name = "ghost选中动画", path = "effect/e_002"}
gdEffect[20] = {id = 20, name = "物品ghost闪星星", path = "effect/e_000"}
gdEffect[21] = {id = 21, name = "被陨石选中", path = "effect/e_174"}
gdEffect[22] = {id = 22, name = "被冰冻", path = "effect/e_171"}
