-- layout/layout_main_ui: the layout values of module "main_ui", by section kind; its screens' entries are
-- added here as they are built.
-- On every load the global is made a table, then assigned a complete new table: nothing written
-- into it at run time survives a reload.
layout_main_ui = init_table_safely(layout_main_ui)
layout_main_ui = {
}
