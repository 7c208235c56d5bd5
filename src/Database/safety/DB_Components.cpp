#pragma GCC diagnostic ignored "-Wunused-parameter"  // stubs until the bodies land
#include "Database/safety/DB_Components.h"

#include <stdexcept>

namespace DB_Components {

std::string create_table()
{
    return "CREATE TABLE components (id INTEGER PRIMARY KEY AUTOINCREMENT, "
           "id_thing INTEGER NOT NULL, "
           "id_project INTEGER NOT NULL, "
           "name TEXT NOT NULL, "
           "begin_date TEXT NOT NULL, "
           "edited_date TEXT, "
           "comp_father INTEGER NOT NULL DEFAULT 0, "
           "is_external_component INTEGER NOT NULL DEFAULT 0, "
           "hlc_control INTEGER NOT NULL DEFAULT 0, "
           "is_human INTEGER NOT NULL DEFAULT 0, "
           "FOREIGN KEY (id_thing) REFERENCES things (id), "
           "FOREIGN KEY (id_project) REFERENCES projects (id))";
}

int insert_to_table(const Component& component)
{
    throw std::logic_error("not built yet");
}

int insert_controller(const Component& component)
{
    throw std::logic_error("not built yet");
}

int insert_controlled_process(const Component& component)
{
    throw std::logic_error("not built yet");
}

void update_component(const Component& component)
{
    throw std::logic_error("not built yet");
}

void update_component_controller(const Component& component)
{
    throw std::logic_error("not built yet");
}

int update_component_dfd(int id_component, const QString& dfd_name)
{
    throw std::logic_error("not built yet");
}

std::vector<Component> select_component_by_thing_project_analysis(int id_thing, int id_project)
{
    throw std::logic_error("not built yet");
}

std::vector<Component> select_controller_not_external_project_analysis(int id_project)
{
    throw std::logic_error("not built yet");
}

std::vector<Component> select_controller_not_external_not_human(int id_project)
{
    throw std::logic_error("not built yet");
}

std::vector<Component> select_component_by_project_father_thing(int id_project, int id_father,
                                                                int id_thing)
{
    throw std::logic_error("not built yet");
}

std::vector<Component> select_component_by_father(int id_father)
{
    throw std::logic_error("not built yet");
}

std::optional<Component> select_one_component_by_thing_project_analysis(int id_thing,
                                                                        int id_project)
{
    throw std::logic_error("not built yet");
}

std::optional<Component> select_component_by_id(int id)
{
    throw std::logic_error("not built yet");
}

std::vector<Component> select_component_by_thing_project_exceptId(int id_thing, int id_project,
                                                                 int id_except)
{
    throw std::logic_error("not built yet");
}

QStringList select_controlled_process_values(int id_project, int id_father, int id_thing)
{
    throw std::logic_error("not built yet");
}

void delete_(const Component& component)
{
    throw std::logic_error("not built yet");
}

void delete_controller(const Component& component)
{
    throw std::logic_error("not built yet");
}

void delete_controlled_procces(const Component& component)
{
    throw std::logic_error("not built yet");
}

QStringList delete_report(int id_controller)
{
    throw std::logic_error("not built yet");
}

QString find_component_warnings(int id_project)
{
    throw std::logic_error("not built yet");
}

std::vector<Component> select_components_to_link_with_controller(
    int id_project, int id_component, const std::vector<int>& list_of_things)
{
    throw std::logic_error("not built yet");
}

std::vector<Component_small> select_dfd_elements(int id_project)
{
    throw std::logic_error("not built yet");
}

}  // namespace DB_Components
