-- layout/layout_vip: the layout values of module "vip", by section kind; its screens' entries are
-- added here as they are built.
-- On every load the global is made a table, then assigned a complete new table: nothing written
-- into it at run time survives a reload.
layout_vip = init_table_safely(layout_vip)
layout_vip = {
}
