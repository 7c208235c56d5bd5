// Every text the analyst can see is drawn whole: on every page and sub-page of
// the window at its own size of 1224 x 747, and in every dialog (with the boxes
// on the way to it) as the real handlers open it, on a project with something
// in every list; and in a wider face than the program's, once the form has
// grown what no longer fits.
//
// The style draws a text into a rectangle of its own and the painter cuts it
// at that rectangle's edge (and at the widget's). That rectangle comes from
// the style: a push button's, check box's or radio button's contents
// (subElementRect), a group box's title (subControlRect), a tab's text
// (SE_TabBarTabText), a label's contents less margin and indent. The text's
// lines, laid out in the widget's font by the alignment the style uses
// (QFontMetricsF::boundingRect), must lie inside it; where they poke out, the
// text is drawn unclipped as the style draws it and no visible pixel of its
// ink may lie outside, since the styles size some rooms by ink, not by
// advance. A word-wrapped label is laid out at its width: its block of lines
// must fit, and no single word may be wider than the room.
// Nothing in the program elides a text on purpose, and no label shows mark-up
// (one that would is reported, since it is laid out differently); list rows,
// combo boxes and fields scroll or wrap their text and are not checked.
#include "Constant.h"
#include "Database/business/DB_Bus_Requirement.h"
#include "Database/performance/DB_Bus_Pef_Requirement.h"
#include "Database/performance/DB_Pef_Res_Requirement.h"
#include "Database/performance/DB_Saf_Pef_Requirement.h"
#include "Database/performance/DB_Sec_Pef_Requirement.h"
#include "Database/safety/DB_Assumptions.h"
#include "Database/safety/DB_Components.h"
#include "Database/safety/DB_Goals.h"
#include "Database/safety/DB_Hazards.h"
#include "Database/safety/DB_Loss_Scenario_Req.h"
#include "Database/safety/DB_Responsibility.h"
#include "Database/safety/DB_Safety_Constraints.h"
#include "Database/safety/DB_UCA.h"
#include "Database/security/DB_Sec_Stride_Requirement.h"
#include "support/AppWindow.h"
#include "support/Fixture.h"
#include "support/RawDb.h"
#include "support/Rows.h"
#include "support/Widgets.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QStyleOptionTab>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextDocument>
#include <QtMath>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <utility>

using namespace Constant;
using Widgets::click_row;

namespace {

// ---------------------------------------------------------------------------
// The fit of one text

// Where and how a widget's style draws its text.
struct Room {
    QString text;
    QRect rect;  // the text rectangle the style computes, in widget coordinates
    int flags;   // alignment and wrapping, as the style hands them to the painter
    QFont font;
    QRect clip;  // the widget's own rectangle, which clips as well
};

// Whether every visible pixel of the text, drawn unclipped as the style draws
// it, lies in the shown part of the room. The layout boxes of the lines reach
// past their ink by the glyphs' side bearings and line gaps, so a text whose
// boxes poke out of the room by a pixel may still show whole.
bool ink_inside(const Room& room, const QRect& shown)
{
    const int margin = 8;  // a text cut by more still leaves ink in this band
    const QPoint origin = room.rect.topLeft() - QPoint(margin, margin);
    QImage image(room.rect.size() + QSize(2 * margin, 2 * margin), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setFont(room.font);
        painter.setPen(Qt::black);
        painter.drawText(room.rect.translated(-origin), room.flags | Qt::TextDontClip, room.text);
    }
    const QRect inside = shown.translated(-origin);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128 && !inside.contains(x, y))
                return false;
    return true;
}

Room button_room(QPushButton* button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    if (button->isFlat())
        option.features |= QStyleOptionButton::Flat;
    if (button->menu())
        option.features |= QStyleOptionButton::HasMenu;
    if (button->autoDefault())
        option.features |= QStyleOptionButton::AutoDefaultButton;
    if (button->isDefault())
        option.features |= QStyleOptionButton::DefaultButton;
    return {button->text(),
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button),
            Qt::AlignCenter, button->font(), button->rect()};
}

