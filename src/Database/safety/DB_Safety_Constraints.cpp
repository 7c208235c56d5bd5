#include "Database/safety/DB_Safety_Constraints.h"

#include <stdexcept>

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

int insert_to_safety_constraints(const Safety_Constraint& /*constraint*/)
{
    throw std::logic_error("not built yet");
}

int insert_to_constraint_hazard(const Safety_Constraint_Hazard& /*link*/)
{
    throw std::logic_error("not built yet");
}

void update_safety_constraints(const Safety_Constraint& /*constraint*/)
{
    throw std::logic_error("not built yet");
}

void delete_safety_constraints(const Safety_Constraint& /*constraint*/)
{
    throw std::logic_error("not built yet");
}

void delete_constraint_hazard(const Safety_Constraint& /*constraint*/)
{
    throw std::logic_error("not built yet");
}

void update_constraint_id(int /*id_project*/)
{
    throw std::logic_error("not built yet");
}

std::vector<Safety_Constraint> select_all_safety_constraints_by_project(int /*id_project*/)
{
    throw std::logic_error("not built yet");
}

}  // namespace DB_Safety_Constraints
