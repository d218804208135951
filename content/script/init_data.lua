-- script/init_data: the default settings every player's settings record starts from. The
-- switches are 1 on and 0 off; each update_functor_<rule> rule is four numbers: on or off, the
-- rule's two numbers of the settings screen, and the item or skill it uses. Assigned afresh on
-- every run.
gdgameinit_data = {
  already_enter_game = 1,
  hide_wing = 0,
  hide_pet = 0,
  hide_dog = 0,
  show_my_guild_player = 0,
  show_my_social_player = 0,
  use_default_equip = 0,
  show_monstername = 1,
  show_itemname = 1,
  show_bagwarm = 1,
  auto_attack_on = 1,
  auto_fs_zidongkaidun = 1,
  auto_ds_zidongzhaohuanbaobao = 1,
  pickitem_1_35_on = 1,
  pickitem_35_40_on = 1,
  pickitem_40_45_on = 1,
  pickitem_45_50_on = 1,
  pickitem_50_55_on = 1,
  pickitem_55__on = 1,
  pickitem_cailiao_on = 1,
  pickitem_shiyong_on = 1,
  pickitem_chixuyao_on = 1,
  pickitem_shunhuiyao_on = 1,
  pickitem_autopick_on = 1,
  pickitem_tips_on = 1,
  pickitem_pickmoney_on = 1,
  update_functor_0_1 = 0, update_functor_0_2 = 0, update_functor_0_3 = 0, update_functor_0_4 = 0,
  -- a health potion
  update_functor_101_1 = 1, update_functor_101_2 = 17, update_functor_101_3 = 70, update_functor_101_4 = 39003,
  -- an instant potion
  update_functor_102_1 = 1, update_functor_102_2 = 1, update_functor_102_3 = 60, update_functor_102_4 = 39009,
  -- a scroll back to the safe area
  update_functor_103_1 = 0, update_functor_103_2 = 1, update_functor_103_3 = 20, update_functor_103_4 = 30021,
  -- a mana potion
  update_functor_121_1 = 1, update_functor_121_2 = 24, update_functor_121_3 = 70, update_functor_121_4 = 39007,
  -- an instant potion
  update_functor_122_1 = 1, update_functor_122_2 = 1, update_functor_122_3 = 60, update_functor_122_4 = 39009,
  -- an oil that repairs all worn equipment
  update_functor_140_1 = 1, update_functor_140_2 = 1, update_functor_140_3 = 10, update_functor_140_4 = 30017,
  -- a taoist skill
  update_functor_201_1 = 1, update_functor_201_2 = 10, update_functor_201_3 = 70, update_functor_201_4 = 301,
}
