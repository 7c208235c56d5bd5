#pragma once

#include "reports/report_items.h"

#include "Objects/Saf_UCA.h"

#include <QString>

#include <vector>

// The STPA report of one project: the four steps, the links with energy only
// and the control-structure pictures, as one content model for both media.
namespace Reports {

// Where the two media differ.
struct StpaSwitches {
    Medium medium;
    bool created_line;                 // "Report created at: " under the begin date
    QString responsibilities_heading;  // above a controller's responsibilities
    QString uca_first_word;            // first word of an unsafe control action's first line
    // After each constraint line and each "Mechanism: " line: an extra empty
    // Text 11 (PDF), or a line feed that ends the item's own text (screen).
    bool empty_item_after_block;

    static StpaSwitches screen();
    static StpaSwitches pdf();
};

// Reads the project under one scope and lays out its items in order.
// `created_at` is printed after "Report created at: " where the medium has it.
ReportItems stpa_report(int id_project, const StpaSwitches& medium, const QString& created_at);

// The verb phrase of the safety constraint derived from an unsafe control
// action of that type; empty for an unknown type.
QString get_opposite_uca(int id_uca_type);

// The 1-based number of the action among the listed ones, 0 when not listed.
int get_number_uca(int id_uca, const std::vector<Saf_UCA>& listed);

}  // namespace Reports
