#pragma once

// "Control Structure", groups 1° to 11°: the controllers, actuators, sensors
// and external systems, their connection panels, and the controlled process
// with its inputs, outputs and disturbances.

#include "Objects/Component.h"
#include "Objects/Variable_Values.h"
#include "Objects/Variables.h"
#include "pages/list_editor.h"

#include <QListWidget>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QComboBox;
class QPushButton;
class Ui_MainWindow;

// One connection panel: the outgoing links of one component, and the
// components it may link to. It is open exactly while its list is enabled.
struct ConnectionPanel {
    QComboBox* candidates;
    QPushButton* add;
    QPushButton* remove;
    QListWidget* list;
    std::vector<Component_Link>& links;  // row i of the list
    std::vector<Component>& targets;     // entry i of the combo box
    const char* key;                     // its family in the table of allowed targets
    QString delete_title;
    // The component whose links the panel shows; none while nothing is chosen.
    std::function<std::optional<Component>()> component;

    bool is_open() const;
    // Closed: everything emptied and disabled.
    void close();
    // Open with no row chosen: the candidates, Add and the list on, Delete off.
    void open();
    // Lists the component's links and candidates; nothing without a component.
    void load();
    // The link from the component to the chosen candidate; false when nothing
    // was written (no candidate, no component, or a duplicate refused).
    bool add_link();
    // The link of the list's current row, once confirmed; false when nothing
    // was deleted.
    bool delete_link();
    // A row became current: Delete is offered.
    void choose_row();
};

// A variable's value: its list gives it the variable. Shared by every value list.
EditorKind<Variable_Values> value_kind();

// One column of group 11°: the values of the one variable of a child of the
// controlled process.
struct ProcessValues {
    int kind;                              // the child's component kind
    std::vector<Component>& children;      // element 0 is used
    std::vector<Variables>& variables;     // element 0 is used
    std::vector<Variable_Values>& values;  // row i of the list
    ListEditor<Variable_Values> editor;

    // The variable whose values the column shows; none without child or variable.
    std::optional<Variables> variable() const;
};

struct ControlStructurePage {
    explicit ControlStructurePage(Ui_MainWindow& ui);

    Ui_MainWindow& ui;

    // Each with the component chosen in its list.
    ListEditor<Component> controllers;
    ListEditor<Component> actuators;
    ListEditor<Component> sensors;
    ListEditor<Component> externals;

    ConnectionPanel controller_panel;
    ConnectionPanel exts_panel;
    ConnectionPanel actuator_panel;
    ConnectionPanel sensor_panel;
    ConnectionPanel controlled_process_panel;

    ProcessValues envd;
    ProcessValues input;
    ProcessValues output;

    // The project's controlled process: the first of kind 3, if any.
    std::optional<Component> controlled_process() const;

    // The three states of the process editor: no process, a stored one shown
    // read-only, and a stored one being renamed.
    void disable_edit_controlled_proccess();
    void disable_new_controlled_proccess();
    void rename_controlled_proccess();
    // The three value columns off.
    void clean_cp_envd_inputs_outputs();

    // Loaders of the three value columns; each reload ends the column's
    // edition. The input loader also refreshes list_controlled_process_env_dist.
    void load_component_controlled_process_envd();
    void load_component_controlled_process_input();
    void load_component_controlled_process_output();

private:
    void load_values(ProcessValues& column);
};
