#include "Database/safety/DB_Actions_Components.h"

#include <stdexcept>

namespace DB_Actions_Components {

std::string create_table()
{
    return "CREATE TABLE IF NOT EXISTS actions_component (id INTEGER PRIMARY KEY AUTOINCREMENT, "
           "id_component_src INTEGER NOT NULL, "
           "name TEXT NOT NULL, "
           "begin_date TEXT NOT NULL, "
           "edited_date TEXT, "
           "id_project INTEGER NOT NULL, "
           "FOREIGN KEY (id_project) REFERENCES projects (id), "
           "FOREIGN KEY (id_component_src) REFERENCES components (id))";
}

int insert_to_table(const Action_Component& /*action*/)
{
    throw std::logic_error("not built yet");
}

void update(const Action_Component& /*action*/)
{
    throw std::logic_error("not built yet");
}

void delete_(const Action_Component& /*action*/)
{
    throw std::logic_error("not built yet");
}

void delete_by_controller(int /*id_component*/)
{
    throw std::logic_error("not built yet");
}

std::vector<Action_Component> select_actions_by_component_and_project(int /*id_component*/, int /*id_project*/)
{
    throw std::logic_error("not built yet");
}

std::vector<Action_Component> select_actions_by_component_and_project_and_destiny(int /*id_component*/, int /*id_project*/, int /*id_destiny*/)
{
    throw std::logic_error("not built yet");
}

std::vector<Action_Component> select_actions_by_component_and_project_join_link(int /*id_source*/, int /*id_project*/, int /*id_destiny*/)
{
    throw std::logic_error("not built yet");
}

std::vector<Action_Component> select_actions_by_component_project_link(int /*id_component*/, int /*id_project*/, int /*id_link*/)
{
    throw std::logic_error("not built yet");
}

std::vector<int> select_id_actions_by_controller(int /*id_component*/)
{
    throw std::logic_error("not built yet");
}

QStringList select_name_actions_by_controller(int /*id_component*/)
{
    throw std::logic_error("not built yet");
}

}  // namespace DB_Actions_Components
