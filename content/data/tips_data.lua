-- data/tips_data: the templates of the client's confirmation and information dialogs. Each "%s"
-- of `content` is filled in order by a value the client gives when it opens the dialog; `button`
-- lists the buttons, the affirmative one first; `select` lists the check boxes under the text.
-- The table is created only when absent and its rows are assigned one by one, so a reload rewrites
-- these rows and keeps any other.
gdTips = init_table_safely(gdTips)
gdTips[1] = {id = 1, title = "交易请求", content = "%s请求与您交易", button = {{name = "同意"}, {name = "拒绝"}}, select = {}}
gdTips[2] = {id = 2, title = "交易结果", content = "%s拒绝与您交易", button = {{name = "确定"}}, select = {}}
gdTips[3] = {id = 3, title = "交易操作", content = "是否与%s中断交易", button = {{name = "确定"}, {name = "取消"}}, select = {}}
gdTips[4] = {id = 4, title = "交易结果", content = "交易失败", button = {{name = "确定"}}, select = {}}
gdTips[5] = {id = 5, title = "交易结果", content = "交易成功", button = {{name = "确定"}}, select = {}}
gdTips[6] = {id = 6, title = "拾取金钱", content = "宠物可以帮您拾取金币", button = {{name = "前往设置"}, {name = "取消"}}, select = {}}
-- the help texts of rows 7, 8, 9 and the confirmation of row 69 are our own wording
gdTips[7] = {id = 7, title = "拾取物品", content = "宠物达到2级后可以帮您拾取物品，详细的拾取选项请在系统设置中设置。",
             button = {{name = "前往设置"}, {name = "取消"}}, select = {}}
gdTips[8] = {id = 8, title = "摆摊", content = "宠物达到10级后可以为您摆摊，摊位有5个格子；宠物达到40级后可以开启高级摆摊。",
             button = {{name = "开始摆摊"}}, select = {}}
gdTips[9] = {id = 9, title = "高级摆摊", content = "宠物达到40级后可以开启高级摆摊，摊位有10个格子。",
             button = {{name = "开始摆摊"}}, select = {}}
gdTips[10] = {id = 10, title = "角色删除", content = "你确定要删除这个角色吗？", button = {{name = "确定"}, {name = "取消"}}, select = {}}
gdTips[11] = {id = 11, title = "物品丢弃", content = "你确定要丢弃这个物品吗？", button = {{name = "确定"}, {name = "取消"}}, select = {}}
gdTips[12] = {id = 12, title = "召唤兽升级", content = "是否使用召唤兽灵魄或%s元宝使召唤兽直接升至满级？",
              button = {{name = "确定"}, {name = "取消"}}, select = {}}
gdTips[69] = {id = 69, title = "刷新美女", content = "刷新美女需要花费200元宝，是否确定刷新？",
              button = {{name = "确定"}, {name = "取消"}}, select = {{str = "不再提示"}}}
