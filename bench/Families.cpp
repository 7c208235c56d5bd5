/*
 * Pairs each read that the pages make through the DB table functions with one plain SQL statement
 * meant to return the same rows, and lists the plain deletes that mirror removing a controller.
 * read_families builds the list for a generated project. In each entry, a lambda walks the table
 * functions and adds every row id to a Tally in the order it visits them. The matching statement
 * carries sort-key columns in its ORDER BY so that rows come out grouped the same way: parent row
 * first, then its child rows. The shared fragments below (controller sets, link ends, UCA and
 * per-resource shapes) are built into full statements once, at static initialisation.
 */
#include "Families.h"

#include "Constant.h"
#include "Database/business/DB_Bus_Requirement.h"
#include "Database/performance/DB_Pef_Performance_Resource.h"
#include "Database/performance/DB_Pef_Res_Requirement.h"
#include "Database/performance/DB_Sec_Pef_Requirement.h"
#include "Database/safety/DB_Actions_Components.h"
#include "Database/safety/DB_Components.h"
#include "Database/safety/DB_Components_Links.h"
#include "Database/safety/DB_Hazards.h"
#include "Database/safety/DB_Loss_Scenario_Req.h"
#include "Database/safety/DB_Safety_Constraints.h"
#include "Database/safety/DB_UCA.h"
#include "Database/safety/DB_Variables.h"
#include "Database/security/DB_Sec_Stride_Requirement.h"

