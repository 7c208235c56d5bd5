// "Graphical Control Structure": three picture slots, driven through the real
// buttons with the file dialog and the boxes answered. What the slots store is
// read back from the database and what they copy or remove from the folders.
#include "Constant.h"
#include "Tools/Dates.h"
#include "app.h"
#include "support/AppWindow.h"
#include "support/RawDb.h"
#include "support/Widgets.h"

#include <QColor>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace Widgets;

namespace {

// Makes any missing parent folders, then saves a solid-colour PNG of exactly width by height, so a
// label's pixmap size shows which file was loaded. ASSERT_TRUE inside a void helper leaves only
// this helper on failure; the calling test carries on.
void write_picture(const QString& path, int width, int height)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(40, 90, 160));
    ASSERT_TRUE(image.save(path, "PNG")) << path.toStdString();
}

// Writes raw bytes rather than a picture; the tests use it to occupy a file name with content
// ("taken") that no upload could produce.
void write_text(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// Gives an empty array for a file that cannot be opened, so comparing a missing copy with an
// existing picture fails rather than throwing.
QByteArray read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// An empty size here means the label shows no pixmap at all, as opposed to the placeholder.
QSize shown(const QLabel* label)
{
    return label->pixmap(Qt::ReturnByValue).size();
}

// The files in Files, by name.
QStringList copies()
{
    // Paths are relative to the working folder; the count of entries is what the tests use to see
    // that old copies were removed.
    return QDir(QStringLiteral("Files"))
        .entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
}

// The file a stored path names ("Files\a.png" -> "Files/a.png").
QString on_disk(const QString& stored)
{
    // The copy is needed because replace works in place and the parameter is const.
    QString path = stored;
    return path.replace('\\', '/');
}

// Size of the picture the Pictures constructor writes at Constant::DEFAULT_IMAGE_PATH; a label of
// this size shows a slot with nothing stored.
const QSize kPlaceholder(4, 3);

// The page of project "P" with the placeholder picture in place.
struct Pictures {
    AppWindow app{{"P"}};
    // The project id goes into every SQL query below and into the names of copied files.
    int p = AppWindow::project_id("P");
    Ui_MainWindow& ui = app.ui();

    // The placeholder must exist before enter() so that empty slots have something to show.
    Pictures() { write_picture(QString::fromLatin1(Constant::DEFAULT_IMAGE_PATH), 4, 3); }

    // Switching to this tab makes the page load the three slots, so tests arrange files and rows
    // first and call this afterwards.
    void enter() { ui.tabWidget_safety->setCurrentIndex(4); }

    // Slots are numbered 1 to 3; any number other than 1 or 2 gives the third slot's widgets.
    QPushButton* upload_button(int slot) const
    {
        return slot == 1   ? ui.button_open_file_one
               : slot == 2 ? ui.button_open_file_two
                           : ui.button_open_file_three;
    }
    QPushButton* delete_button(int slot) const
    {
        return slot == 1   ? ui.button_delete_file_one
               : slot == 2 ? ui.button_delete_file_two
                           : ui.button_delete_file_three;
    }
    QLabel* label(int slot) const
    {
        return slot == 1   ? ui.label_image_pic_one
               : slot == 2 ? ui.label_image_pic_two
                           : ui.label_image_pic_three;
    }

    void upload(int slot, const QString& path)
    {
        // The dialog is answered from the modal seam when it opens, so the choice must be queued
        // before the button is pressed.
        app.modal.choose_file(path);
        press(upload_button(slot));
    }

    // Precondition: at least one box or dialog has been recorded.
    const Modal::Request& last_box() const { return app.modal.seen.back(); }

    // The slot's stored path, "" for none.
    QString stored(int slot) const
    {
        // The slot number is matched against order_file, so slot 1 is the row with order_file 1
        // for this project.
        return RawDb::value(
            QString("SELECT file_path FROM project_files WHERE id_project = %1 AND order_file = %2")
                .arg(p)
                .arg(slot));
    }

    // Counts rows of every project, not only project "P".
    int rows() const { return RawDb::value("SELECT count(*) FROM project_files").toInt(); }

    void store(int slot, const QString& path)
    {
        // Inserts directly, bypassing the page, to set up rows the page would not write itself;
        // the path is pasted into an SQL literal, so paths given here must contain no single
        // quote.
        RawDb::exec(QString("INSERT INTO project_files (id_project, identification, file_path, "
                            "creation_date, order_file) VALUES (%1, 'STPA_2', '%2', 'then', %3)")
                        .arg(p)
                        .arg(path)
                        .arg(slot));
    }
};

}  // namespace

