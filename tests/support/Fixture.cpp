/*
 * Writes fixture rows into the safety tables with literal SQL, one committed scope per row, and
 * returns each new id. Ids from earlier calls become the arguments of later ones. A project comes
 * first, then controllers and components, links between them, actions and variables with their
 * values, and what each link carries. After those come losses, hazards and constraints, then UCAs
 * with their hazards and contexts, and finally recommendations and responsibilities with their
 * constraints.
 */
#include "support/Fixture.h"

namespace Fixture {

namespace {

// One fixed begin_date text for every row, so no fixture depends on the clock.
const char* const DATE = "01/02/2024 10:00:00";

}  // namespace

// Each call commits its own scope before returning the id, so every row is stored before the next
// helper runs.
int insert(const std::string& sql, const DB::Params& params)
{
    DB::Scope scope;
    const int id = scope.insert(sql, params);
    scope.commit();
    return id;
}

int project(const QString& name)
{
    return insert("INSERT INTO projects (name, description, begin_date) VALUES (?, '', ?)",
                  {name, DATE});
}

// The kind argument is stored in id_thing; every column, comp_father and both flags included, is
// bound explicitly.
int component(int id_project, int kind, const QString& name, int comp_father, int is_external,
              int is_human)
{
    return insert("INSERT INTO components (id_thing, id_project, name, begin_date, comp_father, "
                  "is_external_component, is_human) VALUES (?, ?, ?, ?, ?, ?, ?)",
                  {kind, id_project, name, DATE, comp_father, is_external, is_human});
}

// Inserts the controller with kind 1 and father 0, then two children of kinds 8 and 9 whose
// comp_father is the new id and whose names add a suffix, e.g. "Pump" gives "Pump Algorithm/Logic"
// and "Pump Process Model". The children copy is_external but not is_human, which stays at the
// default 0. Only the controller's id is returned.
int controller(int id_project, const QString& name, int is_external, int is_human)
{
    const int id = component(id_project, 1, name, 0, is_external, is_human);
    component(id_project, 8, name + " Algorithm/Logic", id, is_external);
    component(id_project, 9, name + " Process Model", id, is_external);
    return id;
}

// id_stride_dfd is always the literal 2; only the two component ids vary.
int link(int id_src, int id_dst)
{
    return insert("INSERT INTO components_links (id_component_src, id_component_dst, "
                  "id_stride_dfd) VALUES (?, ?, 2)",
                  {id_src, id_dst});
}

int action(int id_controller, const QString& name, int id_project)
{
    return insert("INSERT INTO actions_component (id_component_src, name, begin_date, id_project) "
                  "VALUES (?, ?, ?, ?)",
                  {id_controller, name, DATE, id_project});
}

int variable(int id_component, const QString& name, int id_project)
{
    return insert("INSERT INTO variables (id_component, id_project, name, begin_date) "
                  "VALUES (?, ?, ?, ?)",
                  {id_component, id_project, name, DATE});
}

int value(int id_variable, const QString& text)
{
    return insert("INSERT INTO variables_values (id_variable, value, begin_date) VALUES (?, ?, ?)",
                  {id_variable, text, DATE});
}

// carry_act and carry_var write the same table, each leaving the other id column out of the
// insert.
int carry_act(int id_link, int id_act)
{
    return insert("INSERT INTO components_links_var (id_link, id_act) VALUES (?, ?)",
                  {id_link, id_act});
}

int carry_var(int id_link, int id_var)
{
    return insert("INSERT INTO components_links_var (id_link, id_var) VALUES (?, ?)",
                  {id_link, id_var});
}

int loss(int id_project, int number, const QString& description)
{
    return insert("INSERT INTO losses (id_project, id_loss, description, begin_date) "
                  "VALUES (?, ?, ?, ?)",
                  {id_project, number, description, DATE});
}

int hazard(int id_project, int number, const QString& description)
{
    return insert("INSERT INTO hazards (id_project, id_hazard, description, begin_date) "
                  "VALUES (?, ?, ?, ?)",
                  {id_project, number, description, DATE});
}

int constraint(int id_project, int number, const QString& description)
{
    return insert("INSERT INTO safety_constraints (id_project, id_safety_constraint, description, "
                  "begin_date) VALUES (?, ?, ?, ?)",
                  {id_project, number, description, DATE});
}

// The UCA type and origin are fixed literals; only the controller, the action and the hazardous
// flag vary.
int uca(int id_controller, int id_action, int is_hazardous)
{
    return insert("INSERT INTO saf_uca (id_controller, id_uca_type, id_control_action, "
                  "uca_origin, is_hazardous) VALUES (?, 4, ?, 'rule', ?)",
                  {id_controller, id_action, is_hazardous});
}

int uca_hazard(int id_uca, int id_hazard)
{
    return insert("INSERT INTO saf_uca_hazard (id_uca, id_hazard) VALUES (?, ?)",
                  {id_uca, id_hazard});
}

int uca_context(int id_uca, int id_variable, int id_value)
{
    return insert("INSERT INTO saf_uca_context (id_uca, id_variable, id_value) VALUES (?, ?, ?)",
                  {id_uca, id_variable, id_value});
}

// id_controller is bound four times, to id_controller, id_comp_cause, id_comp_src and id_comp_dst
// in that order; the requirement and cause texts are the literals 'req' and 'cause'.
int recommendation(int id_controller, int id_uca, int id_project)
{
    return insert("INSERT INTO saf_loss_scenario_req (id_controller, id_uca, id_project, "
                  "id_comp_cause, id_comp_src, id_comp_dst, requirement, cause) "
                  "VALUES (?, ?, ?, ?, ?, ?, 'req', 'cause')",
                  {id_controller, id_uca, id_project, id_controller, id_controller, id_controller});
}

// The description is always the literal 'duty'; id_screen is stored exactly as given.
int responsibility(int id_controller, int id_project, int id_screen)
{
    return insert("INSERT INTO responsibility (description, id_project, id_screen, id_controller) "
                  "VALUES ('duty', ?, ?, ?)",
                  {id_project, id_screen, id_controller});
}

int responsibility_ssc(int id_responsibility, int id_constraint)
{
    return insert("INSERT INTO responsibility_ssc (id_responsibility, id_constraint) VALUES (?, ?)",
                  {id_responsibility, id_constraint});
}

}  // namespace Fixture
