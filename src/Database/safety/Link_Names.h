#pragma once

#include "Database/DB.h"

#include <QString>
#include <QStringList>

#include <vector>

// The name texts of control actions and variables: what the editors list.
namespace LinkNames {

struct Item {
    int id;
    QString name;
};

// Each item's name, then " (<source> -> <destination>)" for each link that
// carries it, in the order of the carried rows; a link whose end is gone drops
// out. One text per item, in the items' order. carried_column is "id_act" or
// "id_var", a constant name.
QStringList with_links(DB::Scope& scope, const char* carried_column, std::vector<Item> items);

}  // namespace LinkNames