template <class Button>
Room indicator_room(Button* button, QStyle::SubElement contents)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.state |= button->isChecked() ? QStyle::State_On : QStyle::State_Off;
    return {button->text(), button->style()->subElementRect(contents, &option, button),
            int(Qt::AlignLeft | Qt::AlignVCenter), button->font(), button->rect()};
}

Room label_room(QLabel* label)
{
    QRect rect = label->contentsRect();
    const int m = label->margin();
    rect.adjust(m, m, -m, -m);
    int indent = label->indent();
    if (indent < 0 && label->frameWidth())
        indent = label->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - m;
    const Qt::Alignment a = label->alignment();
    if (indent > 0) {
        if (a & Qt::AlignLeft)
            rect.setLeft(rect.left() + indent);
        if (a & Qt::AlignRight)
            rect.setRight(rect.right() - indent);
        if (a & Qt::AlignTop)
            rect.setTop(rect.top() + indent);
        if (a & Qt::AlignBottom)
            rect.setBottom(rect.bottom() - indent);
    }
    int flags = int(a) | Qt::TextExpandTabs;
    if (label->wordWrap())
        flags |= Qt::TextWordWrap;
    return {label->text(), rect, flags, label->font(), label->rect()};
}

Room group_title_room(QGroupBox* box)
{
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.textAlignment = box->alignment();
    option.lineWidth = 1;
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (box->isCheckable())
        option.subControls |= QStyle::SC_GroupBoxCheckBox;
    if (box->isFlat())
        option.features |= QStyleOptionFrame::Flat;
    return {box->title(),
            box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel,
                                         box),
            int(box->alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter, box->font(),
            box->rect()};
}

// "name "text": needs W x H, has W x H" for a text that is cut, else "".
QString misfit(const QWidget* widget, const Room& room)
{
    const QRect shown = room.rect & room.clip;
    // The lines as the painter lays them out in the room, by the alignment.
    const QRectF drawn =
        QFontMetricsF(room.font).boundingRect(QRectF(room.rect), room.flags, room.text);
    if (QRectF(shown).adjusted(-0.01, -0.01, 0.01, 0.01).contains(drawn) ||
        ink_inside(room, shown))
        return QString();
    QString name = widget->objectName();
    if (name.isEmpty()) {
        // Labels built at run time have no name: the nearest named parent says where.
        const QWidget* parent = widget->parentWidget();
        while (parent && parent->objectName().isEmpty())
            parent = parent->parentWidget();
        name = QString::fromLatin1(widget->metaObject()->className()) + " in " +
               (parent ? parent->objectName() : QStringLiteral("?"));
    }
    return QStringLiteral("%1 \"%2\": needs %3 x %4, has %5 x %6")
        .arg(name, QString(room.text).replace(QLatin1Char('\n'), QLatin1String("\\n")))
        .arg(qCeil(drawn.width()))
        .arg(qCeil(drawn.height()))
        .arg(shown.width())
        .arg(shown.height());
}

// The tab texts of one bar that are cut, by the tab or by the bar's own edge.
QStringList misfit_tabs(QTabBar* bar)
{
    QStringList out;
    for (int i = 0; i < bar->count(); ++i) {
        QStyleOptionTab option;
        option.initFrom(bar);
        option.rect = bar->tabRect(i);
        option.text = bar->tabText(i);
        option.shape = bar->shape();
        option.documentMode = bar->documentMode();
        option.iconSize = bar->iconSize();
        const QRect text = bar->style()->subElementRect(QStyle::SE_TabBarTabText, &option, bar);
        const QString cut = misfit(bar->parentWidget(), {bar->tabText(i), text & option.rect,
                                                         Qt::AlignCenter, bar->font(), bar->rect()});
        if (!cut.isEmpty())
            out << "tab of " + cut;
    }
    return out;
}

