#pragma once

// The context table of "Unsafe Control Actions" as plain data: the rows
// (every combination of the context variables' values), which entries apply
// to a row, and the text and colour of each type cell. No widget here.

#include "Objects/Saf_UCA.h"
#include "Objects/Var_Values_Aux.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace UcaContext {

// Above this many combinations the table is not built.
inline constexpr std::uint64_t kRowCap = 65536;

// The number of combinations of the values of the variables that have any,
// in 64 bits; `overflow` is set when the true product does not fit (the
// count then reads UINT64_MAX).
struct Count {
    std::uint64_t rows = 0;
    bool overflow = false;
};
Count count_combinations(const std::vector<Var_Values_Comp>& variables);

// True when a table of that many rows is built.
bool fits_table(const Count& count);

// The variables that take part in the table: those with at least one value,
// in their order.
std::vector<Var_Values_Comp> with_values(const std::vector<Var_Values_Comp>& variables);

// Appends to `result` one row per way of choosing one value of every
// variable from `start` on, each row beginning with `pairs`: the first
// variable varies slowest, each variable's values in stored order.
// Every variable must have at least one value.
void get_context_a(const std::vector<Var_Values_Comp>& variables, std::size_t start,
                   std::vector<Var_Name_Val> pairs, std::vector<Var_Context_list>& result);

// True when no context pair of the entry names a variable of the row with
// another value. Matched by ids: a pair whose variable is not in the row does
// not count; a pair whose value is gone matches no row holding its variable.
bool entry_matches_row(const Saf_UCA& entry, const Var_Context_list& row);

// What one type cell shows.
struct Cell {
    QString text;
    bool problem = false;  // painted #efc6c6
};

// The type cells of one row, one per type in `types` order: the rule marks
// " UR-k" and then the cell marks " UC-k" appended, each NH mark " NH k" put
// in front; a cell is an analysis problem when its last NH mark went in front
// of a text that was not empty. k is the entry's position in its own list.
// Entries of a type that is not in `types` mark nothing.
std::vector<Cell> row_cells(const Var_Context_list& row, const std::vector<Saf_UCA>& rules,
                            const std::vector<Saf_UCA>& cells, const std::vector<Saf_UCA>& safes,
                            const std::vector<Saf_UCA_Type>& types);

// The id of the first NH entry of that type that applies to the row, or 0.
int find_uca_safe(const std::vector<Saf_UCA>& safes, const Var_Context_list& row, int id_uca_type);

// The texts of the context-table information box shown instead of a table
// that would pass the cap.
QString cap_title();
QString cap_message(const Count& count);

}  // namespace UcaContext