namespace {

using namespace Constant;

// Every plain statement numbers its parameters: ?1 is the project, ?2 the
// controller kind, further ones as each statement says.

// The controllers of the "Control Structure" panels, and the analysed ones of
// the STRIDE, business and performance pages.
const std::string CONTROLLERS =
    "c AS (SELECT id FROM components WHERE id_project = ?1 AND id_thing = ?2) ";
// Unlike CONTROLLERS, this leaves out external and human components. It is the plain counterpart
// of select_controller_not_external_not_human, and is used by every family whose lambda walks that
// function.
const std::string ANALYSED =
    "c AS (SELECT id FROM components WHERE id_project = ?1 AND id_thing = ?2 "
    "AND is_external_component = 0 AND is_human = 0) ";

// Joins both ends of a link to components under the aliases s and d. The link itself must be
// aliased l. Filters on s.id_thing or d.id_thing rely on these aliases.
const std::string LINK_ENDS = "JOIN components s ON s.id = l.id_component_src "
                              "JOIN components d ON d.id = l.id_component_dst ";

// --- Components and links ----------------------------------------------------

// ?3..?7: the five kinds of the panels, in the order the page reads them.
const std::string COMPONENTS_BY_KIND =
    "SELECT id, id_thing, id_project, name, begin_date, edited_date, comp_father, "
    "is_external_component, hlc_control, is_human FROM components "
    "WHERE id_project = ?1 AND id_thing IN (?3, ?4, ?5, ?6, ?7) "
    "ORDER BY CASE id_thing WHEN ?3 THEN 1 WHEN ?4 THEN 2 WHEN ?5 THEN 3 WHEN ?6 THEN 4 "
    "ELSE 5 END, id";

// ?3: external system. Per controller: the links its actions may ride, the
// links its variables may ride, the carried rows of each of its actions and
// each of its variables.
const std::string LINKS_AND_CARRIED =
    "WITH " + CONTROLLERS +
    "SELECT l.id, l.id_component_src, l.id_component_dst, s.name, d.name, c.id AS k1, 1 AS k2, "
    "0 AS k3 FROM c JOIN components_links l ON l.id_component_src = c.id " +
    LINK_ENDS +
    "WHERE s.id_thing = ?2 "
    "UNION ALL "
    "SELECT l.id, l.id_component_src, l.id_component_dst, s.name, d.name, c.id, 2, 0 "
    "FROM c JOIN components_links l ON l.id_component_dst = c.id " +
    LINK_ENDS +
    "UNION ALL "
    "SELECT l.id, l.id_component_src, l.id_component_dst, s.name, d.name, c.id, 3, 0 "
    "FROM c JOIN components_links l ON l.id_component_src = c.id " +
    LINK_ENDS +
    "WHERE d.id_thing = ?3 "
    "UNION ALL "
    "SELECT v.id, v.id_link, v.id_var, v.id_act, NULL, c.id, 4, a.id "
    "FROM c JOIN actions_component a ON a.id_component_src = c.id "
    "JOIN components_links_var v ON v.id_act = a.id "
    "UNION ALL "
    "SELECT v.id, v.id_link, v.id_var, v.id_act, NULL, c.id, 5, x.id "
    "FROM c JOIN variables x ON x.id_component = c.id AND x.id_project = ?1 "
    "JOIN components_links_var v ON v.id_var = x.id "
    "ORDER BY 6, 7, 8, 1";

// The branches share sort keys controller, group, owner id and flag. Actions take group 1.
// Variables take group 2 with flag 0, and their values take group 2 with the variable id and flag
// 1, so each variable's values follow it directly. Example: controller 7 with action 3 and
// variable 5 holding values 11 and 12 sorts as (7,1,3,0), (7,2,5,0), (7,2,5,1)x2, the last two
// ordered by value id.
const std::string ACTIONS_AND_VARIABLES =
    "WITH " + CONTROLLERS +
    "SELECT a.id, a.id_component_src, a.name, a.begin_date, a.edited_date, a.id_project, "
    "c.id AS k1, 1 AS k2, a.id AS k3, 0 AS k4 "
    "FROM c JOIN actions_component a ON a.id_component_src = c.id AND a.id_project = ?1 "
    "UNION ALL "
    "SELECT x.id, x.id_component, x.name, x.begin_date, x.edited_date, x.id_project, c.id, 2, "
    "x.id, 0 FROM c JOIN variables x ON x.id_component = c.id AND x.id_project = ?1 "
    "UNION ALL "
    "SELECT vv.id, vv.id_variable, vv.value, vv.begin_date, vv.edited_date, NULL, c.id, 2, x.id, 1 "
    "FROM c JOIN variables x ON x.id_component = c.id AND x.id_project = ?1 "
    "JOIN variables_values vv ON vv.id_variable = x.id "
    "ORDER BY 7, 8, 9, 10, 1";

// --- Unsafe control actions -------------------------------------------------

// The UCAs of `q` (columns as below, plus the sort keys k1 and k2), then their
// context pairs and their hazards, one row each.
std::string uca_rows(const std::string& ctes)
{
    // `ctes` must define q with the UCA columns plus k1 and k2, and may define c before it. Flag
    // k4 is 0 for the UCA, 1 for its context pairs and 2 for its hazards. Each UCA is therefore
    // followed by its contexts, then its hazards, which is the order add_uca walks. Context rows
    // use LEFT JOINs, so a pair whose variable or value row is missing still yields a row. A
    // hazard link to a missing hazard yields none.
    return "WITH " + ctes +
           "SELECT q.id, q.id_controller, q.name_controller, q.id_uca_type, q.type_text, "
           "q.id_control_action, q.name_action, q.uca_origin, q.is_hazardous, q.note, "
           "q.k1, q.k2, q.id AS k3, 0 AS k4 FROM q "
           "UNION ALL "
           "SELECT x.id, x.id_uca, x.id_variable, v.id, v.name, x.id_value, vv.id, vv.value, NULL, "
           "NULL, q.k1, q.k2, q.id, 1 FROM q JOIN saf_uca_context x ON x.id_uca = q.id "
           "LEFT JOIN variables v ON v.id = x.id_variable "
           "LEFT JOIN variables_values vv ON vv.id = x.id_value "
           "UNION ALL "
           "SELECT x.id, x.id_uca, x.id_hazard, h.description, h.id_hazard, NULL, NULL, NULL, "
           "NULL, "
           "NULL, q.k1, q.k2, q.id, 2 FROM q JOIN saf_uca_hazard x ON x.id_uca = q.id "
           "JOIN hazards h ON h.id = x.id_hazard "
           "ORDER BY 11, 12, 13, 14, 1";
}

// Ends in a comma, so the caller must append the k1 and k2 expressions and the FROM clause. The
// aliases are the column names uca_rows reads from q.
const std::string UCA_COLUMNS =
    "SELECT u.id, u.id_controller, cc.name AS name_controller, u.id_uca_type, "
    "t.description AS type_text, u.id_control_action, a.name AS name_action, u.uca_origin, "
    "u.is_hazardous, u.description AS note, ";
// Inner joins: a UCA whose controller, type or control action row is missing drops out of every
// UCA statement.
const std::string UCA_JOINS = "JOIN components cc ON cc.id = u.id_controller "
                              "JOIN saf_uca_type t ON t.id = u.id_uca_type "
                              "JOIN actions_component a ON a.id = u.id_control_action ";

// ?3, ?4: the rule origin, then the cell origin, as the "STRIDE" page reads them.
const std::string UCAS_PER_CONTROLLER =
    uca_rows(ANALYSED + ", q AS (" + UCA_COLUMNS +
             "u.id_controller AS k1, CASE WHEN u.uca_origin = ?3 THEN 0 ELSE 1 END AS k2 "
             "FROM c JOIN saf_uca u ON u.id_controller = c.id " +
             UCA_JOINS + "WHERE u.is_hazardous = 1 AND u.uca_origin IN (?3, ?4)) ");

// No c table here: it takes every hazardous UCA whose controller belongs to ?1 and is not
// external, so human controllers stay in, unlike ANALYSED. The rows sort by controller name, then
// UCA id. The statement reads only ?1.
const std::string UCAS_OF_REPORT =
    uca_rows("q AS (" + UCA_COLUMNS + "cc.name AS k1, 0 AS k2 FROM saf_uca u " + UCA_JOINS +
             "WHERE cc.id_project = ?1 AND u.is_hazardous = 1 AND cc.is_external_component = 0) ");

// --- Purpose of the analysis -------------------------------------------------

const std::string HAZARDS_WITH_LOSSES =
    "SELECT h.id, h.id_project, h.id_hazard, h.description, h.begin_date, h.edited_date, "
    "h.id_hazard AS k1, h.id AS k2, 0 AS k3, 0 AS k4 FROM hazards h WHERE h.id_project = ?1 "
    "UNION ALL "
    "SELECT hl.id, hl.id_project, hl.id_hazard, hl.id_loss, l.id_loss, NULL, h.id_hazard, h.id, 1, "
    "l.id_loss FROM hazards h "
    "JOIN hazards_losses hl ON hl.id_hazard = h.id AND hl.id_project = ?1 "
    "JOIN losses l ON l.id = hl.id_loss WHERE h.id_project = ?1 "
    "ORDER BY 7, 8, 9, 10, 1";

// Same shape as HAZARDS_WITH_LOSSES. A constraint row comes first, with k3 = 0. Its hazard links
// follow with k3 = 1, ordered by the linked hazard's code in k4, and that code is also the fifth
// column. Constraints sort by their own code, then id.
const std::string CONSTRAINTS_WITH_HAZARDS =
    "SELECT sc.id, sc.id_project, sc.id_safety_constraint, sc.description, sc.begin_date, "
    "sc.edited_date, sc.id_safety_constraint AS k1, sc.id AS k2, 0 AS k3, 0 AS k4 "
    "FROM safety_constraints sc WHERE sc.id_project = ?1 "
    "UNION ALL "
    "SELECT sh.id, sh.id_project, sh.id_constraint, sh.id_hazard, h.id_hazard, NULL, "
    "sc.id_safety_constraint, sc.id, 1, h.id_hazard FROM safety_constraints sc "
    "JOIN safety_constraints_hazards sh ON sh.id_constraint = sc.id AND sh.id_project = ?1 "
    "JOIN hazards h ON h.id = sh.id_hazard WHERE sc.id_project = ?1 "
    "ORDER BY 7, 8, 9, 10, 1";

// --- STRIDE flows -------------------------------------------------------------

// ?3: external system. The five flow groups of every analysed controller, each
// flow with the names it carries (a name row has id 0); a link that carries
// no name of its group's kind is no flow.
const std::string STRIDE_FLOWS =
    "WITH " + ANALYSED +
    ", g AS ("
    "SELECT c.id AS owner, 1 AS grp, l.id AS id_link FROM c "
    "JOIN components_links l ON l.id_component_dst = c.id " +
    LINK_ENDS +
    "WHERE s.id_thing <> ?2 "
    "UNION ALL SELECT c.id, 2, l.id FROM c "
    "JOIN components_links l ON l.id_component_dst = c.id " +
    LINK_ENDS +
    "WHERE s.id_thing = ?2 "
    "UNION ALL SELECT c.id, 3, l.id FROM c "
    "JOIN components_links l ON l.id_component_src = c.id " +
    LINK_ENDS +
    "WHERE d.id_thing = ?3 "
    "UNION ALL SELECT c.id, 4, l.id FROM c "
    "JOIN components_links l ON l.id_component_src = c.id " +
    LINK_ENDS +
    "WHERE d.id_thing <> ?2 "
    "UNION ALL SELECT c.id, 5, l.id FROM c "
    "JOIN components_links l ON l.id_component_src = c.id " +
    LINK_ENDS +
    "WHERE d.id_thing = ?2), "
    "n AS ("
    "SELECT g.owner, g.grp, g.id_link, v.id AS id_row, x.name FROM g "
    "JOIN components_links_var v ON v.id_link = g.id_link JOIN variables x ON x.id = v.id_var "
    "WHERE g.grp <= 3 "
    "UNION ALL "
    "SELECT g.owner, g.grp, g.id_link, v.id, x.name FROM g "
    "JOIN components_links_var v ON v.id_link = g.id_link "
    "JOIN actions_component x ON x.id = v.id_act WHERE g.grp >= 4), "
    "f AS (SELECT DISTINCT owner, grp, id_link FROM n) "
    "SELECT l.id, l.id_component_src, l.id_component_dst, s.name, d.name, s.id_thing, d.id_thing, "
    "l.is_bound_trust, s.id_stride_dfd, d.id_stride_dfd, l.id_stride_dfd, f.owner, f.grp, "
    "f.id_link, 0, 0 FROM f JOIN components_links l ON l.id = f.id_link " +
    LINK_ENDS +
    "UNION ALL "
    "SELECT 0, NULL, NULL, n.name, NULL, NULL, NULL, NULL, NULL, NULL, NULL, n.owner, n.grp, "
    "n.id_link, 1, n.id_row FROM n "
    "ORDER BY 12, 13, 14, 15, 16";

// --- Recommendations ----------------------------------------------------------

const std::string STEP4_RECOMMENDATIONS =
    "SELECT r.id, r.id_controller, r.id_uca, r.id_project, r.id_comp_cause, r.id_comp_src, "
    "r.id_comp_dst, r.requirement, r.cause, r.mechanism, src.name, dst.name, cause.name, "
    "r.performance_req, r.classification FROM saf_loss_scenario_req r "
    "JOIN components src ON src.id = r.id_comp_src "
    "JOIN components dst ON dst.id = r.id_comp_dst "
    "JOIN components cause ON cause.id = r.id_comp_cause "
    "WHERE r.id_project = ?1 AND src.is_external_component = 0 "
    "AND dst.is_external_component = 0 ORDER BY r.id";

// Fourteen columns ending in a comma. Callers add two display columns, then the sort keys, so in
// STRIDE_PER_LINK the link id is column 17, the own/component flag is 18 and column 12 is the
// STRIDE kind.
const std::string STRIDE_COLUMNS =
    "r.id, r.title, r.description, r.justification, r.mechanism, r.id_priority, p.name, "
    "r.id_component, r.id_link, r.id_dfd, d.name, r.id_stride, s.name, r.performance_req, ";
// Inner joins: a recommendation whose priority, DFD kind or STRIDE kind row is missing is left
// out.
const std::string STRIDE_REFERENCES = "JOIN sec_stride_priority p ON p.id = r.id_priority "
                                      "JOIN sec_stride_dfd d ON d.id = r.id_dfd "
                                      "JOIN sec_stride s ON s.id = r.id_stride ";
// Builds the label 'A -> B' from the two end names, or empty text when either end is absent.
// Absent ends show up as NULL ids through the LEFT JOINs of LABEL_ENDS.
const std::string LINK_LABEL =
    "CASE WHEN src.id IS NULL OR dst.id IS NULL THEN '' ELSE src.name || ' -> ' || dst.name END ";
// LEFT JOINs, so a link whose end component is gone still gives its row, with the empty label. The
// link must be aliased l.
const std::string LABEL_ENDS = "LEFT JOIN components src ON src.id = l.id_component_src "
                               "LEFT JOIN components dst ON dst.id = l.id_component_dst ";

// Per link of the project: its component recommendations, then its own.
const std::string STRIDE_PER_LINK =
    "WITH k AS (SELECT l.id FROM components_links l "
    "JOIN components s ON s.id = l.id_component_src WHERE s.id_project = ?1) "
    "SELECT DISTINCT " +
    STRIDE_COLUMNS +
    "r.control, c.name, k.id, 0 "
    "FROM k JOIN sec_stride_requirement r ON r.id_link = k.id " +
    STRIDE_REFERENCES +
    "JOIN components c ON c.id = r.id_component "
    "UNION ALL "
    "SELECT DISTINCT " +
    STRIDE_COLUMNS + "r.control, " + LINK_LABEL +
    ", k.id, 1 "
    "FROM k JOIN sec_stride_requirement r ON r.id_link = k.id " +
    STRIDE_REFERENCES + "LEFT JOIN components_links l ON l.id = r.id_link " + LABEL_ENDS +
    "WHERE r.id_component IS NULL "
    "ORDER BY 17, 18, 12, 1";

// --- Per resource -------------------------------------------------------------

// For every analysed controller and resource: the requirements of `q` (15
// columns c1..c15, c1 the id, then owner and group) that have rows for the resource, each followed
// by those rows from `table` joined with component and resource names.
std::string per_resource(const std::string& q, const std::string& table,
                         const std::string& owning_column)
{
    // q must supply c1..c15, owner and grp. `table` must have id, requirement, id_component,
    // id_resource, id_project and `owning_column`. The first branch gives one row per requirement
    // and resource with at least one row in `table`; GROUP BY folds several rows into one, with
    // flag 0. The second gives every such row with flag 1. Sorting by owner, resource, group,
    // requirement and flag puts each requirement just before its own rows, as add_with_resources
    // adds them.
    return "WITH " + ANALYSED + ", res AS (SELECT id FROM pef_resource), q AS (" + q +
           ") "
           "SELECT q.c1, q.c2, q.c3, q.c4, q.c5, q.c6, q.c7, q.c8, q.c9, q.c10, q.c11, q.c12, "
           "q.c13, q.c14, q.c15, q.owner, res.id, q.grp, q.c1, 0 FROM q "
           "JOIN " +
           table + " x ON x." + owning_column +
           " = q.c1 "
           "JOIN res ON res.id = x.id_resource "
           "GROUP BY q.owner, q.grp, q.c1, res.id "
           "UNION ALL "
           "SELECT x.id, x.requirement, x." +
           owning_column +
           ", x.id_component, x.id_resource, "
           "x.id_project, pc.name, rr.name, NULL, NULL, NULL, NULL, NULL, NULL, NULL, q.owner, "
           "x.id_resource, q.grp, q.c1, 1 FROM q "
           "JOIN " +
           table + " x ON x." + owning_column +
           " = q.c1 "
           "JOIN components pc ON pc.id = x.id_component "
           "JOIN pef_resource rr ON rr.id = x.id_resource "
           "ORDER BY 16, 17, 18, 19, 20, 1";
}

// Each requirement of an analysed controller appears once, thanks to DISTINCT. It is dropped if
// its source, destination or cause component, or its UCA, is missing. All rows take group 0.
const std::string SAFETY_PER_RESOURCE = per_resource(
    "SELECT DISTINCT r.id AS c1, r.id_controller AS c2, r.id_uca AS c3, r.id_project AS c4, "
    "r.id_comp_cause AS c5, r.id_comp_src AS c6, r.id_comp_dst AS c7, r.requirement AS c8, "
    "r.cause AS c9, r.mechanism AS c10, src.name AS c11, dst.name AS c12, cause.name AS c13, "
    "r.performance_req AS c14, r.classification AS c15, c.id AS owner, 0 AS grp "
    "FROM c JOIN saf_loss_scenario_req r ON r.id_controller = c.id "
    "JOIN components src ON src.id = r.id_comp_src "
    "JOIN components dst ON dst.id = r.id_comp_dst "
    "JOIN components cause ON cause.id = r.id_comp_cause "
    "JOIN saf_uca u ON u.id = r.id_uca",
    "pef_saf_res_requirement", "id_saf_requirement");

// Component recommendations of the controller on a link that exists, then the
// recommendations of the links that start or end at it.
const std::string SECURITY_PER_RESOURCE = per_resource(
    "SELECT DISTINCT r.id AS c1, r.title AS c2, r.description AS c3, r.justification AS c4, "
    "r.mechanism AS c5, r.id_priority AS c6, p.name AS c7, r.id_component AS c8, "
    "r.id_link AS c9, r.id_dfd AS c10, d.name AS c11, r.id_stride AS c12, s.name AS c13, "
    "r.performance_req AS c14, cc.name AS c15, c.id AS owner, 0 AS grp "
    "FROM c JOIN sec_stride_requirement r ON r.id_component = c.id " +
        STRIDE_REFERENCES +
        "JOIN components_links l ON l.id = r.id_link JOIN components cc ON cc.id = r.id_component "
        "UNION ALL "
        "SELECT DISTINCT r.id, r.title, r.description, r.justification, r.mechanism, "
        "r.id_priority, "
        "p.name, r.id_component, r.id_link, r.id_dfd, d.name, r.id_stride, s.name, "
        "r.performance_req, " +
        LINK_LABEL +
        ", c.id, 1 "
        "FROM c JOIN components_links l ON l.id_component_src = c.id OR l.id_component_dst = c.id "
        "JOIN sec_stride_requirement r ON r.id_link = l.id " +
        STRIDE_REFERENCES + LABEL_ENDS + "WHERE r.id_component IS NULL",
    "pef_sec_res_requirement", "id_sec_requirement");

// Columns c8..c15 are NULL only to fill the fifteen columns per_resource selects. Only
// requirements of project ?1 owned by an analysed controller count.
const std::string BUSINESS_PER_RESOURCE = per_resource(
    "SELECT DISTINCT b.id AS c1, b.requirement AS c2, b.mechanism AS c3, b.id_project AS c4, "
    "b.id_component AS c5, cc.name AS c6, b.performance_req AS c7, NULL AS c8, NULL AS c9, "
    "NULL AS c10, NULL AS c11, NULL AS c12, NULL AS c13, NULL AS c14, NULL AS c15, c.id AS owner, "
    "0 AS grp "
    "FROM c JOIN bus_requirement b ON b.id_component = c.id "
    "JOIN components cc ON cc.id = b.id_component WHERE b.id_project = ?1",
    "pef_bus_res_requirement", "id_bus_requirement");

// Sorted by owning component, then id. A requirement whose component or resource row is missing is
// dropped.
const std::string CONTROLLER_REQUIREMENTS =
    "WITH " + ANALYSED +
    "SELECT p.id, p.requirement, p.id_component, p.id_resource, p.id_project, cc.name, res.name "
    "FROM c JOIN pef_res_requirement p ON p.id_component = c.id "
    "JOIN components cc ON cc.id = p.id_component JOIN pef_resource res ON res.id = p.id_resource "
    "ORDER BY p.id_component, p.id";

// ---------------------------------------------------------------------------

void add_uca(Tally& t, const Saf_UCA& uca)
{
    // The UCA id first, then its context pairs, then its hazards, the same order as flags 0, 1, 2
    // in uca_rows.
    t.add(uca.id);
    for (const Saf_UCA_Context& pair : uca.context_list)
        t.add(pair.id);
    for (const Saf_UCA_Hazard& hazard : uca.hazard_list)
        t.add(hazard.id);
}

// Each flow adds its link id, then one zero per carried action and variable. This matches
// STRIDE_FLOWS, where each name row has 0 in the id column, so both sides count names without
// naming rows.
void add_flows(Tally& t, const std::vector<Component_Link_Stride>& flows)
{
    for (const Component_Link_Stride& flow : flows) {
        t.add(flow.id);
        for (int i = 0; i < flow.list_act.size() + flow.list_var.size(); ++i)
            t.add(0);
    }
}

// Works for any requirement type with an `id` and a `list_res` whose entries have an `id`: the
// requirement, then its resource rows.
template <class Requirement>
void add_with_resources(Tally& t, const std::vector<Requirement>& requirements)
{
    for (const Requirement& requirement : requirements) {
        t.add(requirement.id);
        for (const auto& row : requirement.list_res)
            t.add(row.id);
    }
}

// Every resource id, in the order select_all returns them. Each per-resource lambda reads it once
// before looping over controllers.
std::vector<int> resource_ids()
{
    std::vector<int> ids;
    for (const Pef_Resource& r : DB_Pef_Performance_Resource::select_all())
        ids.push_back(r.id);
    return ids;
}

}  // namespace