// Every visible text under `root` that is cut, in the order of the widget tree.
QStringList misfits(QWidget* root)
{
    QStringList out;
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (QWidget* w : widgets) {
        if (!w->isVisible())
            continue;
        QString cut;
        if (auto* button = qobject_cast<QPushButton*>(w)) {
            if (!button->text().isEmpty())
                cut = misfit(w, button_room(button));
        } else if (auto* check = qobject_cast<QCheckBox*>(w)) {
            cut = misfit(w, indicator_room(check, QStyle::SE_CheckBoxContents));
        } else if (auto* radio = qobject_cast<QRadioButton*>(w)) {
            cut = misfit(w, indicator_room(radio, QStyle::SE_RadioButtonContents));
        } else if (auto* label = qobject_cast<QLabel*>(w)) {
            if (label->textFormat() == Qt::RichText ||
                (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text())))
                cut = label->objectName() + " \"" + label->text() + "\": mark-up, not measured";
            else if (!label->text().isEmpty())
                cut = misfit(w, label_room(label));
        } else if (auto* box = qobject_cast<QGroupBox*>(w)) {
            if (!box->title().isEmpty())
                cut = misfit(w, group_title_room(box));
        } else if (auto* bar = qobject_cast<QTabBar*>(w)) {
            out << misfit_tabs(bar);
        }
        if (!cut.isEmpty())
            out << cut;
    }
    return out;
}

void settle()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

// ---------------------------------------------------------------------------
// The measure itself, on widgets cut on purpose

struct CheckRow {
    const char* name;
    std::function<QWidget*(QWidget* parent)> make;
    bool cut;
};

void PrintTo(const CheckRow& row, std::ostream* os)
{
    *os << row.name;
}

template <class W>
W* sized_widget(QWidget* parent, W* widget, int width, int height)
{
    widget->setParent(parent);
    widget->setObjectName(QStringLiteral("probe"));
    widget->setGeometry(0, 0, width, height);
    return widget;
}

QLabel* wrapped_label(QWidget* parent, const char* text, int width, int height)
{
    auto* label = sized_widget(parent, new QLabel(QString::fromUtf8(text)), width, height);
    label->setWordWrap(true);
    return label;
}

const CheckRow kChecks[] = {
    {"ButtonRoomy",
     [](QWidget* p) { return sized_widget(p, new QPushButton("Delete Connection"), 300, 30); },
     false},
    {"ButtonNarrow",
     [](QWidget* p) { return sized_widget(p, new QPushButton("Delete Connection"), 60, 30); },
     true},
    {"CheckBoxSecondLineCut",
     [](QWidget* p) {
         return sized_widget(p, new QCheckBox("Is HUMAN controller\n(it will be not considered)"),
                             400, 14);
     },
     true},
    {"RadioButtonNarrow",
     [](QWidget* p) { return sized_widget(p, new QRadioButton("Destination"), 30, 30); }, true},
    {"LabelRightAlignedNarrow",
     [](QWidget* p) {
         auto* label = sized_widget(p, new QLabel("Version: 3.0.1"), 40, 30);
         label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
         return label;
     },
     true},
    {"LabelWrappedFits",
     [](QWidget* p) { return wrapped_label(p, "one two three four five six", 60, 200); }, false},
    {"LabelWrappedTooLow",
     [](QWidget* p) { return wrapped_label(p, "one two three four five six", 60, 20); }, true},
    {"LabelWrappedWordTooWide",
     [](QWidget* p) { return wrapped_label(p, "Receives variables", 40, 200); }, true},
    {"GroupBoxTitleWiderThanTheBox",
     [](QWidget* p) {
         return sized_widget(p, new QGroupBox("2° Define the boundary trust"), 60, 60);
     },
     true},
};

class FitCheck : public ::testing::TestWithParam<CheckRow> {};

