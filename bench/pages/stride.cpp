// "STRIDE": the page entry (the first analysed controller and its first
// flow), then another controller, then that controller's last flow.
#include "Page_Family.h"
#include "Plain_Texts.h"

#include "app.h"
#include "app_state.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>

#include <stdexcept>

namespace {

// Index into the combo box, used both when opening the page and when filling it. The page needs at
// least three analysed controllers.
const int CONTROLLER = 2;  // the third analysed controller

// Throws instead of letting setCurrentIndex fall back to no selection. For example, a combo with 2
// entries and index 2 raises an error naming the combo.
void choose(QComboBox* combo, int index)
{
    if (index < 0 || index >= combo->count())
        throw std::runtime_error("the STRIDE page offers no entry " + std::to_string(index) +
                                 " in " + combo->objectName().toStdString());
    combo->setCurrentIndex(index);
}

void load(MainWindow& window)
{
    window.load_tabwidget_security(1);
    choose(window.ui->combobox_stride_controller, CONTROLLER);
    // The count is read after the controller is chosen, so the last entry is taken from the list
    // as it stands then. An empty list gives -1, and choose throws.
    choose(window.ui->combobox_stride_link, window.ui->combobox_stride_link->count() - 1);
}

// For example, number 1, priority "High" and stride "S" start with "R-1: Priority High [S]". The
// next line names a component or a link, depending on r.component.
QString recommendation_item(int number, const Plain::Stride_Recommendation& r)
{
    return "R-" + QString::number(number) + ": Priority " + r.priority + " [" + r.stride + "]\n" +
           (r.component ? "-> Component: " : "-> Link: ") + r.about + "\n" +
           "Analysed as DFD Element: " + r.dfd + "\n" + "Title: " + r.title + "\n" +
           "Description: " + r.description + "\n" + "Recommendation: " + r.justification + "\n" +
           "Mechanism: " + r.mechanism + "\n";
}

// The board and the recommendations of one flow.
void show_flow(Floor& f, const Plain::Flow& flow)
{
    Ui_MainWindow& ui = f.form();
    ui.label_stride_src_name->setText(flow.src);
    ui.label_stride_link_name->setText(Plain::carried(flow));
    ui.label_stride_dst_name->setText(flow.dst);
    // Only the value 1 counts as crossing a trust boundary. It turns both the group box and the
    // boundary label red.
    const bool inside = flow.is_bound_trust == 1;
    ui.gbx_stride_link->setStyleSheet(inside ? qss_red : qss_black);
    ui.label_stride_bound_trust->setStyleSheet(inside
                                                   ? "QLabel { font-size: 11pt; color : red; }"
                                                   : "QLabel { font-size: 11pt; color : black; }");
    // The result is a map keyed by flow id. Looking up this flow's id leaves the list empty when
    // it has no recommendations.
    const auto recommendations = Plain::stride_recommendations(f, flow.id);
    const auto found = recommendations.find(flow.id);
    QStringList items;
    if (found != recommendations.end())
        for (const Plain::Stride_Recommendation& r : found->second)
            items << recommendation_item(items.size() + 1, r);
    ui.listwidget_stride_requirements->clear();
    ui.listwidget_stride_requirements->addItems(items);
    ui.lbl_stride_recommendations->setText("Number of recommendations: " +
                                           QString::number(items.size()));
}

// One controller's lists and flows, its first flow on the board; the flows.
std::vector<Plain::Flow> show_controller(Floor& f, int id_controller)
{
    Ui_MainWindow& ui = f.form();
    const QStringList actions = Plain::names_with_links(f, "id_act", id_controller);
    ui.listwidget_stride_act->clear();
    ui.listwidget_stride_act->addItems(actions);
    ui.lbl_stride_act->setText(
        "Controller control actions (total = " + QString::number(actions.size()) + "):");
    const QStringList variables = Plain::names_with_links(f, "id_var", id_controller);
    ui.listwidget_stride_var->clear();
    ui.listwidget_stride_var->addItems(variables);
    ui.lbl_stride_var->setText("Controller feedback (total = " + QString::number(variables.size()) +
                               "):");
    QStringList ucas;
    int rules = 0, cells = 0;
    for (const Plain::Uca& uca :
         Plain::hazardous_rule_then_cell(f, "id_controller", id_controller)) {
        // Rule and cell UCAs are counted separately. For example, two rules and a cell give
        // UCA_R-1, UCA_R-2 and UCA_C-1.
        const bool rule = uca.origin == "rule";
        // Adds a space when the UCA has no context, so the hazard tags stay apart from the
        // sentence.
        const QString sentence = Plain::sentence(uca) + (uca.context.empty() ? " " : "");
        ucas << (rule ? "UCA_R-" : "UCA_C-") + QString::number(rule ? ++rules : ++cells) + ' ' +
                    sentence + Plain::hazard_tags(uca);
    }
    ui.listwidget_stride_uca->clear();
    ui.listwidget_stride_uca->addItems(ucas);
    ui.lbl_stride_uca->setText(
        "Unsafe Control Actions for controller (total = " + QString::number(ucas.size()) + "):");

    const std::vector<Plain::Flow> flows = Plain::flows(f, id_controller);
    QStringList labels;
    for (const Plain::Flow& flow : flows)
        labels << Plain::flow_label(flow);
    ui.combobox_stride_link->clear();
    ui.combobox_stride_link->addItems(labels);
    if (!flows.empty())
        show_flow(f, flows.front());
    return flows;
}

void floor(Floor& f)
{
    Ui_MainWindow& ui = f.form();
    // Parallel to the combo entries: controllers[i] is the id of entry i.
    std::vector<int> controllers;
    ui.combobox_stride_controller->clear();
    ui.combobox_stride_controller->addItems(
        f.texts("SELECT id, name FROM components WHERE id_thing = 1 AND id_project = ? "
                "AND is_external_component = 0 AND is_human = 0 ORDER BY id",
                {f.id_project()}, [&](const SQLite::Statement& row, QStringList& texts) {
                    controllers.push_back(row.getColumn(0).getInt());
                    texts << column_text(row, 1);
                }));
    // Shows the first controller and then replaces it with controller 2. at throws
    // std::out_of_range when there are fewer controllers than each index needs.
    show_controller(f, controllers.at(0));
    ui.combobox_stride_controller->setCurrentIndex(CONTROLLER);
    const std::vector<Plain::Flow> flows = show_controller(f, controllers.at(CONTROLLER));
    // Selects and shows the last flow, matching what load picks.
    ui.combobox_stride_link->setCurrentIndex(static_cast<int>(flows.size()) - 1);
    show_flow(f, flows.back());
}

Page_Family make()
{
    return {"STRIDE",
            {1, 1},
            load,
            floor,
            {"combobox_stride_controller", "listwidget_stride_act", "lbl_stride_act",
             "listwidget_stride_var", "lbl_stride_var", "listwidget_stride_uca", "lbl_stride_uca",
             "combobox_stride_link", "label_stride_src_name", "label_stride_link_name",
             "label_stride_dst_name", "label_stride_element", "listwidget_stride_threats",
             "listwidget_stride_requirements", "lbl_stride_recommendations"}};
}

// Registers the page when the file's statics are initialised, through make.
const Page_Family_Registration registration(make);

}  // namespace
