-- data/video_data: the story videos and the dialogues that follow them. A row of gdVideo has
-- either choices (bg, topic, option) or a follow-up (feature); a target or follow-up below 1000 is
-- a video of gdVideo, 1000 or more a dialogue of gdFeature. A dialogue is a list of steps: a line
-- {actorID, actorName, atRight, content} or a question {quest, option1..3, result1..3}.
-- Both tables are created when absent and then assigned afresh: a reload replaces them whole.
-- The topics, choices and dialogues are our own wording.

-- the head shown for a speaker without a head image of its own (our name)
gdFeatureDefaultHead = "nv_1_1"

-- Deployment setting of our own: the story video server is http://127.0.0.1:81 (the loopback address
-- for the stand-in); every path is that address, "/app/game/" and the file.
gdVideo = init_table_safely(gdVideo)
gdVideo = {
  [1] = {path = "http://127.0.0.1:81/app/game/video01.mp4", feature = 1010},
  [21] = {path = "http://127.0.0.1:81/app/game/video02_01.mp4", bg = "data-a/movie/video01Bg.jpg", topic = "她被困在了山谷中，你要怎么做？", option = {{text = "立刻冲进去救她", target = 22}, {text = "先找人一起帮忙", target = 23}}},
  [22] = {path = "http://127.0.0.1:81/app/game/video02_02.mp4", bg = "data-a/movie/video02Bg.jpg", topic = "眼前的敌人拦住了去路，你的选择是？", option = {{text = "拔剑迎战", target = 1021}, {text = "设法绕开", target = 1022}}},
  [23] = {path = "http://127.0.0.1:81/app/game/video02_03.mp4", bg = "data-a/movie/video02Bg.jpg", topic = "眼前的敌人拦住了去路，你的选择是？", option = {{text = "拔剑迎战", target = 1021}, {text = "设法绕开", target = 1022}}},
  [31] = {path = "http://127.0.0.1:81/app/game/video03_01.mp4", bg = "data-a/movie/video03Bg.jpg", topic = "师父留下的信该交给谁？", option = {{text = "交给宗主", target = 32}, {text = "交给师姐", target = 33}}},
  [32] = {path = "http://127.0.0.1:81/app/game/video03_02.mp4", feature = 1032},
  [33] = {path = "http://127.0.0.1:81/app/game/video03_03.mp4", feature = 1033},
  [41] = {path = "http://127.0.0.1:81/app/game/video04_01.mp4", feature = 42},
  [42] = {path = "http://127.0.0.1:81/app/game/video04_02.mp4", feature = 1044},
  [51] = {path = "http://127.0.0.1:81/app/game/video05_01.mp4", feature = 1051},
  [61] = {path = "http://127.0.0.1:81/app/game/video06_01.mp4", feature = 1061},
}

gdFeature = init_table_safely(gdFeature)
gdFeature = {
  [1010] = {
    {actorID = "nv_1_1", actorName = "灵儿", atRight = 0, content = "你终于醒了，我在河边发现你的时候，你已经昏迷了三天。"},
    {actorID = "nan_1_3", actorName = "少年", atRight = 1, content = "这是哪里？我什么都想不起来了……"},
    {actorID = "nv_1_4", actorName = "灵儿", atRight = 0, content = "这里是清河村。别担心，先养好伤再说。"},
    {quest = "你打算怎么做？", option1 = "留在村里养伤", option2 = "去苍勒城打听身世", option3 = "跟灵儿去采药", result1 = 1011, result2 = 1012, result3 = 1013},
  },
  [1011] = {
    {actorID = "nv_1_1", actorName = "灵儿", atRight = 0, content = "那你就安心住下吧，村长会照顾你的。"},
    {actorID = "nan_1_1", actorName = "少年", atRight = 1, content = "多谢姑娘，这份恩情我记下了。"},
  },
  [1012] = {
    {actorID = "nv_1_3", actorName = "灵儿", atRight = 0, content = "苍勒城路途遥远，你可要多加小心。"},
    {actorID = "nan_1_1", actorName = "少年", atRight = 1, content = "放心，我一定会查清自己的来历。"},
  },
  [1013] = {
    {actorID = "nv_1_4", actorName = "灵儿", atRight = 0, content = "太好了，后山的草药正好要人帮忙。"},
    {actorID = "nan_1_4", actorName = "少年", atRight = 1, content = "走吧，我的力气还是有的。"},
  },
  [1021] = {
    {actorID = "nan_1_2", actorName = "少年", atRight = 1, content = "让开！谁也别想伤害她！"},
    {actorID = "nv_1_1", actorName = "灵儿", atRight = 0, content = "小心身后！"},
  },
  [1022] = {
    {actorID = "nan_1_1", actorName = "少年", atRight = 1, content = "我们从小路走，天黑前就能出山。"},
    {actorID = "nv_1_4", actorName = "灵儿", atRight = 0, content = "听你的，我跟着你。"},
  },
  [1032] = {
    {actorID = "nan_2_1", actorName = "宗主", atRight = 1, content = "原来如此，你师父果然留了后手。"},
    {actorID = "nan_1_1", actorName = "少年", atRight = 0, content = "弟子愿听宗主差遣。"},
  },
  [1033] = {
    {actorID = "nv_2_3", actorName = "师姐", atRight = 1, content = "这是师父的笔迹……他一定遇到了危险。"},
    {actorID = "nan_1_2", actorName = "少年", atRight = 0, content = "我们这就去找他！"},
  },
  [1044] = {
    {actorID = "nan_3_2", actorName = "魔将", atRight = 1, content = "凭你们也想阻止我？"},
    {actorID = "nan_1_2", actorName = "少年", atRight = 0, content = "今天就是你的末日！"},
  },
  [1051] = {
    {actorID = "nv_1_3", actorName = "灵儿", atRight = 0, content = "战事终于平息了，可村子已经不是从前的样子。"},
    {actorID = "nan_1_1", actorName = "少年", atRight = 1, content = "我们一起把它重建起来。"},
  },
  [1061] = {
    {actorID = "nan_2_1", actorName = "宗主", atRight = 1, content = "你已经成长为真正的强者了。"},
    {actorID = "nan_1_4", actorName = "少年", atRight = 0, content = "前面的路，我会继续走下去。"},
  },
}