TEST_P(FitCheck, ReportsTheWidgetOnlyWhenItsTextIsCut)
{
    QWidget parent;
    parent.resize(500, 300);
    GetParam().make(&parent);
    parent.show();
    settle();
    const QStringList cut = misfits(&parent);
    if (GetParam().cut) {
        ASSERT_EQ(cut.size(), 1) << cut.join("; ").toStdString();
        EXPECT_TRUE(cut.front().startsWith("probe \"")) << cut.front().toStdString();
    } else {
        EXPECT_EQ(cut, QStringList());
    }
}

INSTANTIATE_TEST_SUITE_P(Measure, FitCheck, ::testing::ValuesIn(kChecks), ByName());

TEST(FitCheck, ReportsACutTabAndSkipsHiddenWidgets)
{
    QTabWidget tabs;
    tabs.resize(120, 80);
    tabs.addTab(new QWidget, "Conflict and reinforcement identification");
    auto* hidden = new QPushButton("A text far too long for its button", tabs.widget(0));
    hidden->setGeometry(0, 0, 20, 20);
    hidden->hide();
    tabs.show();
    settle();
    const QStringList cut = misfits(&tabs);
    ASSERT_EQ(cut.size(), 1) << cut.join("; ").toStdString();
    EXPECT_TRUE(cut.front().startsWith("tab of ")) << cut.front().toStdString();
}

// ---------------------------------------------------------------------------
// A project with something in every list of every page

const char* const kDate = "01/02/2024 10:00:00";

// Answers the boxes and dialogs in order (then "Cancel", or no button), and
// first shows each one and measures its texts, as the analyst would see it.
struct MeasuringAnswers {
    QStringList answers;
    QStringList seen;  // titles
    QStringList cut;

    MeasuringAnswers()
    {
        Modal::set_responder([this](const Modal::Request& r) { return respond(r); });
    }
    ~MeasuringAnswers() { Modal::set_responder({}); }
    MeasuringAnswers(const MeasuringAnswers&) = delete;
    MeasuringAnswers& operator=(const MeasuringAnswers&) = delete;

    QString respond(const Modal::Request& r)
    {
        QWidget* shown = r.dialog;
        if (r.kind == Modal::Request::Kind::Message)
            // A box has no parent window: it is the hidden top-level of that title.
            for (QWidget* top : QApplication::topLevelWidgets())
                if (qobject_cast<QMessageBox*>(top) && !top->isVisible() &&
                    top->windowTitle() == r.title)
                    shown = top;
        if (shown) {
            shown->show();
            settle();
            seen << r.title;
            cut << misfits(shown);
        }
        if (!answers.isEmpty())
            return answers.takeFirst();
        return r.buttons.contains(QStringLiteral("Cancel")) ? QStringLiteral("Cancel") : QString();
    }
};

struct Filled {
    AppWindow app{{"Water plant"}};
    Ui_MainWindow& ui = app.ui();
    int p = AppWindow::project_id("Water plant");

