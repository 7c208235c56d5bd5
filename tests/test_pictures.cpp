// The pictures beside the program: every Graphviz source renders into the
// working folder under the name the program opens, as a readable PNG, and a
// second preparation of the folder keeps what is already up to date.
#include "support/QtPrint.h"
#include "support/Rows.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

struct Picture {
    const char* name;
    const char* path;  // relative to the working folder
    int max_width;
    int max_height;
};

// The placeholder and the loss-scenario diagram sit on the pages at their own
// size beside other widgets, so they must stay small; the help pictures open in
// a viewer and may be larger.
const Picture kPictures[] = {
    {"Placeholder", "Images/image.png", 640, 480},
    {"LossScenarioDivision", "Images/new_loss_scenarios_division.png", 640, 480},
    {"StepOne", "Ontologies/step_one_stpa.png", 2600, 2000},
    {"StepTwo", "Ontologies/step_two_stpa.png", 2600, 2000},
    {"StepThree", "Ontologies/step_three_stpa.png", 2600, 2000},
    {"StepFour", "Ontologies/step_four_stpa.png", 2600, 2000},
    {"SafetyOntology", "Ontologies/safety_ontology.png", 2600, 2000},
    {"DfdMapping", "Ontologies/security_dfd_map.png", 2600, 2000},
    {"Stride", "Ontologies/security_stride.png", 2600, 2000},
    {"SecurityOntology", "Ontologies/security_ontology.png", 2600, 2000},
};

// The checkout the build was configured from, wherever the build folder is.
QString source_dir()
{
    return QString::fromUtf8(VEXMORA_SOURCE_DIR);
}

struct ScriptRun {
    bool finished = false;
    int exit_code = -1;
    QString output;
    QString errors;
};

ScriptRun prepare_workspace(const QString& folder)
{
    ScriptRun run;
    QProcess script;
    script.start("bash", {source_dir() + "/scripts/prepare_workspace.sh", folder});
    run.finished = script.waitForFinished(180000);
    run.exit_code = script.exitStatus() == QProcess::NormalExit ? script.exitCode() : -1;
    run.output = QString::fromLocal8Bit(script.readAllStandardOutput());
    run.errors = QString::fromLocal8Bit(script.readAllStandardError());
    return run;
}

void expect_picture(const QString& folder, const Picture& picture)
{
    const QString file = folder + "/" + picture.path;
    ASSERT_TRUE(QFileInfo(file).isFile());

    QImageReader reader(file);
    EXPECT_EQ(reader.format(), QByteArray("png"));
    const QImage image = reader.read();
    ASSERT_FALSE(image.isNull()) << reader.errorString().toStdString();
    EXPECT_GE(image.width(), 200);
    EXPECT_GE(image.height(), 150);
    EXPECT_LE(image.width(), picture.max_width);
    EXPECT_LE(image.height(), picture.max_height);
}

// Every file the script writes, and no picture besides.
void expect_only_the_pictures(const QString& folder)
{
    QStringList expected;
    for (const Picture& picture : kPictures)
        expected << picture.path;
    QStringList found;
    for (const QString kind : {"Images", "Ontologies"})
        for (const QString& name : QDir(folder + "/" + kind).entryList({"*"}, QDir::Files))
            found << kind + "/" + name;
    found.sort();
    expected.sort();
    EXPECT_EQ(found, expected);

    for (const QString kind : {"Database", "Files", "Reports"})
        EXPECT_TRUE(QFileInfo(folder + "/" + kind).isDir()) << kind.toStdString();
}

void require_the_tools()
{
    ASSERT_FALSE(QStandardPaths::findExecutable("dot").isEmpty())
        << "Graphviz 'dot' is not installed; scripts/deps.sh installs it (package graphviz)";
    ASSERT_TRUE(QFileInfo(source_dir() + "/scripts/prepare_workspace.sh").isFile())
        << "no scripts/prepare_workspace.sh under " << source_dir().toStdString();
}

// One preparation shared by the checks of a suite: rendering takes seconds.
template <class Base>
class PreparedOnce : public Base {
protected:
    static void SetUpTestSuite()
    {
        workspace = std::make_unique<QTemporaryDir>();
        if (workspace->isValid())
            run = prepare_workspace(workspace->path());
    }
    static void TearDownTestSuite() { workspace.reset(); }

    void SetUp() override
    {
        require_the_tools();
        ASSERT_TRUE(workspace->isValid());
        ASSERT_TRUE(run.finished);
        ASSERT_EQ(run.exit_code, 0) << run.errors.toStdString();
    }

    static std::unique_ptr<QTemporaryDir> workspace;
    static ScriptRun run;
};

template <class Base>
std::unique_ptr<QTemporaryDir> PreparedOnce<Base>::workspace;
template <class Base>
ScriptRun PreparedOnce<Base>::run;

using PreparedWorkspace = PreparedOnce<::testing::Test>;
using RenderedPicture = PreparedOnce<::testing::TestWithParam<Picture>>;

class Pictures : public ::testing::Test {
protected:
    void SetUp() override
    {
        require_the_tools();
        ASSERT_TRUE(workspace.isValid());
    }

    QTemporaryDir workspace;
};

}  // namespace

TEST_F(PreparedWorkspace, ScriptRendersWithoutWarnings)
{
    // dot reports layout trouble (unsupported attributes, bad labels) as warnings.
    EXPECT_EQ(run.errors, QString());
    EXPECT_TRUE(run.output.contains("is ready")) << run.output.toStdString();
}

TEST_F(PreparedWorkspace, HoldsTheFoldersAndNoOtherPicture)
{
    expect_only_the_pictures(workspace->path());
}

TEST_P(RenderedPicture, IsAReadablePngOfItsSize)
{
    expect_picture(workspace->path(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Workspace, RenderedPicture, ::testing::ValuesIn(kPictures), ByName());

TEST_F(Pictures, PreparingAgainKeepsUpToDatePicturesAndRestoresMissingOnes)
{
    ASSERT_EQ(prepare_workspace(workspace.path()).exit_code, 0);

    std::map<QString, QDateTime> stamps;
    for (const Picture& picture : kPictures)
        stamps[picture.path] = QFileInfo(workspace.filePath(picture.path)).lastModified();

    const QString removed = "Ontologies/step_three_stpa.png";
    ASSERT_TRUE(QFile::remove(workspace.filePath(removed)));

    const ScriptRun again = prepare_workspace(workspace.path());
    ASSERT_TRUE(again.finished);
    ASSERT_EQ(again.exit_code, 0) << again.errors.toStdString();

    expect_only_the_pictures(workspace.path());
    for (const Picture& picture : kPictures) {
        SCOPED_TRACE(picture.path);
        expect_picture(workspace.path(), picture);
        if (picture.path == removed)
            continue;
        EXPECT_EQ(QFileInfo(workspace.filePath(picture.path)).lastModified(), stamps[picture.path])
            << " rendered again though its source did not change";
    }
}
