#pragma once

#include "Objects/Component.h"

#include <QComboBox>

#include <cstddef>
#include <optional>
#include <vector>

// Row i of a list widget or combo box shows element i of its cache
// (app_state.h). A row taken from a widget may be -1 (nothing current, or the
// widget just emptied) or past a cache that a refill has not reached yet; a
// handler that must do nothing then asks here first.

// True when `row` has an element behind it in `cache`.
template <class Cache>
bool in_range(int row, const Cache& cache)
{
    return row >= 0 && static_cast<std::size_t>(row) < cache.size();
}

// The element behind `row`; null when there is none.
template <class T>
const T* at_row(const std::vector<T>& cache, int row)
{
    return in_range(row, cache) ? &cache[static_cast<std::size_t>(row)] : nullptr;
}

// The controller of the combo box's current entry, `controllers` being its
// cache; none while no entry has one. A copy: the caller may reload the cache.
inline std::optional<Component> chosen_controller(const QComboBox* combo,
                                                  const std::vector<Component>& controllers)
{
    if (const Component* controller = at_row(controllers, combo->currentIndex()))
        return *controller;
    return std::nullopt;
}
