/*
 * Turns one joined STRIDE recommendation row into a Stride_Requirement. SELECT and REFERENCE_JOINS
 * supply the fixed columns 0 to 14, and each caller's query appends column 15. from_row reads
 * every value by position, so the query text and the indices must stay in step.
 */
#include "Database/security/Stride_Requirement_Rows.h"

#include "Database/security/DB_Sec_Stride_Requirement.h"

namespace StrideRequirementRows {

// The trailing comma leaves room for the caller's column 15. from_row's indices follow this column
// order, so moving a column here means changing the index there as well.
const char* const SELECT =
    "SELECT DISTINCT r.id, r.title, r.description, r.justification, r.mechanism, r.id_priority, "
    "p.name, r.id_component, r.id_link, r.id_dfd, d.name, r.id_stride, s.name, "
    "r.performance_req, r.control, ";

const char* const REFERENCE_JOINS = "FROM sec_stride_requirement r "
                                    "JOIN sec_stride_priority p ON p.id = r.id_priority "
                                    "JOIN sec_stride_dfd d ON d.id = r.id_dfd "
                                    "JOIN sec_stride s ON s.id = r.id_stride ";

// Column 7 (r.id_component) is read, possibly null, only for component rows; other rows get no
// value. Column 14 (r.control) is parsed into controls only with with_controls. Column 15, the
// appended name, is passed before the link and DFD columns.
Stride_Requirement from_row(const DB::Row& r, bool is_component, bool with_controls)
{
    return Stride_Requirement(
        r.integer(0), r.text(1), r.text(2), r.text(3), r.text(4), r.integer(5), r.text(6),
        is_component ? r.opt_int(7) : std::nullopt, r.text(15), r.integer(8), r.integer(9),
        r.text(10), r.integer(11), r.text(12), false, is_component,
        with_controls ? DB_Sec_Stride_Requirement::list_control_organizer(r.text(14))
                      : std::vector<Stride_control>(),
        r.text(13));
}

}  // namespace StrideRequirementRows
