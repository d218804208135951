-- layout/layout_chat: the layout values of module "chat": the input line, the chat view's counts
-- and font size, its buttons, the colours of the chat channels and of the link kinds, and the
-- gender icons of a chat line.
-- On every load the global is made a table, then assigned a complete new table: nothing written
-- into it at run time survives a reload.
layout_chat = init_table_safely(layout_chat)
layout_chat = {
  editBox = {
    input = { path = "g_picture_7.png", lenmax = 30, text = "说点什么吧...", font = "Arial", size = 14 },
  },
  int = {
    chatFontSize = 18,
    emoticonsCnt = 30,
    emoticonsPerLine = 6,
    normRecord = 500,
    hornRecord = 50,
  },
  float = {
    vipIconScale = 0.4,
  },
  menuItemLabelImg = {
    emoticons = { text = "表情" },
    filter0 = { text = "系统" },
    filter1 = { text = "世界" },
  },
  -- the channel colours by chat type, then the colours of the link kinds
  color = {
    channel1 = { r = 162, g = 74, b = 53 },
    channel2 = { r = 53, g = 162, b = 122 },
    channel3 = { r = 105, g = 162, b = 53 },
    channel4 = { r = 53, g = 162, b = 162 },
    channel5 = { r = 162, g = 130, b = 53 },
    channel6 = { r = 128, g = 82, b = 158 },
    channel7 = { r = 183, g = 178, b = 0 },
    channel8 = { r = 255, g = 0, b = 200 },
    normal = { r = 255, g = 204, b = 0 },
    item = { r = 255, g = 255, b = 0 },
    monster = { r = 0, g = 255, b = 0 },
    npc = { r = 255, g = 255, b = 0 },
    scene = { r = 0, g = 255, b = 255 },
    position = { r = 255, g = 255, b = 255 },
    activity = { r = 255, g = 255, b = 0 },
    player = { r = 0, g = 203, b = 255 },
    team = { r = 50, g = 255, b = 50 },
    gm = { r = 255, g = 255, b = 0 },
  },
  str = {
    -- our own content: the image names of the gender icons a chat line shows (male, female)
    boy = "chat_icon_boy.png",
    girl = "chat_icon_girl.png",
  },
}
