#pragma once

#include "Database/DB.h"
#include "Objects/security/Stride_Requirement.h"

// A STRIDE recommendation row as a record, shared by the reads per link and
// the reads per controller.
namespace StrideRequirementRows {

// The recommendation's columns with the names of its priority, DFD kind and
// category; each query adds, as the last column, the name of what the
// recommendation is about (a component, or the link as "src -> dst").
extern const char* const SELECT;

// The joins for those names. Inner: a row whose priority, DFD kind or category
// is gone drops out.
extern const char* const REFERENCE_JOINS;

// One row of SELECT. Without with_controls the stored control text is not
// read and list_of_controls stays empty.
Stride_Requirement from_row(const DB::Row& r, bool is_component, bool with_controls);

}  // namespace StrideRequirementRows
