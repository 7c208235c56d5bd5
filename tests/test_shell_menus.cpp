// The help menus open their pictures in the desktop's viewer; the about box.
#include "About.h"
#include "app.h"
#include "support/AppWindow.h"
#include "support/Rows.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>

#include <gtest/gtest.h>

namespace {

// Menu entries as text, each separator as "---", so order and grouping compare as one list.
QStringList entries(QMenu* menu)
{
    QStringList out;
    for (const QAction* a : menu->actions())
        out << (a->isSeparator() ? QStringLiteral("---") : a->text());
    return out;
}

}  // namespace

TEST(Menus, EntriesInOrder)
{
    AppWindow app;
    EXPECT_EQ(app.ui().menu_ontology_stpa->title(), "STPA ontology");
    EXPECT_EQ(
        entries(app.ui().menu_ontology_stpa),
        QStringList({"STPA Step 1 - Purpose of the analysis", "STPA Step 2 - Control structure",
                     "STPA Step 3 - Unsafe Control Actions", "STPA Step 4 - Loss scenarios", "---",
                     "Full STPA ontology"}));
    EXPECT_EQ(app.ui().menu_ontology_stride->title(), "Security ontology");
    EXPECT_EQ(
        entries(app.ui().menu_ontology_stride),
        QStringList({"STRIDE - DFD Mapping", "STRIDE - Security", "---", "Full STRIDE ontology"}));
    EXPECT_EQ(app.ui().menu_ontology_help->title(), "About");
    EXPECT_EQ(entries(app.ui().menu_ontology_help), QStringList({"Information"}));
}

// One help entry: the MainWindow member holding its action, and the picture file expected under
// Ontologies.
struct PictureEntry {
    const char* name;
    // Pointer to a QAction* member of MainWindow, applied to the live window with .* in the test.
    QAction* MainWindow::*action;
    const char* file;
};

const PictureEntry kPictureEntries[] = {
    {"StepOne", &MainWindow::stpaOne, "step_one_stpa.png"},
    {"StepTwo", &MainWindow::stpaTwo, "step_two_stpa.png"},
    {"StepThree", &MainWindow::stpaThree, "step_three_stpa.png"},
    {"StepFour", &MainWindow::stpaFour, "step_four_stpa.png"},
    {"FullStpa", &MainWindow::helpContentOntology, "safety_ontology.png"},
    {"StrideDfdMapping", &MainWindow::strideDfd, "security_dfd_map.png"},
    {"StrideSecurity", &MainWindow::strideSecurity, "security_stride.png"},
    {"FullStride", &MainWindow::strideOntology, "security_ontology.png"},
};

class MenuPicture : public ::testing::TestWithParam<PictureEntry> {};

TEST_P(MenuPicture, OpensInTheViewer)
{
    AppWindow app;
    // Reads this case's action from the window under test.
    QAction* action = app.w().*GetParam().action;
    const char* file = GetParam().file;
    const QString path = QStringLiteral("Ontologies/") + file;

    // Missing: one line, the desktop is not asked.
    app.modal.seen.clear();
    app.out.clear();
    action->trigger();
    EXPECT_TRUE(app.modal.seen.empty());
    ASSERT_EQ(app.out.size(), 1);
    EXPECT_TRUE(app.out[0].contains(path)) << app.out[0].toStdString();

    // Present: handed to the viewer, nothing printed.
    QFile picture(path);
    ASSERT_TRUE(picture.open(QIODevice::WriteOnly));
    picture.close();
    app.out.clear();
    action->trigger();
    ASSERT_EQ(app.modal.seen.size(), 1u);
    EXPECT_EQ(app.modal.seen[0].kind, Modal::Request::Kind::Viewer);
    EXPECT_EQ(app.modal.seen[0].path, path);
    EXPECT_TRUE(app.out.isEmpty());

    // The desktop refuses: one line, and the next choice tries again.
    app.modal.refuse_viewer();
    action->trigger();
    ASSERT_EQ(app.out.size(), 1);
    EXPECT_TRUE(app.out[0].contains(path));
    action->trigger();
    EXPECT_EQ(app.modal.seen.size(), 3u);
    EXPECT_EQ(app.out.size(), 1);
}

INSTANTIATE_TEST_SUITE_P(Menus, MenuPicture, ::testing::ValuesIn(kPictureEntries), ByName());

TEST(Menus, MissingOntologiesFolder)
{
    AppWindow app;
    // With the whole folder gone, each trigger prints its own line and neither asks the viewer.
    ASSERT_TRUE(QDir("Ontologies").removeRecursively());
    app.w().strideOntology->trigger();
    app.w().strideOntology->trigger();
    EXPECT_EQ(app.out.size(), 2);
    EXPECT_TRUE(app.modal.seen.empty());
}

TEST(Menus, AboutBox)
{
    AppWindow app;
    app.w().helpContentAbout->trigger();
    ASSERT_EQ(app.modal.seen.size(), 1u);
    const Modal::Request& box = app.modal.seen[0];
    EXPECT_EQ(box.title, "Attention");
    EXPECT_EQ(box.icon, QMessageBox::Information);
    EXPECT_EQ(box.buttons, QStringList{"OK"});
    // Split on '\n', so each empty string stands for a blank line in the box; the contact line is
    // built from About's constants.
    const QStringList lines = box.text.split('\n');
    EXPECT_EQ(
        lines,
        QStringList({About::ATTRIBUTION, "", "",
                     QString("For more information, please send an e-mail to ") +
                         About::CONTACT_ONE + " and " + About::CONTACT_TWO + ".",
                     "", "Support material: STPA Handbook, by the authors: Kestavin and Morrowel.",
                     "", "", "Software version 3.0.1"}));
}
