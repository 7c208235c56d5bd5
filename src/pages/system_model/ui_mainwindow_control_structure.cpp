// "Control Structure": components by kind beside their outgoing connections,
// the controlled-process values, the controller details and the warnings.
#include "ui_mainwindow.h"
#include "ui_mainwindow_helpers.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QSizePolicy>
#include <QSpacerItem>

using namespace FormParts;

namespace {

// Colours passed to kind_group_box; each component kind's editor box and its connection box get
// the same one, so kActuator colours both 2° and 7°.
const char* const kController = "red";
const char* const kActuator = "purple";
const char* const kSensor = "green";
const char* const kExternal = "rgb(170, 0, 0)";
const char* const kProcess = "blue";
// For the two boxes that belong to no component kind: 12° controller details and 13° warnings.
const char* const kOther = "black";

// A caption and a field side by side. The Named parameters are taken by value, yet widgets built
// this way are later used under the member names the caller gave with NAMED, so assigning to a
// Named sets that member.
QHBoxLayout* name_row(QGroupBox* box, Named<QLabel> caption, Named<QLineEdit> field)
{
    auto* row = new QHBoxLayout();
    caption = new_label(box, 11);
    row->addWidget(caption);
    field = line_edit(box, 11);
    row->addWidget(field);
    return row;
}

// Add | Update | Delete | Cancel edition in one row, only Add usable at first.
QHBoxLayout* editor_buttons(QGroupBox* box, Named<QPushButton> add, Named<QPushButton> update,
                            Named<QPushButton> remove, Named<QPushButton> cancel)
{
    auto* row = new QHBoxLayout();
    add = button(box, 11);
    update = button(box, 11);
    remove = button(box, 11);
    cancel = button(box, 11);
    for (QPushButton* b : {add, update, remove, cancel})
        row->addWidget(b);
    // Update, Delete and Cancel start disabled; their widths are left to the row, unlike the 105
    // px of button_block.
    for (QPushButton* b : {update, remove, cancel})
        b->setEnabled(false);
    return row;
}

// Four buttons of fixed width in two rows at the left: first/second over
// third/fourth, with free space to their right.
QGridLayout* button_block(QPushButton* a, QPushButton* b, QPushButton* c, QPushButton* d)
{
    // a lands at (0,0), b at (0,1), c at (1,0) and d at (1,1); the stretch in column 2, spanning
    // both rows, takes the spare width, so the four 105 px buttons stay together at the left edge.
    auto* block = new QGridLayout();
    for (QPushButton* each : {a, b, c, d})
        fixed_width(each, 105);
    block->addWidget(a, 0, 0, 1, 1);
    block->addWidget(b, 0, 1, 1, 1);
    block->addWidget(c, 1, 0, 1, 1);
    block->addWidget(d, 1, 1, 1, 1);
    block->addItem(horizontal_stretch(), 0, 2, 2, 1);
    return block;
}

// The widgets of one connection panel plus its colour and height. The controller panel is 395 px
// high, like the controller box beside it; every other panel, like its component box, is 270 px.
struct Connections {
    Named<QGroupBox> box;
    const char* colour;
    int height;
    Named<QLabel> heading;
    Named<QComboBox> candidates;
    Named<QPushButton> add;
    Named<QPushButton> remove;
    Named<QLabel> list_heading;
    Named<QListWidget> list;
};

// A connection panel, idle until a component is chosen on its left.
QGroupBox* build_connections(QWidget* parent, const Connections& p, bool controller)
{
    // p is a const reference, yet its Named members are assigned, so each widget lands in the
    // member that the caller named.
    QGroupBox* box = p.box = kind_group_box(parent, p.colour);
    fixed_height(box, p.height);
    auto* layout = new QVBoxLayout(box);

    p.heading = new_label(box, 13, Qt::AlignCenter);
    layout->addWidget(p.heading);

    p.candidates = combo(box, 11);
    p.candidates->setFocusPolicy(Qt::StrongFocus);
    // The candidate box, both buttons and the list all start disabled; only the two headings are
    // active at first.
    p.candidates->setEnabled(false);
    layout->addWidget(p.candidates);

    auto* buttons = new QHBoxLayout();
    buttons->addItem(horizontal_stretch());
    p.add = button(box, 11);
    p.remove = button(box, 11);
    for (QPushButton* b : {p.add, p.remove}) {
        fixed_width(b, 130);
        b->setEnabled(false);
        buttons->addWidget(b);
    }
    layout->addLayout(buttons);

    // Only the controller panel gets this 22 px gap and the stretch at the bottom, which take up
    // its extra height of 395 px against 270.
    if (controller)
        layout->addItem(vertical_gap(22));

    p.list_heading = new_label(box, 13, Qt::AlignCenter);
    layout->addWidget(p.list_heading);

    p.list = list(box, Plain, 11);
    // A 120 px list, the same height as the component lists, the process columns and the detail
    // lists.
    fixed_height(p.list, 120);
    p.list->setEnabled(false);
    layout->addWidget(p.list);

    if (controller)
        layout->addItem(vertical_stretch());
    return box;
}

// The buttons are listed as add, remove, update, cancel, the order in which build_process_column
// passes them to button_block: Add and Delete on top, Update and Cancel below.
struct ProcessColumn {
    Named<QLabel> heading;
    Named<QLabel> caption;
    Named<QLineEdit> field;
    Named<QPushButton> add;
    Named<QPushButton> remove;
    Named<QPushButton> update;
    Named<QPushButton> cancel;
    Named<QListWidget> list;
};

QVBoxLayout* build_process_column(QGroupBox* box, const ProcessColumn& c)
{
    auto* column = new QVBoxLayout();
    c.heading = new_label(box, 13, Qt::AlignCenter);
    column->addWidget(c.heading);
    column->addLayout(name_row(box, c.caption, c.field));
    c.add = button(box, 11);
    c.remove = button(box, 11);
    c.update = button(box, 11);
    c.cancel = button(box, 11);
    // Only Add starts enabled; the list below, unlike the connection and detail lists, is enabled
    // from the start.
    for (QPushButton* b : {c.remove, c.update, c.cancel})
        b->setEnabled(false);
    column->addLayout(button_block(c.add, c.remove, c.update, c.cancel));
    c.list = list(box, WordWrap, 11);
    fixed_height(c.list, 120);
    column->addWidget(c.list);
    return column;
}

// One editor column of 12°; the values column leaves links and links_caption empty.
struct DetailColumn {
    Named<QLabel> heading;
    Named<QLabel> caption;
    Named<QLineEdit> field;
    Named<QPushButton> add;
    Named<QPushButton> update;
    Named<QPushButton> remove;
    Named<QPushButton> cancel;
    Named<QLabel> links_caption;  // null for the values column, which has no link list
    Named<QListWidget> links;
    Named<QListWidget> list;
};

// One editor of the controller details; idle until a controller is chosen.
QVBoxLayout* build_detail_column(QGroupBox* box, const DetailColumn& c, Qt::Alignment heading)
{
    auto* column = new QVBoxLayout();
    c.heading = new_label(box, 13, heading);
    column->addWidget(c.heading);
    c.caption = new_label(box, 11);
    column->addWidget(c.caption);
    c.field = line_edit(box, 11);
    column->addWidget(c.field);

    auto* middle = new QHBoxLayout();
    auto* stack = new QVBoxLayout();
    c.add = button(box, 11);
    c.update = button(box, 11);
    c.remove = button(box, 11);
    c.cancel = button(box, 11);
    // Unlike editor_buttons, Add starts disabled here too; the four buttons are capped at 100 px
    // and stacked in a column at the left.
    for (QPushButton* b : {c.add, c.update, c.remove, c.cancel}) {
        b->setMaximumWidth(100);
        b->setEnabled(false);
        stack->addWidget(b);
    }
    middle->addLayout(stack);
    // Actions and variables pass a links list and get a caption with a 120 px MultiSelection list
    // beside the buttons, starting disabled; values pass {} for both and get a stretch there
    // instead.
    if (c.links.present()) {
        auto* block = new QVBoxLayout();
        margins(block, 5, 5, 5, 0);
        c.links_caption = new_label(box, 11);
        block->addWidget(c.links_caption);
        c.links = list(box, MultiSelection, 11);
        c.links->setMinimumWidth(50);
        fixed_height(c.links, 120);
        c.links->setEnabled(false);
        block->addWidget(c.links);
        middle->addLayout(block);
    } else {
        middle->addItem(horizontal_stretch());
    }
    column->addLayout(middle);

    c.list = list(box, Plain, 11);
    fixed_height(c.list, 120);
    c.list->setEnabled(false);
    column->addWidget(c.list);
    // The field is disabled too, so with every button and list disabled the column accepts nothing
    // until its widgets are enabled again.
    c.field->setEnabled(false);
    return column;
}

}  // namespace

