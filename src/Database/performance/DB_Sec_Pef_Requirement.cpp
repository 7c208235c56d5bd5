#include "Database/performance/DB_Sec_Pef_Requirement.h"

#include <stdexcept>

namespace DB_Sec_Pef_Requirement {

std::string create_table()
{
    return "CREATE TABLE pef_sec_res_requirement (id INTEGER PRIMARY KEY AUTOINCREMENT, "
           "requirement TEXT, "
           "id_sec_requirement INTEGER, "
           "id_component INTEGER, "
           "id_resource INTEGER, "
           "id_project INTEGER, "
           "FOREIGN KEY (id_sec_requirement) REFERENCES sec_stride_requirement (id), "
           "FOREIGN KEY (id_component) REFERENCES components (id), "
           "FOREIGN KEY (id_resource) REFERENCES pef_resource (id), "
           "FOREIGN KEY (id_project) REFERENCES project (id))";
}

std::optional<int> insert_to_db(const QString&, int, int, int, int)
{
    throw std::logic_error("not built yet");
}

int update(int, const QString&)
{
    throw std::logic_error("not built yet");
}

void delete_(int)
{
    throw std::logic_error("not built yet");
}

std::vector<Pef_Sec_Resource> select_by_requirement(int)
{
    throw std::logic_error("not built yet");
}

std::vector<Pef_Sec_Resource> select_by_requirement_without_connection(DB::Scope&, int, int)
{
    throw std::logic_error("not built yet");
}

std::vector<Sec_Pef_UCA> load_sec_pef_priority()
{
    throw std::logic_error("not built yet");
}

std::vector<Stride_Requirement> select_by_controller(int, int)
{
    throw std::logic_error("not built yet");
}

std::vector<Stride_Requirement> select_by_controller_resource(int, int)
{
    throw std::logic_error("not built yet");
}

}  // namespace DB_Sec_Pef_Requirement
