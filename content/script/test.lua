-- script/test: a developer script, run by hand (no start-up list loads it) to try new clothing,
-- weapon and wing art on a character:
--   1. create a new character;
--   2. put the new art into the clothing and weapon art folders;
--   3. enter the art names below;
--   4. run the game's "load" command;
--   5. put the items on (the command sender gives the items 70000, 70001, 70002 and 80000).
-- Running the module sets the `anim` of the clothing 70000 and 70001, the weapon 70002 and the
-- wings 80000 to these names.
test_cloth_anim = "m_001"
test_weapon_anim = "w_001"
test_wing_anim = "c_000"
