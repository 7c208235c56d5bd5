#pragma once

#include <string>

namespace DB_Pef_Res_Requirement {

// Creation statement of the table.
std::string create_table();

}  // namespace DB_Pef_Res_Requirement
