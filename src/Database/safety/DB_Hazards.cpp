#include "Database/safety/DB_Hazards.h"

#include <stdexcept>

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

int insert_to_hazards(const Hazard& /*hazard*/)
{
    throw std::logic_error("not built yet");
}

int insert_to_hazard_losses(const Hazard_Loss& /*link*/)
{
    throw std::logic_error("not built yet");
}

void update_hazard(const Hazard& /*hazard*/)
{
    throw std::logic_error("not built yet");
}

void delete_hazard(const Hazard& /*hazard*/)
{
    throw std::logic_error("not built yet");
}

void update_hazard_id(int /*id_project*/)
{
    throw std::logic_error("not built yet");
}

std::vector<Hazard> select_all_hazards_by_project(int /*id_project*/)
{
    throw std::logic_error("not built yet");
}

}  // namespace DB_Hazards
