-- script/name_data: the parts of a random character name, a surname (nameA) and a given name for
-- men (nameB) or for women (nameC). Deployment data: these short lists are our own placeholders.
-- Assigned afresh on every run.
gdNames = {
  nameA = {"李", "王", "张", "刘", "陈", "杨", "赵", "黄", "周", "吴", "徐", "孙", "欧阳", "司马", "上官"},
  nameB = {"明", "伟", "强", "磊", "军", "勇", "杰", "涛", "浩然", "子轩", "天宇", "志远"},
  nameC = {"芳", "娜", "敏", "静", "丽", "婷", "雪", "琳", "若曦", "梦瑶", "雨桐", "紫萱"},
}