TEST(PictureSlots, UploadCopiesThePictureIntoFilesUnderTheProjectAndTheTime)
{
    Pictures s;
    write_picture("pics/plan.png", 10, 7);
    // A stored row whose file does not exist, to check that the page shows nothing for it instead
    // of the placeholder.
    s.store(3, "Files\\gone.png");
    s.enter();
    EXPECT_EQ(shown(s.label(1)), kPlaceholder);
    EXPECT_EQ(shown(s.label(2)), kPlaceholder);
    EXPECT_TRUE(shown(s.label(3)).isEmpty()) << "a stored picture whose file is gone";

    s.upload(1, "pics/plan.png");
    // The file dialog is the first request recorded; the success box comes after it.
    const Modal::Request& dialog = s.app.modal.seen.at(0);
    EXPECT_EQ(dialog.kind, Modal::Request::Kind::OpenFile);
    EXPECT_EQ(dialog.title, "Open file");
    EXPECT_EQ(dialog.directory, "./Files");
    EXPECT_EQ(dialog.filter, "Images (*.jpeg *.jpg)");
    EXPECT_EQ(s.last_box().title, "Success");
    EXPECT_EQ(s.last_box().text, "Image imported");

    const QString stored = s.stored(1);
    // Expects "Files\", the project id, an underscore, a year_month_day_hour_minute_second stamp
    // and the source's own extension; the captured stamp must equal the row's creation_date.
    const QRegularExpressionMatch name =
        QRegularExpression(
            QString("^Files\\\\%1_(\\d{4}_\\d\\d_\\d\\d_\\d\\d_\\d\\d_\\d\\d)\\.png$").arg(s.p))
            .match(stored);
    ASSERT_TRUE(name.hasMatch()) << stored.toStdString();
    EXPECT_EQ(RawDb::value("SELECT creation_date FROM project_files WHERE order_file = 1"),
              name.captured(1));
    // Byte-for-byte equality shows a plain copy, not a re-encoded image.
    EXPECT_EQ(read(on_disk(stored)), read("pics/plan.png"));
    EXPECT_EQ(shown(s.label(1)), QSize(10, 7));
}

TEST(PictureSlots, ReplacingRemovesOnlyTheSlotsOldCopy)
{
    Pictures s;
    write_picture("pics/a.png", 5, 5);
    write_picture("pics/b.png", 6, 6);
    s.enter();
    s.upload(1, "pics/a.png");
    // Both slots start from the same source, so what follows shows that removal goes by the slot's
    // stored path, not by content.
    s.upload(2, "pics/a.png");
    const QString first = s.stored(1);
    const QString other_slot = s.stored(2);

    s.upload(1, "pics/b.png");
    const QString second = s.stored(1);
    EXPECT_NE(second, first);
    // The first copy of slot 1 is gone while slot 2's copy survives, and the row count stays 2, so
    // replacing updates the row instead of adding one.
    EXPECT_FALSE(QFileInfo::exists(on_disk(first)));
    EXPECT_EQ(read(on_disk(second)), read("pics/b.png"));
    EXPECT_TRUE(QFileInfo::exists(on_disk(other_slot)));
    EXPECT_EQ(s.rows(), 2);

    // The dialog opens in Files: choosing the slot's own copy keeps the picture.
    s.upload(1, on_disk(second));
    const QString third = s.stored(1);
    EXPECT_NE(third, second);
    EXPECT_EQ(read(on_disk(third)), read("pics/b.png"));
    // Two files remain, slot 2's and the new copy of slot 1; the chosen source itself was removed.
    EXPECT_EQ(copies().size(), 2);
    EXPECT_EQ(shown(s.label(1)), QSize(6, 6));
}

