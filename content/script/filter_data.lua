-- script/filter_data: the sensitive words the chat and naming screens star out, UTF-8 texts
-- applied in list order. Deployment data: this short list is our own placeholder. Assigned afresh
-- on every run.
gdFilter = {
  "坏蛋",
  "傻瓜",
  "笨蛋",
  "外挂",
  "代练",
  "fuck",
  "shit",
}
