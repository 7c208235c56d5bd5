#pragma once

#include <string>

namespace DB_Safety_Constraints {

std::string create_all_tables_safety_constraints();

std::string create_all_tables_safety_constraints_hazards();

}  // namespace DB_Safety_Constraints
