#include "Database/security/DB_Sec_Stride_Requirement_Import.h"

namespace DB_Sec_Stride_Requirement_Import {

std::string create_table()
{
    return "CREATE TABLE sec_stride_requirement_import (id INTEGER PRIMARY KEY AUTOINCREMENT, "
           "id_link INTEGER NOT NULL, "
           "id_req_imported INTEGER NOT NULL, "
           "FOREIGN KEY (id_link) REFERENCES components_links (id), "
           "FOREIGN KEY (id_req_imported) REFERENCES sec_stride_requirement (id))";
}

}  // namespace DB_Sec_Stride_Requirement_Import
