// Handlers and loaders of "STRIDE": an analysed controller's flows, the
// threats of the chosen element, their generated texts, and the STRIDE
// recommendations of the chosen flow's link.
#include "pages/security/stride.h"

#include "Constant.h"
#include "Database/DB.h"
#include "Database/safety/DB_Actions_Components.h"
#include "Database/safety/DB_Components.h"
#include "Database/safety/DB_Components_Links.h"
#include "Database/safety/DB_UCA.h"
#include "Database/safety/DB_Variables.h"
#include "Database/security/DB_Sec_Stride_Requirement.h"
#include "Objects/Saf_UCA_Text.h"
#include "Gui/Cache_Rows.h"
#include "Gui/Modal.h"
#include "Gui/Wheel.h"
#include "Gui/Wire.h"
#include "Tools/Security_tools_new.h"
#include "app.h"
#include "app_state.h"
#include "pages/requirement_changes.h"
#include "pages/security/stride_dialog.h"
#include "ui_mainwindow.h"

#include <QLineEdit>
#include <QPlainTextEdit>

using namespace Security_tools_new;

// Keeps nothing from the form. The page's rows live in MainWindow's list_stride_* members.
StridePage::StridePage(Ui_MainWindow&)
{
}

namespace {

// The three parts of a flow that the radio buttons choose between.
enum class Element { Source, Link, Destiny };

// The buttons are read in a fixed order. nullopt means none is checked, which every handler treats
// as nothing chosen.
std::optional<Element> checked_element(const Ui_MainWindow& ui)
{
    if (ui.radiobutton_stride_src->isChecked())
        return Element::Source;
    if (ui.radiobutton_stride_link->isChecked())
        return Element::Link;
    if (ui.radiobutton_stride_dst->isChecked())
        return Element::Destiny;
    return std::nullopt;
}

// The DFD category id recorded for that part of the flow. Its name selects the threats, and it is
// stored as the requirement's DFD id.
std::optional<int> category_of(const Component_Link_Stride& flow, Element element)
{
    switch (element) {
    case Element::Source: return flow.id_dfd_src;
    case Element::Link: return flow.id_dfd_link;
    case Element::Destiny: return flow.id_dfd_dst;
    }
    return std::nullopt;
}

// The source text names the source first and the destination second. The destination text reverses
// the order, and the link text uses the flow's interaction text.
Generated texts_for(const Component_Link_Stride& flow, Element element, const QString& threat)
{
    const QString context = flow_context(flow);
    switch (element) {
    case Element::Source:
        return generate_description_source(flow.name_src, flow.name_dst, context, threat);
    case Element::Link: return generate_description_link(interaction_text(flow), context, threat);
    case Element::Destiny:
        return generate_description_destiny(flow.name_dst, flow.name_src, context, threat);
    }
    return {};
}

// For example, threat "Spoofing" on a source named "Pump" gives "Spoofing attack to Pump.".
QString title_for(const Component_Link_Stride& flow, Element element, const QString& threat)
{
    switch (element) {
    case Element::Source: return threat + " attack to " + flow.name_src + ".";
    case Element::Link: return threat + " attack to link " + interaction_text(flow) + ".";
    case Element::Destiny: return threat + " attack to " + flow.name_dst + ".";
    }
    return {};
}

// The component the recommendation belongs to; -1 for the link itself.
int component_for(const Component_Link_Stride& flow, Element element)
{
    switch (element) {
    case Element::Source: return flow.id_component_src;
    // -1 records that the recommendation concerns the link rather than a component.
    case Element::Link: return -1;
    case Element::Destiny: return flow.id_component_dst;
    }
    return -1;
}

// The list's sentence ends in a blank also without context.
QString stride_uca_line(const QString& prefix, int number, const Saf_UCA& uca)
{
    // The trailing blank stays before the hazard tags. With prefix "UCA_R-" and number 2, the line
    // starts "UCA_R-2 ".
    QString sentence = uca_sentence(uca);
    if (uca.context_list.empty())
        sentence += QLatin1Char(' ');
    return prefix + QString::number(number) + QLatin1Char(' ') + sentence + uca_hazard_tags(uca);
}

QString requirement_item(int number, const Stride_Requirement& r)
{
    // A non-zero id_component gives "-> Component:" and zero gives "-> Link:". The number is the
    // 1-based list position, the same R-number used by the duplicate check.
    return "R-" + QString::number(number) + ": Priority " + r.name_priority + " [" + r.name_stride +
           "]\n" + (r.id_component ? "-> Component: " : "-> Link: ") + r.name_comp_link + "\n" +
           "Analysed as DFD Element: " + r.name_dfd + "\n" + "Title: " + r.title + "\n" +
           "Description: " + r.description + "\n" + "Recommendation: " + r.justification + "\n" +
           "Mechanism: " + r.mechanism + "\n";
}

}  // namespace

