// The seam for modal boxes and dialogs: the box is built for real, the test
// reads what the analyst would read and presses a real button by its text.
#include "app.h"
#include "Gui/Modal.h"
#include "support/QtPrint.h"
#include "support/Rows.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <stdexcept>

struct BoxAnswer {
    const char* name;
    QStringList buttons;
    QString press;
    QString result;
};

// An empty press means closing the box without a button and must come back empty, even when Cancel
// is among the buttons.
const BoxAnswer kBoxAnswers[] = {
    {"StandardOk", {"OK", "Cancel"}, "OK", "OK"},
    {"StandardCancel", {"OK", "Cancel"}, "Cancel", "Cancel"},
    {"OwnButtons", {"Update", "Delete", "Cancel"}, "Delete", "Delete"},
    {"YesAndNo", {"Yes", "No"}, "No", "No"},
    {"ClosedWithoutAButton", {"Delete", "Cancel"}, "", ""},
};

class MessageBoxAnswer : public ::testing::TestWithParam<BoxAnswer> {};

TEST_P(MessageBoxAnswer, IsThePressedButton)
{
    const BoxAnswer& c = GetParam();
    Modal::Request seen;
    // The responder receives the built request and answers with a button's text. It captures seen
    // and c by reference, so it is cleared before they go out of scope.
    Modal::set_responder([&](const Modal::Request& r) {
        seen = r;
        return c.press;
    });
    const QString result =
        Modal::ask(QMessageBox::Warning, "Title", "Line one\n<b>two</b>", c.buttons);
    Modal::set_responder({});
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(seen.kind, Modal::Request::Kind::Message);
    EXPECT_EQ(seen.title, "Title");
    EXPECT_EQ(seen.text, "Line one\n<b>two</b>");
    EXPECT_EQ(seen.icon, QMessageBox::Warning);
    EXPECT_EQ(seen.buttons, c.buttons);
}

INSTANTIATE_TEST_SUITE_P(Modal, MessageBoxAnswer, ::testing::ValuesIn(kBoxAnswers), ByName());

TEST(Modal, ConfirmAndInformationBox)
{
    // Answers are used in order, one per request: OK makes confirm true, Cancel false, and Delete
    // true when Delete is the accepting button passed in.
    QStringList pressed = {"OK", "Cancel", "Delete"};
    std::vector<Modal::Request> seen;
    Modal::set_responder([&](const Modal::Request& r) {
        seen.push_back(r);
        return pressed.takeFirst();
    });
    EXPECT_TRUE(Modal::confirm("Delete Goal", "Sure?"));
    EXPECT_FALSE(Modal::confirm("Delete Goal", "Sure?"));
    EXPECT_TRUE(Modal::confirm("Delete first image", "Sure?", "Delete", "Cancel"));
    // A second responder for showdialog, which always answers OK.
    Modal::set_responder([&](const Modal::Request& r) {
        seen.push_back(r);
        return QString("OK");
    });
    showdialog("Error on save", "Fill the field with description");
    Modal::set_responder({});

    // Four requests in all, three confirms and one information box; confirm defaults to OK and
    // Cancel with the Information icon.
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0].buttons, QStringList({"OK", "Cancel"}));
    EXPECT_EQ(seen[0].icon, QMessageBox::Information);
    EXPECT_EQ(seen[2].buttons, QStringList({"Delete", "Cancel"}));
    EXPECT_EQ(seen[3].title, "Error on save");
    EXPECT_EQ(seen[3].text, "Fill the field with description");
    EXPECT_EQ(seen[3].buttons, QStringList{"OK"});
    EXPECT_EQ(seen[3].icon, QMessageBox::Information);
}

// press is the button text; result is the dialog code exec must return.
struct DialogAnswer {
    const char* name;
    QString press;
    int result;
};

class DialogButton : public ::testing::TestWithParam<DialogAnswer> {};

