// Handlers and loaders of "Graphical Control Structure".
//
// A picture is copied into Files and checked before its slot names it, and the
// slot's old copy goes only after that, so a failure at any step leaves the
// slot showing a picture that exists. Only copies inside Files are ever
// removed: a stored path is data, and a crafted one must not delete elsewhere.
#include "pages/system_model/pictures.h"

#include "app.h"

#include "Constant.h"
#include "Database/DB.h"
#include "Database/safety/DB_Project_Files.h"
#include "Tools/Dates.h"
#include "Gui/Modal.h"
#include "Base/Paths.h"
#include "Base/Stdout.h"
#include "Gui/Wire.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPixmap>

namespace {

const char* const kWrongFormatTitle = "Wrong format";
const char* const kWrongFormatText = "Please select only image files (PNG or JPG)";

// A stored path is free when nothing on disk answers to it, not even a
// dangling link.
bool taken(const QString& stored)
{
    const QFileInfo file(Paths::disk_path(stored));
    return file.exists() || file.isSymLink();
}

// The stored path itself, or with "_1", "_2", ... before its extension when a
// file has that name already (two uploads within one second).
QString free_target(const QString& stored)
{
    const int dot = stored.lastIndexOf(QLatin1Char('.'));
    const QString stem = stored.left(dot);
    const QString extension = stored.mid(dot);
    QString candidate = stored;
    for (int n = 1; taken(candidate); ++n)
        candidate = stem + QStringLiteral("_") + QString::number(n) + extension;
    return candidate;
}

// True for a stored path that names a regular file directly inside Files,
// other than `keep`: the only files this page removes.
bool removable_copy(const QString& stored, const QString& keep)
{
    if (stored.isEmpty())
        return false;
    const QFileInfo file(Paths::disk_path(stored));
    if (!file.isFile())
        return false;
    const QString files = QDir(QString::fromLatin1(Constant::FILES_REPO)).canonicalPath();
    const QString real = file.canonicalFilePath();
    if (files.isEmpty() || QFileInfo(real).absolutePath() != files)
        return false;
    return keep.isEmpty() || real != QFileInfo(Paths::disk_path(keep)).canonicalFilePath();
}

// Read afresh every time: QPixmap's own cache keys a file by its name and a
// time to the second, and a copy's name can come back within one second
// (delete, then upload again), which would show the old picture.
QPixmap picture(const QString& stored)
{
    return QPixmap::fromImage(QImage(Paths::disk_path(stored)));
}

void remove_copy(const QString& stored, const QString& keep = QString())
{
    if (!removable_copy(stored, keep))
        return;
    if (!QFile::remove(Paths::disk_path(stored)))
        Stdout::print_line(QStringLiteral("Could not remove the picture ") + stored);
}

void upload(int slot, QLabel* label)
{
    const QString chosen =
        Modal::open_file_name(QStringLiteral("Open file"), QStringLiteral("./Files"),
                              QStringLiteral("Images (*.jpeg *.jpg)"));
    const QString stamp = Dates::now(Constant::DATETIME_MASK_FILE_COPY);
    const QFileInfo source(chosen);
    if (chosen.isEmpty() || !source.exists())
        return;
    // A folder or an unreadable file named like a picture is no picture.
    const QString named = source.isFile() && source.isReadable() ? get_file_extension(chosen, stamp)
                                                                 : QStringLiteral("0");
    if (named == QLatin1String("0")) {
        showdialog(QString::fromLatin1(kWrongFormatTitle), QString::fromLatin1(kWrongFormatText));
        return;
    }

    const QString target = free_target(named);
    const QString copy = Paths::disk_path(target);
    const auto failed = [] {
        showdialog(QStringLiteral("Error"),
                   QStringLiteral("ry again, Try to import only files PNG or JPG"));
    };
    if (!QFile::copy(chosen, copy)) {
        failed();
        return;
    }

    QString previous;
    int id = 0;
    try {
        DB::Scope scope;
        previous = DB_Project_Files::select_images_by_project(id_project, slot);
        id = DB_Project_Files::insert_control_srtucture_file(id_project, target, stamp, slot);
        scope.commit();
    } catch (...) {
        QFile::remove(copy);
        throw;
    }
    if (id <= 0) {
        QFile::remove(copy);
        failed();
        return;
    }
    remove_copy(previous, target);
    showdialog(QStringLiteral("Success"), QStringLiteral("Image imported"));
    label->setPixmap(picture(target));
}

// False, changing nothing, when the analyst keeps the picture.
bool erase(int slot, const char* ordinal)
{
    const QString word = QString::fromLatin1(ordinal);
    if (!Modal::confirm(QStringLiteral("Delete ") + word + QStringLiteral(" image"),
                        QStringLiteral("Are you sure that you to delete the ") + word +
                            QStringLiteral(" image?"),
                        QStringLiteral("Delete"), QStringLiteral("Cancel")))
        return false;
    QString path;
    {
        DB::Scope scope;
        path = DB_Project_Files::select_images_by_project(id_project, slot);
        DB_Project_Files::delete_file(id_project, slot);
        scope.commit();
    }
    remove_copy(path);
    return true;
}

}  // namespace

