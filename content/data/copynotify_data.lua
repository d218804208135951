-- data/copynotify_data: the dungeon hints, by the dungeon's map id. The guide opens the hint panel
-- with a row's key on a level-up to the row's `notify_lvl`; the panel reads the row itself.
-- Created only when absent, so a reload keeps the table and assigns its rows again.
-- The description sentence is our own, the same in every row.
gdCopyNotify = init_table_safely(gdCopyNotify)
gdCopyNotify[1000] = {id = 1000, copyName = "暗灵深渊", desc = "魔王正在深处等候挑战者，击败它便能夺得它守护的宝藏！", flygoal = 126, notify_lvl = 35, recommend_lvl = 35, recommendbattle = 1000}
gdCopyNotify[1001] = {id = 1001, copyName = "皇宫遗迹", desc = "魔王正在深处等候挑战者，击败它便能夺得它守护的宝藏！", flygoal = 126, notify_lvl = 40, recommend_lvl = 40, recommendbattle = 1250}
gdCopyNotify[1002] = {id = 1002, copyName = "地底矿洞", desc = "魔王正在深处等候挑战者，击败它便能夺得它守护的宝藏！", flygoal = 126, notify_lvl = 37, recommend_lvl = 37, recommendbattle = 1170}
gdCopyNotify[1004] = {id = 1004, copyName = "远古矿洞", desc = "魔王正在深处等候挑战者，击败它便能夺得它守护的宝藏！", flygoal = 126, notify_lvl = 42, recommend_lvl = 42, recommendbattle = 1200}
gdCopyNotify[1005] = {id = 1005, copyName = "熔岩藏宝地", desc = "魔王正在深处等候挑战者，击败它便能夺得它守护的宝藏！", flygoal = 126, notify_lvl = 45, recommend_lvl = 45, recommendbattle = 3000}
gdCopyNotify[1006] = {id = 1006, copyName = "永清湖", desc = "魔王正在深处等候挑战者，击败它便能夺得它守护的宝藏！", flygoal = 127, notify_lvl = 50, recommend_lvl = 50, recommendbattle = 1600}
gdCopyNotify[1007] = {id = 1007, copyName = "万妖巢穴", desc = "魔王正在深处等候挑战者，击败它便能夺得它守护的宝藏！", flygoal = 127, notify_lvl = 55, recommend_lvl = 55, recommendbattle = 3100}
gdCopyNotify[1008] = {id = 1008, copyName = "炎陵遗迹", desc = "魔王正在深处等候挑战者，击败它便能夺得它守护的宝藏！", flygoal = 127, notify_lvl = 48, recommend_lvl = 48, recommendbattle = 5000}
gdCopyNotify[1009] = {id = 1009, copyName = "伏魔斗场", desc = "魔王正在深处等候挑战者，击败它便能夺得它守护的宝藏！", flygoal = 127, notify_lvl = 60, recommend_lvl = 60, recommendbattle = 4580}
gdCopyNotify[1030] = {id = 1030, copyName = "转生地陵", desc = "魔王正在深处等候挑战者，击败它便能夺得它守护的宝藏！", flygoal = 133, notify_lvl = 65, recommend_lvl = 65, recommendbattle = 4500}
