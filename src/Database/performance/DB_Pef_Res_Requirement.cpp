#include "Database/performance/DB_Pef_Res_Requirement.h"

#include "Tools/Stdout.h"

namespace DB_Pef_Res_Requirement {

std::string create_table()
{
    return "CREATE TABLE pef_res_requirement (id INTEGER PRIMARY KEY AUTOINCREMENT, "
           "requirement TEXT, "
           "id_component INTEGER, "
           "id_resource INTEGER, "
           "id_project INTEGER, "
           "FOREIGN KEY (id_component) REFERENCES components (id), "
           "FOREIGN KEY (id_resource) REFERENCES pef_resource (id), "
           "FOREIGN KEY (id_project) REFERENCES project (id))";
}

std::optional<int> insert_to_db(const QString& requirement, int id_resource, int id_project,
                                int id_component)
{
    try {
        DB::Scope scope;
        const int id = scope.insert(
            "INSERT OR REPLACE INTO pef_res_requirement (requirement, id_resource, id_project, "
            "id_component) VALUES (?, ?, ?, ?)",
            {requirement, id_resource, id_project, id_component});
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
    scope.exec("UPDATE pef_res_requirement SET requirement = ? WHERE id = ?", {requirement, id});
    scope.commit();
    return 0;
}

void delete_(int id)
{
    DB::Scope scope;
    scope.exec("DELETE FROM pef_res_requirement WHERE id = ?", {id});
    scope.commit();
}

std::vector<Pef_Req_Resource> select_by_controller(int id_controller)
{
    DB::Scope scope;
    std::vector<Pef_Req_Resource> rows;
    scope.select("SELECT p.id, p.requirement, p.id_component, p.id_resource, p.id_project, "
                 "c.name, res.name "
                 "FROM pef_res_requirement p "
                 "JOIN components c ON c.id = p.id_component "
                 "JOIN pef_resource res ON res.id = p.id_resource "
                 "WHERE p.id_component = ? ORDER BY p.id",
                 {id_controller}, [&](const DB::Row& r) {
                     rows.emplace_back(r.integer(0), r.text(1), r.integer(2), r.integer(3),
                                       r.integer(4), r.text(5), r.text(6));
                 });
    return rows;
}

}  // namespace DB_Pef_Res_Requirement
