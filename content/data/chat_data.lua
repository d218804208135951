-- data/chat_data: the chat rule of each channel, assigned afresh on every load.
--
-- level:         the level from which the channel is free of checks; a channel without it has
--                no checks at all.
-- datax .. dataz: the parameters of the channel's test.
-- chatIsAllowed: the channel's own test, run after the low-level burst test:
--                "repeat"  refuses when the server counts at least datay repeats among the
--                          player's last datax lines on this channel;
--                "partner" refuses when the player talked privately to at least datay players
--                          within the last datax seconds.
-- The function that the server calls before it accepts a line, chatIsAllowed of this table, is
-- the server layer's own (server/hooks/chat_rules.h).
gdChatRules = {
  [1] = {},  -- system
  [2] = {level = 42, datax = 5, datay = 7, dataz = 0, chatIsAllowed = "repeat"},  -- world
  [3] = {level = 42, datax = 5, datay = 7, dataz = 0, chatIsAllowed = "repeat"},  -- nearby
  [4] = {},  -- team
  [5] = {},  -- guild
  [6] = {level = 32, datax = 60, datay = 6, dataz = 0, chatIsAllowed = "partner"},  -- private
  [7] = {},  -- horn
  [8] = {},  -- gm
}
