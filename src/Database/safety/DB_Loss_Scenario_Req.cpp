/*
 * Stores recommendations for loss scenarios, one row per controller, unsafe control action and
 * cause, together with the source, destination and cause components. Cause and recommendation text
 * go through collapse_white_space before they are written. That function splits on a Unicode
 * white-space test and joins the pieces with single blanks. Every read except the id-only one goes
 * through select_requirements. It puts SELECT or SELECT DISTINCT in front of a shared column list
 * with three component joins and maps the fifteen columns into Loss_Scenario_Req. The resource
 * read then filters the result through PefResourceRows.
 */
#include "Database/safety/DB_Loss_Scenario_Req.h"

#include "Database/performance/Pef_Resource_Rows.h"

#include <QStringList>

namespace DB_Loss_Scenario_Req {

std::string create_table()
{
    // id_priority defaults to 1 and is neither written nor read in this file. mechanism,
    // performance_req and classification default to the empty text.
    return "CREATE TABLE IF NOT EXISTS saf_loss_scenario_req (id INTEGER PRIMARY KEY "
           "AUTOINCREMENT, "
           "id_controller INTEGER NOT NULL, "
           "id_uca INTEGER NOT NULL, "
           "id_project INTEGER NOT NULL, "
           "id_comp_cause INTEGER NOT NULL, "
           "id_comp_src INTEGER NOT NULL, "
           "id_comp_dst INTEGER NOT NULL, "
           "requirement TEXT NOT NULL, "
           "cause TEXT NOT NULL, "
           "id_priority INTEGER DEFAULT 1 REFERENCES saf_priority (id), "
           "mechanism TEXT DEFAULT '', "
           "performance_req TEXT DEFAULT '', "
           "classification TEXT DEFAULT '', "
           "FOREIGN KEY (id_controller) REFERENCES components (id), "
           "FOREIGN KEY (id_uca) REFERENCES saf_uca (id), "
           "FOREIGN KEY (id_project) REFERENCES projects (id), "
           "FOREIGN KEY (id_comp_cause) REFERENCES components (id), "
           "FOREIGN KEY (id_comp_src) REFERENCES components (id), "
           "FOREIGN KEY (id_comp_dst) REFERENCES components (id))";
}

namespace {

// Unicode's White_Space: the space separators and the characters of the
// white-space, paragraph-separator and segment-separator bidirectional
// classes. Wider than QString::simplified(), which misses U+001C..U+001F.
bool is_white_space(QChar c)
{
    // Works on single UTF-16 code units. Anything outside the ranges below counts as non-white,
    // including surrogate halves.
    const ushort u = c.unicode();
    return (u >= 0x0009 && u <= 0x000D) || (u >= 0x001C && u <= 0x0020) || u == 0x0085 ||
           u == 0x00A0 || u == 0x1680 || (u >= 0x2000 && u <= 0x200A) || u == 0x2028 ||
           u == 0x2029 || u == 0x202F || u == 0x205F || u == 0x3000;
}

// The three component joins fill the source, destination and cause names;
// without the SELECT keyword: only the reads joined with saf_uca are DISTINCT.
const char* const REQUIREMENT_COLUMNS =
    "r.id, r.id_controller, r.id_uca, r.id_project, r.id_comp_cause, "
    "r.id_comp_src, r.id_comp_dst, r.requirement, r.cause, r.mechanism, src.name, dst.name, "
    "cause.name, r.performance_req, r.classification "
    "FROM saf_loss_scenario_req r "
    "JOIN components src ON src.id = r.id_comp_src "
    "JOIN components dst ON dst.id = r.id_comp_dst "
    "JOIN components cause ON cause.id = r.id_comp_cause ";

// rest holds the extra joins, WHERE and ORDER BY that follow the shared column list. It is
// appended directly after the trailing blank of REQUIREMENT_COLUMNS.
std::vector<Loss_Scenario_Req> select_requirements(DB::Scope& scope, bool distinct,
                                                   const std::string& rest,
                                                   const DB::Params& params)
{
    std::vector<Loss_Scenario_Req> requirements;
    const std::string head = distinct ? "SELECT DISTINCT " : "SELECT ";
    scope.select(head + REQUIREMENT_COLUMNS + rest, params, [&](const DB::Row& r) {
        // Column order follows REQUIREMENT_COLUMNS: the seven ids, then requirement, cause,
        // mechanism, the three component names, performance_req and classification.
        requirements.emplace_back(r.integer(0), r.integer(1), r.integer(2), r.integer(3),
                                  r.integer(4), r.integer(5), r.integer(6), r.text(7), r.text(8),
                                  r.text(9), r.text(10), r.text(11), r.text(12), r.text(13),
                                  r.text(14));
    });
    return requirements;
}

}  // namespace

QString collapse_white_space(const QString& text)
{
    QStringList pieces;
    QString piece;
    // Builds each non-white run in piece and flushes it on white space or at the end. Runs of
    // white characters flush empty pieces, which are skipped. Example: "  a\t\tb  " yields pieces
    // a and b, joined as "a b".
    for (const QChar c : text) {
        if (is_white_space(c)) {
            if (!piece.isEmpty())
                pieces << piece;
            piece.clear();
        } else {
            piece += c;
        }
    }
    if (!piece.isEmpty())
        pieces << piece;
    // Empty or all-white input yields the empty text.
    return pieces.isEmpty() ? QString("") : pieces.join(QLatin1Char(' '));
}

int insert(const Loss_Scenario_Req& requirement)
{
    DB::Scope scope;
    // performance_req is not in the column list, so a new row gets the column's default. Only
    // requirement and cause are collapsed; mechanism and classification are stored as given.
    const int id = scope.insert(
        "INSERT INTO saf_loss_scenario_req (id_controller, id_uca, id_project, id_comp_cause, "
        "id_comp_src, id_comp_dst, requirement, cause, mechanism, classification) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {requirement.id_controller, requirement.id_uca, requirement.id_project,
         requirement.id_comp_cause, requirement.id_comp_src, requirement.id_comp_dst,
         collapse_white_space(requirement.requirement), collapse_white_space(requirement.cause),
         requirement.mechanism, requirement.classification});
    scope.commit();
    return id;
}

