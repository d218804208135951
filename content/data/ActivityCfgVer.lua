-- data/ActivityCfgVer: the configuration version that the client's tables hold for each operations
-- activity whose configuration a patch (data/ActivityCfgPatch) can replace, keyed by open-id.
--
-- Reload: tActivityCfgVer is guarded and then assigned afresh, so every load restores the versions
-- below, whatever patches had set. GetActivityCfgVer (the layer's own code) reads the table when
-- called: the Ver of the record under an open-id, or 1 when there is none (as for the activity and
-- exchange shops, 20402 and 20403). Name repeats the childinterface of the activity's sub-panel text
-- (the lucky wheel, which has none, carries the name of its one event); IsChanged is read by nothing.
-- The two flash sales load with 3 while their patches bring 2.

tActivityCfgVer = init_table_safely(tActivityCfgVer)
tActivityCfgVer = {
  [20404] = {ID = 20404, IsChanged = 0, Name = "每日回馈", Ver = 1},
  [20405] = {ID = 20405, IsChanged = 0, Name = "强化回馈", Ver = 1},
  [20406] = {ID = 20406, IsChanged = 0, Name = "宠物回馈", Ver = 1},
  [20407] = {ID = 20407, IsChanged = 0, Name = "魂石回馈", Ver = 1},
  [20408] = {ID = 20408, IsChanged = 0, Name = "翅膀回馈", Ver = 1},
  [20409] = {ID = 20409, IsChanged = 0, Name = "寻宝回馈", Ver = 1},
  [20410] = {ID = 20410, IsChanged = 0, Name = "时装回馈", Ver = 1},
  [20411] = {ID = 20411, IsChanged = 0, Name = "幻武回馈", Ver = 1},
  [20412] = {ID = 20412, IsChanged = 0, Name = "元宝回馈", Ver = 1},
  [20413] = {ID = 20413, IsChanged = 0, Name = "累计充值", Ver = 1},
  [20414] = {ID = 20414, IsChanged = 0, Name = "重复充值", Ver = 1},
  [20415] = {ID = 20415, IsChanged = 0, Name = "单笔充值", Ver = 1},
  [20416] = {ID = 20416, IsChanged = 0, Name = "活动首充", Ver = 1},
  [20417] = {ID = 20417, IsChanged = 0, Name = "幸运大转盘", Ver = 1},
  [20418] = {ID = 20418, IsChanged = 0, Name = "马上抢购", Ver = 3},
  [20419] = {ID = 20419, IsChanged = 0, Name = "疯狂抢购", Ver = 3},
}
