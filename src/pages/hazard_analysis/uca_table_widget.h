#pragma once

// Draws the context table of "Unsafe Control Actions" into its widget.

#include "Objects/Saf_UCA.h"
#include "Objects/Var_Values_Aux.h"

#include <QColor>

#include <vector>

class QTableWidget;

namespace UcaContext {

// The background of a cell marked not hazardous while another mark applies.
inline const QColor kProblemColour{0xef, 0xc6, 0xc6};

// Empties the table: no items, no headers, no rows, no columns.
void clear_table(QTableWidget* table);

// Fills the table with one row per context row (the value columns, then one
// column per type in `types` order) and the marks of the three entry lists.
// Read-only cells; columns fitted to their contents. Nothing with no row.
void fill_table(QTableWidget* table, const std::vector<Var_Context_list>& rows,
                const std::vector<Saf_UCA_Type>& types, const std::vector<Saf_UCA>& rules,
                const std::vector<Saf_UCA>& cells, const std::vector<Saf_UCA>& safes);

}  // namespace UcaContext
