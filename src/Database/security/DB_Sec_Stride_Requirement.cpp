/*
 * Stores the STRIDE recommendations of links. Each row belongs to one component of the link or,
 * with a NULL id_component, to the link itself. Insert, update and delete each run in one
 * DB::Scope, and delete_ also removes the rows that reference the recommendation.
 * select_by_id_link builds its queries from the StrideRequirementRows pieces and puts its label
 * column between SELECT and REFERENCE_JOINS.
 */
#include "Database/security/DB_Sec_Stride_Requirement.h"

#include "Database/security/Stride_Requirement_Rows.h"

#include <QStringList>
#include <QVector>

namespace DB_Sec_Stride_Requirement {

std::string create_table()
{
    // id_component is the only nullable reference; NULL marks a recommendation for the link
    // itself.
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

std::optional<int> insert_to_db(const QString& title, const QString& description,
                                const QString& justification, const QString& mechanism,
                                int id_priority, int id_component, int id_link, int id_dfd,
                                int id_stride, int id_project, const QString& control)
{
    // For example, id_component -1 becomes std::nullopt, while 12 stays 12.
    const std::optional<int> component =
        id_component == -1 ? std::nullopt : std::optional<int>(id_component);
    // A database error inside the lambda makes none_on_error return no value, and the scope is
    // never committed.
    return DB::none_on_error([&] {
        DB::Scope scope;
        // The argument order differs from the column order: mechanism, the fourth argument, is
        // bound tenth, and control is bound last. Keep the column list and the values in step.
        const int id = scope.insert(
            "INSERT OR REPLACE INTO sec_stride_requirement (title, description, justification, "
            "id_priority, id_component, id_link, id_dfd, id_stride, id_project, mechanism, "
            "control) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {title, description, justification, id_priority, component, id_link, id_dfd, id_stride,
             id_project, mechanism, control});
        scope.commit();
        return id;
    });
}

int update(int id, const QString& title, const QString& description, const QString& justification,
           const QString& mechanism, int id_priority, const std::optional<QString>& control,
           const QString& performance_req)
{
    DB::Scope scope;
    // When control is std::nullopt, coalesce keeps the stored control. Every other listed column,
    // performance_req included, is overwritten.
    scope.exec(
        "UPDATE sec_stride_requirement SET title = ?, description = ?, justification = ?, "
        "mechanism = ?, id_priority = ?, control = coalesce(?, control), "
        "performance_req = ? WHERE id = ?",
        {title, description, justification, mechanism, id_priority, control, performance_req, id});
    scope.commit();
    return 0;
}

void delete_(int id)
{
    DB::Scope scope;
    // Rows that reference the recommendation go first and the recommendation last, all in one
    // commit. This leaves no import or per-resource row naming a missing id.
    scope.exec("DELETE FROM sec_stride_requirement_import WHERE id_req_imported = ?", {id});
    scope.exec("DELETE FROM pef_sec_res_requirement WHERE id_sec_requirement = ?", {id});
    scope.exec("DELETE FROM sec_stride_requirement WHERE id = ?", {id});
    scope.commit();
}

std::vector<Stride_Requirement> select_by_id_link(int id_link)
{
    DB::Scope scope;
    std::vector<Stride_Requirement> requirements;
    using namespace StrideRequirementRows;
    // The inner join on components keeps only recommendations whose component still exists,
    // labelled with its name as the last selected column.
    scope.select(std::string(SELECT) + "c.name " + REFERENCE_JOINS +
                     "JOIN components c ON c.id = r.id_component "
                     "WHERE r.id_link = ? ORDER BY r.id_stride, r.id",
                 {id_link},
                 [&](const DB::Row& r) { requirements.push_back(from_row(r, true, true)); });
    // The link's own recommendations; its label is empty once the link or an
    // end is gone.
    scope.select(std::string(SELECT) +
                     "CASE WHEN src.id IS NULL OR dst.id IS NULL THEN '' "
                     "ELSE src.name || ' -> ' || dst.name END " +
                     REFERENCE_JOINS +
                     "LEFT JOIN components_links l ON l.id = r.id_link "
                     "LEFT JOIN components src ON src.id = l.id_component_src "
                     "LEFT JOIN components dst ON dst.id = l.id_component_dst "
                     "WHERE r.id_link = ? AND r.id_component IS NULL ORDER BY r.id_stride, r.id",
                 {id_link},
                 [&](const DB::Row& r) { requirements.push_back(from_row(r, false, true)); });
    // Component recommendations come first and the link's own after them; each part is ordered by
    // category, then by id.
    return requirements;
}

std::vector<Stride_control> list_control_organizer(const QString& control)
{
    std::vector<Stride_control> controls;
    // Texts of 0 or 1 code points give no controls. toUcs4 counts code points, not UTF-16 units.
    if (control.toUcs4().size() < 2)
        return controls;
    // split keeps empty parts, so "A;;B" gives three controls, the middle one empty. Every control
    // is marked selected.
    for (const QString& name : control.split(QLatin1Char(';')))
        controls.emplace_back(name, true);
    return controls;
}

}  // namespace DB_Sec_Stride_Requirement