// Builds tab_12 as a scroll area whose contents c hold one grid, rows 0 to 6 from the top:
// controllers, actuators, sensors, external systems, the controlled-process block, controller
// details and warnings. Every box is parented to c. retranslate_control_structure_page sets text
// on widgets made here, so it has to run after this.
void Ui_MainWindow::setup_control_structure_page()
{
    NAMED(tab_12) = new QWidget();
    page_scroll_area(tab_12, NAMED(scrollArea_2), NAMED(scrollAreaWidgetContents_3));
    QWidget* c = scrollAreaWidgetContents_3;
    auto* page = grid(c, "gridLayout_control_structure");

    // The four component groups share one build.
    struct Component {
        // Fields in the order the braced initializers below fill them: box, colour, height,
        // caption, field, the four editor buttons, then the list heading and the list.
        Named<QGroupBox> box;
        const char* colour;
        int height;
        Named<QLabel> caption;
        Named<QLineEdit> field;
        Named<QPushButton> add;
        Named<QPushButton> update;
        Named<QPushButton> remove;
        Named<QPushButton> cancel;
        Named<QLabel> list_heading;
        Named<QListWidget> list;
    };
    // Captures by reference, reaching c and the members of this Ui_MainWindow. With controller
    // set, the two check boxes go between the editor buttons and the list heading.
    auto build_component = [&](const Component& k, bool controller) {
        QGroupBox* box = k.box = kind_group_box(c, k.colour);
        fixed_height(box, k.height);
        auto* layout = new QVBoxLayout(box);
        layout->addLayout(name_row(box, k.caption, k.field));
        layout->addLayout(editor_buttons(box, k.add, k.update, k.remove, k.cancel));
        if (controller) {
            NAMED(checkbox_controller_ext_of_analysis) = new QCheckBox(box);
            NAMED(checkbox_controller_human) = new QCheckBox(box);
            // Each check box follows a 13 px gap and one more gap closes the pair, giving gap,
            // check, gap, check, gap above the list heading.
            for (QCheckBox* check :
                 {checkbox_controller_ext_of_analysis, checkbox_controller_human}) {
                set_points(check, 11);
                check->setLayoutDirection(Qt::LeftToRight);
                layout->addItem(vertical_gap(13));
                layout->addWidget(check);
            }
            layout->addItem(vertical_gap(13));
        }
        k.list_heading = new_label(box, 13, Qt::AlignLeft | Qt::AlignVCenter);
        layout->addWidget(k.list_heading);
        k.list = list(box, WordWrap, 11);
        fixed_height(k.list, 120);
        layout->addWidget(k.list);
        return box;
    };

    // The component box on the left and its connection box on the right, in one horizontal row.
    auto pair_row = [&](QWidget* left, QWidget* right) {
        auto* row = new QHBoxLayout();
        row->addWidget(left);
        row->addWidget(right);
        return row;
    };

    // Grid row 0: 1° controllers beside 6° their connections, both 395 px high.
    QGroupBox* controllers = build_component(
        {NAMED(groupBox_2), kController, 395, NAMED(label_14), NAMED(lineedit_name_controller),
         NAMED(button_add_controller), NAMED(button_update_controller),
         NAMED(button_delete_controller), NAMED(button_cancel_controller), NAMED(label_15),
         NAMED(listwidget_controllers)},
        true);
    QGroupBox* controller_links = build_connections(
        c,
        {NAMED(groupBox), kController, 395, NAMED(label_18), NAMED(combobox_controller_connection),
         NAMED(button_add_controller_connection), NAMED(button_delete_controller_connection),
         NAMED(label_32), NAMED(listwidget_controller_connection)},
        true);
    page->addLayout(pair_row(controllers, controller_links), 0, 0, 1, 1);

    // Grid row 1: 2° actuators beside 7°, both 270 px high.
    QGroupBox* actuators = build_component(
        {NAMED(groupBox_3), kActuator, 270, NAMED(label_23), NAMED(lineedit_name_actuator),
         NAMED(button_add_actuator), NAMED(button_update_actuator), NAMED(button_delete_actuator),
         NAMED(button_cancel_actuator), NAMED(label_25), NAMED(listwidget_actuator)},
        false);
    QGroupBox* actuator_links = build_connections(
        c,
        {NAMED(groupBox_17), kActuator, 270, NAMED(label_24), NAMED(combobox_actuator_connection),
         NAMED(button_add_actuator_connection), NAMED(button_delete_actuator_connection),
         NAMED(label_37), NAMED(listwidget_actuator_connection)},
        false);
    page->addLayout(pair_row(actuators, actuator_links), 1, 0, 1, 1);

    // Grid row 2: 3° sensors beside 8°.
    QGroupBox* sensors = build_component(
        {NAMED(groupBox_4), kSensor, 270, NAMED(label_28), NAMED(lineedit_name_sensor),
         NAMED(button_add_sensor), NAMED(button_update_sensor), NAMED(button_delete_sensor),
         NAMED(button_cancel_sensor), NAMED(label_26), NAMED(listwidget_sensor)},
        false);
    QGroupBox* sensor_links = build_connections(
        c,
        {NAMED(groupBox_18), kSensor, 270, NAMED(label_27), NAMED(combobox_sensor_connection),
         NAMED(button_add_sensor_connection), NAMED(button_delete_sensor_connection),
         NAMED(label_59), NAMED(listwidget_sensor_connection)},
        false);
    page->addLayout(pair_row(sensors, sensor_links), 2, 0, 1, 1);

    // Grid row 3: 4° external systems beside 9°.
    QGroupBox* externals = build_component(
        {NAMED(groupBox_21), kExternal, 270, NAMED(label_60), NAMED(lineedit_name_exts),
         NAMED(button_add_exts), NAMED(button_update_exts), NAMED(button_delete_exts),
         NAMED(button_cancel_exts), NAMED(label_61), NAMED(listwidget_exts)},
        false);
    QGroupBox* external_links = build_connections(
        c,
        {NAMED(groupBox_22), kExternal, 270, NAMED(label_62), NAMED(combobox_exts_connection),
         NAMED(button_add_exts_connection), NAMED(button_delete_exts_connection), NAMED(label_63),
         NAMED(listwidget_exts_connection)},
        false);
    page->addLayout(pair_row(externals, external_links), 3, 0, 1, 1);

    // 5° has no list: a project has at most one controlled process.
    NAMED(groupBox_5) = kind_group_box(c, kProcess);
    fixed_height(groupBox_5, 270);
    {
        auto* layout = new QVBoxLayout(groupBox_5);
        layout->addLayout(
            name_row(groupBox_5, NAMED(label_29), NAMED(lineedit_name_controlled_process)));
        // Through button_block these read Save and Delete over Edit and Cancel; unlike the other
        // editors none starts disabled.
        NAMED(button_save_controlled_process) = button(groupBox_5, 11);
        NAMED(button_delete_controlled_process) = button(groupBox_5, 11);
        NAMED(button_edit_controlled_process) = button(groupBox_5, 11);
        NAMED(button_cancel_controlled_process) = button(groupBox_5, 11);
        layout->addLayout(
            button_block(button_save_controlled_process, button_delete_controlled_process,
                         button_edit_controlled_process, button_cancel_controlled_process));
        layout->addItem(vertical_stretch());
    }
    // Built now but placed only below, with 5°, in grid row 4.
    QGroupBox* process_links =
        build_connections(c,
                          {NAMED(groupBox_19), kProcess, 270, NAMED(label_30),
                           NAMED(combobox_controlled_process_connection),
                           NAMED(button_add_controlled_process_connection),
                           NAMED(button_delete_controlled_process_connection), NAMED(label_35),
                           NAMED(listwidget_controlled_process_connection)},
                          false);

    // 11° controlled-process disturbances, inputs and outputs.
    NAMED(groupBox_20) = kind_group_box(c, kProcess);
    fixed_height(groupBox_20, 290);
    {
        auto* outer = new QVBoxLayout(groupBox_20);
        auto* columns = new QHBoxLayout();
        margins(columns, 0, 8, 0, 0);
        QVBoxLayout* envd =
            build_process_column(groupBox_20, {NAMED(label_56), NAMED(label_57),
                                               NAMED(lineedit_name_controlled_process_envd),
                                               NAMED(button_add_controlled_process_envd),
                                               NAMED(button_delete_controlled_process_envd),
                                               NAMED(button_update_controlled_process_envd),
                                               NAMED(button_cancel_controlled_process_envd),
                                               NAMED(listwidget_controlled_process_envd)});
        QVBoxLayout* input =
            build_process_column(groupBox_20, {NAMED(label_42), NAMED(label_43),
                                               NAMED(lineedit_name_controlled_process_input),
                                               NAMED(button_add_controlled_process_input),
                                               NAMED(button_delete_controlled_process_input),
                                               NAMED(button_update_controlled_process_input),
                                               NAMED(button_cancel_controlled_process_input),
                                               NAMED(listwidget_controlled_process_input)});
        QVBoxLayout* output =
            build_process_column(groupBox_20, {NAMED(label_45), NAMED(label_46),
                                               NAMED(lineedit_name_controlled_process_output),
                                               NAMED(button_add_controlled_process_output),
                                               NAMED(button_delete_controlled_process_output),
                                               NAMED(button_update_controlled_process_output),
                                               NAMED(button_cancel_controlled_process_output),
                                               NAMED(listwidget_controlled_process_output)});
        // A right margin of 10 on envd, 10 on both sides of input and a left margin of 10 on
        // output leave 20 px between neighbouring columns and nothing at the outer edges.
        margins(envd, 0, 0, 10, 0);
        margins(input, 10, 0, 10, 0);
        margins(output, 10, 0, 0, 0);
        columns->addLayout(envd);
        columns->addLayout(input);
        columns->addLayout(output);
        outer->addLayout(columns);
    }
    {
        // The 5°/10° pair sits above 11°, so the whole controlled-process block fills one grid
        // row, like each component pair.
        auto* block = new QVBoxLayout();
        block->addLayout(pair_row(groupBox_5, process_links));
        block->addWidget(groupBox_20);
        page->addLayout(block, 4, 0, 1, 1);
    }

    // 12° controller details.
    NAMED(groupBox_16) = kind_group_box(c, kOther);
    // A minimum height, not a fixed one, so the details box can grow taller than 760 px.
    groupBox_16->setMinimumHeight(760);
    {
        QGroupBox* box = groupBox_16;
        // Inner grid rows: 0 the controller choice, 1 the responsibilities, 2 the three detail
        // editors.
        auto* layout = grid(box, "gridLayout_controller_details");

        auto* choice = new QHBoxLayout();
        margins(choice, 0, 10, 0, 0);
        NAMED(label_36) = new_label(box, 13);
        // label_36, label_saf_constraint_position_2 and label_70 all have a width of 165 px in
        // layouts with the same left margin, so the combo box, the line edit and the constraint
        // list to their right line up.
        fixed_width(label_36, 165);
        choice->addWidget(label_36);
        NAMED(combobox_second_controller) = combo(box, 11);
        combobox_second_controller->setFocusPolicy(Qt::StrongFocus);
        choice->addWidget(combobox_second_controller);
        layout->addLayout(choice, 0, 0, 1, 1);

        auto* responsibilities = new QVBoxLayout();
        margins(responsibilities, 0, 10, 0, 0);
        auto* text_row = new QHBoxLayout();
        NAMED(label_saf_constraint_position_2) = new_label(box, 11);
        fixed_width(label_saf_constraint_position_2, 165);
        // The caption is wider than 165 px in most fonts: wrap it rather than clip it.
        label_saf_constraint_position_2->setWordWrap(true);
        text_row->addWidget(label_saf_constraint_position_2);
        NAMED(lineedit_second_responsibility) = line_edit(box, 11);
        text_row->addWidget(lineedit_second_responsibility);
        responsibilities->addLayout(text_row);
        auto* constraints_row = new QHBoxLayout();
        NAMED(label_70) = new_label(box, 11);
        fixed_width(label_70, 165);
        // The caption and the constraint list are both capped at 90 px, so this row is at most 90
        // px high.
        label_70->setMaximumHeight(90);
        constraints_row->addWidget(label_70);
        NAMED(list_second_safety_constraints) = list(box, MultiSelection, 10);
        list_second_safety_constraints->setMaximumHeight(90);
        constraints_row->addWidget(list_second_safety_constraints);
        responsibilities->addLayout(constraints_row);
        auto* buttons = new QHBoxLayout();
        NAMED(button_saf_new_responsibility) = button(box, 11);
        NAMED(button_saf_update_responsibility) = button(box, 11);
        NAMED(button_saf_delete_responsibility) = button(box, 11);
        NAMED(button_saf_cancel_responsibility) = button(box, 11);
        for (QPushButton* b : {button_saf_new_responsibility, button_saf_update_responsibility,
                               button_saf_delete_responsibility, button_saf_cancel_responsibility})
            buttons->addWidget(b);
        // As in editor_buttons, only the add button starts enabled.
        for (QPushButton* b : {button_saf_update_responsibility, button_saf_delete_responsibility,
                               button_saf_cancel_responsibility})
            b->setEnabled(false);
        responsibilities->addLayout(buttons);
        NAMED(label_73) = new_label(box, 13);
        responsibilities->addWidget(label_73);
        NAMED(list_second_responsibility) = list(box, WordWrap, 11);
        fixed_height(list_second_responsibility, 90);
        responsibilities->addWidget(list_second_responsibility);
        layout->addLayout(responsibilities, 1, 0, 1, 1);

        auto* editors = new QHBoxLayout();
        margins(editors, 0, 6, 0, 0);
        // The actions heading sits centred at the top; the variables and values headings are
        // centred both ways.
        QVBoxLayout* actions = build_detail_column(
            box,
            {NAMED(label_19), NAMED(label_16), NAMED(lineedit_name_control_action),
             NAMED(button_add_control_action), NAMED(button_update_control_action),
             NAMED(button_delete_control_action), NAMED(button_cancel_control_action),
             NAMED(label_58), NAMED(listwidget_second_links_act),
             NAMED(listwidget_control_actions)},
            Qt::AlignHCenter | Qt::AlignTop);
        QVBoxLayout* variables = build_detail_column(
            box,
            {NAMED(label_67), NAMED(label_68), NAMED(lineedit_name_controller_variable),
             NAMED(button_add_controller_variable), NAMED(button_update_controller_variable),
             NAMED(button_delete_controller_variable), NAMED(button_cancel_controller_variable),
             NAMED(label_69), NAMED(listwidget_second_links_var),
             NAMED(listwidget_controller_variable)},
            Qt::AlignCenter);
        // The two {} entries leave links_caption and links empty, so this column gets a stretch
        // where the other two have their link lists.
        QVBoxLayout* values = build_detail_column(box,
                                                  {NAMED(label_21),
                                                   NAMED(label_22),
                                                   NAMED(lineedit_name_controller_variable_values),
                                                   NAMED(button_add_controller_variable_values),
                                                   NAMED(button_update_controller_variable_values),
                                                   NAMED(button_delete_controller_variable_values),
                                                   NAMED(button_cancel_controller_variable_values),
                                                   {},
                                                   {},
                                                   NAMED(listwidget_controller_variable_values)},
                                                  Qt::AlignCenter);
        // A right margin of 6 on actions and 0 on the left of variables leave 6 px between them; 6
        // on the right of variables and 6 on the left of values leave 12 px.
        margins(actions, 0, 10, 6, 4);
        margins(variables, 0, 0, 6, 0);
        margins(values, 6, 0, 0, 0);
        editors->addLayout(actions);
        editors->addLayout(variables);
        editors->addLayout(values);
        layout->addLayout(editors, 2, 0, 1, 1);
    }
    // Grid row 5.
    page->addWidget(groupBox_16, 5, 0, 1, 1);

    // 13° warnings: the label grows with the warning text.
    NAMED(groupBox_27) = kind_group_box(c, kOther);
    {
        auto* layout = new QVBoxLayout(groupBox_27);
        margins(layout, 6, 10, 6, 10);
        NAMED(label_structure_warnings) = new_label(groupBox_27, 12);
        // Without wrapping each warning line stays whole and the label widens with the longest
        // one; Qt::PlainText shows characters such as "<" as typed instead of reading them as rich
        // text.
        label_structure_warnings->setWordWrap(false);
        label_structure_warnings->setTextFormat(Qt::PlainText);
        layout->addWidget(label_structure_warnings);
        auto* check_row = new QHBoxLayout();
        margins(check_row, 0, 6, 0, 0);
        // The stretch in front pushes the 220 by 40 px check button to the right edge.
        check_row->addItem(horizontal_stretch());
        NAMED(button_structure_check) = button(groupBox_27, 14);
        QSizePolicy policy(QSizePolicy::Minimum, QSizePolicy::Fixed);
        policy.setVerticalStretch(40);
        button_structure_check->setSizePolicy(policy);
        fixed_size(button_structure_check, 220, 40);
        check_row->addWidget(button_structure_check);
        layout->addLayout(check_row);
    }
    // Grid row 6, the last.
    page->addWidget(groupBox_27, 6, 0, 1, 1);
}