    Filled()
    {
        DB_Goals::insert_to_goals(Goal(0, p, 1, "Keep the tank level in its band", kDate, {}));
        DB_Assumptions::insert_to_assumptions(
            Assumptions(0, p, 1, "The mains supply is stable", kDate, {}));
        const int flood = Fixture::loss(p, 1, "Flooding of the plant room");
        const int overflow = Fixture::hazard(p, 1, "Tank overflows");
        DB_Hazards::insert_to_hazard_losses(Hazard_Loss(0, p, overflow, flood));
        const int limit = Fixture::constraint(p, 1, "The level must stay below the rim");
        DB_Safety_Constraints::insert_to_constraint_hazard(
            Safety_Constraint_Hazard(0, p, limit, overflow));

        const int pump = Fixture::controller(p, "Pump controller");
        const int valve = Fixture::component(p, DB_ID_ACTUATOR, "Inlet valve");
        const int gauge = Fixture::component(p, DB_ID_SENSOR, "Level sensor");
        const int panel = Fixture::component(p, DB_ID_EXT_INFORMATION, "Operator panel");
        const int tank = DB_Components::insert_controlled_process(
            Component(0, DB_ID_CP, p, "Water tank", kDate, std::nullopt));
        for (const int id : {pump, valve, gauge, panel})
            RawDb::exec(QString("UPDATE components SET id_stride_dfd = %1 WHERE id = %2")
                            .arg(DB_ID_PROCESS)
                            .arg(id));

        Responsibility duty(0, "Watch the level", p, 1, pump);
        duty.list_of_ssc.emplace_back(0, 0, limit);
        DB_Responsibility::insert_to_responsibility(duty);

        const int to_valve = Fixture::link(pump, valve);
        const int from_gauge = Fixture::link(gauge, pump);
        Fixture::link(valve, tank);
        Fixture::link(tank, gauge);
        Fixture::link(pump, panel);
        const int open = Fixture::action(pump, "Open valve", p);
        Fixture::carry_act(to_valve, open);
        const int level = Fixture::variable(pump, "Level", p);
        const int high = Fixture::value(level, "High");
        Fixture::value(level, "Low");
        Fixture::carry_var(from_gauge, level);

        const std::vector<Hazard> hazards{Hazard(overflow, p, 1, "", kDate, {})};
        const std::vector<Var_Name_Val> when_high{Var_Name_Val("Level", "High", level, high)};
        const int rule =
            DB_UCA::insert_from_cell(pump, provided_too_late, open, when_high, hazards, UCA_RULE,
                                     true);
        DB_UCA::update(rule, "Opened after the level is high");
        DB_UCA::insert_from_cell(pump, not_provided, open, when_high, hazards, UCA_CELL, true);
        DB_UCA::insert_from_cell(pump, provided, open, when_high, {}, UCA_CELL, false);

        const int safety = DB_Loss_Scenario_Req::insert(
            Loss_Scenario_Req(0, pump, rule, p, pump, pump, valve, "The valve shall confirm",
                              "Valve stuck", "Position switch"));
        DB_Loss_Scenario_Req::update(safety, "Valve stuck", "The valve shall confirm",
                                     "Position switch", "Within 10 ms");
        DB_Saf_Pef_Requirement::insert_to_db("Check in 2 ms", safety, DB_ID_APPLICATION, p, pump);

        const int security = *DB_Sec_Stride_Requirement::insert_to_db(
            "Tampering attack to Pump controller.", "Orders altered", "Sign the orders", "HMAC",
            DB_ID_HIGH, pump, to_valve, DB_ID_PROCESS, DB_ID_TAMPERING, p, "");
        DB_Sec_Stride_Requirement::update(security, "Tampering attack to Pump controller.",
                                          "Orders altered", "Sign the orders", "HMAC", DB_ID_HIGH,
                                          "", "64 KB");
        DB_Sec_Pef_Requirement::insert_to_db("Sign in 1 ms", security, DB_ID_APPLICATION, p, pump);

        const int business =
            *DB_Bus_Requirement::insert_to_db("Keep the cost low", "", pump, p, "Under 5 ms");
        DB_Bus_Pef_Requirement::insert_to_db("One core", business, DB_ID_APPLICATION, p, pump);
        DB_Pef_Res_Requirement::insert_to_db("Half a core", DB_ID_PROCESSOR, p, pump);

        app.w().load_projects();
    }

    // The page of a main tab and sub-tab, opened as the analyst does, the sub-tab first.
    QWidget* open(int main_tab, int sub_tab)
    {
        return open_page(ui, main_tab, sub_tab);
    }

    void click_cell(QTableWidget* table, int row, int column)
    {
        const QRect cell = table->visualItemRect(table->item(row, column));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    }

    // The choices that bring out a page's run-time parts.
    void choose_uca_page()
    {
        ui.combobox_third_controller->setCurrentIndex(0);
        ui.combobox_third_control_action->setCurrentIndex(0);
        click_row(ui.listwidget_third_uca_rule, 0);
        click_row(ui.listwidget_third_uca_cell, 0);
        click_row(ui.listwidget_third_uca_safe, 0);
    }
    void choose_loss_scenario()
    {
        click_row(ui.listwidget_fourth_uca, 0);
        click_row(ui.listwidget_fourth_causal_factor, 0);
    }
    void choose_stride_threat()
    {
        ui.combobox_stride_link->setCurrentIndex(0);
        ui.radiobutton_stride_src->click();
        click_row(ui.listwidget_stride_threats, 0);
    }

