-- The combat arithmetic of the benchmark on plain tables: the same steps as the C++ rules (attack
-- roll with luck, defence roll, the final damage step) and a three-target chain cast.
local LuckyData = {
  [9] = {0, 1}, [8] = {0.05, 0.50}, [7] = {0.05, 0.45}, [6] = {0.05, 0.40}, [5] = {0.05, 0.35},
  [4] = {0.05, 0.30}, [3] = {0.05, 0.25}, [2] = {0.05, 0.20}, [1] = {0.05, 0.15}, [0] = {0.05, 0.10},
  [-1] = {0.10, 0.15}, [-2] = {0.15, 0.20}, [-3] = {0.20, 0.25}, [-4] = {0.25, 0.30}, [-5] = {0.30, 0.35},
  [-6] = {0.35, 0.40}, [-7] = {0.40, 0.45}, [-8] = {0.45, 0.50}, [-9] = {1, 0},
}
local floor, random = math.floor, math.random

local function between(a, b)
  if a > b then a, b = b, a end
  return a + random(b - a + 1) - 1
end

local function attack(cs, k)
  local low, high = floor(cs[5] * k), floor(cs[6] * k)
  if high - low > 1 then
    local luck = cs[25] - cs[26]
    if luck > 9 then luck = 9 elseif luck < -9 then luck = -9 end
    local row = LuckyData[luck] or LuckyData[0]
    local p = random()
    if p < row[1] then return low elseif p < row[2] then return high end
    return between(low, high - 1)
  end
  return between(high - 1, low)
end

local function defend(cs) return between(cs[11], cs[12]) end

local function miss(a, t)
  local s = t[18] - a[17]
  return s > 0 and random(100) < s
end

local function final(damage, a, t, record)
  if a.player and a.safe ~= 0 then return 0 end
  if damage < 1 then damage = 1 end
  local palsy = a.cs[23]
  if palsy > 0 and random(100) < palsy then t.genes[10214] = true end
  if a.player and a.career == 1 and a.jichu_percent > 0 and random(100) < a.jichu_percent then
    damage = damage + a.jichu_exdamage
  end
  damage = damage * (a.gene_damage / 100 + 1) * (1 - t.gene_mitigate / 100)
  if t.monster then damage = damage + a.gene_damage_last_add + a.cs[27] end
  if damage < 0 then damage = 0 end
  if damage > 0 and damage <= 1 then damage = 0 end
  if damage ~= 0 then
    local mp = floor(damage * t.cs[28] / 100 / 100)
    if damage > 0 and mp >= 1 then
      if mp > t.cs[4] then mp = t.cs[4] end
      t.cs[4] = t.cs[4] - mp
    else
      mp = 0
    end
    t.cs[3] = t.cs[3] - (damage - mp)
  end
  t.events = t.events + 1
  t.last = -damage
  return 0
end

local function fighter(player)
  local cs = {}
  for i = 1, 60 do cs[i] = 0 end
  cs[3], cs[4], cs[5], cs[6], cs[11], cs[12] = 1e12, 100, 80, 120, 3, 9
  return {cs = cs, player = player, career = 1, safe = 0, jichu_percent = 10, jichu_exdamage = 72,
          gene_damage = 0, gene_mitigate = 0, gene_damage_last_add = 0, monster = not player,
          genes = {}, events = 0}
end

local record = {delay = 3, datax = 110, datay = 50}

function bench_damage(n)
  local a, t = fighter(true), fighter(false)
  for _ = 1, n do
    local d = attack(a.cs, 1) - defend(t.cs)
    final(d, a, t, record)
  end
end

function bench_cast(n)
  local a = fighter(true)
  local targets = {fighter(false), fighter(false), fighter(false)}
  for _ = 1, n do
    a.cs[4] = 100
    a.ready = 0
    a.cs[4] = a.cs[4] - 20
    for i = 1, 3 do
      local t = targets[i]
      if not miss(a.cs, t.cs) then
        local k = (i == 1) and record.datax / 100 or record.datay / 100
        final(attack(a.cs, k) - defend(t.cs), a, t, record)
        -- the grey-name rule: the target is a monster, nothing changes
      end
    end
  end
end

-- One ice-trap cast among five players: count the living players by whole cell, then draw cell
-- pairs around the aimed cell until one trap more than the players stands or 200 draws are spent,
-- skipping pairs with a 0 and cells trapped, occupied or blocked; each trap is placed with its
-- lifetime and logged, and the caster's two timers are armed.
function bench_icetrap(n)
  local entities = {}
  for i = 1, 5 do entities[i] = {player = true, alive = true, x = 17 + i, y = 20 + (i % 2) * 2} end
  entities[6] = {player = false, alive = true, x = 30, y = 30}
  local blocks = {[24 * 10000 + 24] = true}
  local record = {datax = 12}
  local timers, logged = {}, 0
  for _ = 1, n do
    local occupied, count = {}, 0
    for i = 1, #entities do
      local e = entities[i]
      if e.player and e.alive then
        occupied[floor(e.x) * 10000 + floor(e.y)] = true
        count = count + 1
      end
    end
    local traps, placed, draws = {}, 0, 0
    while placed < count + 1 and draws < 200 do
      draws = draws + 1
      local dx, dy = between(-5, 5), between(-5, 5)
      if dx ~= 0 and dy ~= 0 then
        local x, y = 20 + dx, 20 + dy
        local key = x * 10000 + y
        if not traps[key] and not occupied[key] and not blocks[key] then
          traps[key] = {id = 202, x = x, y = y, time_to_live = record.datax, script_duration = 0}
          placed = placed + 1
          logged = logged + #("iceTrap at " .. x .. " " .. y)
        end
      end
    end
    timers[1] = {4000, 1}
    timers[2] = {7000, 1}
  end
  return logged
end