// The lambdas capture P and a copy of the link ids by value, so they do not need `project` to
// outlive this call.
std::vector<Read_Family> read_families(const Generated_Project& project)
{
    const int P = project.id_project;
    // Copied so the STRIDE-per-link lambda can own it.
    const std::vector<int> links = project.links;
    // Bound as ?1 and ?2. with_external adds the external-information kind as ?3, which the link
    // and STRIDE flow statements read.
    const DB::Params project_and_kind = {P, DB_ID_CONTROLLER};
    const DB::Params with_external = {P, DB_ID_CONTROLLER, DB_ID_EXT_INFORMATION};

    std::vector<Read_Family> families;

    // The parameters repeat the controller kind: ?2 keeps the shared numbering, and ?3..?7 give
    // the panel order that the CASE in COMPONENTS_BY_KIND turns into sort positions 1..5.
    families.push_back(
        {"components by kind (5 panels)",
         [P] {
             Tally t;
             for (int kind :
                  {DB_ID_CONTROLLER, DB_ID_ACTUATOR, DB_ID_SENSOR, DB_ID_EXT_INFORMATION, DB_ID_CP})
                 for (const Component& c :
                      DB_Components::select_component_by_thing_project_analysis(kind, P))
                     t.add(c.id);
             return t;
         },
         COMPONENTS_BY_KIND,
         {P, DB_ID_CONTROLLER, DB_ID_CONTROLLER, DB_ID_ACTUATOR, DB_ID_SENSOR,
          DB_ID_EXT_INFORMATION, DB_ID_CP}});

    // The plain side tags each row with the controller, a group 1..5 and, for carried rows, the
    // action or variable id. Groups 1 and 3 are links leaving the controller, 2 are links ending
    // at it (3 only towards the external system), 4 are rows carried by its actions and 5 by its
    // variables.
    families.push_back(
        {"links and carried rows per controller",
         [P] {
             Tally t;
             for (const Component& c :
                  DB_Components::select_component_by_thing_project_analysis(DB_ID_CONTROLLER, P)) {
                 for (const Component_Link& l :
                      DB_Components_Links::select_all_component_links_actions_by_component(c.id))
                     t.add(l.id);
                 for (const Component_Link& l :
                      DB_Components_Links::select_all_component_links_feedback_by_component(c.id))
                     t.add(l.id);
                 for (int id_act : DB_Actions_Components::select_id_actions_by_controller(c.id))
                     for (const Component_Link_Var& row :
                          DB_Components_Links::select_act_link(id_act))
                         t.add(row.id);
                 for (const Variables& v :
                      DB_Variables::select_variables_by_component_project(c.id, P))
                     for (const Component_Link_Var& row :
                          DB_Components_Links::select_var_link(v.id))
                         t.add(row.id);
             }
             return t;
         },
         LINKS_AND_CARRIED, with_external});

    // Actions, then each variable with its values, per controller, as ACTIONS_AND_VARIABLES orders
    // them.
    families.push_back(
        {"actions, variables and values per controller",
         [P] {
             Tally t;
             for (const Component& c :
                  DB_Components::select_component_by_thing_project_analysis(DB_ID_CONTROLLER, P)) {
                 for (const Action_Component& a :
                      DB_Actions_Components::select_actions_by_component_and_project(c.id, P))
                     t.add(a.id);
                 for (const Var_Values_Aux& entry :
                      DB_Variables::select_variables_with_value_by_component_project(c.id, P)) {
                     t.add(entry.variable.id);
                     for (const Variable_Values& value : entry.values_list)
                         t.add(value.id);
                 }
             }
             return t;
         },
         ACTIONS_AND_VARIABLES, project_and_kind});

    // Rule-origin UCAs before cell-origin ones for each controller. The plain statement gets the
    // same order from k2 = 0 for ?3, and keeps only rows with is_hazardous = 1 and one of the two
    // origins.
    families.push_back(
        {"UCAs with context and hazards per controller",
         [P] {
             Tally t;
             for (const Component& c : DB_Components::select_controller_not_external_not_human(P))
                 for (const char* origin : {UCA_RULE, UCA_CELL})
                     for (const Saf_UCA& uca :
                          DB_UCA::select_all_saf_uca_by_controller_filtering(c.id, origin, true))
                         add_uca(t, uca);
             return t;
         },
         UCAS_PER_CONTROLLER,
         {P, DB_ID_CONTROLLER, UCA_RULE, UCA_CELL}});

    // One call for the whole project. The plain side sorts by controller name.
    families.push_back({"UCAs of the report (DB_UCA::select_all)",
                        [P] {
                            Tally t;
                            for (const Saf_UCA& uca : DB_UCA::select_all(P))
                                add_uca(t, uca);
                            return t;
                        },
                        UCAS_OF_REPORT,
                        {P}});

    // Each hazard row carries sort keys (code, id, 0, 0). Each of its loss links follows with
    // (code, id, 1, loss code), so losses come out by loss code and the fifth column holds that
    // code.
    families.push_back({"hazards with losses",
                        [P] {
                            Tally t;
                            for (const Hazard& h : DB_Hazards::select_all_hazards_by_project(P)) {
                                t.add(h.id);
                                for (const Hazard_Loss& l : h.list_of_loss)
                                    t.add(l.id);
                            }
                            return t;
                        },
                        HAZARDS_WITH_LOSSES,
                        {P}});

    // Each constraint, then its hazard links.
    families.push_back(
        {"constraints with hazards",
         [P] {
             Tally t;
             for (const Safety_Constraint& sc :
                  DB_Safety_Constraints::select_all_safety_constraints_by_project(P)) {
                 t.add(sc.id);
                 for (const Safety_Constraint_Hazard& h : sc.list_of_hazards)
                     t.add(h.id);
             }
             return t;
         },
         CONSTRAINTS_WITH_HAZARDS,
         {P}});

    // STRIDE_FLOWS groups an analysed controller's links as: 1, in from non-controllers; 2, in
    // from controllers; 3, out to the external system; 4, out to non-controllers; 5, out to
    // controllers. Groups 1-3 count variable names and 4-5 action names, and a link with no such
    // name forms no flow. A link to the external system falls in both 3 and 4.
    families.push_back({"select_dfd_links",
                        [P] {
                            Tally t;
                            add_flows(t, DB_Components_Links::select_dfd_links(P));
                            return t;
                        },
                        STRIDE_FLOWS, with_external});

    // Same statement as the previous family, checked against the per-controller function.
    families.push_back({"select_links_stride per analysed controller",
                        [P] {
                            Tally t;
                            for (const Component& c :
                                 DB_Components::select_controller_not_external_not_human(P))
                                add_flows(t, DB_Components_Links::select_links_stride(c.id));
                            return t;
                        },
                        STRIDE_FLOWS, with_external});

    // Only recommendations whose source and destination are both inside the system; a missing
    // cause, source or destination component drops the row.
    families.push_back({"step-4 recommendations (select_all)",
                        [P] {
                            Tally t;
                            for (const Loss_Scenario_Req& r : DB_Loss_Scenario_Req::select_all(P))
                                t.add(r.id);
                            return t;
                        },
                        STEP4_RECOMMENDATIONS,
                        {P}});

    // The plain side selects links by the project of their source component, and puts each link's
    // component recommendations before its own.
    families.push_back({"STRIDE recommendations per link",
                        [links] {
                            Tally t;
                            for (int id_link : links)
                                for (const Stride_Requirement& r :
                                     DB_Sec_Stride_Requirement::select_by_id_link(id_link))
                                    t.add(r.id);
                            return t;
                        },
                        STRIDE_PER_LINK,
                        {P}});

    // Every analysed controller crossed with every resource. A pair with no requirements adds
    // nothing on either side.
    families.push_back(
        {"safety per resource, every controller x resource",
         [P] {
             Tally t;
             const std::vector<int> resources = resource_ids();
             for (const Component& c : DB_Components::select_controller_not_external_not_human(P))
                 for (int res : resources)
                     add_with_resources(
                         t, DB_Loss_Scenario_Req::select_requirements_by_controller_resource(c.id,
                                                                                             res));
             return t;
         },
         SAFETY_PER_RESOURCE, project_and_kind});

    // Per controller and resource, its component recommendations (group 0) precede the
    // recommendations of links touching it (group 1, with the link label as c15).
    families.push_back(
        {"security per resource, every controller x resource",
         [P] {
             Tally t;
             const std::vector<int> resources = resource_ids();
             for (const Component& c : DB_Components::select_controller_not_external_not_human(P))
                 for (int res : resources)
                     add_with_resources(
                         t, DB_Sec_Pef_Requirement::select_by_controller_resource(c.id, res));
             return t;
         },
         SECURITY_PER_RESOURCE, project_and_kind});

    // The business lookup also takes the project, matching the b.id_project = ?1 filter.
    families.push_back(
        {"business per resource, every controller x resource",
         [P] {
             Tally t;
             const std::vector<int> resources = resource_ids();
             for (const Component& c : DB_Components::select_controller_not_external_not_human(P))
                 for (int res : resources)
                     add_with_resources(
                         t,
                         DB_Bus_Requirement::load_business_requirement_by_resource(c.id, P, res));
             return t;
         },
         BUSINESS_PER_RESOURCE, project_and_kind});

    // One call per analysed controller; the plain side orders by component id, then requirement
    // id.
    families.push_back({"controller-level requirements per controller",
                        [P] {
                            Tally t;
                            for (const Component& c :
                                 DB_Components::select_controller_not_external_not_human(P))
                                for (const Pef_Req_Resource& r :
                                     DB_Pef_Res_Requirement::select_by_controller(c.id))
                                    t.add(r.id);
                            return t;
                        },
                        CONTROLLER_REQUIREMENTS, project_and_kind});

    return families;
}

