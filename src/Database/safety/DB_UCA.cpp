#include "Database/safety/DB_UCA.h"

#include "Constant.h"

#include <stdexcept>

namespace DB_UCA {

std::string create_table_saf_uca_type()
{
    return "CREATE TABLE IF NOT EXISTS saf_uca_type (id INTEGER PRIMARY KEY, "
           "description INTEGER NOT NULL)";
}

std::string create_table_UCA()
{
    return "CREATE TABLE saf_uca (id INTEGER PRIMARY KEY, "
           "id_controller INTEGER NOT NULL, "
           "id_uca_type INTEGER NOT NULL, "
           "id_control_action INTEGER NOT NULL, "
           "order_analysis INTEGER NOT NULL DEFAULT 0, "
           "uca_origin TEXT NOT NULL DEFAULT '', "
           "is_hazardous INTEGER NOT NULL DEFAULT 0, "
           "description TEXT, "
           "FOREIGN KEY (id_controller) REFERENCES components (id), "
           "FOREIGN KEY (id_uca_type) REFERENCES saf_uca_type (id), "
           "FOREIGN KEY (id_control_action) REFERENCES actions_component (id))";
}

std::string create_table_saf_uca_hazards()
{
    return "CREATE TABLE IF NOT EXISTS saf_uca_hazard (id INTEGER PRIMARY KEY, "
           "id_uca INTEGER NOT NULL, "
           "id_hazard INTEGER NOT NULL, "
           "FOREIGN KEY (id_uca) REFERENCES saf_uca (id), "
           "FOREIGN KEY (id_hazard) REFERENCES hazards (id))";
}

std::string create_table_saf_uca_context()
{
    return "CREATE TABLE IF NOT EXISTS saf_uca_context (id INTEGER PRIMARY KEY, "
           "id_uca INTEGER NOT NULL, "
           "id_variable INTEGER NOT NULL, "
           "id_value INTEGER NOT NULL, "
           "FOREIGN KEY (id_uca) REFERENCES saf_uca (id), "
           "FOREIGN KEY (id_variable) REFERENCES variables (id), "
           "FOREIGN KEY (id_value) REFERENCES variables_values (id))";
}

void insert_saf_uca_time()
{
    std::unique_ptr<SQLite::Database> connection = create_connection();
    if (!connection)
        return;
    using namespace Constant;
    struct Row { int id; const char* description; };
    static const Row rows[] = {
        {DB_ID_UT_PWO, "provided in wrong order"},
        {DB_ID_UT_PTE, "provided too early"},
        {DB_ID_UT_PTL, "provided too late"},
        {DB_ID_UT_NP, "not provided"},
        {DB_ID_UT_P, "provided"},
        {DB_ID_UT_ATL, "applied too long"},
        {DB_ID_UT_STS, "stopped too soon"},
    };
    for (const Row& row : rows)
        insert_to_db(*connection,
                     "INSERT OR REPLACE INTO saf_uca_type (id, description) VALUES (?, ?)",
                     {row.id, row.description});
}

int insert(int, int, int, const std::vector<Var_Values_Aux>&, const std::vector<Hazard>&, const QString&, bool)
{
    throw std::logic_error("not built yet");
}

int insert_from_cell(int, int, int, const std::vector<Var_Name_Val>&, const std::vector<Hazard>&, const QString&, bool)
{
    throw std::logic_error("not built yet");
}

int update(int, const QString&)
{
    throw std::logic_error("not built yet");
}

std::vector<Saf_UCA_Type> select_all_saf_uca_type()
{
    throw std::logic_error("not built yet");
}

std::vector<Saf_UCA_Type_Comp> select_all_saf_uca_type_COMP()
{
    throw std::logic_error("not built yet");
}

std::vector<Saf_UCA> select_all_saf_uca_by_control_action_filtering(int, const QString&, bool)
{
    throw std::logic_error("not built yet");
}

std::vector<Saf_UCA> select_all_saf_uca_by_controller_filtering(int, const QString&, bool)
{
    throw std::logic_error("not built yet");
}

std::vector<Saf_UCA_Context> select_all_saf_uca_context_by_uca(int)
{
    throw std::logic_error("not built yet");
}

std::vector<Saf_UCA_Hazard> select_all_saf_uca_hazard_by_uca(int)
{
    throw std::logic_error("not built yet");
}

std::vector<int> select_id_uca_by_control_action(int)
{
    throw std::logic_error("not built yet");
}

std::vector<Saf_UCA> select_all(int)
{
    throw std::logic_error("not built yet");
}

void delete_(int)
{
    throw std::logic_error("not built yet");
}

void delete_by_control_action(int)
{
    throw std::logic_error("not built yet");
}

QString select_string_uca_by_id(int)
{
    throw std::logic_error("not built yet");
}

}  // namespace DB_UCA
