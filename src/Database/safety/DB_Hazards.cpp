#include "Database/safety/DB_Hazards.h"

namespace DB_Hazards {

std::string create_table_hazards()
{
    return "CREATE TABLE IF NOT EXISTS hazards (id INTEGER PRIMARY KEY AUTOINCREMENT, "
           "id_project INTEGER NOT NULL, "
           "id_hazard INTEGER NOT NULL, "
           "description TEXT NOT NULL, "
           "begin_date TEXT NOT NULL, "
           "edited_date TEXT, "
           "FOREIGN KEY (id_project) REFERENCES projects (id))";
}

std::string create_table_hazards_losses()
{
    return "CREATE TABLE IF NOT EXISTS hazards_losses (id INTEGER PRIMARY KEY AUTOINCREMENT, "
           "id_project INTEGER NOT NULL, "
           "id_hazard INTEGER NOT NULL, "
           "id_loss INTEGER NOT NULL, "
           "FOREIGN KEY (id_project) REFERENCES projects (id), "
           "FOREIGN KEY (id_hazard) REFERENCES hazards (id), "
           "FOREIGN KEY (id_loss) REFERENCES losses (id))";
}

}  // namespace DB_Hazards
