-- layout/layout_social: the layout values of module "social", by section kind; its screens' entries are
-- added here as they are built.
-- On every load the global is made a table, then assigned a complete new table: nothing written
-- into it at run time survives a reload.
layout_social = init_table_safely(layout_social)
layout_social = {
}
