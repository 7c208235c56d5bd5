// Handlers and loaders of "DFD Elements": a DFD category for each element,
// a trust-boundary flag for each flow of the analysed controllers.
#include "pages/security/dfd_elements.h"

#include "Database/DB.h"
#include "Database/safety/DB_Components.h"
#include "Database/safety/DB_Components_Links.h"
#include "Tools/Security_tools_new.h"
#include "app.h"
#include "app_state.h"
#include "ui_mainwindow.h"
#include "Gui/Cache_Rows.h"
#include "Gui/Wheel.h"
#include "Gui/Wire.h"

#include <algorithm>

using namespace Security_tools_new;

// Keeps nothing from the form. The page's rows live in MainWindow's list_dfd_* members.
DfdPage::DfdPage(Ui_MainWindow&)
{
}

namespace {

}  // namespace

void MainWindow::load_dfd_initialize()
{
    DB::Scope scope;
    // list_dfd_elements is filled in combo order. Every handler reads its row at the combo's
    // current index.
    list_dfd_elements = DB_Components::select_dfd_elements(id_project);
    ui->combobox_dfd_elements->clear();
    QStringList lines;
    for (const Component_small& element : list_dfd_elements) {
        ui->combobox_dfd_elements->addItem(element.name);
        // Each summary line has the form "name (component analyzed as category)", built from the
        // element's component and its stored DFD category.
        lines << element.name + " (" + get_component_by_ID(element.id_thing) + " analyzed as " +
                     get_dfd_name(element.id_stride_dfd) + ")";
    }
    ui->label_dfd_elements->setText(lines.join(QLatin1Char('\n')));
}

void MainWindow::selection_change_dfd_elements()
{
    const int row = ui->combobox_dfd_elements->currentIndex();
    // An out-of-range row (-1 when the combo is empty) also empties the category list, so the
    // update handler has nothing to write.
    if (!in_range(row, list_dfd_elements)) {
        list_dfd_category.clear();
        ui->combobox_dfd_category->clear();
        return;
    }
    const Component_small& element = list_dfd_elements.at(row);
    const QString stored = get_dfd_name(element.id_stride_dfd);
    // The offered categories depend on the element's component. list_dfd_category mirrors the
    // combo row for row.
    const QStringList offered = get_dfd_element_only(get_component_by_ID(element.id_thing));
    list_dfd_category.assign(offered.begin(), offered.end());
    ui->combobox_dfd_category->clear();
    ui->combobox_dfd_category->addItems(offered);
    // indexOf gives -1 when the stored category is not among those offered; max then selects the
    // first offered one.
    ui->combobox_dfd_category->setCurrentIndex(std::max(0, offered.indexOf(stored)));
}

void MainWindow::on_button_update_element_dfd_category()
{
    const int row = ui->combobox_dfd_elements->currentIndex();
    const int category = ui->combobox_dfd_category->currentIndex();
    // Both indexes are checked against their lists, so an empty or stale combo writes nothing.
    if (!in_range(row, list_dfd_elements) || !in_range(category, list_dfd_category))
        return;
    {
        DB::Scope scope;
        // The category is stored by its name, not by its index.
        DB_Components::update_component_dfd(list_dfd_elements.at(row).id,
                                            list_dfd_category.at(category));
        scope.commit();
    }
    // The reload rebuilds the combo, so the element is selected again by row, which assumes the
    // same order after the reload.
    load_dfd_initialize();
    ui->combobox_dfd_elements->setCurrentIndex(row);
}

void MainWindow::load_dfd_link_initialize()
{
    ui->combobox_dfd_bound_trust->clear();
    // The order makes the index equal the flag: 0 is "No", 1 is "Yes". The selection handler uses
    // the stored is_bound_trust as the index, and the update writes the index as the flag.
    ui->combobox_dfd_bound_trust->addItems({QStringLiteral("No"), QStringLiteral("Yes")});
}

void MainWindow::load_dfd_links()
{
    DB::Scope scope;
    list_dfd_links = DB_Components_Links::select_dfd_links(id_project);
    ui->combobox_dfd_link->clear();
    QString out = QStringLiteral("Link out of Boundary Trust:");
    QString in = QStringLiteral("Link in a Boundary Trust:");
    // A flag of 0 puts the flow under "out", and any other value puts it under "in".
    for (const Component_Link_Stride& flow : list_dfd_links) {
        const QString label = link_label(flow);
        ui->combobox_dfd_link->addItem(label);
        (flow.is_bound_trust == 0 ? out : in) += QStringLiteral("\n\t") + label;
    }
    ui->label_dfd_out_bt->setText(out);
    ui->label_dfd_in_bt->setText(in);
}

void MainWindow::selection_change_dfd_links()
{
    const int row = ui->combobox_dfd_link->currentIndex();
    // The stored flag becomes the combo index, so only 0 and 1 select an entry.
    if (in_range(row, list_dfd_links))
        ui->combobox_dfd_bound_trust->setCurrentIndex(list_dfd_links.at(row).is_bound_trust);
}

void MainWindow::on_button_update_dfd_bound_trust()
{
    const int row = ui->combobox_dfd_link->currentIndex();
    const int flag = ui->combobox_dfd_bound_trust->currentIndex();
    // The flag is -1 when the yes/no combo is empty.
    if (!in_range(row, list_dfd_links) || flag < 0)
        return;
    {
        DB::Scope scope;
        DB_Components_Links::update(list_dfd_links.at(row).id, flag);
        scope.commit();
    }
    // The reload rebuilds both summaries; the same row is then selected again.
    load_dfd_links();
    ui->combobox_dfd_link->setCurrentIndex(row);
}

void MainWindow::on_button_hidden_links_clicked()
{
    const QStringList links = DB_Components_Links::select_omitted_links(id_project);
    QString text = QStringLiteral("This is a list of Physical links. This links will be not "
                                  "analyzed.\n\n");
    // Each omitted link goes on its own line after the heading.
    for (const QString& link : links)
        text += link + QLatin1Char('\n');
    showdialog(QStringLiteral("Physical links"), text);
}

void MainWindow::on_button_dfd_link_info_clicked()
{
    const int row = ui->combobox_dfd_link->currentIndex();
    if (!in_range(row, list_dfd_links))
        return;
    const Component_Link_Stride& flow = list_dfd_links.at(row);
    // The flow's interaction text is the dialog title, and the lines it carries are the body.
    showdialog(interaction_text(flow), carried_lines(flow));
}

// ---------------------------------------------------------------------------
// Wiring

void MainWindow::connect_dfd_page()
{
    // Choosing an element refills its category combo from that element's stored category.
    WIRE(ui->combobox_dfd_elements, index_changed, selection_change_dfd_elements);
    Wheel::suppress(ui->combobox_dfd_elements);
    // Choosing a flow sets the yes/no combo from its stored flag.
    WIRE(ui->combobox_dfd_link, index_changed, selection_change_dfd_links);
    Wheel::suppress(ui->combobox_dfd_link);
    Wheel::suppress(ui->combobox_dfd_bound_trust);
    WIRE(ui->button_dfd_update, &QPushButton::clicked, on_button_update_element_dfd_category);
    WIRE(ui->button_dfd_update_bound_trust, &QPushButton::clicked,
         on_button_update_dfd_bound_trust);
    WIRE(ui->button_dfd_hidden_links, &QPushButton::clicked, on_button_hidden_links_clicked);
    WIRE(ui->button_dfd_link_info, &QPushButton::clicked, on_button_dfd_link_info_clicked);
}
