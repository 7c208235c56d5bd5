#include "Database/safety/DB_Variables_Values.h"

#include <stdexcept>
#include "Database/DB.h"

namespace DB_Variables_Values {

// The start-up runs the copy in DB.
std::string create_table()
{
    return DB::create_table_variables_values();
}

int insert(const Variable_Values& /*value*/)
{
    throw std::logic_error("not built yet");
}

void update(const Variable_Values& /*value*/)
{
    throw std::logic_error("not built yet");
}

void delete_(const Variable_Values& /*value*/)
{
    throw std::logic_error("not built yet");
}

void delete_by_variable(int /*id_variable*/)
{
    throw std::logic_error("not built yet");
}

std::vector<Variable_Values> select_values_by_variable(int /*id_variable*/)
{
    throw std::logic_error("not built yet");
}

}  // namespace DB_Variables_Values
