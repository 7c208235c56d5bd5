#pragma once

#include <string>

namespace DB_Sec_Pef_Requirement {

// Creation statement of the table.
std::string create_table();

}  // namespace DB_Sec_Pef_Requirement