TEST(PictureSlots, ANameAlreadyTakenGetsANumberBeforeTheExtension)
{
    Pictures s;
    write_picture("pics/plan.png", 5, 5);
    // Whatever second the upload falls in, its name and the first number are taken.
    const QDateTime now = QDateTime::currentDateTime();
    // Five consecutive seconds are covered, so an upload finishing within five seconds of now
    // finds both "<stem>.png" and "<stem>_1.png" already taken and must go to "_2".
    for (int second = 0; second < 5; ++second) {
        const QString stem = QString("Files/%1_").arg(s.p) +
                             Dates::format(Constant::DATETIME_MASK_FILE_COPY, now.addSecs(second));
        write_text(stem + ".png", "taken");
        write_text(stem + "_1.png", "taken");
    }
    s.enter();

    s.upload(1, "pics/plan.png");
    EXPECT_TRUE(s.stored(1).endsWith("_2.png")) << s.stored(1).toStdString();
    EXPECT_EQ(read(on_disk(s.stored(1))), read("pics/plan.png"));
    // The second upload finds "_2" taken as well, so its copy gets another name.
    s.upload(2, "pics/plan.png");
    EXPECT_NE(s.stored(2), s.stored(1));
    EXPECT_EQ(read(on_disk(s.stored(2))), read("pics/plan.png"));
    for (const QString& name : copies()) {
        // Every file except the two uploads' copies must still hold "taken", showing no existing
        // file was overwritten.
        if (!name.endsWith("_2.png") && !name.endsWith("_3.png")) {
            EXPECT_EQ(read("Files/" + name), "taken") << name.toStdString();
        }
    }
}

namespace {

// What the case puts at its path before the upload: a picture, a folder, or nothing.
enum class Source { File, Folder, Nothing };

struct FormatCase {
    const char* name;
    const char* path;
    Source source;
    // Decides whether a "Wrong format" box is expected when nothing is copied; false means the
    // attempt ends silently.
    const char* extension;  // of the copy; null when nothing is copied
    bool wrong_format;
};

class ChosenFile : public ::testing::TestWithParam<FormatCase> {};

}  // namespace

