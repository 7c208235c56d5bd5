/*
 * Lays out the STRIDE report of one project as report items for screen or PDF. stride_report reads
 * everything under one database scope: the header, the omitted links, then for each controller
 * that is neither external nor human, each of its STRIDE links with a label, the trust-boundary
 * flag, the recommendation count and one item per recommendation. StrideSwitches picks prefixes,
 * the creation line and spacing per medium, and end_line closes lines in each medium's way.
 */
#include "reports/stride_report.h"

#include "Database/DB.h"
#include "Database/safety/DB_Components.h"
#include "Database/safety/DB_Components_Links.h"
#include "Database/safety/DB_Projects.h"
#include "Database/security/DB_Sec_Stride_Requirement.h"

#include <QStringList>

#include <stdexcept>

namespace Reports {

// Values follow the member order of StrideSwitches; on screen the header says "Begin date: " and
// recommendations start with a tab and "Rec ".
StrideSwitches StrideSwitches::screen()
{
    return {Medium::Screen, QStringLiteral("Begin date: "), false, true,
            false,          QStringLiteral("\tRec ")};
}

StrideSwitches StrideSwitches::pdf()
{
    return {Medium::Pdf, QStringLiteral("Project begin date: "), true, false,
            true,        QStringLiteral("Requirement ")};
}

// External links get only the external tag; otherwise a link with control actions is a control
// action, one without is feedback, and is_hlc adds the direction: "(Control Action - to
// Controller) A -> B".
QString link_label(const Component_Link_Stride& flow)
{
    const QString ends = flow.name_src + " -> " + flow.name_dst;
    if (flow.is_ext)
        return "(External Communication) " + ends;
    const bool actions = !flow.list_act.isEmpty();
    QString label = actions ? "(Control Action" : "(Feedback";
    if (flow.is_hlc)
        label += actions ? " - to Controller" : " - from Controller";
    return label + ") " + ends;
}

ReportItems stride_report(int id_project, const StrideSwitches& medium, const QString& created_at)
{
    DB::Scope scope;
    const std::optional<Project> project = DB_Projects::select_project_by_id(id_project);
    if (!project)
        throw std::runtime_error("No project with id " + std::to_string(id_project));

    ReportItems items;
    const auto add = [&](ItemKind kind, const ReportText& text) { items.push_back({kind, text}); };

    add(ItemKind::Title14, "STRIDE analysis of " + project->name);
    add(ItemKind::Text12, project->description);
    add(ItemKind::Text12, medium.begin_date_prefix + project->begin_date);
    if (medium.created_line)
        add(ItemKind::Text12, "Report created at: " + created_at);

    add(ItemKind::Subtitle12,
        space_above(medium.medium, 1, QStringLiteral("Physical and empty links: ")));
    const QStringList omitted = DB_Components_Links::select_omitted_links(id_project);
    // One item whose tab-prefixed entries are joined by line feeds inside one line, so only the
    // screen shows them on separate lines; the other form gives each link its own item.
    if (medium.omitted_links_in_one_item) {
        QStringList lines;
        for (const QString& link : omitted)
            lines << "\t" + link;
        add(ItemKind::Text11, lines.join("\n"));
    } else {
        for (const QString& link : omitted)
            add(ItemKind::Text11, link);
    }

    for (const Component& controller :
         DB_Components::select_controller_not_external_not_human(id_project)) {
        add(ItemKind::Subtitle12, space_above(medium.medium, 1, controller.name));
        for (const Component_Link_Stride& flow :
             DB_Components_Links::select_links_stride(controller.id)) {
            add(ItemKind::Text12, space_above(medium.medium, medium.break_above_link_label ? 1 : 0,
                                              link_label(flow)));
            // Only the value 1 prints YES; any other value prints NO.
            add(ItemKind::Text12, flow.is_bound_trust == 1 ? "Is in a boundary trust: YES"
                                                           : "Is in a boundary trust: NO");
            const auto recommendations = DB_Sec_Stride_Requirement::select_by_id_link(flow.id);
            // The count and each of a recommendation's eight lines are closed by end_line, so each
            // such item ends with a line feed on screen or a break in the PDF.
            ReportText count("\tNumber of recommendations: " +
                             QString::number(recommendations.size()));
            end_line(medium.medium, count);
            add(ItemKind::Text11, count);
            // i restarts at each link: a link's second recommendation begins "Requirement 2:
            // Priority " in the PDF.
            int i = 0;
            for (const Stride_Requirement& rec : recommendations) {
                const QString lines[] = {medium.recommendation_prefix + QString::number(++i) +
                                             ": Priority " + rec.name_priority,
                                         "\tComponent/Link: " + rec.name_comp_link,
                                         "\tSTRIDE Element: " + rec.name_stride,
                                         "\tAnalysed as DFD Element: " + rec.name_dfd,
                                         "\tTitle: " + rec.title,
                                         "\tDescription: " + rec.description,
                                         "\tRecommendation: " + rec.justification,
                                         "\tMechanism: " + rec.mechanism};
                ReportText text;
                for (const QString& line : lines) {
                    text += line;
                    end_line(medium.medium, text);
                }
                add(ItemKind::Text11, text);
            }
        }
    }
    scope.commit();
    return items;
}

}  // namespace Reports