    static QWidget* open_page(Ui_MainWindow& ui, int main_tab, int sub_tab)
    {
        ui.tabWidget_main->setCurrentIndex(main_tab == 0 ? 1 : 0);
        QTabWidget* sub = sub_tabs(ui, main_tab);
        if (sub) {
            sub->setCurrentIndex(sub_tab == 0 ? 1 : 0);
            sub->setCurrentIndex(sub_tab);
        }
        ui.tabWidget_main->setCurrentIndex(main_tab);
        settle();
        return sub ? sub->currentWidget() : ui.tabWidget_main->currentWidget();
    }

    // The sub-tab widget of a main tab; null for "Business", which has none.
    static QTabWidget* sub_tabs(Ui_MainWindow& ui, int main_tab)
    {
        QTabWidget* all[] = {ui.tabWidget_safety, ui.tabWidget_security, nullptr,
                             ui.tabWidget_performance};
        return all[main_tab];
    }
};

// What is cut anywhere in the window: the project bar, every tab bar and
// every page, each visited in turn.
QStringList misfits_on_every_page(Ui_MainWindow& ui)
{
    QStringList cut;
    for (int tab = 0; tab < ui.tabWidget_main->count(); ++tab) {
        QTabWidget* sub = Filled::sub_tabs(ui, tab);
        for (int page = 0; page < (sub ? sub->count() : 1); ++page)
            cut << misfits(Filled::open_page(ui, tab, page));
        cut << misfits(ui.groupbox_project) << misfit_tabs(ui.tabWidget_main->tabBar());
        if (sub)
            cut << misfit_tabs(sub->tabBar());
    }
    cut.removeDuplicates();
    return cut;
}

// The filled project, built once for the cases of a suite; each case picks
// what it needs and changes nothing.
template <class Param>
using OnFilledProject = SuiteShared<Param, Filled>;

// ---------------------------------------------------------------------------
// Pages

struct PageCase {
    const char* name;
    int main_tab;
    int sub_tab;
    std::function<void(Filled&)> choose;  // what the analyst picks once there
};

void PrintTo(const PageCase& c, std::ostream* os)
{
    *os << c.name;
}

const PageCase kPages[] = {
    {"PurposeOfTheAnalysis", 0, 0, [](Filled& f) { f.ui.list_saf_hazards->setCurrentRow(0); }},
    {"ControlStructure", 0, 1,
     [](Filled& f) {
         click_row(f.ui.listwidget_controllers, 0);
         click_row(f.ui.listwidget_controller_connection, 0);
         f.ui.button_structure_check->click();
     }},
    {"UnsafeControlActions", 0, 2, [](Filled& f) { f.choose_uca_page(); }},
    {"LossScenarios", 0, 3, [](Filled& f) { f.choose_loss_scenario(); }},
    {"GraphicalControlStructure", 0, 4, nullptr},
    {"StpaReport", 0, 5, nullptr},
    {"DfdElements", 1, 0, nullptr},
    {"Stride", 1, 1, [](Filled& f) { f.choose_stride_threat(); }},
    {"StrideReport", 1, 2, nullptr},
    {"Business", 2, 0, nullptr},
    {"SafetyPerformance", 3, 0,
     [](Filled& f) { click_row(f.ui.listwidget_saf_pef_requirement, 0); }},
    {"SecurityPerformance", 3, 1,
     [](Filled& f) { click_row(f.ui.listwidget_sec_pef_requirement, 0); }},
    {"BusinessPerformance", 3, 2,
     [](Filled& f) { click_row(f.ui.listwidget_bus_pef_requirement, 0); }},
    {"ConflictAndReinforcement", 3, 3, nullptr},
};

