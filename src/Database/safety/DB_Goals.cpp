#include "Database/safety/DB_Goals.h"

#include <stdexcept>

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

int insert_to_goals(const Goal& /*goal*/)
{
    throw std::logic_error("not built yet");
}

void update_goal(const Goal& /*goal*/)
{
    throw std::logic_error("not built yet");
}

void delete_goal(const Goal& /*goal*/)
{
    throw std::logic_error("not built yet");
}

std::vector<Goal> select_all_goals_by_project(int /*id_project*/)
{
    throw std::logic_error("not built yet");
}

}  // namespace DB_Goals
