// The help menus of the main window, with their pictures, and the about box.
#include "app.h"

#include "About.h"
#include "Base/Paths.h"
#include "Base/Stdout.h"
#include "Constant.h"
#include "Gui/Modal.h"
#include "Gui/Wire.h"

#include <QAction>
#include <QFileInfo>

// Creates each help action with the main window as its Qt parent, so it is deleted with that
// window, wires its triggered signal to one loader below, and adds it to one of three menus from
// the form. A menu keeps actions in the order they are added, so the order of the addAction calls
// is the order users see.
void MainWindow::build_help_menus()
{
    // The raw pointer only names the parent; the window itself stays held by main_win.
    QMainWindow* owner = main_win.get();

    helpContentOntology = new QAction(QStringLiteral("Full STPA ontology"), owner);
    WIRE(helpContentOntology, &QAction::triggered, load_image);
    stpaOne = new QAction(QStringLiteral("STPA Step 1 - Purpose of the analysis"), owner);
    WIRE(stpaOne, &QAction::triggered, load_image_step_one);
    stpaTwo = new QAction(QStringLiteral("STPA Step 2 - Control structure"), owner);
    WIRE(stpaTwo, &QAction::triggered, load_image_step_two);
    stpaThree = new QAction(QStringLiteral("STPA Step 3 - Unsafe Control Actions"), owner);
    WIRE(stpaThree, &QAction::triggered, load_image_step_three);
    stpaFour = new QAction(QStringLiteral("STPA Step 4 - Loss scenarios"), owner);
    WIRE(stpaFour, &QAction::triggered, load_image_step_four);
    // The four steps come first, then a separator, then the full ontology as the last entry.
    ui->menu_ontology_stpa->addAction(stpaOne);
    ui->menu_ontology_stpa->addAction(stpaTwo);
    ui->menu_ontology_stpa->addAction(stpaThree);
    ui->menu_ontology_stpa->addAction(stpaFour);
    ui->menu_ontology_stpa->addSeparator();
    ui->menu_ontology_stpa->addAction(helpContentOntology);

    // The STRIDE menu follows the same pattern: two partial pictures, a separator, then the full
    // ontology.
    strideDfd = new QAction(QStringLiteral("STRIDE - DFD Mapping"), owner);
    WIRE(strideDfd, &QAction::triggered, load_image_stride_dfd_map);
    strideSecurity = new QAction(QStringLiteral("STRIDE - Security"), owner);
    WIRE(strideSecurity, &QAction::triggered, load_image_stride_security);
    strideOntology = new QAction(QStringLiteral("Full STRIDE ontology"), owner);
    WIRE(strideOntology, &QAction::triggered, load_image_stride);
    ui->menu_ontology_stride->addAction(strideDfd);
    ui->menu_ontology_stride->addAction(strideSecurity);
    ui->menu_ontology_stride->addSeparator();
    ui->menu_ontology_stride->addAction(strideOntology);

    helpContentAbout = new QAction(QStringLiteral("Information"), owner);
    WIRE(helpContentAbout, &QAction::triggered, load_about);
    ui->menu_ontology_help->addAction(helpContentAbout);
}

// Turns a stored path into a disk path with Paths::disk_path, then hands it to the desktop viewer.
// Each failure is only printed with Stdout::print_line before returning, so the user sees no
// dialog.
void MainWindow::open_help_picture(const char* stored_path)
{
    const QString path = Paths::disk_path(QString::fromUtf8(stored_path));
    // The desktop reports success even for a file that is not there.
    if (!QFileInfo(path).isFile()) {
        // isFile is false both for a missing path and for a directory, so either case ends here
        // without calling the viewer.
        Stdout::print_line(QStringLiteral("Cannot open %1: no such file").arg(path));
        return;
    }
    // Reached only for an existing regular file; a false return is printed, not shown to the user.
    if (!Modal::open_in_viewer(path))
        Stdout::print_line(
            QStringLiteral("Cannot open %1: the desktop has no viewer for it").arg(path));
}

// Each of the eight loaders from here down passes one path constant to open_help_picture and adds
// nothing of its own.
void MainWindow::load_image()
{
    open_help_picture(Constant::IMAGE_STPA_FULL_PATH);
}

void MainWindow::load_image_step_one()
{
    open_help_picture(Constant::IMAGE_STPA_ONE_PATH);
}

void MainWindow::load_image_step_two()
{
    open_help_picture(Constant::IMAGE_STPA_TWO_PATH);
}

void MainWindow::load_image_step_three()
{
    open_help_picture(Constant::IMAGE_STPA_THREE_PATH);
}

void MainWindow::load_image_step_four()
{
    open_help_picture(Constant::IMAGE_STPA_FOUR_PATH);
}

void MainWindow::load_image_stride_dfd_map()
{
    open_help_picture(Constant::IMAGE_STRIDE_DFD_MAP_PATH);
}

void MainWindow::load_image_stride_security()
{
    open_help_picture(Constant::IMAGE_STRIDE_SECURITY_PATH);
}

void MainWindow::load_image_stride()
{
    open_help_picture(Constant::IMAGE_STRIDE_FULL_PATH);
}

// Joins the lines with newlines, so each empty QString becomes a blank line. Two empties in a row
// between lines A and B give "A\n\n\nB", which is two blank lines between them.
void MainWindow::load_about()
{
    const QStringList lines = {
        QString::fromUtf8(About::ATTRIBUTION),
        QString(),
        QString(),
        QStringLiteral("For more information, please send an e-mail to %1 and %2.")
            .arg(QString::fromUtf8(About::CONTACT_ONE), QString::fromUtf8(About::CONTACT_TWO)),
        QString(),
        QStringLiteral("Support material: STPA Handbook, by the authors: Kestavin and Morrowel."),
        QString(),
        QString(),
        QStringLiteral("Software version ") + QString::fromUtf8(Constant::VERSION),
    };
    showdialog(QStringLiteral("Attention"), lines.join(QLatin1Char('\n')));
}
