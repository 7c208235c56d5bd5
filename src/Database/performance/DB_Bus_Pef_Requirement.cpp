#include "Database/performance/DB_Bus_Pef_Requirement.h"

#include "Tools/Stdout.h"

namespace DB_Bus_Pef_Requirement {

std::string create_table()
{
    return "CREATE TABLE pef_bus_res_requirement (id INTEGER PRIMARY KEY AUTOINCREMENT, "
           "requirement TEXT, "
           "id_bus_requirement INTEGER, "
           "id_component INTEGER, "
           "id_resource INTEGER, "
           "id_project INTEGER, "
           "FOREIGN KEY (id_bus_requirement) REFERENCES bus_requirement (id), "
           "FOREIGN KEY (id_component) REFERENCES components (id), "
           "FOREIGN KEY (id_resource) REFERENCES pef_resource (id), "
           "FOREIGN KEY (id_project) REFERENCES project (id))";
}

namespace {

const char* const SELECT_ROWS =
    "SELECT p.id, p.requirement, p.id_bus_requirement, p.id_component, p.id_resource, "
    "p.id_project, c.name, res.name "
    "FROM pef_bus_res_requirement p "
    "JOIN components c ON c.id = p.id_component "
    "JOIN pef_resource res ON res.id = p.id_resource ";

std::vector<Pef_Bus_Resource> select_rows(DB::Scope& scope, const std::string& where,
                                          const DB::Params& params)
{
    std::vector<Pef_Bus_Resource> rows;
    scope.select(std::string(SELECT_ROWS) + where, params, [&](const DB::Row& r) {
        rows.emplace_back(r.integer(0), r.text(1), r.integer(2), r.integer(3), r.integer(4),
                          r.integer(5), r.text(6), r.text(7));
    });
    return rows;
}

}  // namespace

std::optional<int> insert_to_db(const QString& requirement, int id_bus_requirement,
                                int id_resource, int id_project, int id_component)
{
    try {
        DB::Scope scope;
        const int id = scope.insert(
            "INSERT OR REPLACE INTO pef_bus_res_requirement "
            "(requirement, id_bus_requirement, id_resource, id_project, id_component) "
            "VALUES (?, ?, ?, ?, ?)",
            {requirement, id_bus_requirement, id_resource, id_project, id_component});
        scope.commit();
        return id;
    } catch (const DB::Error& e) {
        Stdout::print_line(QString::fromUtf8(e.what()));
        return std::nullopt;
    }
}

int update(int id, const QString& requirement)
{
    DB::Scope scope;
    scope.exec("UPDATE pef_bus_res_requirement SET requirement = ? WHERE id = ?",
               {requirement, id});
    scope.commit();
    return 0;
}

void delete_(int id)
{
    DB::Scope scope;
    scope.exec("DELETE FROM pef_bus_res_requirement WHERE id = ?", {id});
    scope.commit();
}

std::vector<Pef_Bus_Resource> select_by_requirement(int id_bus_requirement)
{
    DB::Scope scope;
    return select_rows(scope, "WHERE p.id_bus_requirement = ? ORDER BY p.id",
                       {id_bus_requirement});
}

std::vector<Pef_Bus_Resource> select_by_requirement_without_connection(
    DB::Scope& connection, int id_bus_requirement, int id_resource)
{
    return select_rows(connection,
                       "WHERE p.id_bus_requirement = ? AND p.id_resource = ? ORDER BY p.id",
                       {id_bus_requirement, id_resource});
}

}  // namespace DB_Bus_Pef_Requirement
