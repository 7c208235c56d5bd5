#pragma once

#include <QString>

// Fixture rows of the control structure and step 1, written straight into the
// tables so that the analysis modules can be tested on their own. Each returns
// the new row id.
namespace AnalysisRows {

int project(const QString& name = QStringLiteral("P"));
int component(int id_project, const QString& name, int id_thing = 1, int is_external = 0);
int link(int id_src, int id_dst);
int action(int id_controller, int id_project, const QString& name);
int variable(int id_component, int id_project, const QString& name);
int value(int id_variable, const QString& text);
int hazard(int id_project, int number, const QString& description);

}  // namespace AnalysisRows