TEST_P(DialogButton, IsTheDialogsOwn)
{
    const DialogAnswer& c = GetParam();
    ProjectDialog dialog;
    Modal::Request seen;
    Modal::set_responder([&](const Modal::Request& r) {
        seen = r;
        // The dialog is live while the responder runs, so text typed here is still in the widget
        // after exec returns.
        r.dialog->findChild<QLineEdit*>("name")->setText("Pump");
        return c.press;
    });
    EXPECT_EQ(Modal::exec(dialog), c.result);
    Modal::set_responder({});
    EXPECT_EQ(seen.kind, Modal::Request::Kind::Dialog);
    EXPECT_EQ(seen.title, "Adding new project");
    EXPECT_EQ(seen.buttons, QStringList({"OK", "Cancel"}));
    // The typed name stays in the widget even when the dialog was rejected.
    EXPECT_EQ(dialog.name->text(), "Pump");
}

INSTANTIATE_TEST_SUITE_P(Modal, DialogButton,
                         ::testing::Values(DialogAnswer{"OkAccepts", "OK", QDialog::Accepted},
                                           DialogAnswer{"CancelRejects", "Cancel",
                                                        QDialog::Rejected},
                                           DialogAnswer{"ClosingRejects", "", QDialog::Rejected}),
                         ByName());

// A dialog may refuse its own OK: the seam presses the button, the dialog decides.
TEST(Modal, DialogThatRefusesItsOk)
{
    QDialog dialog;
    // The dialog owns the button box through the parent argument, so the box is deleted with it.
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    // Nothing connects accepted to QDialog::accept, so pressing OK emits the signal but leaves the
    // dialog unaccepted.
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [] {});  // validation failed
    Modal::set_responder([](const Modal::Request&) { return QString("OK"); });
    EXPECT_EQ(Modal::exec(dialog), QDialog::Rejected);
    Modal::set_responder({});
}

TEST(Modal, AnswerWithoutSuchButtonIsAnError)
{
    // "Maybe" names no offered button, so both ask and exec throw invalid_argument instead of
    // returning.
    Modal::set_responder([](const Modal::Request&) { return QString("Maybe"); });
    EXPECT_THROW(Modal::ask(QMessageBox::Information, "T", "x", {"OK", "Cancel"}),
                 std::invalid_argument);
    ProjectDialog dialog;
    EXPECT_THROW(Modal::exec(dialog), std::invalid_argument);
    Modal::set_responder({});
}

TEST(Modal, FileDialogAndViewer)
{
    std::vector<Modal::Request> seen;
    // Replies in request order: a chosen path, a cancelled file dialog, a viewer that opens and a
    // viewer that refuses. An empty reply means success for the viewer but an empty name for the
    // file dialog.
    QStringList replies = {"/tmp/a.jpg", "", "", "refused"};
    Modal::set_responder([&](const Modal::Request& r) {
        seen.push_back(r);
        return replies.takeFirst();
    });
    EXPECT_EQ(Modal::open_file_name("Open file", "./Files", "Images (*.jpeg *.jpg)"), "/tmp/a.jpg");
    EXPECT_EQ(Modal::open_file_name("Open file", "./Files", "Images (*.jpeg *.jpg)"), "");
    EXPECT_TRUE(Modal::open_in_viewer("Ontologies/x.png"));
    EXPECT_FALSE(Modal::open_in_viewer("Ontologies/x.png"));
    Modal::set_responder({});

    // seen[1] and seen[3] are repeats of the same calls, so only the first request of each kind is
    // checked in detail.
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0].kind, Modal::Request::Kind::OpenFile);
    EXPECT_EQ(seen[0].title, "Open file");
    EXPECT_EQ(seen[0].directory, "./Files");
    EXPECT_EQ(seen[0].filter, "Images (*.jpeg *.jpg)");
    EXPECT_EQ(seen[2].kind, Modal::Request::Kind::Viewer);
    EXPECT_EQ(seen[2].path, "Ontologies/x.png");
}
