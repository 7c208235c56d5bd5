#include "Database/safety/DB_Losses.h"

namespace DB_Losses {

std::string create_table()
{
    return "CREATE TABLE IF NOT EXISTS losses (id INTEGER PRIMARY KEY AUTOINCREMENT, "
           "id_project INTEGER NOT NULL, "
           "id_loss INTEGER NOT NULL, "
           "description TEXT NOT NULL, "
           "begin_date TEXT NOT NULL, "
           "edited_date TEXT, "
           "FOREIGN KEY (id_project) REFERENCES projects (id))";
}

}  // namespace DB_Losses
