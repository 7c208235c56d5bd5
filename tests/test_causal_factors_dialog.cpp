// The recommendation dialog: its header for the factor's ends, its fields
// with and without the performance requirement, and what a caller reads back
// after the analyst edits and accepts or cancels it.
#include "Gui/Modal.h"
#include "pages/hazard_analysis/causal_factor_dialog.h"
#include "support/ModalScript.h"
#include "support/QtPrint.h"

#include <QLabel>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

namespace {

struct HeaderCase {
    const char* name;
    const char* src;
    const char* dst;
    const char* expected;
};

class DialogHeader : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(DialogHeader, NamesTheElementOrTheInteraction)
{
    const HeaderCase& c = GetParam();
    // Only the fourth and fifth arguments, the two ends, change from case to case. Any difference
    // in the header therefore comes from them alone.
    CausalFactorDialog dialog("c", "r", "m", c.src, c.dst, "");
    const QLabel* header = dialog.findChild<QLabel*>("header");
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->text(), c.expected);
    // Plain-text format keeps the MarkupStaysText case showing the tags literally instead of
    // rendering bold or italic. With equal ends the line reads "Element:", with different ends
    // "Interaction:", and with no ends the line is left out. An empty source still gives an
    // interaction with a blank before the arrow.
    EXPECT_EQ(header->textFormat(), Qt::PlainText);
}

INSTANTIATE_TEST_SUITE_P(
    CausalFactorDialog, DialogHeader,
    ::testing::Values(
        HeaderCase{"NoEnds", "", "", "Fill all the fields to create a new recommendation\n"},
        HeaderCase{"OneElement", "Pump", "Pump",
                   "Fill all the fields to create a new recommendation\n\nElement: Pump\n"},
        HeaderCase{"Interaction", "Gauge", "Pump",
                   "Fill all the fields to create a new recommendation\n\nInteraction: Gauge -> "
                   "Pump\n"},
        HeaderCase{"OnlyDestination", "", "Pump",
                   "Fill all the fields to create a new recommendation\n\nInteraction:  -> "
                   "Pump\n"},
        HeaderCase{"MarkupStaysText", "<b>G</b>", "<i>P</i>",
                   "Fill all the fields to create a new recommendation\n\nInteraction: <b>G</b> "
                   "-> <i>P</i>\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// Each plain-text editor becomes "objectName=text", in the order findChildren returns them. A
// comparison therefore checks which fields exist, their order and their contents at once.
QStringList field_names(const CausalFactorDialog& dialog)
{
    QStringList names;
    for (const QPlainTextEdit* edit : dialog.findChildren<QPlainTextEdit*>())
        names << edit->objectName() + "=" + edit->toPlainText();
    return names;
}

// The header label is skipped by its object name, so only the captions of the fields remain.
QStringList captions(const CausalFactorDialog& dialog)
{
    QStringList texts;
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        if (label->objectName() != "header")
            texts << label->text();
    return texts;
}

TEST(CausalFactorDialog, StepFourOpensItWithoutThePerformanceField)
{
    // The double space in "A  cause" shows the text reaches the editor unchanged. The empty
    // mechanism still yields a "mechanism=" entry, not a missing field.
    CausalFactorDialog dialog("A  cause", "A rec", "", "S", "D", "Cause part");
    EXPECT_EQ(dialog.windowTitle(), "Adding new recommendation");
    EXPECT_EQ(field_names(dialog),
              QStringList({"cause=A  cause", "requirement=A rec", "mechanism="}));
    EXPECT_EQ(captions(dialog),
              QStringList({"Cause", "Recommendation (use the following structure):", "Mechanism"}));
    // Without the performance flag no pef_req editor exists, yet pef_req_text() is expected to
    // give empty text rather than fail.
    EXPECT_EQ(dialog.pef_req, nullptr);
    EXPECT_EQ(dialog.pef_req_text(), "");
    EXPECT_EQ(dialog.cause_component(), "Cause part");
    EXPECT_EQ(dialog.cause->font().family(), "Arial");
    EXPECT_EQ(dialog.cause->font().pointSize(), 11);
    EXPECT_EQ(dialog.cause->wordWrapMode(), QTextOption::WordWrap);
}

TEST(CausalFactorDialog, PerformancePagesOpenItWithTheirField)
{
    // The seventh argument asks for the performance field and the eighth fills it. The field comes
    // last among both the editors and the captions.
    CausalFactorDialog dialog("c", "r", "m", "S", "S", "", true, "Within 5 ms");
    EXPECT_EQ(field_names(dialog),
              QStringList({"cause=c", "requirement=r", "mechanism=m", "pef_req=Within 5 ms"}));
    EXPECT_EQ(captions(dialog).last(), "Safety Performance Requirement");
    EXPECT_EQ(dialog.pef_req_text(), "Within 5 ms");
}

TEST(CausalFactorDialog, CallerReadsTheEditedTextsOnlyWhenAccepted)
{
    // The script is set up before either dialog runs. The test expects the fill to apply to the
    // first dialog that Modal::exec shows, and the "Cancel" answer to the second.
    ModalScript modal;
    modal.fill({{"cause", "New\ncause"}, {"requirement", "<b>rec</b>"}, {"pef_req", "1 MB"}});
    modal.answer("Cancel");

    CausalFactorDialog accepted("c", "r", "m", "S", "D", "", true, "old");
    ASSERT_EQ(Modal::exec(accepted), QDialog::Accepted);
    EXPECT_EQ(accepted.cause_text(), "New\ncause");
    EXPECT_EQ(accepted.requirement_text(), "<b>rec</b>");
    // The mechanism was not in the fill, so its constructor text "m" survives. The newline and the
    // "<b>rec</b>" come back verbatim.
    EXPECT_EQ(accepted.mechanism_text(), "m");
    EXPECT_EQ(accepted.pef_req_text(), "1 MB");

    CausalFactorDialog cancelled("c", "r", "m", "S", "D", "");
    EXPECT_EQ(Modal::exec(cancelled), QDialog::Rejected);
    EXPECT_EQ(modal.titles(),
              QStringList({"Adding new recommendation", "Adding new recommendation"}));
    // After both dialogs have run, the script is expected to report that it is done.
    EXPECT_TRUE(modal.done());
}

}  // namespace
