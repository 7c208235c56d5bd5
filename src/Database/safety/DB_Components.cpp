#include "Database/safety/DB_Components.h"

namespace DB_Components {

std::string create_table()
{
    return "CREATE TABLE components (id INTEGER PRIMARY KEY AUTOINCREMENT, "
           "id_thing INTEGER NOT NULL, "
           "id_project INTEGER NOT NULL, "
           "name TEXT NOT NULL, "
           "begin_date TEXT NOT NULL, "
           "edited_date TEXT, "
           "comp_father INTEGER NOT NULL DEFAULT 0, "
           "is_external_component INTEGER NOT NULL DEFAULT 0, "
           "hlc_control INTEGER NOT NULL DEFAULT 0, "
           "is_human INTEGER NOT NULL DEFAULT 0, "
           "FOREIGN KEY (id_thing) REFERENCES things (id), "
           "FOREIGN KEY (id_project) REFERENCES projects (id))";
}

}  // namespace DB_Components
