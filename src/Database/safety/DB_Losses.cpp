#include "Database/safety/DB_Losses.h"

#include <stdexcept>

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

int insert_to_losses(const Loss& /*loss*/)
{
    throw std::logic_error("not built yet");
}

void update_loss(const Loss& /*loss*/)
{
    throw std::logic_error("not built yet");
}

void delete_loss(const Loss& /*loss*/)
{
    throw std::logic_error("not built yet");
}

std::vector<Loss> select_all_losses_by_project(int /*id_project*/)
{
    throw std::logic_error("not built yet");
}

void update_loss_id(int /*id_project*/)
{
    throw std::logic_error("not built yet");
}

}  // namespace DB_Losses