// Built once on first call and returned by reference for the program's lifetime. Dependent rows go
// before what their subqueries read: UCA hazards, contexts and scenario requirements before
// saf_uca, saf_uca before actions_component, and carried rows and values before variables and
// links. Reversing this would leave the subqueries empty and the dependent rows in place.
const std::vector<std::string>& delete_controller_statements()
{
    static const std::vector<std::string> statements = {
        "DELETE FROM components WHERE id = ?1 OR comp_father = ?1",
        // The UCAs of its actions, with what hangs on them.
        "DELETE FROM saf_loss_scenario_req WHERE id_uca IN (SELECT u.id FROM saf_uca u "
        "JOIN actions_component a ON a.id = u.id_control_action WHERE a.id_component_src = ?1)",
        "DELETE FROM saf_uca_hazard WHERE id_uca IN (SELECT u.id FROM saf_uca u "
        "JOIN actions_component a ON a.id = u.id_control_action WHERE a.id_component_src = ?1)",
        "DELETE FROM saf_uca_context WHERE id_uca IN (SELECT u.id FROM saf_uca u "
        "JOIN actions_component a ON a.id = u.id_control_action WHERE a.id_component_src = ?1)",
        "DELETE FROM saf_uca WHERE id_control_action IN "
        "(SELECT id FROM actions_component WHERE id_component_src = ?1)",
        "DELETE FROM actions_component WHERE id_component_src = ?1",
        // Its variables with their carried rows and values.
        "DELETE FROM components_links_var WHERE id_var IN "
        "(SELECT id FROM variables WHERE id_component = ?1)",
        "DELETE FROM variables_values WHERE id_variable IN "
        "(SELECT id FROM variables WHERE id_component = ?1)",
        "DELETE FROM variables WHERE id_component = ?1",
        // Its links with their carried rows.
        "DELETE FROM components_links_var WHERE id_link IN (SELECT id FROM components_links "
        "WHERE id_component_src = ?1 OR id_component_dst = ?1)",
        "DELETE FROM components_links WHERE id_component_src = ?1 OR id_component_dst = ?1",
        "DELETE FROM responsibility_ssc WHERE id_responsibility IN "
        "(SELECT id FROM responsibility WHERE id_controller = ?1)",
        "DELETE FROM responsibility WHERE id_controller = ?1",
    };
    return statements;
}
