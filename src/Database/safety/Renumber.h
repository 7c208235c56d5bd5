#pragma once

#include <string>

// The display numbers of losses, hazards, safety constraints and
// responsibilities close up the same way after a delete.
namespace Renumber {

// Gives the rows of `table` whose `key_column` is `key` the numbers 1..n in
// `number_column`, in creation order, in one transaction (or the open one).
// Table and column names are the callers' constants, never values.
void renumber(const char* table, const char* number_column, const char* key_column, int key);

}  // namespace Renumber