void MainWindow::load_controller_stride()
{
    DB::Scope scope;
    // The flag stays false for the whole refill, including the direct call below, and turns true
    // only afterwards.
    need_update_stride_link = false;
    list_stride_controller = DB_Components::select_controller_not_external_not_human(id_project);
    ui->combobox_stride_controller->clear();
    for (const Component& controller : list_stride_controller)
        ui->combobox_stride_controller->addItem(controller.name);
    // An empty combo sets off nothing: show the empty controller all the same.
    if (list_stride_controller.empty())
        selection_change_controller_stride();
    need_update_stride_link = true;
}

void MainWindow::selection_change_controller_stride()
{
    // Lists and totals are reset first, so an out-of-range controller leaves a zero-total view.
    ui->listwidget_stride_act->clear();
    ui->listwidget_stride_var->clear();
    ui->listwidget_stride_uca->clear();
    ui->lbl_stride_act->setText(QStringLiteral("Controller control actions (total = 0):"));
    ui->lbl_stride_var->setText(QStringLiteral("Controller feedback (total = 0):"));
    ui->lbl_stride_uca->setText(
        QStringLiteral("Unsafe Control Actions for controller (total = 0):"));
    const int row = ui->combobox_stride_controller->currentIndex();
    // Without a controller the flows are still reloaded, which empties them and the board.
    if (!in_range(row, list_stride_controller)) {
        load_stride_links();
        return;
    }
    // One scope covers every read for the chosen controller.
    DB::Scope scope;
    const int id = list_stride_controller.at(row).id;
    const QStringList actions = DB_Actions_Components::select_name_actions_by_controller(id);
    ui->listwidget_stride_act->addItems(actions);
    ui->lbl_stride_act->setText(
        "Controller control actions (total = " + QString::number(actions.size()) + "):");
    const QStringList variables = DB_Variables::select_name_variables_by_controller(id);
    ui->listwidget_stride_var->addItems(variables);
    ui->lbl_stride_var->setText(
        "Controller feedback (total = " + QString::number(variables.size()) + "):");
    load_stride_uca(id);
    load_stride_links();
}

void MainWindow::load_stride_uca(int id_controller)
{
    // Rule-based and cell-based UCAs are numbered separately, each from 1, with rule lines first.
    // The total adds both counts.
    const std::vector<Saf_UCA> rule = DB_UCA::select_all_saf_uca_by_controller_filtering(
        id_controller, QString::fromLatin1(Constant::UCA_RULE), true);
    const std::vector<Saf_UCA> cell = DB_UCA::select_all_saf_uca_by_controller_filtering(
        id_controller, QString::fromLatin1(Constant::UCA_CELL), true);
    ui->lbl_stride_uca->setText("Unsafe Control Actions for controller (total = " +
                                QString::number(rule.size() + cell.size()) + "):");
    int number = 0;
    for (const Saf_UCA& uca : rule)
        ui->listwidget_stride_uca->addItem(stride_uca_line("UCA_R-", ++number, uca));
    number = 0;
    for (const Saf_UCA& uca : cell)
        ui->listwidget_stride_uca->addItem(stride_uca_line("UCA_C-", ++number, uca));
}

void MainWindow::load_stride_links()
{
    const int row = ui->combobox_stride_controller->currentIndex();
    const bool chosen = in_range(row, list_stride_controller);
    // Without a controller the flow list is emptied rather than left from the previous one.
    if (chosen)
        list_stride_links =
            DB_Components_Links::select_links_stride(list_stride_controller.at(row).id);
    else
        list_stride_links.clear();
    ui->combobox_stride_link->clear();
    for (const Component_Link_Stride& flow : list_stride_links)
        ui->combobox_stride_link->addItem(link_label(flow));
    // An empty combo sets off nothing: empty the board all the same.
    if (list_stride_links.empty())
        selection_change_link_stride_board();
}