TEST_P(ChosenFile, IsCopiedUnderItsOwnExtensionOrRefused)
{
    const FormatCase& c = GetParam();
    Pictures s;
    // The content is always PNG, so acceptance or refusal depends on the path alone, never on the
    // bytes.
    if (c.source == Source::File)
        write_picture(c.path, 3, 3);
    if (c.source == Source::Folder)
        QDir().mkpath(c.path);
    s.enter();

    s.upload(1, c.path);
    if (c.extension) {
        EXPECT_EQ(s.last_box().title, "Success");
        EXPECT_TRUE(s.stored(1).endsWith(c.extension)) << s.stored(1).toStdString();
        EXPECT_EQ(read(on_disk(s.stored(1))), read(c.path));
        // Cases that copy stop here; the rest check that nothing was written at all.
        return;
    }
    EXPECT_EQ(s.rows(), 0);
    EXPECT_TRUE(copies().isEmpty());
    if (c.wrong_format) {
        EXPECT_EQ(s.last_box().title, "Wrong format");
        EXPECT_EQ(s.last_box().text, "Please select only image files (PNG or JPG)");
    } else {
        // A missing file or a cancelled dialog ends without any box of its own.
        EXPECT_EQ(s.app.modal.seen.size(), 1u) << "the file dialog only";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Paths, ChosenFile,
    ::testing::Values(
        FormatCase{"Png", "pics/plan.png", Source::File, ".png", false},
        FormatCase{"UpperCaseJpeg", "pics/PLAN.JPEG", Source::File, ".jpeg", false},
        FormatCase{"PngFolderJpgFile", "pics/shots.png/plan.jpg", Source::File, ".jpg", false},
        FormatCase{"OtherExtension", "pics/plan.gif", Source::File, nullptr, true},
        FormatCase{"PictureWordInsideTheName", "pics/plan.png.txt", Source::File, nullptr, true},
        FormatCase{"FolderNamedLikeAPicture", "pics/folder.jpg", Source::Folder, nullptr, true},
        FormatCase{"Missing", "pics/gone.jpg", Source::Nothing, nullptr, false},
        FormatCase{"Cancelled", "", Source::Nothing, nullptr, false}),
    [](const auto& info) { return std::string(info.param.name); });

namespace {

struct SlotCase {
    const char* name;
    int slot;
    // Word used in the confirmation box's title and text.
    const char* ordinal;
};

class DeletePicture : public ::testing::TestWithParam<SlotCase> {};

}  // namespace

TEST_P(DeletePicture, AsksThenEmptiesOnlyThatSlot)
{
    const SlotCase& c = GetParam();
    Pictures s;
    write_picture("pics/plan.png", 8, 8);
    s.enter();
    for (int slot = 1; slot <= 3; ++slot)
        s.upload(slot, "pics/plan.png");
    // Indexed by slot number; element 0 stays unused.
    QString stored[4];
    for (int slot = 1; slot <= 3; ++slot)
        stored[slot] = s.stored(slot);

    // Cancel first: the row and the copy must both survive a declined box.
    s.app.modal.answer("Cancel");
    press(s.delete_button(c.slot));
    EXPECT_EQ(s.last_box().title, QString("Delete %1 image").arg(c.ordinal));
    EXPECT_EQ(s.last_box().text,
              QString("Are you sure that you to delete the %1 image?").arg(c.ordinal));
    EXPECT_EQ(s.last_box().buttons, QStringList({"Delete", "Cancel"}));
    EXPECT_EQ(s.rows(), 3);
    EXPECT_TRUE(QFileInfo::exists(on_disk(stored[c.slot])));

    // The same button with "Delete" chosen then empties only this slot.
    s.app.modal.answer("Delete");
    press(s.delete_button(c.slot));
    for (int slot = 1; slot <= 3; ++slot) {
        SCOPED_TRACE(slot);
        const bool gone = slot == c.slot;
        EXPECT_EQ(s.stored(slot), gone ? QString() : stored[slot]);
        EXPECT_EQ(QFileInfo::exists(on_disk(stored[slot])), !gone);
        // An emptied slot shows the placeholder again, while the others keep their 8 by 8 picture.
        EXPECT_EQ(shown(s.label(slot)), gone ? kPlaceholder : QSize(8, 8));
    }
}

INSTANTIATE_TEST_SUITE_P(Slots, DeletePicture,
                         ::testing::Values(SlotCase{"First", 1, "first"},
                                           SlotCase{"Second", 2, "second"},
                                           SlotCase{"Third", 3, "third"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PictureSlots, AFailedCopyLeavesTheSlotAsItWas)
{
    Pictures s;
    write_picture("pics/a.png", 5, 5);
    write_picture("pics/b.png", 6, 6);
    s.enter();
    s.upload(1, "pics/a.png");
    const QString before = s.stored(1);

    // No folder to copy into.
    ASSERT_TRUE(QDir().rename("Files", "Files_away"));
    s.upload(1, "pics/b.png");
    ASSERT_TRUE(QDir().rename("Files_away", "Files"));
    EXPECT_EQ(s.last_box().title, "Error");
    EXPECT_EQ(s.last_box().text, "ry again, Try to import only files PNG or JPG");
    // The row, the old copy and the label all remain as they were before the failed upload.
    EXPECT_EQ(s.stored(1), before);
    EXPECT_EQ(s.rows(), 1);
    EXPECT_EQ(read(on_disk(before)), read("pics/a.png"));
    EXPECT_EQ(shown(s.label(1)), QSize(5, 5));
}

namespace {

struct CraftedCase {
    const char* name;
    const char* stored;  // "<abs>" stands for the working folder's absolute path
};

class CraftedPath : public ::testing::TestWithParam<CraftedCase> {};

}  // namespace

TEST_P(CraftedPath, OutsideFilesIsNeverRemoved)
{
    Pictures s;
    write_picture("Images/keep.png", 2, 2);
    write_picture("pics/plan.png", 3, 3);
    // The working folder's absolute path replaces "<abs>" to build the absolute case.
    const QString stored = QString(GetParam().stored).replace("<abs>", s.app.dir.path());
    s.store(1, stored);
    s.enter();

    s.app.modal.answer("Delete");
    press(s.ui.button_delete_file_one);
    // Delete removes the row even though the file it names lies outside Files and stays.
    EXPECT_EQ(s.rows(), 0) << "its row goes";
    EXPECT_TRUE(QFileInfo::exists("Images/keep.png"));

    // The row is stored again because the delete above removed it; the upload must replace it
    // without touching the outside file.
    s.store(1, stored);
    s.upload(1, "pics/plan.png");
    EXPECT_TRUE(s.stored(1).startsWith("Files\\"));
    EXPECT_EQ(s.rows(), 1);
    EXPECT_TRUE(QFileInfo::exists("Images/keep.png"));
}

INSTANTIATE_TEST_SUITE_P(Stored, CraftedPath,
                         ::testing::Values(CraftedCase{"OtherFolder", "Images\\keep.png"},
                                           CraftedCase{"ClimbsOutOfFiles",
                                                       "Files\\..\\Images\\keep.png"},
                                           CraftedCase{"AbsolutePath", "<abs>/Images/keep.png"}),
                         [](const auto& info) { return std::string(info.param.name); });
