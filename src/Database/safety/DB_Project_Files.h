#pragma once

#include <string>

namespace DB_Project_Files {

// Creation statement of the table.
std::string create_table();

}  // namespace DB_Project_Files