void Ui_MainWindow::retranslate_control_structure_page()
{
    // Every caption below goes through FormParts::text; each widget it touches must already exist
    // from setup_control_structure_page.
    const auto tr = &FormParts::text;
    // The degree numbers in the titles order the steps: 1° to 5° the components, 6° to 10° their
    // connections, 11° the process values, 12° the details and 13° the warnings.
    groupBox_2->setTitle(tr("1° Define controller components"));
    label_14->setText(tr("Name:"));
    button_add_controller->setText(tr("Add"));
    button_update_controller->setText(tr("Update"));
    button_delete_controller->setText(tr("Delete"));
    button_cancel_controller->setText(tr("Cancel edition"));
    checkbox_controller_ext_of_analysis->setText(
        tr("Is external controller\n(it will be not considered in the next steps)"));
    checkbox_controller_human->setText(
        tr("Is HUMAN controller\n(it will be not considered for STRIDE analysis)"));
    label_15->setText(tr("Controllers"));
    groupBox->setTitle(tr("6° Define controller connections"));
    label_18->setText(tr("Connections (outgoing)"));
    button_add_controller_connection->setText(tr("Add Connection"));
    button_delete_controller_connection->setText(tr("Delete Connection"));
    label_32->setText(tr("Controller connections"));

    groupBox_3->setTitle(tr("2° Define actuator components"));
    label_23->setText(tr("Name:"));
    button_add_actuator->setText(tr("Add"));
    button_update_actuator->setText(tr("Update"));
    button_delete_actuator->setText(tr("Delete"));
    button_cancel_actuator->setText(tr("Cancel edition"));
    label_25->setText(tr("Actuators"));
    groupBox_17->setTitle(tr("7° Define actuator connections"));
    label_24->setText(tr("Connections (outgoing)"));
    button_add_actuator_connection->setText(tr("Add Connection"));
    button_delete_actuator_connection->setText(tr("Delete Connection"));
    label_37->setText(tr("Actuator connections"));

    groupBox_4->setTitle(tr("3° Define sensor components"));
    label_28->setText(tr("Name:"));
    button_add_sensor->setText(tr("Add"));
    button_update_sensor->setText(tr("Update"));
    button_delete_sensor->setText(tr("Delete"));
    button_cancel_sensor->setText(tr("Cancel edition"));
    label_26->setText(tr("Sensors"));
    groupBox_18->setTitle(tr("8° Define sensor connections"));
    label_27->setText(tr("Connections (outgoing)"));
    button_add_sensor_connection->setText(tr("Add Connection"));
    button_delete_sensor_connection->setText(tr("Delete Connection"));
    label_59->setText(tr("Sensor connections"));

    groupBox_21->setTitle(tr("4° Define external system components"));
    label_60->setText(tr("Name:"));
    button_add_exts->setText(tr("Add"));
    button_update_exts->setText(tr("Update"));
    button_delete_exts->setText(tr("Delete"));
    button_cancel_exts->setText(tr("Cancel edition"));
    label_61->setText(tr("External systems"));
    groupBox_22->setTitle(tr("9° Define external systems connections"));
    label_62->setText(tr("Connections (outgoing)"));
    button_add_exts_connection->setText(tr("Add Connection"));
    button_delete_exts_connection->setText(tr("Delete Connection"));
    label_63->setText(tr("External systems connections"));

    groupBox_5->setTitle(tr("5° Define controlled process componet"));
    label_29->setText(tr("Name:"));
    button_save_controlled_process->setText(tr("Save"));
    button_delete_controlled_process->setText(tr("Delete"));
    button_edit_controlled_process->setText(tr("Edit"));
    button_cancel_controlled_process->setText(tr("Cancel edition"));
    groupBox_19->setTitle(tr("10° Define controlled process connections"));
    label_30->setText(tr("Connections (outgoing)"));
    button_add_controlled_process_connection->setText(tr("Add Connection"));
    button_delete_controlled_process_connection->setText(tr("Delete Connection"));
    label_35->setText(tr("Controlled Process connections"));

    groupBox_20->setTitle(
        tr("11° Define controlled process inputs, outputs, and environmental disturbances"));
    label_56->setText(tr("Environmental Disturbances"));
    label_57->setText(tr("Name:"));
    button_add_controlled_process_envd->setText(tr("Add"));
    button_delete_controlled_process_envd->setText(tr("Delete"));
    button_update_controlled_process_envd->setText(tr("Update"));
    button_cancel_controlled_process_envd->setText(tr("Cancel edition"));
    label_42->setText(tr("Input"));
    label_43->setText(tr("Name:"));
    button_add_controlled_process_input->setText(tr("Add"));
    button_delete_controlled_process_input->setText(tr("Delete"));
    button_update_controlled_process_input->setText(tr("Update"));
    button_cancel_controlled_process_input->setText(tr("Cancel edition"));
    label_45->setText(tr("Output"));
    label_46->setText(tr("Name:"));
    button_add_controlled_process_output->setText(tr("Add"));
    button_delete_controlled_process_output->setText(tr("Delete"));
    button_update_controlled_process_output->setText(tr("Update"));
    button_cancel_controlled_process_output->setText(tr("Cancel edition"));

    groupBox_16->setTitle(
        tr("12° Define responsibilities, control actions, feedbacks and external communication"));
    label_36->setText(tr("Controller:"));
    label_saf_constraint_position_2->setText(tr("Controller responsibilitiy:"));
    label_70->setText(tr("List of safety\nconstraints:"));
    button_saf_new_responsibility->setText(tr("Add responsibility"));
    button_saf_update_responsibility->setText(tr("Update responsibility"));
    button_saf_delete_responsibility->setText(tr("Delete responsibility"));
    button_saf_cancel_responsibility->setText(tr("Cancel responsibility edition"));
    label_73->setText(tr("List of responsibilities:"));
    label_19->setText(tr("Sends control actions"));
    label_16->setText(tr("Name:"));
    button_add_control_action->setText(tr("Add"));
    button_update_control_action->setText(tr("Update"));
    button_delete_control_action->setText(tr("Delete"));
    button_cancel_control_action->setText(tr("Cancel edition"));
    label_58->setText(tr("Present in Link"));
    label_67->setText(
        tr("Receives variables \n(feeback, control action and external communication)"));
    label_68->setText(tr("Name:"));
    button_add_controller_variable->setText(tr("Add"));
    button_update_controller_variable->setText(tr("Update"));
    button_delete_controller_variable->setText(tr("Delete"));
    button_cancel_controller_variable->setText(tr("Cancel edition"));
    label_69->setText(tr("Present in Link"));
    label_21->setText(tr("Values of Variable"));
    label_22->setText(tr("Name:"));
    button_add_controller_variable_values->setText(tr("Add"));
    button_update_controller_variable_values->setText(tr("Update"));
    button_delete_controller_variable_values->setText(tr("Delete"));
    button_cancel_controller_variable_values->setText(tr("Cancel edition"));

    groupBox_27->setTitle(tr("13° Warnings"));
    // Retranslating sets the warnings label back to "-", replacing any warning text shown at that
    // moment.
    label_structure_warnings->setText(tr("-"));
    button_structure_check->setText(tr("Check control struture"));
}
