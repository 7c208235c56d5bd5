#include "Database/safety/DB_Variables.h"

#include <stdexcept>
#include "Database/DB.h"

namespace DB_Variables {

// The start-up runs the copy in DB.
std::string create_table()
{
    return DB::create_table_variables();
}

int insert(const Variables& /*variable*/)
{
    throw std::logic_error("not built yet");
}

void update(const Variables& /*variable*/)
{
    throw std::logic_error("not built yet");
}

void delete_(const Variables& /*variable*/)
{
    throw std::logic_error("not built yet");
}

void delete_by_id(int /*id_variable*/)
{
    throw std::logic_error("not built yet");
}

void delete_by_component(int /*id_component*/)
{
    throw std::logic_error("not built yet");
}

std::vector<Variables> select_variables_by_component_project(int /*id_component*/, int /*id_project*/)
{
    throw std::logic_error("not built yet");
}

std::vector<Var_Values_Aux> select_variables_with_value_by_component_project(int /*id_component*/, int /*id_project*/)
{
    throw std::logic_error("not built yet");
}

std::vector<Var_Values_Aux> select_variables_with_value_by_controller_project_link(int /*id_component*/, int /*id_project*/, int /*id_link*/)
{
    throw std::logic_error("not built yet");
}

std::vector<Var_Values_Comp> select_variables_with_value_by_project_controller_FOR_UCA(int /*id_project*/, int /*id_controller*/)
{
    throw std::logic_error("not built yet");
}

QStringList select_name_variables_by_controller(int /*id_component*/)
{
    throw std::logic_error("not built yet");
}

QString select_variables_warning(int /*id_project*/)
{
    throw std::logic_error("not built yet");
}

}  // namespace DB_Variables
