#pragma once

// What several page floors build the plain way: a controller's flows and the
// STRIDE recommendations of a link, each from one statement, and the texts the
// security pages and reports make of them.

#include "Page_Family.h"
#include "reports/report_items.h"

#include <QFont>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QGroupBox;
class QLabel;
class QScrollArea;
class QVBoxLayout;
class QWidget;

namespace Plain {

struct Flow {
    int id_controller = 0;
    int id = 0;
    QString src, dst;
    int is_bound_trust = 0;
    std::optional<int> dfd_src, dfd_dst, dfd_link;
    QStringList names;  // what it carries: actions or variables
    bool actions = false;
    bool ext = false;
    bool hlc = false;
};

// The flows of the analysed controllers of the project (controller == 0) or of
// one controller, by controller, then in the five groups of a flow list.
std::vector<Flow> flows(Floor& f, int controller);

// "(Control Action) a -> b" and the like.
QString flow_label(const Flow& flow);
QString ends(const Flow& flow);
// One carried name per line.
QString carried(const Flow& flow);
// Actions, or variables, joined by ", ".
QString context(const Flow& flow);

struct Stride_Recommendation {
    QString title, description, justification, mechanism;
    QString priority, dfd, stride;
    bool component = false;
    QString about;  // the component's name, or the link's "src -> dst"
};

// The recommendations of one link (id_link > 0), or of every link of the
// project (id_link == 0), by link: the ones about a component, then the
// link's own, each by threat and creation.
std::map<int, std::vector<Stride_Recommendation>> stride_recommendations(Floor& f, int id_link);

struct Uca {
    int id = 0;
    int id_type = 0;
    QString controller, type, action, origin;
    QString description;  // "" when none was saved
    bool hazardous = false;
    std::vector<std::pair<QString, QString>> context;  // variable, value
    std::vector<std::pair<int, int>> context_ids;      // id_variable, id_value as stored
    std::vector<int> hazards;                          // display numbers
};

// The UCAs that `where` picks (on u, its controller c, type t and action a),
// ordered by the expression `order`, then by id; each with its context pairs
// and hazards, all in one statement.
std::vector<Uca> ucas(Floor& f, const std::string& where, const std::string& order,
                      const DB::Params& params);
// Rule UCAs, then cell UCAs, hazardous ones only.
std::vector<Uca> hazardous_rule_then_cell(Floor& f, const char* owner_column, int id);

// " in any context." or " when a is b, c is d. ".
QString context_clause(const Uca& uca);
// Controller, type and action, then the context clause.
QString sentence(const Uca& uca);
// "[H-n]" per hazard.
QString hazard_tags(const Uca& uca);

// The names of the control actions (carried_column "id_act", owner a.id_component_src)
// or variables ("id_var", v.id_component) of a component, each followed by
// " (src -> dst)" per link that carries it.
QStringList names_with_links(Floor& f, const char* carried_column, int id_component);

// A report on screen built with Qt alone: one styled label per item, in runs
// of 64 in a group box that becomes the scroll area's widget.
class Screen_Report {
public:
    Screen_Report();
    void title14(const QString& shown);
    void subtitle12(const QString& shown);
    void text12(const QString& shown);
    void text11(const QString& shown);
    // The picture scaled to 1000 pixels wide.
    void picture(const QString& stored_path);
    // An item of a report, by its kind.
    void add(const Reports::ReportItem& item);
    // Hands the labels to the area, which drops what it showed.
    void show(QScrollArea& area);

private:
    QLabel* next_label();
    void text(const QString& text, const QFont& font, Qt::Alignment alignment);

    std::unique_ptr<QWidget> top_;
    QGroupBox* box_ = nullptr;
    QVBoxLayout* layout_ = nullptr;
    QVBoxLayout* run_layout_ = nullptr;
    int in_run_ = 0;
    QFont title_, subtitle_, text12_, text11_;
};

}  // namespace Plain
