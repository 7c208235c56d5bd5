/*
 * Reads and writes the links between components and the rows that say which variables or control
 * actions each link carries, and derives flows and warnings from them. Links live in
 * components_links, and each carried row in components_links_var points at one link and holds a
 * variable or an action. Every function opens its own DB::Scope and commits its writes, apart from
 * a few helpers that take the caller's scope so several selects share it. STRIDE flows are built
 * in one of two ways: select_links_stride runs one UNION statement over the five FLOW_GROUPS, and
 * construct_flows names links the caller passes in. A link that carries no name of its group's
 * kind yields no flow.
 */
#include "Database/safety/DB_Components_Links.h"

#include "Constant.h"
#include "Database/safety/DB_Components.h"

#include <iterator>
#include <string>

namespace DB_Components_Links {

namespace {

// A link with the names of its two ends; inner joins drop a link whose end is gone.
const char* const LINK_SELECT =
    "SELECT l.id, l.id_component_src, l.id_component_dst, s.name, d.name "
    "FROM components_links l "
    "JOIN components s ON s.id = l.id_component_src "
    "JOIN components d ON d.id = l.id_component_dst ";

// Appends rest, a WHERE and ORDER BY tail, to LINK_SELECT, which already ends in a space. params
// bind rest's placeholders in order.
std::vector<Component_Link> select_links(DB::Scope& scope, const std::string& rest,
                                         const DB::Params& params)
{
    std::vector<Component_Link> links;
    scope.select(LINK_SELECT + rest, params, [&](const DB::Row& r) {
        links.emplace_back(r.integer(0), r.integer(1), r.integer(2), r.text(3), r.text(4));
    });
    return links;
}

// Same as above, in a scope of its own.
std::vector<Component_Link> select_links(const std::string& rest, const DB::Params& params)
{
    DB::Scope scope;
    return select_links(scope, rest, params);
}

// column is pasted into the SQL text, so only the fixed names given by select_act_link and
// select_var_link belong here; id is bound. A NULL id_var or id_act comes back as an empty
// optional.
std::vector<Component_Link_Var> select_carried(const char* column, int id)
{
    DB::Scope scope;
    std::vector<Component_Link_Var> rows;
    scope.select(std::string("SELECT id, id_link, id_var, id_act FROM components_links_var "
                             "WHERE ") +
                     column + " = ? ORDER BY id",
                 {id}, [&](const DB::Row& r) {
                     rows.emplace_back(r.integer(0), r.integer(1), r.opt_int(2), r.opt_int(3));
                 });
    return rows;
}

// The link columns of a flow, from l and its ends s and d; the link's own
// category is the last of them.
const char* const FLOW_COLUMNS =
    "l.id, l.id_component_src, l.id_component_dst, s.name, d.name, s.id_thing, d.id_thing, "
    "l.is_bound_trust, s.id_stride_dfd, d.id_stride_dfd, l.id_stride_dfd";
// Must equal the number of columns in FLOW_COLUMNS. select_links_stride reads the carried name at
// FLOW_COLUMN_COUNT + 1 and sorts on FLOW_COLUMN_COUNT + 3.
const int FLOW_COLUMN_COUNT = 11;

// first is the 0-based index of l.id in the row. It is 1 in select_links_stride, where column 0 is
// the group number. Both carried lists start empty, and is_ext and is_hlc start false until
// name_flow sets them.
Component_Link_Stride flow_from_row(const DB::Row& r, int first)
{
    auto at = [first](int column) { return first + column; };
    return Component_Link_Stride(r.integer(at(0)), r.integer(at(1)), r.integer(at(2)),
                                 r.text(at(3)), r.text(at(4)), r.integer(at(5)), r.integer(at(6)),
                                 QStringList(), QStringList(), false, false, r.integer(at(7)),
                                 r.opt_int(at(8)), r.opt_int(at(9)), r.opt_int(at(10)));
}

// A link with the names it carries made a flow of its group.
void name_flow(Component_Link_Stride& flow, const QStringList& names, bool actions, bool is_hlc)
{
    // Exactly one list receives the names; the other is reset, even if it was filled before.
    flow.list_act = actions ? names : QStringList();
    flow.list_var = actions ? QStringList() : names;
    // is_ext depends only on the kinds of the two ends, not on the group.
    flow.is_ext = flow.type_src == Constant::DB_ID_EXT_INFORMATION ||
                  flow.type_dst == Constant::DB_ID_EXT_INFORMATION;
    flow.is_hlc = is_hlc;
}

const char* const VARIABLE_NAMES = "JOIN variables x ON x.id = n.id_var";
const char* const ACTION_NAMES = "JOIN actions_component x ON x.id = n.id_act";

std::vector<Component_Link_Stride> construct_flows(DB::Scope& scope,
                                                   std::vector<Component_Link_Stride> links,
                                                   bool is_hlc, bool actions)
{
    // The names carried on each link, in the order they were put on it.
    std::vector<QStringList> names(links.size());
    // Positions 0..n-1 are keyed by each link's id, so rows of the single IN query can be routed
    // back to the link positions.
    std::vector<size_t> positions(links.size());
    for (size_t i = 0; i < links.size(); ++i)
        positions[i] = i;
    DB::Owners<size_t> owners(positions, [&](size_t i) { return links[i].id; });
    // With no links the query is skipped and the result is empty.
    if (!owners.empty())
        scope.select(std::string("SELECT n.id_link, x.name FROM components_links_var n ") +
                         (actions ? ACTION_NAMES : VARIABLE_NAMES) + " WHERE n.id_link IN " +
                         DB::ID_LIST + " ORDER BY n.id_link, n.id",
                     {owners.id_list()}, [&](const DB::Row& r) {
                         // Rows come sorted by link and carried row id, so each link keeps its
                         // names in the order they were added.
                         owners.each(r.integer(0), [&](size_t i) { names[i] << r.text(1); });
                     });
    std::vector<Component_Link_Stride> flows;
    for (size_t i = 0; i < links.size(); ++i) {
        // A group-3 link that carries only control actions is a flow of group 4.
        if (names[i].isEmpty())
            continue;
        // Changes the local copy, since links is taken by value, never the caller's vector.
        name_flow(links[i], names[i], actions, is_hlc);
        flows.push_back(links[i]);
    }
    return flows;
}

// The five groups of a controller's flows, in this order. The condition narrows
// the link (?1 the controller, ?2 the controller kind, ?3 the external-system
// kind); `carried` narrows the carried rows that make it a candidate; a
// candidate that carries no name of its group's kind is no flow.
struct FlowGroup {
    // Holds SQL text with numbered placeholders, so ?1, ?2 and ?3 can repeat in every branch of
    // the union with one set of three params.
    const char* condition;
    const char* carried;
    // Chooses both the name table that is joined and which list name_flow fills.
    bool actions;
    bool is_hlc;
};

// The groups are: 0 is variables into the controller from a non-controller, 1 is variables from a
// controller, 2 is variables sent to an external system, 3 is actions to a non-controller, and 4
// is actions to a controller. A link to an external system that carries both variables and actions
// matches groups 2 and 3 and becomes two flows.
const FlowGroup FLOW_GROUPS[] = {
    {"l.id_component_dst = ?1 AND s.id_thing <> ?2", " AND v.id_var > 0", false, false},
    {"l.id_component_dst = ?1 AND s.id_thing = ?2", " AND v.id_var > 0", false, true},
    {"l.id_component_src = ?1 AND d.id_thing = ?3", "", false, false},
    {"l.id_component_src = ?1 AND d.id_thing <> ?2", " AND v.id_act > 0", true, false},
    {"l.id_component_src = ?1 AND d.id_thing = ?2", " AND v.id_act > 0", true, true},
};

// All five groups in one statement: one row per flow and carried name, by
// group, link and carried row.
const std::string& flows_statement()
{
    // Built on the first call only. FLOW_GROUPS is constant, so the text never changes afterwards.
    static const std::string sql = [] {
        std::string text;
        for (size_t g = 0; g < std::size(FLOW_GROUPS); ++g) {
            const FlowGroup& group = FLOW_GROUPS[g];
            // UNION ALL keeps the rows of a link that appears in two groups.
            if (g)
                text += " UNION ALL ";
            // Each branch yields the group index g, the 11 flow columns, the carried name and the
            // carried row id. The name is therefore 0-based column 12 and n.id is column 13.
            text += "SELECT " + std::to_string(g) + ", " + FLOW_COLUMNS +
                    ", x.name, n.id FROM components_links l "
                    "JOIN components s ON s.id = l.id_component_src "
                    "JOIN components d ON d.id = l.id_component_dst "
                    "JOIN components_links_var n ON n.id_link = l.id " +
                    (group.actions ? ACTION_NAMES : VARIABLE_NAMES) + " WHERE " + group.condition +
                    " AND EXISTS (SELECT 1 FROM components_links_var v WHERE v.id_link = l.id" +
                    group.carried + ")";
        }
        // ORDER BY positions are 1-based: 1 is the group, 2 is l.id and 14 (11 + 3) is n.id. This
        // keeps each flow's rows together and its names in the order they were added.
        return text + " ORDER BY 1, 2, " + std::to_string(FLOW_COLUMN_COUNT + 3);
    }();
    return sql;
}

void append(std::vector<Component_Link_Stride>& to, const std::vector<Component_Link_Stride>& from)
{
    to.insert(to.end(), from.begin(), from.end());
}

// The empty links of a project, each distinct (source name, destination name,
// source kind, destination kind) once, in the order of the first such link.
// `kinds` narrows on s.id_thing and d.id_thing.
std::vector<std::pair<QString, QString>> empty_links(DB::Scope& scope, int id_project,
                                                     const std::string& kinds,
                                                     const DB::Params& kind_params)
{
    // The first two placeholders bind the project for both ends, and the kind placeholders follow
    // in order.
    DB::Params params = {id_project, id_project};
    params.insert(params.end(), kind_params.begin(), kind_params.end());
    std::vector<std::pair<QString, QString>> links;
    // Only links with no carried row count. Example: empty links 5 and 9, both Pump -> Tank with
    // the same kinds, give one pair placed where link 5 falls. Two such pairs with equal names but
    // different kinds appear twice.
    scope.select("SELECT s.name, d.name FROM components_links l "
                 "JOIN components s ON s.id = l.id_component_src "
                 "JOIN components d ON d.id = l.id_component_dst "
                 "WHERE s.id_project = ? AND d.id_project = ? "
                 "AND NOT EXISTS (SELECT 1 FROM components_links_var v WHERE v.id_link = l.id) "
                 "AND " +
                     kinds + " GROUP BY s.name, d.name, s.id_thing, d.id_thing ORDER BY min(l.id)",
                 params, [&](const DB::Row& r) { links.emplace_back(r.text(0), r.text(1)); });
    return links;
}

}  // namespace

std::string create_table()
{
    // AUTOINCREMENT keeps deleted ids from being reused. Without IF NOT EXISTS, this statement
    // fails on a database that already has the table.
    return "CREATE TABLE components_links (id INTEGER PRIMARY KEY AUTOINCREMENT, "
           "id_component_src INTEGER NOT NULL, "
           "id_component_dst INTEGER NOT NULL, "
           "is_bound_trust INTEGER NOT NULL DEFAULT 0, "
           "id_stride_dfd INTEGER REFERENCES sec_stride_dfd (id), "
           "FOREIGN KEY (id_component_src) REFERENCES components (id), "
           "FOREIGN KEY (id_component_dst) REFERENCES components (id))";
}

std::string create_table_component_link_var()
{
    // Each carried row belongs to one link and names a variable, an action, or both.
    return "CREATE TABLE IF NOT EXISTS components_links_var (id INTEGER PRIMARY KEY, "
           "id_link INTEGER NOT NULL, "
           "id_var INTEGER, "
           "id_act INTEGER, "
           "FOREIGN KEY (id_link) REFERENCES components_links (id), "
           "FOREIGN KEY (id_var) REFERENCES variables (id), "
           "FOREIGN KEY (id_act) REFERENCES actions_component (id))";
}

// ---------------------------------------------------------------------------
// Links and carried rows

int insert(int id_component_src, int id_component_dst)
{
    DB::Scope scope;
    // A new link starts in the data-flow category with is_bound_trust at its default 0, and
    // carries nothing until insert_link_var or insert_link_act runs.
    const int id = scope.insert("INSERT INTO components_links (id_component_src, "
                                "id_component_dst, id_stride_dfd) VALUES (?, ?, ?)",
                                {id_component_src, id_component_dst, Constant::DB_ID_DATA_FLOW});
    scope.commit();
    return id;
}

void delete_(const Component_Link& link)
{
    DB::Scope scope;
    // Carried rows go first because they reference the link through id_link.
    scope.exec("DELETE FROM components_links_var WHERE id_link = ?", {link.id});
    scope.exec("DELETE FROM components_links WHERE id = ?", {link.id});
    scope.commit();
}

void delete_by_src_dst(int id_comp)
{
    DB::Scope scope;
    std::vector<int> ids;
    // The ids are collected first so that each link's carried rows are removed before the links
    // themselves, all in one scope with one commit.
    scope.select("SELECT id FROM components_links WHERE id_component_src = ? OR "
                 "id_component_dst = ? ORDER BY id",
                 {id_comp, id_comp}, [&](const DB::Row& r) { ids.push_back(r.integer(0)); });
    for (int id : ids)
        scope.exec("DELETE FROM components_links_var WHERE id_link = ?", {id});
    scope.exec("DELETE FROM components_links WHERE id_component_src = ? OR id_component_dst = ?",
               {id_comp, id_comp});
    scope.commit();
}

void update(int id_link, int is_bound_trust)
{
    DB::Scope scope;
    scope.exec("UPDATE components_links SET is_bound_trust = ? WHERE id = ?",
               {is_bound_trust, id_link});
    scope.commit();
}

int insert_link_act(int id_act, int id_link)
{
    DB::Scope scope;
    // Arguments come in as (id_act, id_link) and are bound swapped to match the column order;
    // id_var stays NULL.
    const int id = scope.insert("INSERT INTO components_links_var (id_link, id_act) VALUES (?, ?)",
                                {id_link, id_act});
    scope.commit();
    return id;
}

int insert_link_var(int id_var, int id_link)
{
    DB::Scope scope;
    // id_act stays NULL, so the queries here that test v.id_act > 0 do not count this row as an
    // action.
    const int id = scope.insert("INSERT INTO components_links_var (id_link, id_var) VALUES (?, ?)",
                                {id_link, id_var});
    scope.commit();
    return id;
}

void delete_link_act(int id_act)
{
    DB::Scope scope;
    // Removes the action from every link that carries it. The links stay, possibly empty, and then
    // show up in select_empty_links or select_omitted_links.
    scope.exec("DELETE FROM components_links_var WHERE id_act = ?", {id_act});
    scope.commit();
}

void delete_link_var(int id_var)
{
    DB::Scope scope;
    scope.exec("DELETE FROM components_links_var WHERE id_var = ?", {id_var});
    scope.commit();
}

std::vector<Component_Link_Var> select_act_link(int id_act)
{
    return select_carried("id_act", id_act);
}

std::vector<Component_Link_Var> select_var_link(int id_var)
{
    return select_carried("id_var", id_var);
}

// ---------------------------------------------------------------------------
// Link queries

std::optional<Component_Link> get_by_id(int id)
{
    // Gives nullopt for a link that carries nothing, just as for an unknown id or a link with a
    // missing end.
    const std::vector<Component_Link> links = select_links(
        "WHERE l.id = ? AND EXISTS (SELECT 1 FROM components_links_var v WHERE v.id_link = l.id)",
        {id});
    if (links.empty())
        return std::nullopt;
    return links.front();
}

std::vector<Component_Link> select_component_links_by_project_and_component(int id_component,
                                                                            bool find_for_source)
{
    // Has no project filter: it picks links by one end only, sorted by id.
    return select_links(find_for_source ? "WHERE l.id_component_src = ? ORDER BY l.id"
                                        : "WHERE l.id_component_dst = ? ORDER BY l.id",
                        {id_component});
}

std::vector<Component_Link> select_all_component_links_feedback_by_component(int id_component)
{
    DB::Scope scope;
    // Feedback comes in over any link; a controller may also hold variables
    // about the external systems it sends to.
    std::vector<Component_Link> links =
        select_links(scope, "WHERE l.id_component_dst = ? ORDER BY l.id", {id_component});
    // The incoming links come first, then the outgoing ones to external systems, each sorted by
    // id, and both reads share one scope.
    const std::vector<Component_Link> to_external =
        select_links(scope, "WHERE l.id_component_src = ? AND d.id_thing = ? ORDER BY l.id",
                     {id_component, Constant::DB_ID_EXT_INFORMATION});
    links.insert(links.end(), to_external.begin(), to_external.end());
    return links;
}

std::vector<Component_Link> select_all_component_links_actions_by_component(int id_component)
{
    // Empty unless the component's own kind is the controller kind, because of the s.id_thing
    // test.
    return select_links("WHERE l.id_component_src = ? AND s.id_thing = ? ORDER BY l.id",
                        {id_component, Constant::DB_ID_CONTROLLER});
}

namespace {

std::vector<Component_Link> links_with_controller(int id_project, int id_thing, int id_controller,
                                                  bool controller_is_source, const char* extra)
{
    // id_thing narrows the kind at the other end. The params order below matches the placeholders:
    // project, project, controller, kind.
    const std::string ends = controller_is_source ? "l.id_component_src = ? AND d.id_thing = ?"
                                                  : "l.id_component_dst = ? AND s.id_thing = ?";
    return select_links("WHERE s.id_project = ? AND d.id_project = ? AND " + ends + extra +
                            " ORDER BY l.id",
                        {id_project, id_project, id_controller, id_thing});
}

}  // namespace

std::vector<Component_Link> select_component_links_by_project_and_thing_and_controller(
    int id_project, int id_thing, int id_controller, bool controller_is_source)
{
    return links_with_controller(id_project, id_thing, id_controller, controller_is_source, "");
}

std::vector<Component_Link> select_component_links_by_project_and_thing_and_controller_CA_ONLY(
    int id_project, int id_thing, int id_controller, bool controller_is_source)
{
    // Keeps only links that carry at least one action.
    return links_with_controller(
        id_project, id_thing, id_controller, controller_is_source,
        " AND EXISTS (SELECT 1 FROM components_links_var v WHERE v.id_link = l.id "
        "AND v.id_act > 0)");
}

QStringList select_all_control_actions_in_link(const std::vector<Component_Link>& list_links)
{
    DB::Scope scope;
    QStringList conflicts;
    // Runs one select per given link, so the texts follow the input order, then link id and
    // carried row.
    for (const Component_Link& link : list_links) {
        // The reverse direction: the given link's destination sending back.
        scope.select("SELECT s.name, d.name, a.name FROM components_links l "
                     "JOIN components s ON s.id = l.id_component_src "
                     "JOIN components d ON d.id = l.id_component_dst "
                     "JOIN components_links_var v ON v.id_link = l.id "
                     "JOIN actions_component a ON a.id = v.id_act "
                     "WHERE l.id_component_src = ? AND l.id_component_dst = ? "
                     "AND s.id_thing = ? AND v.id_act > 0 ORDER BY l.id, v.id",
                     {link.id_component_dst, link.id_component_src, Constant::DB_ID_CONTROLLER},
                     [&](const DB::Row& r) {
                         // Example: for a given link Valve -> Ctrl, where Ctrl is a controller
                         // whose link back carries "Open", this yields: The Ctrl sends the control
                         // action "Open" in the link: Ctrl -> Valve.
                         conflicts << "The " + r.text(0) + " sends the control action \"" +
                                          r.text(2) + "\" in the link: " + r.text(0) + " -> " +
                                          r.text(1);
                     });
    }
    return conflicts;
}

// ---------------------------------------------------------------------------
// STRIDE flows and link checks

std::vector<Component_Link_Stride> construct_stride_feed_object(
    DB::Scope& scope, const std::vector<Component_Link_Stride>& links, bool is_hlc)
{
    // Fills list_var from carried variables; links with none are dropped.
    return construct_flows(scope, links, is_hlc, false);
}

std::vector<Component_Link_Stride> construct_stride_act_object(
    DB::Scope& scope, const std::vector<Component_Link_Stride>& links, bool is_hlc)
{
    // Fills list_act from carried actions; links with none are dropped.
    return construct_flows(scope, links, is_hlc, true);
}

std::vector<Component_Link_Stride> select_links_stride(int id_controller)
{
    DB::Scope scope;
    std::vector<Component_Link_Stride> flows;
    // last_group -1 forces a new flow on the first row whatever last_link holds.
    int last_group = -1;
    int last_link = 0;
    QStringList names;
    auto close_flow = [&] {
        if (last_group < 0)
            return;
        const FlowGroup& group = FLOW_GROUPS[last_group];
        name_flow(flows.back(), names, group.actions, group.is_hlc);
        names.clear();
    };
    scope.select(flows_statement(),
                 {id_controller, Constant::DB_ID_CONTROLLER, Constant::DB_ID_EXT_INFORMATION},
                 [&](const DB::Row& r) {
                     const int group = r.integer(0);
                     const int link = r.integer(1);
                     // Rows are sorted by group, then link, so each (group, link) pair's rows are
                     // contiguous and a change of either one starts a new flow.
                     if (group != last_group || link != last_link) {
                         close_flow();
                         // Offset 1 skips the group column.
                         flows.push_back(flow_from_row(r, 1));
                         last_group = group;
                         last_link = link;
                     }
                     // Collects the carried names until the next flow starts, in carried row
                     // order.
                     names << r.text(FLOW_COLUMN_COUNT + 1);
                 });
    // Names the last flow once the rows run out. With no rows it returns at once and the result is
    // empty.
    close_flow();
    return flows;
}

std::vector<Component_Link_Stride> select_dfd_links(int id_project)
{
    DB::Scope scope;
    std::vector<Component_Link_Stride> flows;
    // Flows follow the order of the analysed controllers, and each controller's flows come from
    // its own scope in select_links_stride.
    for (const Component& controller :
         DB_Components::select_controller_not_external_not_human(id_project))
        append(flows, select_links_stride(controller.id));
    return flows;
}

QStringList select_omitted_links(int id_project)
{
    DB::Scope scope;
    QStringList texts;
    // Physical links: actuator -> controlled process, controlled process -> sensor.
    for (const auto& link :
         empty_links(scope, id_project,
                     "((s.id_thing = ? AND d.id_thing = ?) OR (s.id_thing = ? AND d.id_thing = ?))",
                     {Constant::DB_ID_ACTUATOR, Constant::DB_ID_CP, Constant::DB_ID_CP,
                      Constant::DB_ID_SENSOR}))
        texts << link.first + " -> " + link.second;
    return texts;
}

QString select_empty_links(int id_project)
{
    DB::Scope scope;
    // Drops links that start at an actuator or the process, or that end at the process or a
    // sensor. An empty Ctrl -> Pump or Gauge -> Ctrl is still reported here.
    const auto links = empty_links(
        scope, id_project, "s.id_thing NOT IN (?, ?) AND d.id_thing NOT IN (?, ?)",
        {Constant::DB_ID_ACTUATOR, Constant::DB_ID_CP, Constant::DB_ID_CP, Constant::DB_ID_SENSOR});
    if (links.empty())
        return QString();
    // The header is followed by one tab-indented line per link, each ending in a newline; with no
    // such link the result is an empty QString.
    QString text = "Link without control action or feedback\n";
    for (const auto& link : links)
        text += "\t" + link.first + " -> " + link.second + "\n";
    return text;
}

}  // namespace DB_Components_Links
