#pragma once

#include "Database/DB.h"
#include "Objects/Variable_Values.h"

#include <functional>
#include <string>
#include <vector>

namespace DB_Variables_Values {

using DB::create_connection;

// Creation statement of the table (the start-up runs the copy in DB).
std::string create_table();

// Writes id_variable, value and begin_date; returns the new row id.
int insert(const Variable_Values& value);
// Sets value and edited date.
void update(const Variable_Values& value);
// Deletes the value; context rows that name it stay. `delete` is a C++ keyword.
void delete_(const Variable_Values& value);
// Deletes every value of the variable.
void delete_by_variable(int id_variable);
// Values of the variable in creation order.
std::vector<Variable_Values> select_values_by_variable(int id_variable);
// Values of many variables (ids: DB::id_list) in one statement on the open
// scope, by variable, each variable's in creation order.
void select_values_by_variables(DB::Scope& scope, const DB::Param& ids,
                                const std::function<void(Variable_Values)>& each);

}  // namespace DB_Variables_Values