using FormFitPage = OnFilledProject<PageCase>;

TEST_P(FormFitPage, EveryTextIsDrawnWhole)
{
    const PageCase& c = GetParam();
    Filled& f = shared();
    ASSERT_EQ(f.app.window->main_win->size(), QSize(1224, 747));
    QWidget* page = f.open(c.main_tab, c.sub_tab);
    MeasuringAnswers boxes;  // the warning check answers with a box
    if (c.choose)
        c.choose(f);
    settle();
    ASSERT_TRUE(page->isVisible());
    EXPECT_EQ(misfits(page), QStringList());
    EXPECT_EQ(boxes.cut, QStringList());
}

INSTANTIATE_TEST_SUITE_P(Window, FormFitPage, ::testing::ValuesIn(kPages), ByName());

TEST(FormFitFrame, ProjectBarAndEveryTabTextAreDrawnWhole)
{
    AppWindow app({"Water plant"});
    ASSERT_EQ(app.ui().label_version->text(), "Version: 3.0.1");
    EXPECT_EQ(misfits_on_every_page(app.ui()), QStringList());
}

// ---------------------------------------------------------------------------
// Dialogs, opened by the real handlers, measured as shown, then cancelled

struct DialogCase {
    const char* name;
    int main_tab;
    int sub_tab;
    QStringList answers;                // to the boxes before the dialog
    std::function<void(Filled&)> open;  // the analyst's way to the dialog
    QStringList seen;                   // the boxes and the dialog, by title
};

void PrintTo(const DialogCase& c, std::ostream* os)
{
    *os << c.name;
}

const DialogCase kDialogs[] = {
    {"NewProject", 0, 0, {}, [](Filled& f) { f.ui.button_add_projects->click(); },
     {"Adding new project"}},
    {"UcaDescription", 0, 2, {},
     [](Filled& f) {
         f.choose_uca_page();
         click_row(f.ui.listwidget_third_uca_rule, 0);
         f.ui.button_third_description_uca_rule->click();
     },
     {"Change UCA description"}},
    {"UcaCellHazards", 0, 2, {"Hazardous cell rule"},
     [](Filled& f) {
         f.choose_uca_page();
         // Level "Low" has no entry yet; column 1 is the first type.
         f.click_cell(f.ui.tablewidget_third_context, 1, 1);
     },
     {"Rule creation", "Create new UCA by the cell"}},
    {"Recommendation", 0, 3, {},
     [](Filled& f) {
         f.choose_loss_scenario();
         f.ui.button_fourth_create_causal_factor->click();
     },
     {"Adding new recommendation"}},
    {"StrideRecommendation", 1, 1, {},
     [](Filled& f) {
         f.choose_stride_threat();
         f.ui.button_stride_add->click();
     },
     {"Create STRIDE recommendation"}},
    {"BusinessRequirement", 2, 0, {}, [](Filled& f) { f.ui.button_bus_add->click(); },
     {"Create Performance recommendation"}},
    {"ResourceRequirement", 3, 0, {},
     [](Filled& f) {
         click_row(f.ui.listwidget_saf_pef_requirement, 0);
         click_row(f.ui.listwidget_saf_pef_resource, 0);
         f.ui.button_saf_pef_add->click();
     },
     {"Create Performance recommendation"}},
    {"RecommendationWithPerformance", 3, 3, {"Update"},
     [](Filled& f) {
         click_row(f.ui.listwidget_saf_conflict_requirement, 0);
         f.ui.button_conflict_saf_req->click();
     },
     {"Change recommendation", "Adding new recommendation"}},
    {"StrideRecommendationWithPerformance", 3, 3, {"Update"},
     [](Filled& f) {
         click_row(f.ui.listwidget_sec_conflict_requirement, 0);
         f.ui.button_conflict_sec_req->click();
     },
     {"Change  recommendation", "Create STRIDE recommendation"}},
    {"BusinessRequirementWithPerformance", 3, 3, {"Update"},
     [](Filled& f) {
         click_row(f.ui.listwidget_bus_conflict_requirement, 0);
         f.ui.button_conflict_bus_req->click();
     },
     {"Change recommendation", "Create Performance recommendation"}},
    {"ControllerResourceRequirement", 3, 3, {},
     [](Filled& f) { f.ui.button_conflict_res_create->click(); },
     {"Create Performance recommendation"}},
};

