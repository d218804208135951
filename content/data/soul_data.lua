-- data/soul_data: the 30 soul levels on six floors, the floors, and the soul skills by level.
-- A level holds level, levelname, floor, floorname, need, template (one id per career: 100 x career +
-- level) and three groups of seven numbers (b..., f..., m...: agi, damage, heal, int, speed, str, vit).
-- Reload: the three tables are replaced by the literal tables below.
gdSoul = init_table_safely(gdSoul)
gdSoulFloor = init_table_safely(gdSoulFloor)
gdSoulSkill = init_table_safely(gdSoulSkill)

gdSoul = {
  [1] = {level = 1, levelname = "角宿一", floor = 1, floorname = "一层", need = 100, template = {101, 201, 301},
    bagi = 0, bdamage = 0, bheal = 0, bint = 0, bspeed = 15, bstr = 0, bvit = 0, fagi = 0, fdamage = -40, fheal = 40, fint = 0, fspeed = 0, fstr = 0, fvit = 60, magi = 0, mdamage = 15, mheal = 0, mint = 0, mspeed = 0, mstr = 0, mvit = 0},
  [2] = {level = 2, levelname = "角宿二", floor = 1, floorname = "一层", need = 200, template = {102, 202, 302},
    bagi = 0, bdamage = 0, bheal = 0, bint = 0, bspeed = 15, bstr = 0, bvit = 0, fagi = 0, fdamage = -40, fheal = 40, fint = 0, fspeed = 0, fstr = 0, fvit = 60, magi = 0, mdamage = 15, mheal = 0, mint = 0, mspeed = 0, mstr = 0, mvit = 0},
  [3] = {level = 3, levelname = "角宿三", floor = 1, floorname = "一层", need = 300, template = {103, 203, 303},
    bagi = 0, bdamage = 0, bheal = 0, bint = 0, bspeed = 15, bstr = 0, bvit = 0, fagi = 0, fdamage = -40, fheal = 40, fint = 0, fspeed = 0, fstr = 0, fvit = 60, magi = 0, mdamage = 15, mheal = 0, mint = 0, mspeed = 0, mstr = 0, mvit = 0},
  [4] = {level = 4, levelname = "角宿四", floor = 1, floorname = "一层", need = 450, template = {104, 204, 304},
    bagi = 0, bdamage = 0, bheal = 0, bint = 0, bspeed = 15, bstr = 0, bvit = 0, fagi = 0, fdamage = -40, fheal = 40, fint = 0, fspeed = 0, fstr = 0, fvit = 60, magi = 0, mdamage = 15, mheal = 0, mint = 0, mspeed = 0, mstr = 0, mvit = 0},
  [5] = {level = 5, levelname = "角宿五", floor = 1, floorname = "一层", need = 700, template = {105, 205, 305},
    bagi = 0, bdamage = 0, bheal = 0, bint = 0, bspeed = 15, bstr = 0, bvit = 0, fagi = 0, fdamage = -40, fheal = 40, fint = 0, fspeed = 0, fstr = 0, fvit = 60, magi = 0, mdamage = 15, mheal = 0, mint = 0, mspeed = 0, mstr = 0, mvit = 0},
  -- our own content: levels 6 to 30 (floors 2 to 6), their stat groups growing with the floor
  [6] = {level = 6, levelname = "亢宿一", floor = 2, floorname = "二层", need = 850, template = {106, 206, 306},
    bagi = 0, bdamage = 0, bheal = 0, bint = 0, bspeed = 30, bstr = 0, bvit = 0, fagi = 0, fdamage = -80, fheal = 80, fint = 0, fspeed = 0, fstr = 0, fvit = 120, magi = 0, mdamage = 30, mheal = 0, mint = 0, mspeed = 0, mstr = 0, mvit = 0},
  [7] = {level = 7, levelname = "亢宿二", floor = 2, floorname = "二层", need = 1050, template = {107, 207, 307},
    bagi = 0, bdamage = 0, bheal = 0, bint = 0, bspeed = 30, bstr = 0, bvit = 0, fagi = 0, fdamage = -80, fheal = 80, fint = 0, fspeed = 0, fstr = 0, fvit = 120, magi = 0, mdamage = 30, mheal = 0, mint = 0, mspeed = 0, mstr = 0, mvit = 0},
  [8] = {level = 8, levelname = "亢宿三", floor = 2, floorname = "二层", need = 1250, template = {108, 208, 308},
    bagi = 0, bdamage = 0, bheal = 0, bint = 0, bspeed = 30, bstr = 0, bvit = 0, fagi = 0, fdamage = -80, fheal = 80, fint = 0, fspeed = 0, fstr = 0, fvit = 120, magi = 0, mdamage = 30, mheal = 0, mint = 0, mspeed = 0, mstr = 0, mvit = 0},
  [9] = {level = 9, levelname = "亢宿四", floor = 2, floorname = "二层", need = 1550, template = {109, 209, 309},
    bagi = 0, bdamage = 0, bheal = 0, bint = 0, bspeed = 30, bstr = 0, bvit = 0, fagi = 0, fdamage = -80, fheal = 80, fint = 0, fspeed = 0, fstr = 0, fvit = 120, magi = 0, mdamage = 30, mheal = 0, mint = 0, mspeed = 0, mstr = 0, mvit = 0},
  [10] = {level = 10, levelname = "亢宿五", floor = 2, floorname = "二层", need = 1900, template = {110, 210, 310},
    bagi = 0, bdamage = 0, bheal = 0, bint = 0, bspeed = 30, bstr = 0, bvit = 0, fagi = 0, fdamage = -80, fheal = 80, fint = 0, fspeed = 0, fstr = 0, fvit = 120, magi = 0, mdamage = 30, mheal = 0, mint = 0, mspeed = 0, mstr = 0, mvit = 0},
  [11] = {level = 11, levelname = "氐宿一", floor = 3, floorname = "三层", need = 2300, template = {111, 211, 311},
    bagi = 0, bdamage = 0, bheal = 0, bint = 0, bspeed = 45, bstr = 0, bvit = 0, fagi = 0, fdamage = -120, fheal = 120, fint = 0, fspeed = 0, fstr = 0, fvit = 180, magi = 0, mdamage = 45, mheal = 0, mint = 0, mspeed = 0, mstr = 0, mvit = 0},
  [12] = {level = 12, levelname = "氐宿二", floor = 3, floorname = "三层", need = 2800, template = {112, 212, 312},
    bagi = 0, bdamage = 0, bheal = 0, bint = 0, bspeed = 45, bstr = 0, bvit = 0, fagi = 0, fdamage = -120, fheal = 120, fint = 0, fspeed = 0, fstr = 0, fvit = 180, magi = 0, mdamage = 45, mheal = 0, mint = 0, mspeed = 0, mstr = 0, mvit = 0},
  [13] = {level = 13, levelname = "氐宿三", floor = 3, floorname = "三层", need = 3450, template = {113, 213, 313},
    bagi = 0, bdamage = 0, bheal = 0, bint = 0, bspeed = 45, bstr = 0, bvit = 0, fagi = 0, fdamage = -120, fheal = 120, fint = 0, fspeed = 0, fstr = 0, fvit = 180, magi = 0, mdamage = 45, mheal = 0, mint = 0, mspeed = 0, mstr = 0, mvit = 0},
  [14] = {level = 14, levelname = "氐宿四", floor = 3, floorname = "三层", need = 4200, template = {114, 214, 314},
    bagi = 0, bdamage = 0, bheal = 0, bint = 0, bspeed = 45, bstr = 0, bvit = 0, fagi = 0, fdamage = -120, fheal = 120, fint = 0, fspeed = 0, fstr = 0, fvit = 180, magi = 0, mdamage = 45, mheal = 0, mint = 0, mspeed = 0, mstr = 0, mvit = 0},
  [15] = {level = 15, levelname = "氐宿五", floor = 3, floorname = "三层", need = 5100, template = {115, 215, 315},
    bagi = 0, bdamage = 0, bheal = 0, bint = 0, bspeed = 45, bstr = 0, bvit = 0, fagi = 0, fdamage = -120, fheal = 120, fint = 0, fspeed = 0, fstr = 0, fvit = 180, magi = 0, mdamage = 45, mheal = 0, mint = 0, mspeed = 0, mstr = 0, mvit = 0},
  [16] = {level = 16, levelname = "房宿一", floor = 4, floorname = "四层", need = 6250, template = {116, 216, 316},
    bagi = 0, bdamage = 0, bheal = 0, bint = 0, bspeed = 60, bstr = 0, bvit = 0, fagi = 0, fdamage = -160, fheal = 160, fint = 0, fspeed = 0, fstr = 0, fvit = 240, magi = 0, mdamage = 60, mheal = 0, mint = 0, mspeed = 0, mstr = 0, mvit = 0},
  [17] = {level = 17, levelname = "房宿二", floor = 4, floorname = "四层", need = 7600, template = {117, 217, 317},
    bagi = 0, bdamage = 0, bheal = 0, bint = 0, bspeed = 60, bstr = 0, bvit = 0, fagi = 0, fdamage = -160, fheal = 160, fint = 0, fspeed = 0, fstr = 0, fvit = 240, magi = 0, mdamage = 60, mheal = 0, mint = 0, mspeed = 0, mstr = 0, mvit = 0},
  [18] = {level = 18, levelname = "房宿三", floor = 4, floorname = "四层", need = 9300, template = {118, 218, 318},
    bagi = 0, bdamage = 0, bheal = 0, bint = 0, bspeed = 60, bstr = 0, bvit = 0, fagi = 0, fdamage = -160, fheal = 160, fint = 0, fspeed = 0, fstr = 0, fvit = 240, magi = 0, mdamage = 60, mheal = 0, mint = 0, mspeed = 0, mstr = 0, mvit = 0},
  [19] = {level = 19, levelname = "房宿四", floor = 4, floorname = "四层", need = 11350, template = {119, 219, 319},
    bagi = 0, bdamage = 0, bheal = 0, bint = 0, bspeed = 60, bstr = 0, bvit = 0, fagi = 0, fdamage = -160, fheal = 160, fint = 0, fspeed = 0, fstr = 0, fvit = 240, magi = 0, mdamage = 60, mheal = 0, mint = 0, mspeed = 0, mstr = 0, mvit = 0},
  [20] = {level = 20, levelname = "房宿五", floor = 4, floorname = "四层", need = 13800, template = {120, 220, 320},
    bagi = 0, bdamage = 0, bheal = 0, bint = 0, bspeed = 60, bstr = 0, bvit = 0, fagi = 0, fdamage = -160, fheal = 160, fint = 0, fspeed = 0, fstr = 0, fvit = 240, magi = 0, mdamage = 60, mheal = 0, mint = 0, mspeed = 0, mstr = 0, mvit = 0},
  [21] = {level = 21, levelname = "心宿一", floor = 5, floorname = "五层", need = 16850, template = {121, 221, 321},
    bagi = 0, bdamage = 0, bheal = 0, bint = 0, bspeed = 75, bstr = 0, bvit = 0, fagi = 0, fdamage = -200, fheal = 200, fint = 0, fspeed = 0, fstr = 0, fvit = 300, magi = 0, mdamage = 75, mheal = 0, mint = 0, mspeed = 0, mstr = 0, mvit = 0},
  [22] = {level = 22, levelname = "心宿二", floor = 5, floorname = "五层", need = 20550, template = {122, 222, 322},
    bagi = 0, bdamage = 0, bheal = 0, bint = 0, bspeed = 75, bstr = 0, bvit = 0, fagi = 0, fdamage = -200, fheal = 200, fint = 0, fspeed = 0, fstr = 0, fvit = 300, magi = 0, mdamage = 75, mheal = 0, mint = 0, mspeed = 0, mstr = 0, mvit = 0},
  [23] = {level = 23, levelname = "心宿三", floor = 5, floorname = "五层", need = 25100, template = {123, 223, 323},
    bagi = 0, bdamage = 0, bheal = 0, bint = 0, bspeed = 75, bstr = 0, bvit = 0, fagi = 0, fdamage = -200, fheal = 200, fint = 0, fspeed = 0, fstr = 0, fvit = 300, magi = 0, mdamage = 75, mheal = 0, mint = 0, mspeed = 0, mstr = 0, mvit = 0},
  [24] = {level = 24, levelname = "心宿四", floor = 5, floorname = "五层", need = 30600, template = {124, 224, 324},
    bagi = 0, bdamage = 0, bheal = 0, bint = 0, bspeed = 75, bstr = 0, bvit = 0, fagi = 0, fdamage = -200, fheal = 200, fint = 0, fspeed = 0, fstr = 0, fvit = 300, magi = 0, mdamage = 75, mheal = 0, mint = 0, mspeed = 0, mstr = 0, mvit = 0},
  [25] = {level = 25, levelname = "心宿五", floor = 5, floorname = "五层", need = 37350, template = {125, 225, 325},
    bagi = 0, bdamage = 0, bheal = 0, bint = 0, bspeed = 75, bstr = 0, bvit = 0, fagi = 0, fdamage = -200, fheal = 200, fint = 0, fspeed = 0, fstr = 0, fvit = 300, magi = 0, mdamage = 75, mheal = 0, mint = 0, mspeed = 0, mstr = 0, mvit = 0},
  [26] = {level = 26, levelname = "尾宿一", floor = 6, floorname = "六层", need = 45550, template = {126, 226, 326},
    bagi = 0, bdamage = 0, bheal = 0, bint = 0, bspeed = 90, bstr = 0, bvit = 0, fagi = 0, fdamage = -240, fheal = 240, fint = 0, fspeed = 0, fstr = 0, fvit = 360, magi = 0, mdamage = 90, mheal = 0, mint = 0, mspeed = 0, mstr = 0, mvit = 0},
  [27] = {level = 27, levelname = "尾宿二", floor = 6, floorname = "六层", need = 55600, template = {127, 227, 327},
    bagi = 0, bdamage = 0, bheal = 0, bint = 0, bspeed = 90, bstr = 0, bvit = 0, fagi = 0, fdamage = -240, fheal = 240, fint = 0, fspeed = 0, fstr = 0, fvit = 360, magi = 0, mdamage = 90, mheal = 0, mint = 0, mspeed = 0, mstr = 0, mvit = 0},
  [28] = {level = 28, levelname = "尾宿三", floor = 6, floorname = "六层", need = 67800, template = {128, 228, 328},
    bagi = 0, bdamage = 0, bheal = 0, bint = 0, bspeed = 90, bstr = 0, bvit = 0, fagi = 0, fdamage = -240, fheal = 240, fint = 0, fspeed = 0, fstr = 0, fvit = 360, magi = 0, mdamage = 90, mheal = 0, mint = 0, mspeed = 0, mstr = 0, mvit = 0},
  [29] = {level = 29, levelname = "尾宿四", floor = 6, floorname = "六层", need = 82750, template = {129, 229, 329},
    bagi = 0, bdamage = 0, bheal = 0, bint = 0, bspeed = 90, bstr = 0, bvit = 0, fagi = 0, fdamage = -240, fheal = 240, fint = 0, fspeed = 0, fstr = 0, fvit = 360, magi = 0, mdamage = 90, mheal = 0, mint = 0, mspeed = 0, mstr = 0, mvit = 0},
  [30] = {level = 30, levelname = "尾宿五", floor = 6, floorname = "六层", need = 100950, template = {130, 230, 330},
    bagi = 0, bdamage = 0, bheal = 0, bint = 0, bspeed = 90, bstr = 0, bvit = 0, fagi = 0, fdamage = -240, fheal = 240, fint = 0, fspeed = 0, fstr = 0, fvit = 360, magi = 0, mdamage = 90, mheal = 0, mint = 0, mspeed = 0, mstr = 0, mvit = 0},
}

