#pragma once

#include "Measure.h"
#include "Project_Generator.h"

#include "Database/DB.h"

#include <QString>

#include <functional>
#include <string>
#include <vector>

// One read family: the rows as the pages read them through the table
// functions, and the same rows in one plain statement.
struct Read_Family {
    QString name;
    std::function<Tally()> modules;
    std::string plain_sql;
    DB::Params plain_params;
};

std::vector<Read_Family> read_families(const Generated_Project& project);

// The plain statements that remove what delete_controller removes; the one
// parameter is the controller id.
const std::vector<std::string>& delete_controller_statements();
