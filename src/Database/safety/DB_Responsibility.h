#pragma once

#include <string>

namespace DB_Responsibility {

std::string create_table_responsibility();

std::string create_table_responsibility_ssc();

}  // namespace DB_Responsibility
