#pragma once

#include <string>

namespace DB_Sec_Stride_Requirement {

// Creation statement of the table.
std::string create_table();

}  // namespace DB_Sec_Stride_Requirement
