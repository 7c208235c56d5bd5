#pragma once

#include "Database/DB.h"

#include <QString>

#include <string>

// Fixture rows written through the bare database layer, not through the table
// functions under test, with every value bound. Each returns the new row id;
// dates are one fixed text.
namespace Fixture {

int insert(const std::string& sql, const DB::Params& params);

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
int loss(int id_project, int number, const QString& description = QStringLiteral("loss"));
int hazard(int id_project, int number, const QString& description = QStringLiteral("hazard"));
int constraint(int id_project, int number,
               const QString& description = QStringLiteral("constraint"));
// A "rule" UCA of type 4 ("not provided").
int uca(int id_controller, int id_action, int is_hazardous = 1);
int uca_hazard(int id_uca, int id_hazard);
int uca_context(int id_uca, int id_variable, int id_value);
// A step-4 recommendation with the controller as cause, source and destination.
int recommendation(int id_controller, int id_uca, int id_project);
int responsibility(int id_controller, int id_project, int id_screen);
int responsibility_ssc(int id_responsibility, int id_constraint);

}  // namespace Fixture
