-- layout/layout_dance: the layout values of module "dance", by section kind; its screens' entries are
-- added here as they are built.
-- On every load the global is made a table, then assigned a complete new table: nothing written
-- into it at run time survives a reload.
layout_dance = init_table_safely(layout_dance)
layout_dance = {
}
