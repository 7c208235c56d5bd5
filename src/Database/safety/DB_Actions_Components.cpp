#include "Database/safety/DB_Actions_Components.h"

namespace DB_Actions_Components {

std::string create_table()
{
    return "CREATE TABLE IF NOT EXISTS actions_component (id INTEGER PRIMARY KEY AUTOINCREMENT, "
           "id_component_src INTEGER NOT NULL, "
           "name TEXT NOT NULL, "
           "begin_date TEXT NOT NULL, "
           "edited_date TEXT, "
           "id_project INTEGER NOT NULL, "
           "FOREIGN KEY (id_project) REFERENCES projects (id), "
           "FOREIGN KEY (id_component_src) REFERENCES components (id))";
}

}  // namespace DB_Actions_Components
