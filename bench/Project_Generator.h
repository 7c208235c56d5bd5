#pragma once

#include <QString>

#include <utility>
#include <vector>

// A large project written through the table modules, the same on every run.
struct Generated_Project {
    int id_project = 0;
    std::vector<int> controllers;  // every controller, creation order
    std::vector<int> analysed;     // neither external nor human
    std::vector<int> links;        // every link, creation order
    int controller_to_delete = 0;  // an analysed controller with all kinds of rows hanging on it
};

namespace Project_Generator {

// Row counts the generated project must have, per table.
std::vector<std::pair<QString, long long>> expected_rows(int scale);

// Writes the project, every project-wide count multiplied by `scale`, into the
// database of the current working folder (the schema must exist). Throws
// std::runtime_error when a module reports that nothing was stored.
Generated_Project generate(int scale);

}  // namespace Project_Generator
