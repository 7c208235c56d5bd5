#include "Database/safety/DB_Safety_Constraints.h"

namespace DB_Safety_Constraints {

std::string create_all_tables_safety_constraints()
{
    return "CREATE TABLE IF NOT EXISTS safety_constraints (id INTEGER PRIMARY KEY AUTOINCREMENT, "
           "id_project INTEGER NOT NULL, "
           "id_safety_constraint INTEGER NOT NULL, "
           "description TEXT NOT NULL, "
           "begin_date TEXT NOT NULL, "
           "edited_date TEXT, "
           "FOREIGN KEY (id_project) REFERENCES projects (id))";
}

std::string create_all_tables_safety_constraints_hazards()
{
    return "CREATE TABLE IF NOT EXISTS safety_constraints_hazards (id INTEGER PRIMARY KEY AUTOINCREMENT, "
           "id_project INTEGER NOT NULL, "
           "id_constraint INTEGER NOT NULL, "
           "id_hazard INTEGER NOT NULL, "
           "FOREIGN KEY (id_project) REFERENCES projects (id), "
           "FOREIGN KEY (id_hazard) REFERENCES hazards (id), "
           "FOREIGN KEY (id_constraint) REFERENCES safety_constraints (id))";
}

}  // namespace DB_Safety_Constraints
