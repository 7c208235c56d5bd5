/*
 * Offers a leaner set of fixture writers, each inserting one row with literal SQL in its own
 * committed scope and returning the new id. Its component helper binds only kind, project, name,
 * date and father, so the external and human columns are left out of the insert. There is no
 * controller helper, so a controller's children need separate component calls. No responsibility
 * rows are written here either.
 */
#include "support/FixtureRows.h"

namespace FixtureRows {

namespace {
// One fixed begin_date text for every row, so no fixture depends on the clock.
const char* const date = "01/02/2024 10:00:00";
}

// Opens a scope, inserts, commits and returns the id, so each row is committed before the next
// call.
int insert(const std::string& sql, const DB::Params& params)
{
    DB::Scope scope;
    const int id = scope.insert(sql, params);
    scope.commit();
    return id;
}

int project(const QString& name)
{
    return insert("INSERT INTO projects (name, description, begin_date) VALUES (?, '', ?)", {name, date});
}

// The kind argument goes into id_thing; is_external_component and is_human are not in the column
// list.
int component(int id_project, int kind, const QString& name, int comp_father)
{
    return insert("INSERT INTO components (id_thing, id_project, name, begin_date, comp_father) "
                  "VALUES (?, ?, ?, ?, ?)",
                  {kind, id_project, name, date, comp_father});
}

// id_stride_dfd is always the literal 2.
int link(int id_src, int id_dst)
{
    return insert("INSERT INTO components_links (id_component_src, id_component_dst, id_stride_dfd) "
                  "VALUES (?, ?, 2)",
                  {id_src, id_dst});
}

int action(int id_controller, const QString& name, int id_project)
{
    return insert("INSERT INTO actions_component (id_component_src, name, begin_date, id_project) "
                  "VALUES (?, ?, ?, ?)",
                  {id_controller, name, date, id_project});
}

int variable(int id_component, const QString& name, int id_project)
{
    return insert("INSERT INTO variables (id_component, id_project, name, begin_date) VALUES (?, ?, ?, ?)",
                  {id_component, id_project, name, date});
}

int value(int id_variable, const QString& text)
{
    return insert("INSERT INTO variables_values (id_variable, value, begin_date) VALUES (?, ?, ?)",
                  {id_variable, text, date});
}

// This and carry_var share one table; each writes only its own id column next to id_link.
int carry_act(int id_link, int id_act)
{
    return insert("INSERT INTO components_links_var (id_link, id_act) VALUES (?, ?)", {id_link, id_act});
}

int carry_var(int id_link, int id_var)
{
    return insert("INSERT INTO components_links_var (id_link, id_var) VALUES (?, ?)", {id_link, id_var});
}

int loss(int id_project, int number, const QString& description)
{
    return insert("INSERT INTO losses (id_project, id_loss, description, begin_date) VALUES (?, ?, ?, ?)",
                  {id_project, number, description, date});
}

int hazard(int id_project, int number, const QString& description)
{
    return insert("INSERT INTO hazards (id_project, id_hazard, description, begin_date) VALUES (?, ?, ?, ?)",
                  {id_project, number, description, date});
}

int constraint(int id_project, int number, const QString& description)
{
    return insert("INSERT INTO safety_constraints (id_project, id_safety_constraint, description, begin_date) "
                  "VALUES (?, ?, ?, ?)",
                  {id_project, number, description, date});
}

// Type 4 and origin 'rule' are fixed; only the controller, the action and the hazardous flag vary.
int uca(int id_controller, int id_action, int is_hazardous)
{
    return insert("INSERT INTO saf_uca (id_controller, id_uca_type, id_control_action, uca_origin, is_hazardous) "
                  "VALUES (?, 4, ?, 'rule', ?)",
                  {id_controller, id_action, is_hazardous});
}

int uca_hazard(int id_uca, int id_hazard)
{
    return insert("INSERT INTO saf_uca_hazard (id_uca, id_hazard) VALUES (?, ?)", {id_uca, id_hazard});
}

int uca_context(int id_uca, int id_variable, int id_value)
{
    return insert("INSERT INTO saf_uca_context (id_uca, id_variable, id_value) VALUES (?, ?, ?)",
                  {id_uca, id_variable, id_value});
}

// The controller id fills id_controller, id_comp_cause, id_comp_src and id_comp_dst; requirement
// and cause are fixed texts.
int recommendation(int id_controller, int id_uca, int id_project)
{
    return insert("INSERT INTO saf_loss_scenario_req (id_controller, id_uca, id_project, id_comp_cause, "
                  "id_comp_src, id_comp_dst, requirement, cause) VALUES (?, ?, ?, ?, ?, ?, 'req', 'cause')",
                  {id_controller, id_uca, id_project, id_controller, id_controller, id_controller});
}

}  // namespace FixtureRows
