#pragma once

#include <string>

namespace DB_Saf_Priority {

// Creation statement of the table.
std::string create_table();

}  // namespace DB_Saf_Priority
