#include "Database/safety/DB_Components_Links.h"

#include "Constant.h"
#include "Database/safety/DB_Components.h"

namespace DB_Components_Links {

namespace {

// A link with the names of its two ends; inner joins drop a link whose end is gone.
const char* const LINK_SELECT =
    "SELECT l.id, l.id_component_src, l.id_component_dst, s.name, d.name "
    "FROM components_links l "
    "JOIN components s ON s.id = l.id_component_src "
    "JOIN components d ON d.id = l.id_component_dst ";

std::vector<Component_Link> select_links(DB::Scope& scope, const std::string& rest,
                                         const DB::Params& params)
{
    std::vector<Component_Link> links;
    scope.select(LINK_SELECT + rest, params, [&](const DB::Row& r) {
        links.emplace_back(r.integer(0), r.integer(1), r.integer(2), r.text(3), r.text(4));
    });
    return links;
}

std::vector<Component_Link> select_links(const std::string& rest, const DB::Params& params)
{
    DB::Scope scope;
    return select_links(scope, rest, params);
}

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

// One group of flows: the link with its ends' names, kinds and DFD categories,
// each link once. `condition` narrows the link; `carried` narrows its carried rows.
std::vector<Component_Link_Stride> stride_group(DB::Scope& scope, const std::string& condition,
                                                const std::string& carried,
                                                const DB::Params& params)
{
    std::vector<Component_Link_Stride> links;
    scope.select(
        "SELECT l.id, l.id_component_src, l.id_component_dst, s.name, d.name, s.id_thing, "
        "d.id_thing, l.is_bound_trust, s.id_stride_dfd, d.id_stride_dfd, l.id_stride_dfd "
        "FROM components_links l "
        "JOIN components s ON s.id = l.id_component_src "
        "JOIN components d ON d.id = l.id_component_dst "
        "WHERE " +
            condition + " AND EXISTS (SELECT 1 FROM components_links_var v WHERE v.id_link = l.id" +
            carried + ") ORDER BY l.id",
        params, [&](const DB::Row& r) {
            links.emplace_back(r.integer(0), r.integer(1), r.integer(2), r.text(3), r.text(4),
                               r.integer(5), r.integer(6), QStringList(), QStringList(), false,
                               false, r.integer(7), r.opt_int(8), r.opt_int(9), r.opt_int(10));
        });
    return links;
}

// The names carried on one link, in the order they were put on it.
QStringList carried_names(DB::Scope& scope, const std::string& join, int id_link)
{
    QStringList names;
    scope.select("SELECT x.name FROM components_links_var v " + join +
                     " WHERE v.id_link = ? ORDER BY v.id",
                 {id_link}, [&](const DB::Row& r) { names << r.text(0); });
    return names;
}

std::vector<Component_Link_Stride> construct_flows(DB::Scope& scope,
                                                   const std::vector<Component_Link_Stride>& links,
                                                   bool is_hlc, bool actions)
{
    std::vector<Component_Link_Stride> flows;
    for (Component_Link_Stride flow : links) {
        const QStringList names =
            carried_names(scope,
                          actions ? "JOIN actions_component x ON x.id = v.id_act"
                                  : "JOIN variables x ON x.id = v.id_var",
                          flow.id);
        // A group-3 link that carries only control actions is a flow of group 4.
        if (names.isEmpty())
            continue;
        flow.list_act = actions ? names : QStringList();
        flow.list_var = actions ? QStringList() : names;
        flow.is_ext = flow.type_src == Constant::DB_ID_EXT_INFORMATION ||
                      flow.type_dst == Constant::DB_ID_EXT_INFORMATION;
        flow.is_hlc = is_hlc;
        flows.push_back(flow);
    }
    return flows;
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
    DB::Params params = {id_project, id_project};
    params.insert(params.end(), kind_params.begin(), kind_params.end());
    std::vector<std::pair<QString, QString>> links;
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
    const int id = scope.insert("INSERT INTO components_links (id_component_src, "
                                "id_component_dst, id_stride_dfd) VALUES (?, ?, ?)",
                                {id_component_src, id_component_dst, Constant::DB_ID_DATA_FLOW});
    scope.commit();
    return id;
}

void delete_(const Component_Link& link)
{
    DB::Scope scope;
    scope.exec("DELETE FROM components_links_var WHERE id_link = ?", {link.id});
    scope.exec("DELETE FROM components_links WHERE id = ?", {link.id});
    scope.commit();
}

void delete_by_src_dst(int id_comp)
{
    DB::Scope scope;
    std::vector<int> ids;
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
    const int id = scope.insert("INSERT INTO components_links_var (id_link, id_act) VALUES (?, ?)",
                                {id_link, id_act});
    scope.commit();
    return id;
}

int insert_link_var(int id_var, int id_link)
{
    DB::Scope scope;
    const int id = scope.insert("INSERT INTO components_links_var (id_link, id_var) VALUES (?, ?)",
                                {id_link, id_var});
    scope.commit();
    return id;
}

void delete_link_act(int id_act)
{
    DB::Scope scope;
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
    const std::vector<Component_Link> to_external =
        select_links(scope, "WHERE l.id_component_src = ? AND d.id_thing = ? ORDER BY l.id",
                     {id_component, Constant::DB_ID_EXT_INFORMATION});
    links.insert(links.end(), to_external.begin(), to_external.end());
    return links;
}

std::vector<Component_Link> select_all_component_links_actions_by_component(int id_component)
{
    return select_links("WHERE l.id_component_src = ? AND s.id_thing = ? ORDER BY l.id",
                        {id_component, Constant::DB_ID_CONTROLLER});
}

namespace {

std::vector<Component_Link> links_with_controller(int id_project, int id_thing, int id_controller,
                                                  bool controller_is_source, const char* extra)
{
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
    return links_with_controller(
        id_project, id_thing, id_controller, controller_is_source,
        " AND EXISTS (SELECT 1 FROM components_links_var v WHERE v.id_link = l.id "
        "AND v.id_act > 0)");
}

QStringList select_all_control_actions_in_link(const std::vector<Component_Link>& list_links)
{
    DB::Scope scope;
    QStringList conflicts;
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
    return construct_flows(scope, links, is_hlc, false);
}

std::vector<Component_Link_Stride> construct_stride_act_object(
    DB::Scope& scope, const std::vector<Component_Link_Stride>& links, bool is_hlc)
{
    return construct_flows(scope, links, is_hlc, true);
}

std::vector<Component_Link_Stride> select_links_stride(int id_controller)
{
    DB::Scope scope;
    const int controller = Constant::DB_ID_CONTROLLER;
    const std::string carries_var = " AND v.id_var > 0";
    const std::string carries_act = " AND v.id_act > 0";
    std::vector<Component_Link_Stride> flows;
    append(flows, construct_stride_feed_object(
                      scope,
                      stride_group(scope, "l.id_component_dst = ? AND s.id_thing <> ?", carries_var,
                                   {id_controller, controller}),
                      false));
    append(flows, construct_stride_feed_object(
                      scope,
                      stride_group(scope, "l.id_component_dst = ? AND s.id_thing = ?", carries_var,
                                   {id_controller, controller}),
                      true));
    append(flows, construct_stride_feed_object(
                      scope,
                      stride_group(scope, "l.id_component_src = ? AND d.id_thing = ?", "",
                                   {id_controller, Constant::DB_ID_EXT_INFORMATION}),
                      false));
    append(flows, construct_stride_act_object(
                      scope,
                      stride_group(scope, "l.id_component_src = ? AND d.id_thing <> ?", carries_act,
                                   {id_controller, controller}),
                      false));
    append(flows, construct_stride_act_object(
                      scope,
                      stride_group(scope, "l.id_component_src = ? AND d.id_thing = ?", carries_act,
                                   {id_controller, controller}),
                      true));
    return flows;
}

std::vector<Component_Link_Stride> select_dfd_links(int id_project)
{
    DB::Scope scope;
    std::vector<Component_Link_Stride> flows;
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
    const auto links = empty_links(
        scope, id_project, "s.id_thing NOT IN (?, ?) AND d.id_thing NOT IN (?, ?)",
        {Constant::DB_ID_ACTUATOR, Constant::DB_ID_CP, Constant::DB_ID_CP, Constant::DB_ID_SENSOR});
    if (links.empty())
        return QString();
    QString text = "Link without control action or feedback\n";
    for (const auto& link : links)
        text += "\t" + link.first + " -> " + link.second + "\n";
    return text;
}

}  // namespace DB_Components_Links
