#pragma once

#include "reports/report_items.h"

#include <QString>

// The performance report of one project (PDF only): for every analysed
// controller and resource the safety, security and business requirements with
// a resource requirement on that resource, then the controller-level resource
// requirements.
namespace Reports {

// Reads the project under one scope and lays out its items in order.
ReportItems performance_report(int id_project, const QString& created_at);

}  // namespace Reports
