#include "Database/safety/DB_Goals.h"

namespace DB_Goals {

std::string create_table()
{
    return "CREATE TABLE IF NOT EXISTS goals (id INTEGER PRIMARY KEY AUTOINCREMENT, "
           "id_project INTEGER NOT NULL, "
           "id_goal INTEGER NOT NULL, "
           "description TEXT NOT NULL, "
           "begin_date TEXT NOT NULL, "
           "edited_date TEXT, "
           "FOREIGN KEY (id_project) REFERENCES projects (id))";
}

}  // namespace DB_Goals
