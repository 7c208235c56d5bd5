#pragma once

#include <QString>

// Writes control-structure fixture rows straight into the database file, beside
// the system's layer, so a test does not depend on the writes it checks.
// Every function returns the new row id.
namespace Structure {

int project(const QString& name = QStringLiteral("P"));
int component(int id_project, int kind, const QString& name, int comp_father = 0,
              int is_external = 0, int is_human = 0);
// A controller with its Algorithm/Logic and Process Model children.
int controller(int id_project, const QString& name, int is_external = 0, int is_human = 0);
int link(int id_src, int id_dst);
int action(int id_controller, const QString& name, int id_project);
int variable(int id_component, const QString& name, int id_project);
int value(int id_variable, const QString& text);
int carry_act(int id_link, int id_act);
int carry_var(int id_link, int id_var);
int uca(int id_controller, int id_action, int is_hazardous);
int uca_hazard(int id_uca, int id_hazard);
int uca_context(int id_uca, int id_variable, int id_value);
int recommendation(int id_controller, int id_uca, int id_project);
int responsibility(int id_controller, int id_project, int id_screen);
int responsibility_ssc(int id_responsibility, int id_constraint);

// The text as an SQL literal, quotes doubled.
QString literal(const QString& text);

}  // namespace Structure
