#pragma once

#include <string>

namespace DB_Components_Links {

std::string create_table();

std::string create_table_component_link_var();

}  // namespace DB_Components_Links
