-- script/itemspecial_data: the wing-merge list, a global the forging screen reads. The module's
-- other lists (quick use, rebirth forging, equipment upgrade, batch use, pet eggs) are fixed in
-- its predicates. Assigned afresh on every run.
itemSpecialMerged = {80012, 80013, 80000}
