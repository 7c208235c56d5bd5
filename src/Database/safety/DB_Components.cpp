/*
 * Manages the components table: plain components, controllers with a generated algorithm child and
 * process-model child, and controlled processes with input, output and disturbance children that
 * each get one variable. Reads share the COLUMNS list through select_columns and
 * component_from_row, and select_first_component adds LIMIT 1. Deletes remove a component together
 * with its children and call the links, actions, variables and responsibility modules inside the
 * same open scope before a single commit. The rest builds a count report for a pending controller
 * delete, text warnings about unlinked components or bare controllers, and the candidate lists for
 * linking and for DFD elements.
 */
#include "Database/safety/DB_Components.h"

#include "Constant.h"
#include "Database/safety/DB_Actions_Components.h"
#include "Database/safety/DB_Components_Links.h"
#include "Database/safety/DB_Responsibility.h"
#include "Database/safety/DB_Variables.h"
#include "Objects/Variables.h"

namespace DB_Components {

namespace {

// The first nine columns; readers that take whole rows rely on this order.
const char* const COLUMNS = "id, id_thing, id_project, name, begin_date, edited_date, comp_father, "
                            "is_external_component, hlc_control";

std::string select_columns(const std::string& rest)
{
    return std::string("SELECT ") + COLUMNS + " FROM components " + rest;
}

Component component_from_row(const DB::Row& r)
{
    // Reads columns 0 to 8 by position, with column 5, edited_date, as the only optional text.
    // is_human is not among them, so a caller that needs it reads column 9 itself.
    return Component(r.integer(0), r.integer(1), r.integer(2), r.text(3), r.text(4), r.opt_text(5),
                     r.integer(6), r.integer(7), r.integer(8));
}

std::vector<Component> select_components(const std::string& rest, const DB::Params& params)
{
    DB::Scope scope;
    std::vector<Component> components;
    scope.select(select_columns(rest), params,
                 [&](const DB::Row& r) { components.push_back(component_from_row(r)); });
    return components;
}

std::optional<Component> select_first_component(const std::string& rest, const DB::Params& params)
{
    // LIMIT 1 is appended after the caller's ORDER BY, so rest must not already hold a LIMIT; an
    // empty result gives nullopt.
    std::vector<Component> found = select_components(rest + " LIMIT 1", params);
    if (found.empty())
        return std::nullopt;
    return found.front();
}

QString algorithm_name(const QString& controller)
{
    // The same name is built on insert and on rename, so the child's name follows its
    // controller's. Example: controller "Pump" gives "Pump ", then Constant::ALGORITHM, then
    // "/Logic".
    return controller + " " + Constant::ALGORITHM + "/Logic";
}

QString process_model_name(const QString& controller)
{
    return controller + " " + Constant::PROCESS_MODEL_full_name;
}

// Children take comp_father and is_external_component from their parent; hlc_control and is_human
// fall back to their defaults of 0.
const char* const INSERT_CHILD =
    "INSERT INTO components (id_thing, id_project, name, begin_date, comp_father, "
    "is_external_component) VALUES (?, ?, ?, ?, ?, ?)";

// "(?, ?, ...)" for an IN list of n values.
std::string placeholders(size_t n)
{
    // Example: n = 3 gives "(?, ?, ?)", while n = 0 gives "()", so callers only use it with a
    // non-empty list.
    std::string text = "(";
    for (size_t i = 0; i < n; ++i)
        text += i ? ", ?" : "?";
    return text + ")";
}

// One warning block: the header line and one line per item, or nothing.
QString warning_block(const char* header, const QStringList& lines)
{
    // An empty list gives an empty string, which find_component_warnings uses to drop the block
    // entirely.
    if (lines.isEmpty())
        return QString();
    QString block = QString(header) + "\n";
    for (const QString& line : lines)
        block += "\t" + line + "\n";
    return block;
}

}  // namespace

std::string create_table()
{
    // comp_father keeps its default of 0 on a top-level component; the generated children of a
    // controller or controlled process hold their parent's id here.
    return "CREATE TABLE components (id INTEGER PRIMARY KEY AUTOINCREMENT, "
           "id_thing INTEGER NOT NULL, "
           "id_project INTEGER NOT NULL, "
           "name TEXT NOT NULL, "
           "begin_date TEXT NOT NULL, "
           "edited_date TEXT, "
           "comp_father INTEGER NOT NULL DEFAULT 0, "
           "is_external_component INTEGER NOT NULL DEFAULT 0, "
           "hlc_control INTEGER NOT NULL DEFAULT 0, "
           "is_human INTEGER NOT NULL DEFAULT 0, "
           "FOREIGN KEY (id_thing) REFERENCES things (id), "
           "FOREIGN KEY (id_project) REFERENCES projects (id))";
}

// ---------------------------------------------------------------------------
// Writes

int insert_to_table(const Component& component)
{
    DB::Scope scope;
    // Only the four basic columns are written; the flags and comp_father take their defaults.
    const int id = scope.insert(
        "INSERT INTO components (id_thing, id_project, name, begin_date) VALUES (?, ?, ?, ?)",
        {component.id_thing, component.id_project, component.name, component.begin_date});
    scope.commit();
    return id;
}

int insert_controller(const Component& component)
{
    DB::Scope scope;
    const int id_controller =
        scope.insert("INSERT INTO components (id_thing, id_project, name, begin_date, "
                     "is_external_component, is_human) VALUES (?, ?, ?, ?, ?, ?)",
                     {component.id_thing, component.id_project, component.name,
                      component.begin_date, component.is_external_component, component.is_human});
    // The algorithm child carries the same thing constant that update_component_controller later
    // matches on; its id is not kept.
    scope.insert(INSERT_CHILD,
                 {Constant::DB_ID_ALGORITHM, component.id_project, algorithm_name(component.name),
                  component.begin_date, id_controller, component.is_external_component});
    const int id_model =
        scope.insert(INSERT_CHILD, {Constant::DB_ID_PROCESS_MODEL, component.id_project,
                                    process_model_name(component.name), component.begin_date,
                                    id_controller, component.is_external_component});
    scope.commit();
    // The returned id belongs to the process-model child, not to the controller.
    return id_model;
}

int insert_controlled_process(const Component& component)
{
    DB::Scope scope;
    // The process is a top-level component, so comp_father and the flags keep their defaults.
    const int id_process = scope.insert(
        "INSERT INTO components (id_thing, id_project, name, begin_date) VALUES (?, ?, ?, ?)",
        {component.id_thing, component.id_project, component.name, component.begin_date});

    struct Child {
        int kind;
        const char* name;
    };
    // Order matters: the variable loop below pairs child_ids[i] with children[i].name.
    const Child children[] = {
        {Constant::DB_ID_INPUT, Constant::INPUT},
        {Constant::DB_ID_OUTPUT, Constant::OUTPUT},
        {Constant::DB_ID_ENV_DISTURBANCES, Constant::ENVIRONMENTAL_DISTURBANCES},
    };
    std::vector<int> child_ids;
    // Example: process "Tank" gets a child named "Tank " followed by Constant::INPUT; the trailing
    // 0 marks the child as not external.
    for (const Child& child : children)
        child_ids.push_back(scope.insert(INSERT_CHILD, {child.kind, component.id_project,
                                                        component.name + " " + child.name,
                                                        component.begin_date, id_process, 0}));

    // Each child's one variable holds the process's inputs, outputs or disturbances.
    int id_last = 0;
    // Each variable insert returns its id; only the last one, the disturbances child's variable,
    // reaches the caller.
    for (size_t i = 0; i < child_ids.size(); ++i)
        id_last =
            DB_Variables::insert(Variables(0, child_ids.at(i), component.id_project,
                                           children[i].name, component.begin_date, std::nullopt));
    scope.commit();
    return id_last;
}

void update_component(const Component& component)
{
    DB::Scope scope;
    // Only the name and edited date change; for controllers, update_component_controller also
    // renames the children.
    scope.exec("UPDATE components SET name = ?, edited_date = ? WHERE id = ?",
               {component.name, component.edited_date, component.id});
    scope.commit();
}

void update_component_controller(const Component& component)
{
    DB::Scope scope;
    scope.exec("UPDATE components SET name = ?, edited_date = ?, is_external_component = ?, "
               "is_human = ? WHERE id = ?",
               {component.name, component.edited_date, component.is_external_component,
                component.is_human, component.id});
    // Children are found by comp_father plus their thing constant, renamed from the new controller
    // name, and given the controller's external and human flags.
    const char* const update_child =
        "UPDATE components SET name = ?, edited_date = ?, is_external_component = ?, "
        "is_human = ? WHERE comp_father = ? AND id_thing = ?";
    scope.exec(update_child, {algorithm_name(component.name), component.edited_date,
                              component.is_external_component, component.is_human, component.id,
                              Constant::DB_ID_ALGORITHM});
    scope.exec(update_child, {process_model_name(component.name), component.edited_date,
                              component.is_external_component, component.is_human, component.id,
                              Constant::DB_ID_PROCESS_MODEL});
    scope.commit();
}

int update_component_dfd(int id_component, const QString& dfd_name)
{
    DB::Scope scope;
    // The first DFD with that name, by id, is used; a name with no match returns -1 and changes
    // nothing, otherwise the result is 0.
    const std::optional<int> id_dfd = scope.scalar_int(
        "SELECT id FROM sec_stride_dfd WHERE name = ? ORDER BY id LIMIT 1", {dfd_name});
    if (!id_dfd)
        return -1;
    scope.exec("UPDATE components SET id_stride_dfd = ? WHERE id = ?", {*id_dfd, id_component});
    scope.commit();
    return 0;
}

// ---------------------------------------------------------------------------
// Reads

std::vector<Component> select_component_by_thing_project_analysis(int id_thing, int id_project)
{
    DB::Scope scope;
    std::vector<Component> components;
    // Adds is_human as column 9, which component_from_row does not read.
    scope.select(std::string("SELECT ") + COLUMNS +
                     ", is_human FROM components WHERE id_thing = ? AND id_project = ? "
                     "ORDER BY id",
                 {id_thing, id_project}, [&](const DB::Row& r) {
                     Component c = component_from_row(r);
                     c.is_human = r.integer(9);
                     components.push_back(c);
                 });
    return components;
}

std::vector<Component> select_controller_not_external_project_analysis(int id_project)
{
    // Human controllers stay in this list; the next function also leaves out is_human = 1.
    return select_components(
        "WHERE id_thing = ? AND id_project = ? AND is_external_component = 0 ORDER BY id",
        {Constant::DB_ID_CONTROLLER, id_project});
}

std::vector<Component> select_controller_not_external_not_human(int id_project)
{
    return select_components("WHERE id_thing = ? AND id_project = ? AND "
                             "is_external_component = 0 AND is_human = 0 ORDER BY id",
                             {Constant::DB_ID_CONTROLLER, id_project});
}

std::vector<Component> select_component_by_project_father_thing(int id_project, int id_father,
                                                                int id_thing)
{
    return select_components(
        "WHERE id_project = ? AND comp_father = ? AND id_thing = ? ORDER BY id",
        {id_project, id_father, id_thing});
}

std::vector<Component> select_component_by_father(int id_father)
{
    return select_components("WHERE comp_father = ? ORDER BY id", {id_father});
}

std::optional<Component> select_one_component_by_thing_project_analysis(int id_thing,
                                                                        int id_project)
{
    // Of several matching components, the one with the lowest id is returned.
    return select_first_component("WHERE id_thing = ? AND id_project = ? ORDER BY id",
                                  {id_thing, id_project});
}

std::optional<Component> select_component_by_id(int id)
{
    // No ORDER BY is needed before LIMIT 1 because id is the primary key.
    return select_first_component("WHERE id = ?", {id});
}

std::vector<Component> select_component_by_thing_project_exceptId(int id_thing, int id_project,
                                                                  int id_except)
{
    return select_components("WHERE id_thing = ? AND id_project = ? AND id <> ? ORDER BY id",
                             {id_thing, id_project, id_except});
}

QStringList select_controlled_process_values(int id_project, int id_father, int id_thing)
{
    DB::Scope scope;
    QStringList values;
    // Joins values to variables and variables to components, so the result holds the values of the
    // variables of every matching child, in value-row order.
    scope.select("SELECT vv.value FROM variables_values vv "
                 "JOIN variables v ON v.id = vv.id_variable "
                 "JOIN components c ON c.id = v.id_component "
                 "WHERE c.id_project = ? AND c.comp_father = ? AND c.id_thing = ? "
                 "ORDER BY vv.id",
                 {id_project, id_father, id_thing}, [&](const DB::Row& r) { values << r.text(0); });
    return values;
}

// ---------------------------------------------------------------------------
// Deletes

void delete_(const Component& component)
{
    DB::Scope scope;
    // Only the component row and its links are removed; its children, variables and actions are
    // not deleted by this function.
    scope.exec("DELETE FROM components WHERE id = ?", {component.id});
    DB_Components_Links::delete_by_src_dst(component.id);
    scope.commit();
}

void delete_controller(const Component& component)
{
    // One transaction: a failure half-way must not leave rows behind that a
    // reused id would pick up.
    DB::Scope scope;
    scope.exec("DELETE FROM components WHERE id = ?", {component.id});
    // Children are matched by comp_father, so the algorithm and process-model rows go with the
    // controller.
    scope.exec("DELETE FROM components WHERE comp_father = ?", {component.id});
    // Actions are removed through DB_Actions_Components so that their unsafe control actions are
    // deleted as well.
    DB_Actions_Components::delete_by_controller(component.id);
    DB_Variables::delete_by_component(component.id);
    DB_Components_Links::delete_by_src_dst(component.id);
    DB_Responsibility::delete_responsibility_by_controller(component.id);
    scope.commit();
}

void delete_controlled_procces(const Component& component)
{
    DB::Scope scope;
    // Read before the rows go: the children's variables are deleted last.
    const std::vector<Component> children = select_component_by_father(component.id);
    scope.exec("DELETE FROM components WHERE id = ?", {component.id});
    scope.exec("DELETE FROM components WHERE comp_father = ?", {component.id});
    DB_Variables::delete_by_component(component.id);
    DB_Components_Links::delete_by_src_dst(component.id);
    // The children's variables are removed using the ids read before the delete, since the child
    // rows no longer exist at this point.
    for (const Component& child : children)
        DB_Variables::delete_by_component(child.id);
    scope.commit();
}

// ---------------------------------------------------------------------------
// Report, warnings, candidates

QStringList delete_report(int id_controller)
{
    DB::Scope scope;
    struct Count {
        const char* label;
        const char* sql;
        DB::Params params;
    };
    // Each count query carries its own parameter list; the connections count binds the controller
    // id twice, once for the source test and once for the destination test.
    const Count counts[] = {
        {"Control Actions: ",
         "SELECT count(*) FROM actions_component WHERE id_component_src = ?",
         {id_controller}},
        {"Variables: ", "SELECT count(*) FROM variables WHERE id_component = ?", {id_controller}},
        {"Connections: ",
         "SELECT count(*) FROM components_links WHERE id_component_src = ? OR id_component_dst = ?",
         {id_controller, id_controller}},
        // Not-hazardous entries go with the delete but are not announced.
        {"Unsafe Control Actions: ",
         "SELECT count(*) FROM saf_uca WHERE id_controller = ? AND is_hazardous = 1",
         {id_controller}},
        {"Recommendations: ",
         "SELECT count(*) FROM saf_loss_scenario_req WHERE id_controller = ?",
         {id_controller}},
    };
    QStringList report;
    for (const Count& count : counts) {
        // A missing scalar counts as 0 and zero counts are left out, so a controller with nothing
        // attached gives an empty list. Example: 2 actions and 0 variables yield only "Control
        // Actions: 2".
        const int n = scope.scalar_int(count.sql, count.params).value_or(0);
        if (n > 0)
            report << QString(count.label) + QString::number(n);
    }
    return report;
}

QString find_component_warnings(int id_project)
{
    DB::Scope scope;
    // Implicit children never take part in links.
    const DB::Params unlinked_params = {id_project,
                                        Constant::DB_ID_INPUT,
                                        Constant::DB_ID_OUTPUT,
                                        Constant::DB_ID_ALGORITHM,
                                        Constant::DB_ID_PROCESS_MODEL,
                                        Constant::DB_ID_ENV_DISTURBANCES};
    // end names the links column compared with the component, so one lambda serves both the
    // incoming (destination) and the outgoing (source) check; each line reads "name (thing name)".
    auto unlinked = [&](const char* end) {
        QStringList lines;
        scope.select(std::string("SELECT c.name, t.name FROM components c "
                                 "JOIN things t ON t.id = c.id_thing "
                                 "WHERE c.id_project = ? AND c.id_thing NOT IN (?, ?, ?, ?, ?) "
                                 "AND NOT EXISTS (SELECT 1 FROM components_links l WHERE l.") +
                         end + " = c.id) ORDER BY c.id",
                     unlinked_params,
                     [&](const DB::Row& r) { lines << r.text(0) + " (" + r.text(1) + ")"; });
        return lines;
    };
    // owned is spliced in after FROM and must end with the column compared to c.id, as in
    // "actions_component a WHERE a.id_component_src".
    auto controllers_without = [&](const char* owned) {
        QStringList lines;
        scope.select(std::string("SELECT c.name FROM components c "
                                 "WHERE c.id_project = ? AND c.id_thing = ? "
                                 "AND NOT EXISTS (SELECT 1 FROM ") +
                         owned + " = c.id) ORDER BY c.id",
                     {id_project, Constant::DB_ID_CONTROLLER},
                     [&](const DB::Row& r) { lines << r.text(0); });
        return lines;
    };

    // The four blocks come in a fixed order; empty ones are dropped before joining, and since each
    // block ends in a newline, the join leaves a blank line between them.
    const QString blocks[] = {
        warning_block("No incoming connections", unlinked("id_component_dst")),
        warning_block("No outgoing connections", unlinked("id_component_src")),
        warning_block("Controller(s) without control action",
                      controllers_without("actions_component a WHERE a.id_component_src")),
        warning_block("Controller(s) without feedback",
                      controllers_without("variables v WHERE v.id_component")),
    };
    QStringList present;
    for (const QString& block : blocks)
        if (!block.isEmpty())
            present << block;
    // With no warnings at all, the result is an empty string.
    return present.join("\n");
}

std::vector<Component> select_components_to_link_with_controller(
    int id_project, int id_component, const std::vector<int>& list_of_things)
{
    // The component itself is always excluded; an empty list_of_things adds no thing filter, so
    // every other component of the project qualifies.
    std::string rest = "WHERE id_project = ? AND id <> ?";
    DB::Params params = {id_project, id_component};
    if (!list_of_things.empty()) {
        // The IN list gets one placeholder per thing id, and those ids are pushed after the two
        // fixed parameters to keep the binding order.
        rest += " AND id_thing IN " + placeholders(list_of_things.size());
        for (int kind : list_of_things)
            params.emplace_back(kind);
    }
    return select_components(rest + " ORDER BY id", params);
}

std::vector<Component_small> select_dfd_elements(int id_project)
{
    DB::Scope scope;
    std::vector<Component_small> elements;
    // Implicit children, external-information components and human components are left out.
    // id_stride_dfd is read as an optional int, so a component with no DFD set gives an empty
    // value.
    scope.select("SELECT id, id_thing, name, id_stride_dfd FROM components "
                 "WHERE id_project = ? AND id_thing NOT IN (?, ?, ?, ?, ?, ?) AND is_human = 0 "
                 "ORDER BY id",
                 {id_project, Constant::DB_ID_INPUT, Constant::DB_ID_OUTPUT,
                  Constant::DB_ID_EXT_INFORMATION, Constant::DB_ID_ALGORITHM,
                  Constant::DB_ID_PROCESS_MODEL, Constant::DB_ID_ENV_DISTURBANCES},
                 [&](const DB::Row& r) {
                     elements.emplace_back(r.integer(0), r.integer(1), r.text(2), r.opt_int(3));
                 });
    return elements;
}

}  // namespace DB_Components
