-- data-a/gameconf: the client configuration, loaded once at start and never reloaded; the table
-- is assigned afresh each time the module runs.
--
-- Frame timing texts: the first character minus "0" is the number of frames n, and each of the n
-- characters after it is one frame's display time, its code minus "0" times 0.025 seconds (so
-- ":" stands for 10 and "?" for 15).
gameconf = {
  -- Deployment settings: the hosts of the game server, the web file server and the payment
  -- service, and the base address of the traffic service. The stand-in runs them all on the
  -- loopback address. `get_ip` answers game_server_host for every distribution channel.
  game_server_host = "127.0.0.1",
  file_server_host = "127.0.0.1",
  payment_host = "127.0.0.1",
  traffic_url = "http://127.0.0.1",

  port = 7213,
  formal_map_url = "http://127.0.0.1:81/app/game/",
  appstore_rechargeVerifyURL = "http://127.0.0.1/tavi-ams/payment/callback/iosregion",
  width = 1334,
  height = 750,
  mini = 0,
  gameVersion = 2,
  dataVersion = 0,
  svnVersion = 2,
  npcAnimRepeat = 9,

  ["role.action.idle"] = "6666666",
  ["role.action.walk"] = "6333333",
  ["role.action.run"] = "?222222222222222",
  ["role.action.ease"] = "511221",
  ["role.action.attack"] = "800033211",
  ["role.action.magic"] = "6127884",
  ["role.action.die"] = "47777",
  ["monster.action.idle"] = "46666",
  ["monster.action.walk"] = "6666666",
  ["monster.action.attack"] = "6444444",
  ["monster.action.die"] = "47777",
  ["pet.action.idle"] = "6666666",
  ["pet.action.walk"] = "6444445",
  ["pet.action.attack"] = "6444444",
  ["pet.action.die"] = "47777",
  ["horse.action.idle"] = "6666666",
  ["horse.action.walk"] = ":2222222222",
  ["horse.action.run"] = ":2222222222",
  ["effect.default"] = "6444444",
}
