#pragma once

#include "reports/report_items.h"

#include "Objects/Component.h"

#include <QString>

// The STRIDE report of one project: the links with energy only, then every
// analysed controller's flows with their trust-boundary flag and STRIDE
// recommendations, as one content model for both media.
namespace Reports {

// Where the two media differ.
struct StrideSwitches {
    Medium medium;
    QString begin_date_prefix;
    bool created_line;  // "Report created at: " under the begin date
    // The omitted links as one item, each after a tab on a line of its own
    // (screen), or one item per link with the text alone (PDF).
    bool omitted_links_in_one_item;
    bool break_above_link_label;
    QString recommendation_prefix;  // first line of each recommendation, before its number

    static StrideSwitches screen();
    static StrideSwitches pdf();
};

// Reads the project under one scope and lays out its items in order.
ReportItems stride_report(int id_project, const StrideSwitches& medium, const QString& created_at);

// The text that names a flow.
QString link_label(const Component_Link_Stride& flow);

}  // namespace Reports
