-- The comma-separated reader of the desk tools' engine, as the designers' script reads a file:
-- each record split into fields (a quoted field loses its quotes, an empty one is 0), records
-- joined while a quote is open, batches of `step` rows from record `start`. The quote count is
-- kept as a running parity over each line (as the C++ reader does), so that a file with an
-- unclosed quote is read in linear time on both sides.
local byte, sub, gsub = string.byte, string.sub, string.gsub

local function store(t, n, field)
  if field == "" then
    t[n] = 0
  elseif byte(field, 1) == 34 and byte(field, -1) == 34 then
    t[n] = sub(field, 2, -2)
  else
    t[n] = field
  end
end

function handle_line(obj, line, x)
  local t = {}
  obj[x] = t
  local n, start, quoted = 1, 1, false
  for i = 1, #line do
    local c = byte(line, i)
    if c == 34 then
      quoted = not quoted
    elseif c == 44 and not quoted then
      store(t, n, sub(line, start, i - 1))
      n = n + 1
      start = i + 1
    end
  end
  store(t, n, sub(line, start))
end

function handle_file(fileName, _start, _step, do_func)
  local f = io.open(fileName, "rb")
  if not f then
    print("Failed to open file:", fileName)
    return
  end
  local batch, row, record, batch_end = {}, 0, 0, _start + _step - 1
  local pending, open = nil, false
  local function take(rec)
    record = record + 1
    if record < _start then return end
    if record > batch_end then
      do_func(batch)
      batch, row, batch_end = {}, 0, batch_end + _step
    end
    row = row + 1
    handle_line(batch, rec, row)
  end
  for line in f:lines() do
    if byte(line, -1) == 13 then line = sub(line, 1, -2) end
    local _, q = gsub(line, '"', '"')
    local odd = q % 2 == 1
    if not open then
      if odd then pending, open = line, true else take(line) end
    else
      pending = pending .. line
      if odd then
        open = false
        take(pending)
      end
    end
  end
  f:close()
  do_func(batch)
end

rows_seen = 0
function count_rows(batch)
  rows_seen = rows_seen + #batch
end
