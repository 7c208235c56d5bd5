#include "Database/safety/DB_Projects.h"

#include <stdexcept>

namespace DB_Projects {

std::string create_table()
{
    return "CREATE TABLE IF NOT EXISTS projects (id INTEGER PRIMARY KEY AUTOINCREMENT, "
           "name TEXT NOT NULL, "
           "description TEXT, "
           "begin_date TEXT NOT NULL, "
           "edited_date TEXT)";
}

int insert_to_projects(const Project& /*project*/)
{
    throw std::logic_error("not built yet");
}

void delete_(int /*id_project*/)
{
    throw std::logic_error("not built yet");
}

std::vector<Project> select_all_projects()
{
    throw std::logic_error("not built yet");
}

std::optional<Project> select_project_by_id(int /*id_project*/)
{
    throw std::logic_error("not built yet");
}

}  // namespace DB_Projects
