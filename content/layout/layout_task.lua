-- layout/layout_task: the layout values of module "task", by section kind; its screens' entries are
-- added here as they are built.
-- On every load the global is made a table, then assigned a complete new table: nothing written
-- into it at run time survives a reload.
layout_task = init_table_safely(layout_task)
layout_task = {
}
