#include "Database/safety/DB_Assumptions.h"

#include <stdexcept>

namespace DB_Assumptions {

std::string create_table()
{
    return "CREATE TABLE IF NOT EXISTS assumptions (id INTEGER PRIMARY KEY AUTOINCREMENT, "
           "id_project INTEGER NOT NULL, "
           "id_assumption INTEGER NOT NULL, "
           "description TEXT NOT NULL, "
           "begin_date TEXT NOT NULL, "
           "edited_date TEXT, "
           "FOREIGN KEY (id_project) REFERENCES projects (id))";
}

int insert_to_assumptions(const Assumptions& /*assumption*/)
{
    throw std::logic_error("not built yet");
}

void update_assumption(const Assumptions& /*assumption*/)
{
    throw std::logic_error("not built yet");
}

void delete_assumption(const Assumptions& /*assumption*/)
{
    throw std::logic_error("not built yet");
}

std::vector<Assumptions> select_all_assumptions_by_project(int /*id_project*/)
{
    throw std::logic_error("not built yet");
}

}  // namespace DB_Assumptions
