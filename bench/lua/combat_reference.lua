-- The combat arithmetic of the benchmark on plain tables: the same steps as the C++ rules (attack
-- roll with luck, defence roll, the final damage step), a three-target chain cast and an ice-trap
-- cast, with the host's share of the work done the same way on both sides: every hit raises an
-- event whose line is kept (its numbers, in the log and in the journal) and is offered to the
-- monster's own hooks; HP and MP stay within 0 and their maximum.
local LuckyData = {
  [9] = {0, 1}, [8] = {0.05, 0.50}, [7] = {0.05, 0.45}, [6] = {0.05, 0.40}, [5] = {0.05, 0.35},
  [4] = {0.05, 0.30}, [3] = {0.05, 0.25}, [2] = {0.05, 0.20}, [1] = {0.05, 0.15}, [0] = {0.05, 0.10},
  [-1] = {0.10, 0.15}, [-2] = {0.15, 0.20}, [-3] = {0.20, 0.25}, [-4] = {0.25, 0.30}, [-5] = {0.30, 0.35},
  [-6] = {0.35, 0.40}, [-7] = {0.40, 0.45}, [-8] = {0.45, 0.50}, [-9] = {1, 0},
}
local floor, random, abs, max, min = math.floor, math.random, math.abs, math.max, math.min

-- What the host keeps: its log and journal (each event as its numbers) and the monsters' hooks.
local log, journal, monster_hooks = {}, {}, {}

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

local function max_hp(cs) return cs[1] * (1 + cs[30] / 10000) end

local function update_hp(t, delta)
  if not t.alive then return end
  local cs = t.cs
  cs[3] = min(max(cs[3] + delta, 0), max(0, max_hp(cs)))
  if cs[3] <= 0 and delta < 0 then t.alive = false end
end