-- floor -> {name, and its five levels each under its own number}
gdSoulFloor = {
  [1] = {name = "一层", [1] = 1, [2] = 2, [3] = 3, [4] = 4, [5] = 5},
  [2] = {name = "二层", [6] = 6, [7] = 7, [8] = 8, [9] = 9, [10] = 10},
  [3] = {name = "三层", [11] = 11, [12] = 12, [13] = 13, [14] = 14, [15] = 15},
  [4] = {name = "四层", [16] = 16, [17] = 17, [18] = 18, [19] = 19, [20] = 20},
  [5] = {name = "五层", [21] = 21, [22] = 22, [23] = 23, [24] = 24, [25] = 25},
  [6] = {name = "六层", [26] = 26, [27] = 27, [28] = 28, [29] = 29, [30] = 30},
}

-- soul level -> {level, [career] = skill number} at the levels that bring a soul skill
gdSoulSkill = {
  [2] = {level = 2, [1] = 2, [2] = 2, [3] = 2},
  [6] = {level = 6, [1] = 3, [2] = 3, [3] = 3},
  [12] = {level = 12, [1] = 4, [2] = 4, [3] = 4},
  [16] = {level = 16, [1] = 5, [2] = 5, [3] = 5},
  [23] = {level = 23, [1] = 6, [2] = 6, [3] = 6},
  [30] = {level = 30, [1] = 7, [2] = 7, [3] = 7},
}