int update(int id, const QString& cause, const QString& requirement, const QString& mechanism,
           const QString& performance_req)
{
    DB::Scope scope;
    // mechanism and performance_req are stored as given, without collapsing.
    scope.exec("UPDATE saf_loss_scenario_req SET cause = ?, requirement = ?, mechanism = ?, "
               "performance_req = ? WHERE id = ?",
               {collapse_white_space(cause), collapse_white_space(requirement), mechanism,
                performance_req, id});
    scope.commit();
    return 0;
}

void delete_by_id(int id)
{
    DB::Scope scope;
    // Rows in pef_saf_res_requirement that point at this recommendation are deleted first, then
    // the recommendation itself, all before the single commit.
    scope.exec("DELETE FROM pef_saf_res_requirement WHERE id_saf_requirement = ?", {id});
    scope.exec("DELETE FROM saf_loss_scenario_req WHERE id = ?", {id});
    scope.commit();
}

std::vector<Loss_Scenario_Req> select_all_requirements_by_project_uca(int id_project, int id_uca)
{
    DB::Scope scope;
    return select_requirements(scope, false,
                               "WHERE r.id_project = ? AND r.id_uca = ? ORDER BY r.id",
                               {id_project, id_uca});
}

std::vector<Loss_Scenario_Req> select_requirements_by_controller_uca(int id_controller,
                                                                     int id_uca_type)
{
    DB::Scope scope;
    // Matches on the UCA's id_uca_type through the join, so one call covers every UCA of that type
    // for the controller.
    return select_requirements(scope, true,
                               "JOIN saf_uca u ON u.id = r.id_uca "
                               "WHERE r.id_controller = ? AND u.id_uca_type = ? ORDER BY r.id",
                               {id_controller, id_uca_type});
}

std::vector<Loss_Scenario_Req> select_requirements_by_controller_resource(int id_controller,
                                                                          int id_resource)
{
    DB::Scope scope;
    // The controller's recommendations are read first, in id order. keep_with_rows_for then
    // filters them against the Pef_Saf_Resource rows for id_resource, using the same scope. The
    // inner join with saf_uca drops rows whose UCA no longer exists.
    return PefResourceRows::keep_with_rows_for<Pef_Saf_Resource>(
        scope,
        select_requirements(scope, true,
                            "JOIN saf_uca u ON u.id = r.id_uca "
                            "WHERE r.id_controller = ? ORDER BY r.id",
                            {id_controller}),
        id_resource);
}

std::vector<int> select_id_requirement_by_uca(int id_uca)
{
    DB::Scope scope;
    std::vector<int> ids;
    // Reads only the table itself, with no component joins. Rows come back even when a referenced
    // component is gone, unlike the reads through select_requirements.
    scope.select("SELECT id FROM saf_loss_scenario_req WHERE id_uca = ? ORDER BY id", {id_uca},
                 [&](const DB::Row& r) { ids.push_back(r.integer(0)); });
    return ids;
}

std::vector<Loss_Scenario_Req> select_all(int id_project)
{
    DB::Scope scope;
    // Leaves out rows whose source or destination is flagged external; the cause component is not
    // checked.
    return select_requirements(scope, false,
                               "WHERE r.id_project = ? AND src.is_external_component = 0 "
                               "AND dst.is_external_component = 0 ORDER BY r.id",
                               {id_project});
}

}  // namespace DB_Loss_Scenario_Req
