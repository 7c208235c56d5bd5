#include "Database/safety/DB_Components_Links.h"

namespace DB_Components_Links {

std::string create_table()
{
    return "CREATE TABLE components_links (id INTEGER PRIMARY KEY AUTOINCREMENT, "
           "id_component_src INTEGER NOT NULL, "
           "id_component_dst INTEGER NOT NULL, "
           "is_bound_trust INTEGER NOT NULL DEFAULT 0, "
           "id_stride_dfd INTEGER REFERENCES sec_stride_dfd (id), "
           "FOREIGN KEY (id_component_src) REFERENCES components (id), "
           "FOREIGN KEY (id_component_dst) REFERENCES components (id))";
}

std::string create_table_component_link_var()
{
    return "CREATE TABLE IF NOT EXISTS components_links_var (id INTEGER PRIMARY KEY, "
           "id_link INTEGER NOT NULL, "
           "id_var INTEGER, "
           "id_act INTEGER, "
           "FOREIGN KEY (id_link) REFERENCES components_links (id), "
           "FOREIGN KEY (id_var) REFERENCES variables (id), "
           "FOREIGN KEY (id_act) REFERENCES actions_component (id))";
}

}  // namespace DB_Components_Links
