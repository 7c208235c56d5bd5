/*
 * Turns context rows and the three UCA entry lists into read-only cells of a QTableWidget.
 * clear_table empties the widget. fill_table sizes the table from the first row, names the value
 * columns after that row's variables and the type columns after the types' descriptions, then
 * writes each row's values followed by the cells that row_cells works out. Problem cells are
 * tinted with kProblemColour. Both functions switch repaints off while they work.
 */
#include "pages/hazard_analysis/uca_table_widget.h"

#include "Tools/Uca_Context_Table.h"

#include <QHeaderView>
#include <QStringList>
#include <QTableWidget>

namespace UcaContext {

void clear_table(QTableWidget* table)
{
    // Repaints stay off while clearing, so the widget is drawn once rather than after each of the
    // three resets.
    table->setUpdatesEnabled(false);
    table->clear();
    table->setRowCount(0);
    table->setColumnCount(0);
    table->setUpdatesEnabled(true);
}

void fill_table(QTableWidget* table, const std::vector<Var_Context_list>& rows,
                const std::vector<Saf_UCA_Type>& types, const std::vector<Saf_UCA>& rules,
                const std::vector<Saf_UCA>& cells, const std::vector<Saf_UCA>& safes)
{
    if (rows.empty())
        return;
    // The first row sets the column count and the headers for every row, so all rows are expected
    // to hold the same variables. Example: 3 variables and 4 types give 7 columns.
    const int value_columns = static_cast<int>(rows.front().list.size());

    // Thousands of rows: drawn once at the end, every cell made once with
    // its final text instead of an item replaced per mark.
    table->setUpdatesEnabled(false);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setColumnCount(value_columns + static_cast<int>(types.size()));
    table->setRowCount(static_cast<int>(rows.size()));

    QStringList headers;
    for (const Var_Name_Val& pair : rows.front().list)
        headers << pair.var_name;
    for (const Saf_UCA_Type& type : types)
        headers << type.description;
    table->setHorizontalHeaderLabels(headers);

    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const Var_Context_list& row = rows[static_cast<std::size_t>(r)];
        int column = 0;
        for (const Var_Name_Val& pair : row.list)
            table->setItem(r, column++, new QTableWidgetItem(pair.val_value));
        // The type cells continue the column counter after the value columns, in the order
        // row_cells returns them.
        for (const Cell& cell : row_cells(row, rules, cells, safes, types)) {
            auto* item = new QTableWidgetItem(cell.text);
            if (cell.problem)
                item->setBackground(kProblemColour);
            table->setItem(r, column++, item);
        }
    }
    table->resizeColumnsToContents();
    table->setUpdatesEnabled(true);
}

}  // namespace UcaContext