QString get_file_extension(const QString& chosen, const QString& time_stamp)
{
    // The file's own extension, never a ".png" met in a folder name on the way.
    const QString suffix = QFileInfo(chosen).suffix().toLower();
    if (suffix != QLatin1String("png") && suffix != QLatin1String("jpg") &&
        suffix != QLatin1String("jpeg"))
        return QStringLiteral("0");
    return QString::fromLatin1(Constant::FILES_REPO) + QStringLiteral("\\") +
           QString::number(id_project) + QStringLiteral("_") + time_stamp + QStringLiteral(".") +
           suffix;
}

PicturesPage::PicturesPage(Ui_MainWindow& ui) : ui_(ui)
{
}

QLabel* PicturesPage::label(int slot) const
{
    switch (slot) {
    case 1: return ui_.label_image_pic_one;
    case 2: return ui_.label_image_pic_two;
    case 3: return ui_.label_image_pic_three;
    }
    return nullptr;
}

void MainWindow::on_button_select_file_one_clicked()
{
    upload(1, pictures_page->label(1));
}
void MainWindow::on_button_select_file_two_clicked()
{
    upload(2, pictures_page->label(2));
}
void MainWindow::on_button_select_file_three_clicked()
{
    upload(3, pictures_page->label(3));
}

void MainWindow::on_button_delete_file_one_clicked()
{
    if (erase(1, "first"))
        load_control_structure_image();
}
void MainWindow::on_button_delete_file_two_clicked()
{
    if (erase(2, "second"))
        load_control_structure_image();
}
void MainWindow::on_button_delete_file_three_clicked()
{
    if (erase(3, "third"))
        load_control_structure_image();
}

void MainWindow::load_control_structure_image()
{
    QString paths[3];
    {
        DB::Scope scope;
        for (int slot = 1; slot <= 3; ++slot)
            paths[slot - 1] = DB_Project_Files::select_images_by_project(id_project, slot);
        scope.commit();
    }
    const QPixmap placeholder = picture(QString::fromLatin1(Constant::DEFAULT_IMAGE_PATH));
    for (int slot = 1; slot <= 3; ++slot) {
        QLabel* label = pictures_page->label(slot);
        const QString& path = paths[slot - 1];
        // A stored path whose file is gone shows an empty picture.
        label->setPixmap(path.isEmpty() ? placeholder : picture(path));
    }
}

// ---------------------------------------------------------------------------
// Wiring

void MainWindow::connect_pictures_page()
{
    WIRE(ui->button_open_file_one, &QPushButton::clicked, on_button_select_file_one_clicked);
    WIRE(ui->button_open_file_two, &QPushButton::clicked, on_button_select_file_two_clicked);
    WIRE(ui->button_open_file_three, &QPushButton::clicked, on_button_select_file_three_clicked);
    WIRE(ui->button_delete_file_one, &QPushButton::clicked, on_button_delete_file_one_clicked);
    WIRE(ui->button_delete_file_two, &QPushButton::clicked, on_button_delete_file_two_clicked);
    WIRE(ui->button_delete_file_three, &QPushButton::clicked, on_button_delete_file_three_clicked);
}