local function on_event(t, group, event, d1, d2, d3, source)
  local line = {t.id, group, event, d1, d2, d3}
  log[#log + 1] = line
  journal[#journal + 1] = line
  if group == 1 and event == 2 and source then t.last_attacker = source.id end
  if t.monster then
    local hooks = monster_hooks[t.sid]
    if hooks and hooks.onEvent then hooks.onEvent(t, event, group, d1, d2, d3) end
  end
end

local function final(damage, a, t, record)
  local delay = record.delay or 0
  if a.player and a.props.safe ~= 0 then return 0 end
  if damage < 1 then damage = 1 end
  local palsy = a.cs[23]
  if palsy > 0 and random(100) < palsy then t.genes[10214] = true end
  local attr = record.attr
  if attr and attr < 100 then
    local immunity = t.immunity[attr] or 0
    if immunity >= 100 then return 0 end
    if immunity ~= 0 then damage = damage * (1 - immunity / 100) end
  end
  if a.player and a.sid == 1 and a.props.jichu_percent > 0 and random(100) < a.props.jichu_percent then
    damage = damage + a.props.jichu_exdamage
  end
  local holy = a.cs[27]
  if t.sid == 2016 or t.sid == 2017 then
    update_hp(t, -(1 + holy))
    on_event(t, 1, 2, -(1 + holy), 0, 0, a)
    return 0
  end
  local bonus = a.props.gene_damage / 100 + 1
  if bonus < 0 then log[#log + 1] = "exdamage = " .. bonus end
  local mitigation = 1 - t.props.gene_mitigate / 100
  if mitigation < 0 then log[#log + 1] = "mitigate = " .. mitigation end
  damage = damage * bonus * mitigation
  if t.monster then damage = damage + a.props.gene_damage_last_add + holy
  elseif t.player then damage = damage + damage * a.props.attack_other_ex / 100 end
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
    update_hp(t, -(damage - mp))
  end
  on_event(t, 1, 2, -damage, record.killsheild or 0, 0, a)
  return 0
end

local next_id = 0
local function fighter(player, x, y)
  local cs = {}
  for i = 1, 60 do cs[i] = 0 end
  cs[1], cs[2], cs[3], cs[4], cs[5], cs[6], cs[11], cs[12] = 1e12, 100, 1e12, 100, 80, 120, 3, 9
  -- a monster is monster 6, whose record gives it a dodge of 5 (so each hit on it draws a miss)
  if not player then cs[18] = 5 end
  next_id = next_id + 1
  return {id = next_id, cs = cs, player = player, monster = not player, sid = player and 1 or 6, alive = true,
          x = x or 0, y = y or 0, team = 0, immunity = {}, genes = {},
          props = {safe = 0, jichu_percent = 0, jichu_exdamage = 0, gene_damage = 0, gene_mitigate = 0,
                   gene_damage_last_add = 0, attack_other_ex = 0}}
end

local record = {delay = 3, datax = 110, datay = 50, mana = 20, cooldown = 3000, distance = 1, range = 1}

function bench_damage(n)
  local a, t = fighter(true), fighter(false)
  for _ = 1, n do
    local d = attack(a.cs, 1) - defend(t.cs)
    final(d, a, t, record)
  end
end

-- The cast as the server carries it out: the price and the cooldown of the skill's family, the
-- target and range checks, the splash search over the scene, then per target the miss check,
-- the attack and defence rolls, the monster's own answer to the hit and the final step.
function bench_cast(n)
  local a = fighter(true, 10, 10)
  local scene = {a, fighter(false, 11, 10), fighter(false, 12, 10), fighter(false, 11, 11)}
  local families, ready_at, now = {[121] = 121}, {}, 0
  local function cells_apart(p, q) return max(abs(floor(p.x) - floor(q.x)), abs(floor(p.y) - floor(q.y))) end
  for _ = 1, n do
    a.cs[4] = min(100, a.cs[2])  -- setMP
    ready_at[families[121] or 121] = nil  -- the cooldown cleared between casts
    local main = scene[2]
    if a.cs[4] >= record.mana and not ((ready_at[families[121] or 121] or 0) > now) and main.alive
       and cells_apart(a, main) <= record.distance then
      journal[#journal + 1] = {"castSkill", a.id, 121}
      a.cs[4] = min(max(a.cs[4] - record.mana, 0), a.cs[2])
      ready_at[families[121] or 121] = now + record.cooldown
      local targets = {main}
      for i = 1, #scene do
        local e = scene[i]
        if e ~= a and e ~= main and e.alive and cells_apart(e, main) <= record.range
           and not (a.team ~= 0 and e.team == a.team) then
          targets[#targets + 1] = e
        end
      end
      for i = 1, #targets do
        local t = targets[i]
        if a.alive and t.alive and not miss(a.cs, t.cs) then
          local k = (i == 1) and record.datax / 100 or record.datay / 100
          local before = attack(a.cs, k)
          local damage = before - defend(t.cs)
          local hooks = monster_hooks[t.sid]
          if hooks and hooks.onAttacked then damage = hooks.onAttacked(before, damage, a.cs[27]) end
          -- the grey-name rule: the target is a monster, nothing changes
          final(damage, a, t, record)
        end
      end
    end
  end
end

-- One ice-trap cast among five players: count the living players by whole cell, then draw cell
-- pairs around the aimed cell until one trap more than the players stands or 200 draws are spent,
-- skipping pairs with a 0 and cells trapped, occupied or blocked; each trap is placed in the scene
-- as an entity with its lifetime, its line logged, and the caster's two timers are armed. The
-- traps are removed from the scene after each cast.
function bench_icetrap(n)
  local entities, by_id = {}, {}
  for i = 1, 5 do entities[i] = {id = i, player = true, alive = true, x = 17 + i, y = 20 + (i % 2) * 2} end
  entities[6] = {id = 6, player = false, alive = true, x = 30, y = 30}
  for i = 1, 6 do by_id[i] = entities[i] end
  local next_entity = 7
  local blocks = {[24 * 10000 + 24] = true}
  local object_hooks = {}
  local record = {datax = 12}
  local timers = {}
  for _ = 1, n do
    local occupied, count = {}, 0
    for i = 1, #entities do
      local e = entities[i]
      if e.player and e.alive then
        occupied[floor(e.x) * 10000 + floor(e.y)] = true
        count = count + 1
      end
    end
    local first = next_entity
    local traps, placed, draws = {}, 0, 0
    while placed < count + 1 and draws < 200 do
      draws = draws + 1
      local dx, dy = between(-5, 5), between(-5, 5)
      if dx ~= 0 and dy ~= 0 then
        local x, y = 20 + dx, 20 + dy
        local key = x * 10000 + y
        if not traps[key] and not occupied[key] and not blocks[key] then
          local trap = {id = next_entity, sid = 202, x = x, y = y, alive = true, props = {}}
          next_entity = next_entity + 1
          entities[#entities + 1] = trap
          by_id[trap.id] = trap
          local hooks = object_hooks[202]
          if hooks and hooks.onLoad then hooks.onLoad(trap) end
          trap.props.time_to_live = record.datax
          trap.props.script_duration = 0
          local line = "iceTrap at " .. x .. " " .. y
          log[#log + 1] = line
          journal[#journal + 1] = line
          traps[key] = true
          placed = placed + 1
        end
      end
    end
    timers[1] = {4000, 1}
    timers[2] = {7000, 1}
    for id = first, next_entity - 1 do
      local e = by_id[id]
      by_id[id] = nil
      for i = #entities, 1, -1 do
        if entities[i] == e then table.remove(entities, i) break end
      end
    end
  end
end
