/*
 * Builds fixture rows by formatting INSERT statements, running them through Inspect, and reading
 * back the table's largest id as the new row's id. The helpers chain on ids returned by earlier
 * ones: a project, then components and controllers in it, links between components, actions and
 * variables with their values, and the safety rows (UCAs, their hazards and contexts,
 * recommendations, responsibilities) that refer to them. Every dated row gets the same fixed begin
 * date, and names pass through literal so a quote cannot end the SQL string.
 */
#include "support/Structure.h"

#include "support/Inspect.h"

namespace Structure {

namespace {

// Already quoted, so it goes into a VALUES list as it stands.
const char* const kDate = "'01/02/2024 10:00:00'";

int insert(const QString& table, const QString& columns, const QString& values)
{
    Inspect::exec(QString("INSERT INTO %1 (%2) VALUES (%3)").arg(table, columns, values));
    // max(id) is the new row's id only while ids grow with each insert and nothing else writes to
    // the table in between.
    return Inspect::value(QString("SELECT max(id) FROM %1").arg(table)).toInt();
}

QString n(int v)
{
    return QString::number(v);
}

}  // namespace

QString literal(const QString& text)
{
    QString doubled = text;
    // Doubles each quote, so it's becomes 'it''s'.
    doubled.replace("'", "''");
    return "'" + doubled + "'";
}

int project(const QString& name)
{
    // The description is left empty and the date is the shared fixture date.
    return insert("projects", "name, description, begin_date",
                  literal(name) + ", ''," + kDate);
}

int component(int id_project, int kind, const QString& name, int comp_father, int is_external,
              int is_human)
{
    return insert("components",
                  "id_thing, id_project, name, begin_date, comp_father, is_external_component, "
                  "is_human",
                  QString("%1, %2, %3, %4, %5, %6, %7")
                      .arg(n(kind), n(id_project), literal(name), kDate, n(comp_father),
                           n(is_external), n(is_human)));
}

int controller(int id_project, const QString& name, int is_external, int is_human)
{
    // The controller gets kind 1 and its two children kinds 8 and 9, each with comp_father set to
    // the controller's id; the children take is_external but keep is_human at 0.
    const int id = component(id_project, 1, name, 0, is_external, is_human);
    component(id_project, 8, name + " Algorithm/Logic", id, is_external);
    component(id_project, 9, name + " Process Model", id, is_external);
    return id;
}

int link(int id_src, int id_dst)
{
    // Every link made here gets id_stride_dfd 2.
    return insert("components_links", "id_component_src, id_component_dst, id_stride_dfd",
                  QString("%1, %2, 2").arg(n(id_src), n(id_dst)));
}

int action(int id_controller, const QString& name, int id_project)
{
    return insert("actions_component", "id_component_src, name, begin_date, id_project",
                  QString("%1, %2, %3, %4").arg(n(id_controller), literal(name), kDate,
                                                n(id_project)));
}

int variable(int id_component, const QString& name, int id_project)
{
    return insert("variables", "id_component, id_project, name, begin_date",
                  QString("%1, %2, %3, %4").arg(n(id_component), n(id_project), literal(name),
                                                kDate));
}

int value(int id_variable, const QString& text)
{
    return insert("variables_values", "id_variable, value, begin_date",
                  QString("%1, %2, %3").arg(n(id_variable), literal(text), kDate));
}

int carry_act(int id_link, int id_act)
{
    // carry_act and carry_var write the same table, each leaving the other's id column out of the
    // insert.
    return insert("components_links_var", "id_link, id_act",
                  QString("%1, %2").arg(n(id_link), n(id_act)));
}

int carry_var(int id_link, int id_var)
{
    return insert("components_links_var", "id_link, id_var",
                  QString("%1, %2").arg(n(id_link), n(id_var)));
}

int uca(int id_controller, int id_action, int is_hazardous)
{
    // Every UCA gets type 4 and origin 'rule'; only the controller, the action and the hazardous
    // flag vary.
    return insert("saf_uca", "id_controller, id_uca_type, id_control_action, uca_origin, is_hazardous",
                  QString("%1, 4, %2, 'rule', %3")
                      .arg(n(id_controller), n(id_action), n(is_hazardous)));
}

int uca_hazard(int id_uca, int id_hazard)
{
    return insert("saf_uca_hazard", "id_uca, id_hazard",
                  QString("%1, %2").arg(n(id_uca), n(id_hazard)));
}

int uca_context(int id_uca, int id_variable, int id_value)
{
    return insert("saf_uca_context", "id_uca, id_variable, id_value",
                  QString("%1, %2, %3").arg(n(id_uca), n(id_variable), n(id_value)));
}

int recommendation(int id_controller, int id_uca, int id_project)
{
    // The controller id is reused as the cause, source and destination component, with fixed
    // requirement and cause texts.
    return insert("saf_loss_scenario_req",
                  "id_controller, id_uca, id_project, id_comp_cause, id_comp_src, id_comp_dst, "
                  "requirement, cause",
                  QString("%1, %2, %3, %1, %1, %1, 'req', 'cause'")
                      .arg(n(id_controller), n(id_uca), n(id_project)));
}

int responsibility(int id_controller, int id_project, int id_screen)
{
    // Every responsibility has the description 'duty'.
    return insert("responsibility", "description, id_project, id_screen, id_controller",
                  QString("'duty', %1, %2, %3").arg(n(id_project), n(id_screen), n(id_controller)));
}

int responsibility_ssc(int id_responsibility, int id_constraint)
{
    return insert("responsibility_ssc", "id_responsibility, id_constraint",
                  QString("%1, %2").arg(n(id_responsibility), n(id_constraint)));
}

}  // namespace Structure