using FormFitDialog = OnFilledProject<DialogCase>;

TEST_P(FormFitDialog, EveryTextIsDrawnWhole)
{
    const DialogCase& c = GetParam();
    Filled& f = shared();
    f.open(c.main_tab, c.sub_tab);
    MeasuringAnswers boxes;
    boxes.answers = c.answers;
    c.open(f);
    EXPECT_EQ(boxes.seen, c.seen);
    EXPECT_EQ(boxes.cut, QStringList());
}

INSTANTIATE_TEST_SUITE_P(Window, FormFitDialog, ::testing::ValuesIn(kDialogs), ByName());

// ---------------------------------------------------------------------------
// A wider face than the program's

// The object name and the minimum and maximum sizes of each named widget.
std::map<QString, std::pair<QSize, QSize>> bounds(QWidget* root)
{
    std::map<QString, std::pair<QSize, QSize>> out;
    for (QWidget* w : root->findChildren<QWidget*>())
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
            out[w->objectName()] = {w->minimumSize(), w->maximumSize()};
    return out;
}

// Where fontconfig has no Liberation Sans it gives a wider face, such as
// DejaVu Sans: the buttons and labels whose texts then pass their drawn sizes
// grow to their size hints, the rest keeps its bounds, and every text shows.
TEST(FormFitWideFace, GrowsOnlyWhatNoLongerFitsAndThenEveryTextIsDrawnWhole)
{
    std::map<QString, std::pair<QSize, QSize>> drawn;
    {
        AppWindow program;
        drawn = bounds(program.window->main_win.get());
    }
    const QFont program_font = QApplication::font();
    QFont wide = program_font;
    wide.setFamily(QStringLiteral("DejaVu Sans"));
    QApplication::setFont(wide);
    {
        AppWindow app({"Water plant"});
        QWidget* window = app.window->main_win.get();
        ASSERT_EQ(QFontInfo(app.ui().button_add_projects->font()).family(), "DejaVu Sans");
        QStringList grown;
        for (const auto& [name, now] : bounds(window)) {
            const auto before = drawn.find(name);
            if (before == drawn.end()) {
                ADD_FAILURE() << "not in the program's window: " << name.toStdString();
                continue;
            }
            const auto& [min, max] = before->second;
            if (now.first == min && now.second == max)
                continue;
            QWidget* w = window->findChild<QWidget*>(name);
            grown << name;
            EXPECT_TRUE(qobject_cast<QAbstractButton*>(w) || qobject_cast<QLabel*>(w))
                << name.toStdString();
            // Larger only, and only up to the size hint.
            EXPECT_TRUE(now.first.width() >= min.width() && now.first.height() >= min.height() &&
                        now.second.width() >= max.width() && now.second.height() >= max.height())
                << name.toStdString();
            const QSize hint = w->sizeHint();
            EXPECT_TRUE(now.second.width() == max.width() || now.second.width() == hint.width())
                << name.toStdString();
            EXPECT_TRUE(now.second.height() == max.height() || now.second.height() == hint.height())
                << name.toStdString();
            // A fixed size stays fixed.
            EXPECT_EQ(min.width() == max.width(), now.first.width() == now.second.width())
                << name.toStdString();
        }
        for (const char* needed : {"button_delete_controller_connection", "label_version"})
            EXPECT_TRUE(grown.contains(QLatin1String(needed))) << needed;
        EXPECT_EQ(misfits_on_every_page(app.ui()), QStringList());
    }
    QApplication::setFont(program_font);
}

}  // namespace
