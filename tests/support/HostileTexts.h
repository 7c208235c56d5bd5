#pragma once

#include <QChar>
#include <QString>

#include <string>
#include <vector>

// Texts that a text column must store and give back unchanged: SQL aimed at
// the table under test, quotes with printf and SQL placeholders, other
// scripts, a long text of multi-byte characters, a byte-order mark that
// decoding could lose, nothing at all, and white space that trimming could
// lose, for the columns that keep it as typed.
//   INSTANTIATE_TEST_SUITE_P(Rows, Suite, ::testing::ValuesIn(hostile_texts("losses")), ByName());
struct HostileText {
    const char* name;
    QString text;
};

// Whether the column keeps white space as typed, or collapses each run of it
// to one blank and trims the ends.
enum class WhiteSpace { Kept, Collapsed };

inline std::vector<HostileText> hostile_texts(const std::string& table,
                                              WhiteSpace white_space = WhiteSpace::Kept)
{
    std::vector<HostileText> texts = {
        {"SqlInjection", QString::fromStdString("'); DROP TABLE " + table + "; --")},
        {"QuotesAndPlaceholders", QStringLiteral("it's \"quoted\"; 'single' %1 %s %n ?")},
        {"OtherScripts", QString::fromUtf8("Ωμέγα — 安全性 — ضبط — Привет")},
        {"TenThousandCharacters", QString(10000, QChar(0x4E2D))},
        {"LeadingByteOrderMark",
         QString(QChar(0xFEFF)) + QStringLiteral("starts with a byte-order mark")},
        {"Empty", QString("")},
    };
    if (white_space == WhiteSpace::Kept) {
        texts.push_back({"TabsAndLineBreaks", QStringLiteral("tab\there\n\tindented  twice")});
        texts.push_back({"TrailingBlank", QStringLiteral("trailing blank ")});
    }
    return texts;
}
