/*
 * Works out the context table as plain data. count_combinations and fits_table decide against
 * kRowCap whether a table is built, and with_values keeps only the variables that have values.
 * get_context_a expands those variables into rows. Each row is matched against the rule, cell and
 * NH entry lists by variable and value ids through entry_matches_row, which row_cells and
 * find_uca_safe both use. cap_title and cap_message give the text shown when the count passes the
 * cap.
 */
#include "Tools/Uca_Context_Table.h"

#include <limits>

namespace UcaContext {

Count count_combinations(const std::vector<Var_Values_Comp>& variables)
{
    constexpr std::uint64_t max = std::numeric_limits<std::uint64_t>::max();
    Count count;
    bool any = false;
    for (const Var_Values_Comp& variable : variables) {
        const std::uint64_t n = variable.values_list.size();
        if (n == 0)
            continue;
        // The first variable with values sets the count and each later one multiplies it. For
        // example, sizes 2, 0 and 3 give 2, then 6; if every list is empty, rows stays 0.
        if (!any) {
            count.rows = n;
            any = true;
            continue;
        }
        if (count.overflow)
            continue;
        // The product is checked before multiplying, because rows > max / n means rows * n would
        // pass 2^64-1. The count then saturates and every later variable is skipped.
        if (count.rows > max / n) {
            count.rows = max;
            count.overflow = true;
        } else {
            count.rows *= n;
        }
    }
    return count;
}

bool fits_table(const Count& count)
{
    // A count equal to kRowCap still fits, so 65536 rows are built and 65537 are not.
    return !count.overflow && count.rows <= kRowCap;
}

std::vector<Var_Values_Comp> with_values(const std::vector<Var_Values_Comp>& variables)
{
    std::vector<Var_Values_Comp> kept;
    for (const Var_Values_Comp& variable : variables)
        if (!variable.values_list.empty())
            kept.push_back(variable);
    return kept;
}

void get_context_a(const std::vector<Var_Values_Comp>& variables, std::size_t start,
                   std::vector<Var_Name_Val> pairs, std::vector<Var_Context_list>& result)
{
    if (start >= variables.size()) {
        if (!pairs.empty())
            result.emplace_back(QString(), std::move(pairs));
        return;
    }
    // An odometer instead of recursion per row: the last variable turns
    // fastest, and each row is built once.
    const std::size_t first = pairs.size();
    std::vector<std::size_t> at(variables.size() - start, 0);
    for (std::size_t i = start; i < variables.size(); ++i) {
        // at(0) throws std::out_of_range for a variable with no values, which is why the header
        // requires every variable to have one.
        const Variable_Values& value = variables[i].values_list.at(0);
        pairs.emplace_back(variables[i].var_name, value.value, value.id_variable, value.id);
    }
    for (;;) {
        result.emplace_back(QString(), pairs);
        // This is an odometer over the value indexes. With value counts 2 and 3 the rows go 00,
        // 01, 02, 10, 11, 12; after 12 both digits wrap and the k == 0 return ends the loop with 6
        // rows.
        std::size_t k = at.size();
        while (k > 0) {
            --k;
            const std::vector<Variable_Values>& values = variables[start + k].values_list;
            at[k] = (at[k] + 1) % values.size();
            const Variable_Values& value = values[at[k]];
            Var_Name_Val& pair = pairs[first + k];
            pair.val_value = value.value;
            pair.val_id = value.id;
            // A digit that did not wrap stops the carry. If the first digit wraps, every row has
            // been emitted.
            if (at[k] != 0)
                break;
            if (k == 0)
                return;
        }
    }
}

bool entry_matches_row(const Saf_UCA& entry, const Var_Context_list& row)
{
    for (const Saf_UCA_Context& pair : entry.context_list)
        for (const Var_Name_Val& cell : row.list)
            if (cell.var_id == pair.id_variable && cell.val_id != pair.id_value)
                return false;
    return true;
}

namespace {

// Position of the type among the columns, or -1.
int type_position(const std::vector<Saf_UCA_Type>& types, int id_uca_type)
{
    for (std::size_t i = 0; i < types.size(); ++i)
        if (types[i].id == id_uca_type)
            return static_cast<int>(i);
    return -1;
}

template <class Mark>
void mark(std::vector<Cell>& cells, const Var_Context_list& row, const std::vector<Saf_UCA>& list,
          const std::vector<Saf_UCA_Type>& types, Mark put)
{
    int number = 0;
    for (const Saf_UCA& entry : list) {
        // number counts skipped entries too, so k is the entry's 1-based position in its whole
        // list, the same number its list item shows.
        ++number;
        const int column = type_position(types, entry.id_uca_type);
        if (column < 0 || !entry_matches_row(entry, row))
            continue;
        put(cells[static_cast<std::size_t>(column)], number);
    }
}

}  // namespace

std::vector<Cell> row_cells(const Var_Context_list& row, const std::vector<Saf_UCA>& rules,
                            const std::vector<Saf_UCA>& cells, const std::vector<Saf_UCA>& safes,
                            const std::vector<Saf_UCA_Type>& types)
{
    std::vector<Cell> out(types.size());
    // The UR and UC marks go in first, so the NH lambda can tell whether the cell already has
    // text.
    mark(out, row, rules, types,
         [](Cell& c, int k) { c.text += QStringLiteral(" UR-") + QString::number(k); });
    mark(out, row, cells, types,
         [](Cell& c, int k) { c.text += QStringLiteral(" UC-") + QString::number(k); });
    mark(out, row, safes, types, [](Cell& c, int k) {
        // Each NH mark makes a new cell: only the last one decides the colour.
        c.problem = !c.text.isEmpty();
        c.text = QStringLiteral(" NH ") + QString::number(k) + c.text;
    });
    return out;
}

int find_uca_safe(const std::vector<Saf_UCA>& safes, const Var_Context_list& row, int id_uca_type)
{
    // The first matching entry in list order wins.
    for (const Saf_UCA& entry : safes)
        if (entry.id_uca_type == id_uca_type && entry_matches_row(entry, row))
            return entry.id;
    return 0;
}

QString cap_title()
{
    return QStringLiteral("Context table too large");
}

QString cap_message(const Count& count)
{
    const QString rows = QString::number(count.rows);
    return QStringLiteral("The context variables give ") +
           (count.overflow ? QStringLiteral("more than ") + rows : rows) +
           QStringLiteral(" combinations. The context table shows at most ") +
           QString::number(kRowCap) + QStringLiteral(" rows, so it is not drawn.");
}

}  // namespace UcaContext
