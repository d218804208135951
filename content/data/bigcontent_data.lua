-- data/bigcontent_data: the long coloured descriptions of activities, keyed by a negative id that
-- the row repeats. `text` is a list of pieces {color, content} (a colour letter of the markup and
-- the piece shown in it) that run on one after another; a line break inside `content` starts a new
-- line. A content of "X1" is a live value the client puts in when it shows the page.
-- The names, NPCs and short names are the activities' own; the descriptions are our own wording.
-- The table is created only when absent and its rows are assigned one by one, so a reload rewrites
-- these rows and keeps any other.
gdBigContent = init_table_safely(gdBigContent)
gdBigContent[-1] = {
  id = -1, name = "战神争霸", npcid = 131, smallname = "zszb",
  text = {
    {color = "w", content = "活动等级："},
    {color = "g", content = "30级以上"},
    {color = "w", content = "\n活动时间："},
    {color = "g", content = "16:00-16:30"},
    {color = "w", content = "\n活动规则：所有玩家在战场中自由混战，坚持到最后的玩家成为本届战神。"},
    {color = "w", content = "\n上届战神："},
    {color = "y", content = "X1"},
    {color = "w", content = "\n活动奖励：本届战神获得称号"},
    {color = "r", content = "【战神】"},
    {color = "w", content = "，并获得"},
    {color = "y", content = "大量经验和金币"},
    {color = "w", content = "。"},
  },
}
gdBigContent[-2] = {
  id = -2, name = "宗门争夺战", npcid = 136, smallname = "hhzdz",
  text = {
    {color = "w", content = "活动等级："},
    {color = "g", content = "35级以上"},
    {color = "w", content = "\n活动时间："},
    {color = "g", content = "20:00-20:30"},
    {color = "w", content = "\n活动规则：宗门成员进入战场争夺旗帜，活动结束时持有旗帜的宗门获胜。"},
    {color = "w", content = "\n活动奖励：获胜宗门的成员获得"},
    {color = "y", content = "宗门贡献和元宝"},
    {color = "w", content = "，宗主获得称号"},
    {color = "r", content = "【霸主】"},
    {color = "w", content = "。"},
  },
}
gdBigContent[-19] = {
  id = -19, name = "捐赠", npcid = 0, smallname = "jz",
  text = {
    {color = "w", content = "活动等级："},
    {color = "g", content = "20级以上"},
    {color = "w", content = "\n活动时间："},
    {color = "g", content = "全天"},
    {color = "w", content = "\n活动规则：向宗门捐赠金币或元宝，提升宗门的建设度。"},
    {color = "w", content = "\n活动奖励：每次捐赠获得"},
    {color = "y", content = "宗门贡献"},
    {color = "w", content = "，捐赠最多的玩家获得称号"},
    {color = "r", content = "【慷慨之士】"},
    {color = "w", content = "。"},
  },
}
