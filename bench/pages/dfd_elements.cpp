// "DFD Elements": the elements with their kinds and categories, the first
// element's category choice, and the flows of the analysed controllers by
// trust boundary.
#include "Page_Family.h"
#include "Plain_Texts.h"

#include "Tools/Security_tools_new.h"
#include "app.h"

#include <QComboBox>
#include <QLabel>

namespace {

// Fills the element list and label, the category choice for the first element, and the flow lists.
void floor(Floor& f)
{
    Ui_MainWindow& ui = f.form();
    QStringList names, lines;
    QString first_kind, first_category;
    // Kinds 5 to 10 and human components are left out; the left join keeps elements that have no
    // DFD category.
    f.each("SELECT c.name, c.id_thing, d.name FROM components c "
           "LEFT JOIN sec_stride_dfd d ON d.id = c.id_stride_dfd "
           "WHERE c.id_project = ? AND c.id_thing NOT IN (5, 6, 7, 8, 9, 10) AND c.is_human = 0 "
           "ORDER BY c.id",
           {f.id_project()}, [&](const SQLite::Statement& row) {
               const QString kind =
                   Security_tools_new::get_component_by_ID(row.getColumn(1).getInt());
               const QString category = column_text(row, 2);
               // The first element's kind and category are kept to preset the category combo box.
               if (names.isEmpty()) {
                   first_kind = kind;
                   first_category = category;
               }
               names << column_text(row, 0);
               lines << names.last() + " (" + kind + " analyzed as " + category + ")";
           });
    ui.combobox_dfd_elements->clear();
    ui.combobox_dfd_elements->addItems(names);
    ui.label_dfd_elements->setText(lines.join('\n'));
    const QStringList offered = Security_tools_new::get_dfd_element_only(first_kind);
    ui.combobox_dfd_category->clear();
    ui.combobox_dfd_category->addItems(offered);
    // indexOf gives -1 when the stored category is not among the offered ones, so the first
    // offered entry is selected instead.
    ui.combobox_dfd_category->setCurrentIndex(std::max(0, offered.indexOf(first_category)));

    // Each flow's label is listed once in the combo box and once under its boundary text. An
    // is_bound_trust of 0 counts as out, and any other value as in.
    const std::vector<Plain::Flow> flows = Plain::flows(f, 0);
    QStringList labels;
    QString out = "Link out of Boundary Trust:";
    QString in = "Link in a Boundary Trust:";
    for (const Plain::Flow& flow : flows) {
        labels << Plain::flow_label(flow);
        (flow.is_bound_trust == 0 ? out : in) += "\n\t" + labels.last();
    }
    ui.combobox_dfd_link->clear();
    ui.combobox_dfd_link->addItems(labels);
    ui.combobox_dfd_bound_trust->clear();
    // Index 0 is No and index 1 is Yes, so the first flow's is_bound_trust value is used directly
    // as the index.
    ui.combobox_dfd_bound_trust->addItems({"No", "Yes"});
    if (!flows.empty())
        ui.combobox_dfd_bound_trust->setCurrentIndex(flows.front().is_bound_trust);
    ui.label_dfd_out_bt->setText(out);
    ui.label_dfd_in_bt->setText(in);
}

Page_Family make()
{
    return {"DFD Elements",
            {1, 0},
            [](MainWindow& window) { window.load_tabwidget_security(0); },
            floor,
            {"combobox_dfd_elements", "label_dfd_elements", "combobox_dfd_category",
             "combobox_dfd_link", "combobox_dfd_bound_trust", "label_dfd_out_bt",
             "label_dfd_in_bt"}};
}

const Page_Family_Registration registration(make);

}  // namespace
