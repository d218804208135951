-- layout/layout_chat: the layout values of module "chat", by section kind; its screens' entries are
-- added here as they are built.
-- On every load the global is made a table, then assigned a complete new table: nothing written
-- into it at run time survives a reload.
layout_chat = init_table_safely(layout_chat)
layout_chat = {
}
