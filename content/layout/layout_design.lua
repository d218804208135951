-- layout/layout_design: the layout values of module "design", by section kind; its screens' entries are
-- added here as they are built.
-- On every load the global is made a table, then assigned a complete new table: nothing written
-- into it at run time survives a reload.
layout_design = init_table_safely(layout_design)
layout_design = {
}
