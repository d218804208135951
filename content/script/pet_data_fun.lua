-- script/pet_data_fun: the three skills of a pet's menu, ids from 0, with their icon (res) and
-- name. Assigned afresh on every run.
pet_data_fun = {
  NodePetSkill = {
    [0] = {res = "data-a/ui/ui_pet/pet_pickup_skill.png", name = "拾取"},
    [1] = {res = "data-a/ui/ui_pet/pet_bag_skill.png", name = "背包"},
    [2] = {res = "data-a/ui/ui_pet/pet_flag.png", name = "摆摊"},
  },
}
