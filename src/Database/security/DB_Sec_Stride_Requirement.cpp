#include "Database/security/DB_Sec_Stride_Requirement.h"

#include <stdexcept>

namespace DB_Sec_Stride_Requirement {

std::string create_table()
{
    return "CREATE TABLE sec_stride_requirement (id INTEGER PRIMARY KEY AUTOINCREMENT, "
           "title TEXT, "
           "description TEXT, "
           "justification TEXT, "
           "id_priority INTEGER NOT NULL, "
           "id_component INTEGER, "
           "id_link INTEGER NOT NULL, "
           "id_dfd INTEGER NOT NULL, "
           "id_stride INTEGER NOT NULL, "
           "id_project INTEGER NOT NULL, "
           "FOREIGN KEY (id_project) REFERENCES projects (id), "
           "FOREIGN KEY (id_dfd) REFERENCES sec_stride_dfd (id), "
           "FOREIGN KEY (id_link) REFERENCES components_links (id), "
           "FOREIGN KEY (id_component) REFERENCES components (id), "
           "FOREIGN KEY (id_priority) REFERENCES sec_stride_priority (id), "
           "FOREIGN KEY (id_stride) REFERENCES sec_stride (id))";
}

std::optional<int> insert_to_db(const QString&, const QString&, const QString&, const QString&, int, int, int, int, int, int, const QString&)
{
    throw std::logic_error("not built yet");
}

int update(int, const QString&, const QString&, const QString&, const QString&, int, const QString&, const QString&)
{
    throw std::logic_error("not built yet");
}

void delete_(int)
{
    throw std::logic_error("not built yet");
}

std::vector<Stride_Requirement> select_by_id_link(int)
{
    throw std::logic_error("not built yet");
}

std::vector<Stride_control> list_control_organizer(const QString&)
{
    throw std::logic_error("not built yet");
}

}  // namespace DB_Sec_Stride_Requirement
