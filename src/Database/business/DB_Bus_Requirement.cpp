/*
 * Stores, changes and reads business requirements of a component within a project in
 * bus_requirement. Each call opens its own DB::Scope, and writes end with commit on it. Both loads
 * go through select_requirements, which joins components to carry the component's name. delete_
 * first removes the rows of pef_bus_res_requirement that point at the requirement. The by-resource
 * load then filters the same list through PefResourceRows on the same scope.
 */
#include "Database/business/DB_Bus_Requirement.h"

#include "Database/performance/Pef_Resource_Rows.h"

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

namespace {

std::vector<Business> select_requirements(DB::Scope& scope, int id_component, int id_project)
{
    std::vector<Business> requirements;
    // The inner join leaves out a requirement whose id_component has no row in components. Columns
    // are read by position 0 to 6 into Business's constructor, so their order here must match it.
    // ORDER BY b.id gives the order of insertion.
    scope.select("SELECT DISTINCT b.id, b.requirement, b.mechanism, b.id_project, b.id_component, "
                 "c.name, b.performance_req "
                 "FROM bus_requirement b JOIN components c ON c.id = b.id_component "
                 "WHERE b.id_component = ? AND b.id_project = ? ORDER BY b.id",
                 {id_component, id_project}, [&](const DB::Row& r) {
                     requirements.emplace_back(r.integer(0), r.text(1), r.text(2), r.integer(3),
                                               r.integer(4), r.text(5), r.text(6));
                 });
    return requirements;
}

}  // namespace

std::optional<int> insert_to_db(const QString& requirement, const QString& mechanism,
                                int id_component, int id_project, const QString& performance_req)
{
    return DB::none_on_error([&] {
        DB::Scope scope;
        // The statement names no id, so each new row gets a fresh AUTOINCREMENT id and REPLACE
        // meets no conflict on it. The id scope.insert gives back is what the caller receives.
        const int id = scope.insert(
            "INSERT OR REPLACE INTO bus_requirement (requirement, mechanism, id_component, "
            "id_project, performance_req) VALUES (?, ?, ?, ?, ?)",
            {requirement, mechanism, id_component, id_project, performance_req});
        // Commit comes after the insert inside the lambda, so an error from either step reaches
        // none_on_error.
        scope.commit();
        return id;
    });
}

int update(int id, const QString& requirement, const QString& mechanism,
           const QString& performance_req)
{
    DB::Scope scope;
    // Only the three texts change; id_component and id_project stay as inserted.
    scope.exec("UPDATE bus_requirement SET requirement = ?, mechanism = ?, performance_req = ? "
               "WHERE id = ?",
               {requirement, mechanism, performance_req, id});
    scope.commit();
    return 0;
}

void delete_(int id)
{
    DB::Scope scope;
    // Child rows go first, since pef_bus_res_requirement references bus_requirement by id. Both
    // deletes share one scope and the single commit below.
    scope.exec("DELETE FROM pef_bus_res_requirement WHERE id_bus_requirement = ?", {id});
    scope.exec("DELETE FROM bus_requirement WHERE id = ?", {id});
    scope.commit();
}

std::vector<Business> load_business_requirement(int id_component, int id_project)
{
    DB::Scope scope;
    return select_requirements(scope, id_component, id_project);
}

std::vector<Business> load_business_requirement_by_resource(int id_component, int id_project,
                                                            int id_resource)
{
    DB::Scope scope;
    // One scope serves both the select and the per-resource filter.
    return PefResourceRows::keep_with_rows_for<Pef_Bus_Resource>(
        scope, select_requirements(scope, id_component, id_project), id_resource);
}

}  // namespace DB_Bus_Requirement