void MainWindow::selection_change_link_stride_board()
{
    // The names are cleared first, so no selected flow leaves the board empty.
    ui->label_stride_src_name->clear();
    ui->label_stride_link_name->clear();
    ui->label_stride_dst_name->clear();
    const int row = ui->combobox_stride_link->currentIndex();
    if (in_range(row, list_stride_links)) {
        const Component_Link_Stride& flow = list_stride_links.at(row);
        ui->label_stride_src_name->setText(flow.name_src);
        ui->label_stride_link_name->setText(carried_lines(flow));
        ui->label_stride_dst_name->setText(flow.name_dst);
        // Only a flag of exactly 1 counts as inside a trust boundary, which shows the link box in
        // red.
        const bool inside = flow.is_bound_trust == 1;
        ui->gbx_stride_link->setStyleSheet(inside ? qss_red : qss_black);
        ui->label_stride_bound_trust->setStyleSheet(
            inside ? QStringLiteral("QLabel { font-size: 11pt; color : red; }")
                   : QStringLiteral("QLabel { font-size: 11pt; color : black; }"));
    }
    // Without a flow these only empty what they show.
    selection_change_stride_analysis();
    // The recommendations follow the newly chosen flow.
    load_stride_requirements();
}

void MainWindow::selection_change_stride_analysis()
{
    const std::optional<Element> element = checked_element(*ui);
    if (!element)
        return;
    // The chosen part's board label is copied. This depends on selection_change_link_stride_board
    // filling the labels before it calls here.
    const QLabel* board = *element == Element::Source ? ui->label_stride_src_name
                          : *element == Element::Link ? ui->label_stride_link_name
                                                      : ui->label_stride_dst_name;
    ui->label_stride_element->setText(board->text());
    on_security_elements_clicked();
}

void MainWindow::on_security_elements_clicked()
{
    const int row = ui->combobox_stride_link->currentIndex();
    const std::optional<Element> element = checked_element(*ui);
    QStringList threats;
    // Threats come from the DFD name of the chosen part's category. With no part or no flow the
    // list stays empty.
    if (element && in_range(row, list_stride_links))
        threats = get_threats(get_dfd_name(category_of(list_stride_links.at(row), *element)));
    // list_stride_threats mirrors the list widget's rows.
    list_stride_threats.assign(threats.begin(), threats.end());
    ui->listwidget_stride_threats->clear();
    // The generated texts are cleared because the threat selection starts over.
    ui->label_stride_threat->clear();
    ui->label_stride_description->clear();
    ui->label_stride_justification->clear();
    ui->label_stride_mechanism->clear();
    ui->listwidget_stride_threats->addItems(threats);
}

void MainWindow::on_listwidget_stride_threats_clicked()
{
    // currentRowChanged also fires with -1 when the list is cleared, and the range check stops
    // there.
    const int threat_row = ui->listwidget_stride_threats->currentRow();
    if (!in_range(threat_row, list_stride_threats))
        return;
    const QString& threat = list_stride_threats.at(threat_row);
    ui->label_stride_threat->setText(threat);
    const int row = ui->combobox_stride_link->currentIndex();
    const std::optional<Element> element = checked_element(*ui);
    if (!in_range(row, list_stride_links) || !element)
        return;
    // The texts are generated anew on each selection; nothing is read from the database.
    const Generated texts = texts_for(list_stride_links.at(row), *element, threat);
    ui->label_stride_description->setText(texts.description);
    ui->label_stride_justification->setText(texts.recommendation);
    ui->label_stride_mechanism->setText(texts.mechanism);
}

void MainWindow::add_stride_requirement()
{
    const int row = ui->combobox_stride_link->currentIndex();
    if (!in_range(row, list_stride_links)) {
        showdialog(QStringLiteral("Attention"),
                   QStringLiteral("Before continue you must select a link."));
        return;
    }
    const int threat_row = ui->listwidget_stride_threats->currentRow();
    const std::optional<Element> element = checked_element(*ui);
    if (!in_range(threat_row, list_stride_threats) || !element) {
        showdialog(QStringLiteral("Attention"),
                   QStringLiteral("Before continue you must select a threat."));
        return;
    }
    const Component_Link_Stride flow = list_stride_links.at(row);
    const QString threat = list_stride_threats.at(threat_row);
    const std::optional<int> id_dfd = category_of(flow, *element);
    // A threat name without a STRIDE id stops the addition silently, like a missing category.
    const std::optional<int> id_stride = get_stride_id(threat);
    // A threat is listed only for an element with a category.
    if (!id_dfd || !id_stride)
        return;
    const Generated texts = texts_for(flow, *element, threat);
    // The dialog starts with generated title and texts and priority index 0.
    StrideDialog dialog(title_for(flow, *element, threat), threat, interaction_text(flow),
                        texts.description, texts.recommendation, 0, texts.mechanism, {});
    if (Modal::exec(dialog) != QDialog::Accepted)
        return;
    const QString title = dialog.title->text();
    const QString description = dialog.description->toPlainText();
    const QString justification = dialog.justification->toPlainText();
    const QString mechanism = dialog.mechanism->toPlainText();
    int number = 0;
    // The duplicate check covers only the current flow's loaded list and compares title,
    // description, justification and mechanism, not the priority. The count gives the existing
    // requirement's R-number.
    for (const Stride_Requirement& r : list_stride_requirements) {
        ++number;
        if (r.description == description && r.justification == justification && r.title == title &&
            r.mechanism == mechanism) {
            showdialog(QStringLiteral("Error"),
                       "This recommendation is alread created as R-" + QString::number(number));
            return;
        }
    }
    std::optional<int> id;
    {
        // The scope opens only after the dialog has closed and wraps the insert alone.
        DB::Scope scope;
        id = DB_Sec_Stride_Requirement::insert_to_db(
            title, description, justification, mechanism, dialog.priority_id(),
            component_for(flow, *element), flow.id, *id_dfd, *id_stride, id_project, QString(""));
        scope.commit();
    }
    // An empty id means nothing was stored.
    if (!id) {
        showdialog(QStringLiteral("Error on save"),
                   QStringLiteral("Something goes wrong during the creation of the "
                                  "recommendation. Try again..."));
        return;
    }
    // Reloaded so that the new requirement appears with its R-number.
    load_stride_requirements();
}

