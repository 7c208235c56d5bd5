#include "Database/business/DB_Bus_Requirement.h"

#include <stdexcept>

namespace DB_Bus_Requirement {

std::string create_table()
{
    return "CREATE TABLE bus_requirement (id INTEGER PRIMARY KEY AUTOINCREMENT, "
           "requirement TEXT, "
           "mechanism TEXT, "
           "id_component INTEGER, "
           "id_project INTEGER, "
           "performance_req TEXT, "
           "FOREIGN KEY (id_component) REFERENCES components (id), "
           "FOREIGN KEY (id_project) REFERENCES project (id))";
}

std::optional<int> insert_to_db(const QString&, const QString&, int, int, const QString&)
{
    throw std::logic_error("not built yet");
}

int update(int, const QString&, const QString&, const QString&)
{
    throw std::logic_error("not built yet");
}

void delete_(int)
{
    throw std::logic_error("not built yet");
}

std::vector<Business> load_business_requirement(int, int)
{
    throw std::logic_error("not built yet");
}

std::vector<Business> load_business_requirement_by_resource(int, int, int)
{
    throw std::logic_error("not built yet");
}

}  // namespace DB_Bus_Requirement
