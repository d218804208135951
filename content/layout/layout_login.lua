-- layout/layout_login: the layout values of module "login", by section kind; its screens' entries are
-- added here as they are built.
-- On every load the global is made a table, then assigned a complete new table: nothing written
-- into it at run time survives a reload.
layout_login = init_table_safely(layout_login)
layout_login = {
}
