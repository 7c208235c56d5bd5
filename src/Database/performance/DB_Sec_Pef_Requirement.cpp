/*
 * Keeps the per-resource requirement rows under STRIDE recommendations through the PefResourceRows
 * templates, using the Pef_Sec_Resource record kind. It also reads a controller's STRIDE
 * recommendations for the security performance views. select_groups gathers two groups in one
 * scope: first the recommendations placed on the controller itself, then the component-less ones
 * on links touching it. select_by_controller filters those groups by priority.
 * select_by_controller_resource takes every priority and lets keep_with_rows_for drop the
 * recommendations without rows for the resource and fill list_res for the rest.
 */
#include "Database/performance/DB_Sec_Pef_Requirement.h"

#include "Database/performance/Pef_Resource_Rows.h"
#include "Database/security/Stride_Requirement_Rows.h"

namespace DB_Sec_Pef_Requirement {

std::string create_table()
{
    // The owner column id_sec_requirement must match Table<Pef_Sec_Resource>::owner, since the
    // shared selects and keep_with_rows_for splice that name into their statements.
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

std::optional<int> insert_to_db(const QString& requirement, int id_sec_requirement, int id_resource,
                                int id_project, int id_component)
{
    return PefResourceRows::insert<Pef_Sec_Resource>(requirement, id_sec_requirement, id_resource,
                                                     id_project, id_component);
}

int update(int id, const QString& requirement)
{
    return PefResourceRows::update<Pef_Sec_Resource>(id, requirement);
}

void delete_(int id)
{
    PefResourceRows::delete_row<Pef_Sec_Resource>(id);
}

std::vector<Pef_Sec_Resource> select_by_requirement(int id_sec_requirement)
{
    DB::Scope scope;
    return PefResourceRows::select_by_owner<Pef_Sec_Resource>(scope, id_sec_requirement);
}

std::vector<Pef_Sec_Resource> select_by_requirement_without_connection(DB::Scope& connection,
                                                                       int id_sec_requirement,
                                                                       int id_resource)
{
    return PefResourceRows::select_by_owner_and_resource<Pef_Sec_Resource>(
        connection, id_sec_requirement, id_resource);
}

std::vector<Sec_Pef_UCA> load_sec_pef_priority()
{
    DB::Scope scope;
    std::vector<Sec_Pef_UCA> priorities;
    // Takes no parameters and applies no project filter; every priority row comes back, ascending
    // by id.
    scope.select("SELECT id, name FROM sec_stride_priority ORDER BY id", {},
                 [&](const DB::Row& r) { priorities.emplace_back(r.integer(0), r.text(1)); });
    return priorities;
}

namespace {

// Component recommendations of the controller on any of its links (the link
// must still exist), then the recommendations of the links that start or end
// at it. No priority filter when id_priority is empty.
std::vector<Stride_Requirement> select_groups(DB::Scope& scope, int id_controller,
                                              std::optional<int> id_priority)
{
    using namespace StrideRequirementRows;
    // The inner join on components_links drops, from both groups, any recommendation whose link
    // row is gone.
    const std::string joins =
        std::string(REFERENCE_JOINS) + "JOIN components_links l ON l.id = r.id_link ";
    // The clause and its bound value are added together under the same test, so the placeholder
    // count matches the parameter count in both statements.
    const std::string priority = id_priority ? "AND r.id_priority = ? " : "";
    std::vector<Stride_Requirement> requirements;

    DB::Params params{id_controller};
    if (id_priority)
        params.emplace_back(*id_priority);
    // First group: rows whose id_component is the controller, with that component's name as the
    // trailing column.
    scope.select(std::string(SELECT) + "c.name " + joins +
                     "JOIN components c ON c.id = r.id_component "
                     "WHERE r.id_component = ? " +
                     priority + "ORDER BY r.id",
                 params,
                 [&](const DB::Row& r) { requirements.push_back(from_row(r, true, false)); });

    // Reassigned for the second statement: the controller id fills both the source and the
    // destination placeholders, followed by the optional priority.
    params = {id_controller, id_controller};
    if (id_priority)
        params.emplace_back(*id_priority);
    // Second group: component-less recommendations on links from or to the controller. The label
    // reads "source -> destination", or is empty when either endpoint component is missing; the
    // left joins keep such rows.
    scope.select(std::string(SELECT) +
                     "CASE WHEN src.id IS NULL OR dst.id IS NULL THEN '' "
                     "ELSE src.name || ' -> ' || dst.name END " +
                     joins +
                     "LEFT JOIN components src ON src.id = l.id_component_src "
                     "LEFT JOIN components dst ON dst.id = l.id_component_dst "
                     "WHERE (l.id_component_src = ? OR l.id_component_dst = ?) "
                     // "+": the links lead, not the index of every component-less row.
                     "AND +r.id_component IS NULL " +
                     priority + "ORDER BY r.id",
                 params,
                 [&](const DB::Row& r) { requirements.push_back(from_row(r, false, false)); });
    return requirements;
}

}  // namespace

std::vector<Stride_Requirement> select_by_controller(int id_controller, int id_priority)
{
    DB::Scope scope;
    // An int argument always converts to an engaged optional, so this path always filters by
    // priority.
    return select_groups(scope, id_controller, id_priority);
}

std::vector<Stride_Requirement> select_by_controller_resource(int id_controller, int id_resource)
{
    DB::Scope scope;
    // Both groups are read without a priority filter, in the same scope as the per-resource
    // lookup; keep_with_rows_for preserves their order.
    return PefResourceRows::keep_with_rows_for<Pef_Sec_Resource>(
        scope, select_groups(scope, id_controller, std::nullopt), id_resource);
}

}  // namespace DB_Sec_Pef_Requirement