void MainWindow::load_stride_requirements()
{
    const int row = ui->combobox_stride_link->currentIndex();
    DB::Scope scope;
    // Without a flow the list is emptied, so the count shows 0.
    if (in_range(row, list_stride_links))
        list_stride_requirements =
            DB_Sec_Stride_Requirement::select_by_id_link(list_stride_links.at(row).id);
    else
        list_stride_requirements.clear();
    ui->listwidget_stride_requirements->clear();
    ui->lbl_stride_recommendations->setText("Number of recommendations: " +
                                            QString::number(list_stride_requirements.size()));
    int number = 0;
    for (const Stride_Requirement& r : list_stride_requirements)
        ui->listwidget_stride_requirements->addItem(requirement_item(++number, r));
}

void MainWindow::on_listwidget_stride_requirements_clicked()
{
    const int row = ui->listwidget_stride_requirements->currentRow();
    const int flow_row = ui->combobox_stride_link->currentIndex();
    // Both a requirement and a flow must be in range before the change box opens.
    if (!in_range(row, list_stride_requirements) || !in_range(flow_row, list_stride_links)) {
        showdialog(QStringLiteral("Attention"),
                   QStringLiteral("Before continue you must select a recommendation."));
        return;
    }
    // Recommendation mode keeps the stored performance requirement. The list is reloaded only when
    // something was updated or deleted.
    if (RequirementChanges::change_security_requirement(
            list_stride_requirements.at(row), RequirementChanges::StrideEdit::Recommendation) !=
        RequirementChanges::Change::None)
        load_stride_requirements();
}

// ---------------------------------------------------------------------------
// Wiring

void MainWindow::connect_stride_page()
{
    // Changing the controller reloads the flows. The flow combo's index change then refreshes the
    // board, the element, the threats and the recommendations in turn.
    WIRE(ui->combobox_stride_controller, index_changed, selection_change_controller_stride);
    Wheel::suppress(ui->combobox_stride_controller);
    WIRE(ui->combobox_stride_link, index_changed, selection_change_link_stride_board);
    Wheel::suppress(ui->combobox_stride_link);
    Wheel::suppress(ui->listwidget_stride_act);
    Wheel::suppress(ui->listwidget_stride_var);
    Wheel::suppress(ui->listwidget_stride_uca);
    // toggled fires both for the button being checked and for the one being unchecked. The handler
    // reads the current state, so a second run gives the same result.
    WIRE(ui->radiobutton_stride_src, &QRadioButton::toggled, selection_change_stride_analysis);
    WIRE(ui->radiobutton_stride_link, &QRadioButton::toggled, selection_change_stride_analysis);
    WIRE(ui->radiobutton_stride_dst, &QRadioButton::toggled, selection_change_stride_analysis);
    // currentRowChanged also reacts to keyboard moves, not only to clicks.
    WIRE(ui->listwidget_stride_threats, &QListWidget::currentRowChanged,
         on_listwidget_stride_threats_clicked);
    Wheel::suppress(ui->listwidget_stride_threats);
    WIRE(ui->button_stride_add, &QPushButton::clicked, add_stride_requirement);
    // itemClicked reacts even to the already-selected item, so clicking it opens the change box
    // again.
    WIRE(ui->listwidget_stride_requirements, &QListWidget::itemClicked,
         on_listwidget_stride_requirements_clicked);
    Wheel::suppress(ui->listwidget_stride_requirements);
}
