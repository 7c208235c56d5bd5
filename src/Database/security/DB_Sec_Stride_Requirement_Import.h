#pragma once

#include "Database/DB.h"

#include <QString>

#include <string>

// Recommendations reused on a further link.
namespace DB_Sec_Stride_Requirement_Import {

// Creation statement of the table.
std::string create_table();

using DB::create_connection;

// The links that import the recommendation, one "src -> dst" per line, or
// "None link".
QString select_links_with_id_req(int id_req);

// The same without the rows of the given link.
QString select_links_with_id_req_except(int id_req, int id_link);

void delete_link_req(int id_link, int id_req);

}  // namespace DB_Sec_Stride_Requirement_Import
