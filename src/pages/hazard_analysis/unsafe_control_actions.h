#pragma once

// "Unsafe Control Actions": the state of its widgets built at run time.

#include "pages/hazard_analysis/uca_rule_editor.h"

#include <QGroupBox>
#include <QPointer>

#include <cstdint>
#include <optional>
#include <utility>

class Ui_MainWindow;

struct UcaPage {
    explicit UcaPage(Ui_MainWindow& ui);

    // Lives in scrollArea_4; rebuilt for every controller and control action.
    RuleEditor rule_editor;
    // The "Warnings" group in scrollarea_third_warnings; rebuilt on every refresh.
    QPointer<QGroupBox> warnings;
    // The controller and count of combinations last reported as too many for
    // the context table, so one choice is reported once and not on every
    // refresh; forgotten when the page is entered.
    std::optional<std::pair<int, std::uint64_t>> cap_reported;
};
