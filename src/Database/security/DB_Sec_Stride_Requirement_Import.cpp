#include "Database/security/DB_Sec_Stride_Requirement_Import.h"

#include <stdexcept>

namespace DB_Sec_Stride_Requirement_Import {

std::string create_table()
{
    return "CREATE TABLE sec_stride_requirement_import (id INTEGER PRIMARY KEY AUTOINCREMENT, "
           "id_link INTEGER NOT NULL, "
           "id_req_imported INTEGER NOT NULL, "
           "FOREIGN KEY (id_link) REFERENCES components_links (id), "
           "FOREIGN KEY (id_req_imported) REFERENCES sec_stride_requirement (id))";
}

QString select_links_with_id_req(int)
{
    throw std::logic_error("not built yet");
}

QString select_links_with_id_req_except(int, int)
{
    throw std::logic_error("not built yet");
}

void delete_link_req(int, int)
{
    throw std::logic_error("not built yet");
}

}  // namespace DB_Sec_Stride_Requirement_Import
