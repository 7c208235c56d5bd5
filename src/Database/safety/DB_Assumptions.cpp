#include "Database/safety/DB_Assumptions.h"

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

}  // namespace DB_Assumptions
