/*
 * Builds the plain counterparts of page loaders. Each fetch is one statement, often a UNION ALL of
 * tagged branches ordered so a record's rows come together, run through Floor::each and regrouped
 * into Flow, Stride_Recommendation or Uca values, or into name lists. Small helpers turn those
 * values into the texts the page shows. Screen_Report lays report items out as labels in runs
 * under a group box and hands the finished widget to a scroll area.
 */
#include "Plain_Texts.h"

#include "Base/Paths.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QScrollArea>
#include <QVBoxLayout>

namespace Plain {

namespace {

// One branch of the flow statement: the links of the controller c in one
// group, a row per carried name.
std::string flow_group(int group, const char* controller_end, const char* kind_test,
                       const char* names_join, const std::string& controllers)
{
    // Column 1 is the group number and column 12 the link-variable id; names_join must alias the
    // carried table as x, whose name fills column 11.
    return "SELECT c.id, " + std::to_string(group) +
           ", l.id, s.name, d.name, s.id_thing, d.id_thing, l.is_bound_trust, "
           "s.id_stride_dfd, d.id_stride_dfd, l.id_stride_dfd, x.name, n.id "
           "FROM components c JOIN components_links l ON l." +
           controller_end +
           " = c.id "
           "JOIN components s ON s.id = l.id_component_src "
           "JOIN components d ON d.id = l.id_component_dst "
           "JOIN components_links_var n ON n.id_link = l.id " +
           names_join + " WHERE " + controllers + " AND " + kind_test;
}

std::optional<int> optional_int(const SQLite::Statement& row, int column)
{
    // A NULL column becomes nullopt, so an unset link differs from one set to 0.
    if (row.getColumn(column).isNull())
        return std::nullopt;
    return row.getColumn(column).getInt();
}

}  // namespace

std::vector<Flow> flows(Floor& f, int controller)
{
    // A controller of 0 selects every non-external, non-human component of the project with
    // id_thing 1; otherwise only that controller. ?1 is the single bound value in either case.
    const std::string controllers =
        controller ? "c.id = ?1"
                   : "c.id_project = ?1 AND c.id_thing = 1 AND c.is_external_component = 0 "
                     "AND c.is_human = 0";
    const char* const variables = "JOIN variables x ON x.id = n.id_var";
    const char* const actions = "JOIN actions_component x ON x.id = n.id_act";
    // Variables in from others and from controllers, variables out to external
    // systems, actions out to others and to controllers.
    const std::string sql =
        flow_group(0, "id_component_dst", "s.id_thing <> 1", variables, controllers) +
        " UNION ALL " +
        flow_group(1, "id_component_dst", "s.id_thing = 1", variables, controllers) +
        " UNION ALL " +
        flow_group(2, "id_component_src", "d.id_thing = 7", variables, controllers) +
        " UNION ALL " + flow_group(3, "id_component_src", "d.id_thing <> 1", actions, controllers) +
        " UNION ALL " + flow_group(4, "id_component_src", "d.id_thing = 1", actions, controllers) +
        " ORDER BY 1, 2, 3, 13";
    std::vector<Flow> result;
    // last_group starts at -1, which no branch yields, so the first row always opens a flow.
    int last_controller = 0, last_group = -1, last_link = 0;
    f.each(sql, {controller ? controller : f.id_project()}, [&](const SQLite::Statement& row) {
        const int c = row.getColumn(0).getInt();
        const int group = row.getColumn(1).getInt();
        const int link = row.getColumn(2).getInt();
        // A new controller, group or link triple starts a Flow. A link to an external system can
        // appear in group 2 for its variables and in group 3 for its actions, giving two flows.
        if (c != last_controller || group != last_group || link != last_link) {
            Flow flow;
            flow.id_controller = c;
            flow.id = link;
            flow.src = column_text(row, 3);
            flow.dst = column_text(row, 4);
            // External when either end's id_thing is 7.
            flow.ext = row.getColumn(5).getInt() == 7 || row.getColumn(6).getInt() == 7;
            flow.is_bound_trust = row.getColumn(7).getInt();
            flow.dfd_src = optional_int(row, 8);
            flow.dfd_dst = optional_int(row, 9);
            flow.dfd_link = optional_int(row, 10);
            // Groups 3 and 4 carry actions, groups 1 and 4 run to or from a controller.
            flow.actions = group >= 3;
            flow.hlc = group == 1 || group == 4;
            result.push_back(flow);
            last_controller = c;
            last_group = group;
            last_link = link;
        }
        // Every row, including the one that opened the flow, adds its carried name.
        result.back().names << column_text(row, 11);
    });
    return result;
}

QString ends(const Flow& flow)
{
    return flow.src + " -> " + flow.dst;
}

QString flow_label(const Flow& flow)
{
    // External is tested first, so an external flow carrying actions is still labelled as external
    // communication.
    if (flow.ext)
        return "(External Communication) " + ends(flow);
    if (flow.actions)
        return (flow.hlc ? "(Control Action - to Controller) " : "(Control Action) ") + ends(flow);
    return (flow.hlc ? "(Feedback - from Controller) " : "(Feedback) ") + ends(flow);
}

QString carried(const Flow& flow)
{
    return flow.names.join('\n');
}

QString context(const Flow& flow)
{
    return flow.names.join(", ");
}

std::map<int, std::vector<Stride_Recommendation>> stride_recommendations(Floor& f, int id_link)
{
    // A link of 0 takes every link whose source component belongs to the project.
    const std::string links = id_link ? "r.id_link = ?1"
                                      : "r.id_link IN (SELECT l.id FROM components_links l "
                                        "JOIN components s ON s.id = l.id_component_src "
                                        "WHERE s.id_project = ?1)";
    // ORDER BY puts, for each link, the component-specific recommendations first, since "IS NULL"
    // is 0 for them, then orders by stride and id. A recommendation naming a component that no
    // longer exists is dropped, and one whose link lacks an end gets an empty about text.
    const std::string sql =
        "SELECT r.id_link, r.title, r.description, r.justification, r.mechanism, p.name, "
        "d.name, t.name, r.id_component IS NOT NULL, "
        "CASE WHEN r.id_component IS NOT NULL THEN c.name "
        "WHEN src.id IS NULL OR dst.id IS NULL THEN '' ELSE src.name || ' -> ' || dst.name END "
        "FROM sec_stride_requirement r "
        "JOIN sec_stride_priority p ON p.id = r.id_priority "
        "JOIN sec_stride_dfd d ON d.id = r.id_dfd JOIN sec_stride t ON t.id = r.id_stride "
        "LEFT JOIN components c ON c.id = r.id_component "
        "LEFT JOIN components_links l ON l.id = r.id_link "
        "LEFT JOIN components src ON src.id = l.id_component_src "
        "LEFT JOIN components dst ON dst.id = l.id_component_dst WHERE " +
        links +
        " AND (r.id_component IS NULL OR c.id IS NOT NULL) "
        "ORDER BY r.id_link, r.id_component IS NULL, r.id_stride, r.id";
    std::map<int, std::vector<Stride_Recommendation>> result;
    f.each(sql, {id_link ? id_link : f.id_project()}, [&](const SQLite::Statement& row) {
        Stride_Recommendation r;
        r.title = column_text(row, 1);
        r.description = column_text(row, 2);
        r.justification = column_text(row, 3);
        r.mechanism = column_text(row, 4);
        r.priority = column_text(row, 5);
        r.dfd = column_text(row, 6);
        r.stride = column_text(row, 7);
        r.component = row.getColumn(8).getInt() != 0;
        r.about = column_text(row, 9);
        // Grouped by link id; the vector keeps the statement's order.
        result[row.getColumn(0).getInt()].push_back(r);
    });
    return result;
}

std::vector<Uca> ucas(Floor& f, const std::string& where, const std::string& order,
                      const DB::Params& params)
{
    const std::string from = " FROM saf_uca u JOIN components c ON c.id = u.id_controller "
                             "JOIN saf_uca_type t ON t.id = u.id_uca_type "
                             "JOIN actions_component a ON a.id = u.id_control_action ";
    // order is an expression on u and becomes column 1; ORDER BY 1, 2, 3, 4 then sorts by it, the
    // UCA id, the branch tag (0 UCA, 1 context, 2 hazard) and the context or hazard row id. This
    // puts each UCA's own row before its context and hazard rows.
    const std::string head = "SELECT " + order + ", u.id, ";
    // where is copied into all three branches against one params list, so it needs numbered
    // parameters such as ?1.
    const std::string sql =
        head +
        "0, 0, c.name, t.description, a.name, u.description, u.uca_origin, u.id_uca_type, "
        "u.is_hazardous" +
        from + "WHERE " + where + " UNION ALL " + head +
        "1, x.id, coalesce(v.name, 'VAR_ERR'), CASE WHEN vv.id IS NULL THEN 'VAL_ERR' "
        "ELSE vv.value END, x.id_variable, x.id_value, NULL, NULL, NULL" +
        from +
        "JOIN saf_uca_context x ON x.id_uca = u.id LEFT JOIN variables v ON v.id = x.id_variable "
        "LEFT JOIN variables_values vv ON vv.id = x.id_value WHERE " +
        where + " UNION ALL " + head + "2, x.id, h.id_hazard, NULL, NULL, NULL, NULL, NULL, NULL" +
        from +
        "JOIN saf_uca_hazard x ON x.id_uca = u.id JOIN hazards h ON h.id = x.id_hazard WHERE " +
        where + " ORDER BY 1, 2, 3, 4";
    std::vector<Uca> result;
    f.each(sql, params, [&](const SQLite::Statement& row) {
        switch (row.getColumn(2).getInt()) {
        case 0: {
            Uca uca;
            uca.id = row.getColumn(1).getInt();
            uca.controller = column_text(row, 4);
            uca.type = column_text(row, 5);
            uca.action = column_text(row, 6);
            uca.description = column_text(row, 7);
            uca.origin = column_text(row, 8);
            uca.id_type = row.getColumn(9).getInt();
            uca.hazardous = row.getColumn(10).getInt() == 1;
            result.push_back(uca);
            break;
        }
        case 1:
            // Attaches to the UCA whose row came just before; a variable or value that no longer
            // exists reads as VAR_ERR or VAL_ERR.
            result.back().context.emplace_back(column_text(row, 4), column_text(row, 5));
            result.back().context_ids.emplace_back(row.getColumn(6).getInt(),
                                                   row.getColumn(7).getInt());
            break;
        // Tag 2: column 4 is the hazard's id_hazard, joined through hazards, so a link to a
        // missing hazard yields no row.
        default: result.back().hazards.push_back(row.getColumn(4).getInt());
        }
    });
    return result;
}

std::vector<Uca> hazardous_rule_then_cell(Floor& f, const char* owner_column, int id)
{
    // The order expression is 0 for rule and 1 for cell, so rule UCAs come before cell ones, each
    // by id.
    return ucas(f,
                std::string("u.") + owner_column +
                    " = ?1 AND u.is_hazardous = 1 AND u.uca_origin IN ('rule', 'cell')",
                "u.uca_origin <> 'rule'", {id});
}

QString context_clause(const Uca& uca)
{
    // Example: context {(speed, high), (mode, auto)} gives " when speed is high, mode is auto. ".
    if (uca.context.empty())
        return " in any context.";
    QStringList pairs;
    for (const auto& [variable, value] : uca.context)
        pairs << variable + " is " + value;
    return " when " + pairs.join(", ") + ". ";
}

QString sentence(const Uca& uca)
{
    return uca.controller + ' ' + uca.type + ' ' + uca.action + context_clause(uca);
}

QString hazard_tags(const Uca& uca)
{
    QString tags;
    // Example: hazards {2, 5} give "[H-2][H-5]".
    for (int number : uca.hazards)
        tags += "[H-" + QString::number(number) + ']';
    return tags;
}

QStringList names_with_links(Floor& f, const char* carried_column, int id_component)
{
    // "id_act" selects actions, owned through id_component_src; any other column selects
    // variables, owned through id_component.
    const bool actions = std::string(carried_column) == "id_act";
    const std::string sql = std::string("SELECT o.id, o.name, s.name, d.name FROM ") +
                            (actions ? "actions_component o" : "variables o") +
                            " LEFT JOIN components_links_var clv ON clv." + carried_column +
                            " = o.id LEFT JOIN components_links l ON l.id = clv.id_link "
                            "LEFT JOIN components s ON s.id = l.id_component_src "
                            "LEFT JOIN components d ON d.id = l.id_component_dst WHERE o." +
                            (actions ? "id_component_src" : "id_component") +
                            " = ? ORDER BY o.id, clv.id";
    QStringList names;
    int last = 0;
    f.each(sql, {id_component}, [&](const SQLite::Statement& row) {
        const int id = row.getColumn(0).getInt();
        // isEmpty covers the first row, since last starts at 0. LEFT JOINs keep an unlinked name
        // as one row, and a name on links A->B and A->C becomes "v (A -> B) (A -> C)".
        if (names.isEmpty() || id != last) {
            names << column_text(row, 1);
            last = id;
        }
        // A link whose end is gone names nothing.
        if (!row.getColumn(2).isNull() && !row.getColumn(3).isNull())
            names.last() += " (" + column_text(row, 2) + " -> " + column_text(row, 3) + ")";
    });
    return names;
}

namespace {

QFont arial(int point_size, bool bold = false)
{
    QFont font("Arial");
    font.setPointSize(point_size);
    font.setBold(bold);
    return font;
}

}  // namespace

// top_ owns the tree until show() releases it; box_ and the layouts belong to their Qt parents.
Screen_Report::Screen_Report()
    : top_(std::make_unique<QWidget>()), title_(arial(14)), subtitle_(arial(12, true)),
      text12_(arial(12)), text11_(arial(11))
{
    auto* top_layout = new QVBoxLayout(top_.get());
    box_ = new QGroupBox(QString(), top_.get());
    box_->setFont(text11_);
    layout_ = new QVBoxLayout(box_);
    top_layout->addWidget(box_);
}

QLabel* Screen_Report::next_label()
{
    // In runs of 64 under the box, as the page stands them.
    if (!run_layout_ || in_run_ == 64) {
        auto* run = new QWidget(box_);
        run_layout_ = new QVBoxLayout(run);
        run_layout_->setContentsMargins(0, 0, 0, 0);
        run_layout_->setSpacing(layout_->spacing());
        layout_->addWidget(run);
        in_run_ = 0;
    }
    ++in_run_;
    auto* label = new QLabel(run_layout_->parentWidget());
    run_layout_->addWidget(label);
    return label;
}

void Screen_Report::text(const QString& text, const QFont& font, Qt::Alignment alignment)
{
    QLabel* label = next_label();
    // PlainText keeps markup in the stored texts from being rendered.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setFont(font);
    label->setAlignment(alignment);
    label->setWordWrap(true);
}

void Screen_Report::title14(const QString& shown)
{
    text(shown, title_, Qt::AlignCenter);
}

void Screen_Report::subtitle12(const QString& shown)
{
    text(shown, subtitle_, Qt::AlignLeft);
}

void Screen_Report::text12(const QString& shown)
{
    text("  " + shown, text12_, Qt::AlignLeft);
}

void Screen_Report::text11(const QString& shown)
{
    text("  " + shown, text11_, Qt::AlignLeft);
}

void Screen_Report::picture(const QString& stored_path)
{
    // disk_path turns the stored path into one on disk; a file that cannot be read becomes an
    // error line instead of a picture.
    const QImage image = QImageReader(Paths::disk_path(stored_path)).read();
    if (image.isNull()) {
        text11("Error to load image");
        return;
    }
    QLabel* label = next_label();
    // Scaled to width 1000 with the height in proportion: 400x300 becomes 1000x750. The 64-bit
    // product keeps large images from overflowing int.
    label->setPixmap(QPixmap::fromImage(image).scaled(
        1000, static_cast<int>(1000LL * image.height() / image.width()), Qt::IgnoreAspectRatio,
        Qt::SmoothTransformation));
    label->setAlignment(Qt::AlignLeft);
}

void Screen_Report::add(const Reports::ReportItem& item)
{
    switch (item.kind) {
    case Reports::ItemKind::Title14: title14(item.text.screen_text()); break;
    case Reports::ItemKind::Subtitle12: subtitle12(item.text.screen_text()); break;
    case Reports::ItemKind::Text12: text12(item.text.screen_text()); break;
    case Reports::ItemKind::Text11: text11(item.text.screen_text()); break;
    // A picture item's first text line is its stored path.
    case Reports::ItemKind::Picture: picture(item.text.lines().first()); break;
    }
}

void Screen_Report::show(QScrollArea& area)
{
    // Only the area's pending layout request is taken in first, which alone
    // would make the show cost the square of the number of labels.
    delete area.takeWidget();
    // The pending layout request is handled before the new widget is set. Afterwards top_ is
    // empty, and the scroll area owns the report's widget.
    QCoreApplication::sendPostedEvents(&area, QEvent::LayoutRequest);
    area.setWidget(top_.release());
}

}  // namespace Plain
