#pragma once

#include <string>

namespace DB_Losses {

// Creation statement of the table.
std::string create_table();

}  // namespace DB_Losses
