-- layout/layout_social: the layout values of module "social": the friends, partner, master and
-- apprentice and blacklist tabs, the friend input, and the confirmations of requests between
-- players.
-- On every load the global is made a table, then assigned a complete new table: nothing written
-- into it at run time survives a reload.
layout_social = init_table_safely(layout_social)
layout_social = {
  editBox = {
    addFriendInput = { path = "g_picture_3.png", lenmax = 30, size = 18 },
  },
  int = {
    switchCnt = 4,
    rightBtnFriendsCnt = 4,
    rightBtnCoupleCnt = 3,
    rightBtnMentorshipCnt = 4,
    rightBtnEnemyCnt = 1,
    listHeadLabelCnt = 4,
    subBoardCnt = 2,
    listSubBoardCnt = 2,
  },
  label = {
    titleHaoyou = { text = "好   友" },
    titleBanlv = { text = "伴   侣" },
    titleShitu = { text = "师   徒" },
    titleHeimingdan = { text = "黑名单" },
    addFriendError = { size = 16, r = 255, g = 0, b = 0 },
    addFriendConfirm = { text = "[ %s ]想加你为好友，是否同意?" },
    addMasterConfirm = { text = "[ %s ]想拜你为师，是否同意?" },
    addApprenticeConfirm = { text = "[ %s ]想收你为徒，是否同意?" },
    addCoupleConfirm1 = { text = "%s想你求婚，是否接受他的求婚?" },
    -- the proposal speech is our own; %s is the partner's name
    addCoupleConfirm0 = {
      text = "        亲爱的，自从遇见你的那一天起，我的世界便有了光。无论风雨还是晴天，我都想陪在你的身边，一起看遍这世间的山川湖海，一起走过每一个春夏秋冬。今天，我想郑重地问你一句：%s，你愿意嫁给我吗？",
      size = 15, align = 0, w = 312, h = 100,
    },
  },
}
