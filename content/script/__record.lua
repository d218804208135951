-- script/__record: the traffic counters (kept in memory only) and the recorder's table. The
-- totals are the bytes (sizeall) and messages (cntall) counted since starttime, set when the
-- module loads and after every report; msgs holds one record {cnt, size, name} per message name.
-- Assigned afresh on every run.
msgusingsize = {sizeall = 0, cntall = 0, starttime = 0, msgs = {}}
record = {}
