#include "Database/safety/DB_Responsibility.h"

#include <stdexcept>

namespace DB_Responsibility {

std::string create_table_responsibility()
{
    return "CREATE TABLE IF NOT EXISTS responsibility (id INTEGER PRIMARY KEY AUTOINCREMENT, "
           "description TEXT NOT NULL, "
           "id_project INTEGER NOT NULL, "
           "id_screen INTEGER NOT NULL, "
           "id_controller INTEGER NOT NULL, "
           "FOREIGN KEY (id_project) REFERENCES projects (id), "
           "FOREIGN KEY (id_controller) REFERENCES components (id))";
}

std::string create_table_responsibility_ssc()
{
    return "CREATE TABLE IF NOT EXISTS responsibility_ssc (id INTEGER PRIMARY KEY AUTOINCREMENT, "
           "id_responsibility INTEGER NOT NULL, "
           "id_constraint INTEGER NOT NULL, "
           "FOREIGN KEY (id_responsibility) REFERENCES responsibility (id), "
           "FOREIGN KEY (id_constraint) REFERENCES safety_constraints (id))";
}

int insert_to_responsibility(const Responsibility& /*responsibility*/)
{
    throw std::logic_error("not built yet");
}

int insert_to_responsibility_ssc(const Responsibility_ssc& /*tie*/)
{
    throw std::logic_error("not built yet");
}

void update_responsibility(const Responsibility& /*responsibility*/)
{
    throw std::logic_error("not built yet");
}

void delete_responsibility(const Responsibility& /*responsibility*/)
{
    throw std::logic_error("not built yet");
}

void delete_responsibility_ssc(const Responsibility& /*responsibility*/)
{
    throw std::logic_error("not built yet");
}

void update_responsibility_id(int /*id_project*/)
{
    throw std::logic_error("not built yet");
}

void update_responsibility_id_by_controller(int /*id_controller*/)
{
    throw std::logic_error("not built yet");
}

void delete_responsibility_by_controller(int /*id_controller*/)
{
    throw std::logic_error("not built yet");
}

std::vector<Responsibility> select_all_responsibilities_by_controller(int /*id_controller*/)
{
    throw std::logic_error("not built yet");
}

QStringList check_control_structure(int /*id_project*/)
{
    throw std::logic_error("not built yet");
}

}  // namespace DB_Responsibility
