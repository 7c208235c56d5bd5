#include "Database/safety/DB_Responsibility.h"

namespace DB_Responsibility {

std::string create_table_responsibility()
{
    return "CREATE TABLE IF NOT EXISTS responsibility (id INTEGER PRIMARY KEY AUTOINCREMENT, "
           "description TEXT NOT NULL, "
           "id_project INTEGER NOT NULL, "
           "id_screen INTEGER NOT NULL, "
           "id_controller INTEGER NOT NULL, "
           "FOREIGN KEY (id_project) REFERENCES projects (id), "
           "FOREIGN KEY (id_controller) REFERENCES components (id))";
}

std::string create_table_responsibility_ssc()
{
    return "CREATE TABLE IF NOT EXISTS responsibility_ssc (id INTEGER PRIMARY KEY AUTOINCREMENT, "
           "id_responsibility INTEGER NOT NULL, "
           "id_constraint INTEGER NOT NULL, "
           "FOREIGN KEY (id_responsibility) REFERENCES responsibility (id), "
           "FOREIGN KEY (id_constraint) REFERENCES safety_constraints (id))";
}

}  // namespace DB_Responsibility
