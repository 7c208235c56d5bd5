// The plain logic behind the "Unsafe Control Actions" page: the combinations
// of the context variables' values, their count and cap, which entries apply
// to a row, the marks of each type cell, and the list texts and warnings.
#include "Tools/Uca_Context_Table.h"
#include "Tools/Uca_Lists.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

// A variable whose values get ids 100*id+1, 100*id+2, ...
Var_Values_Comp var(int id, const QString& name, const QStringList& values)
{
    // Value ids are 100*id plus the 1-based position, so a row text such as B=b2(2/202) shows the
    // variable and the value's place together; ids from different variables only stay apart while
    // each variable has at most 99 values.
    std::vector<Variable_Values> list;
    int n = 0;
    for (const QString& v : values)
        list.emplace_back(100 * id + ++n, id, v, QString(), std::nullopt);
    return Var_Values_Comp(name, Variables(id, 1, 1, name, QString(), std::nullopt), list);
}

// Variables of n values each, named V1..Vcount.
std::vector<Var_Values_Comp> many(int count, int values)
{
    // Every variable gets the same value texts "1".."values", so row texts differ only by the
    // V-names and ids.
    std::vector<Var_Values_Comp> vars;
    QStringList texts;
    for (int v = 1; v <= values; ++v)
        texts << QString::number(v);
    for (int i = 1; i <= count; ++i)
        vars.push_back(var(i, "V" + QString::number(i), texts));
    return vars;
}

// Turns each row into "name=value(variable id/value id)" pairs joined by spaces, so a single list
// comparison checks the order of rows, the order of pairs and both ids.
QStringList row_texts(const std::vector<Var_Context_list>& rows)
{
    QStringList out;
    for (const Var_Context_list& row : rows) {
        QStringList pairs;
        for (const Var_Name_Val& p : row.list)
            pairs
                << QString("%1=%2(%3/%4)").arg(p.var_name, p.val_value).arg(p.var_id).arg(p.val_id);
        out << pairs.join(' ');
    }
    return out;
}

// An entry of a type with context pairs (variable id, value id).
Saf_UCA entry(int id, int type, const std::vector<std::pair<int, int>>& pairs, int hazards = 1)
{
    // Context pairs get the variable name "v<variable id>" and the value text "x<value id>", which
    // is why the list texts read like "v1 is x101".
    std::vector<Saf_UCA_Context> context;
    for (const auto& [variable, value] : pairs)
        context.emplace_back(0, id, variable, "v" + QString::number(variable), value,
                             "x" + QString::number(value));
    // Hazards are numbered 1..hazards, giving the tags [H-1][H-2] in list texts; zero hazards, as
    // NH entries use, gives none.
    std::vector<Saf_UCA_Hazard> list;
    for (int h = 1; h <= hazards; ++h)
        list.emplace_back(0, id, h, "hazard", h);
    return Saf_UCA(id, 1, "Door controller", type, "t", 1, "Open door", context, list);
}

// row_cells returns one cell per type, so these ids 1..7 give seven cells, and any other type id
// matches none.
std::vector<Saf_UCA_Type> seven_types()
{
    std::vector<Saf_UCA_Type> types;
    for (int id = 1; id <= 7; ++id)
        types.emplace_back(id, "type " + QString::number(id));
    return types;
}

// A row of variables 1 and 2 with the given value ids.
Var_Context_list row_of(int value1, int value2)
{
    // Variable ids 1 and 2 are fixed, so context pairs in the tests refer to them by id, for
    // example (1, 101) with row_of(101, 201).
    return Var_Context_list("",
                            {Var_Name_Val("A", "a", 1, value1), Var_Name_Val("B", "b", 2, value2)});
}

}  // namespace

// ---------------------------------------------------------------------------
// Combinations

TEST(UcaCombinations, FirstVariableSlowestValuesInStoredOrder)
{
    // Start index 0 and an empty prefix give 2 x 3 = 6 rows, with the first variable changing
    // slowest.
    std::vector<Var_Context_list> rows;
    UcaContext::get_context_a({var(1, "A", {"a1", "a2"}), var(2, "B", {"b1", "b2", "b3"})}, 0, {},
                              rows);
    EXPECT_EQ(row_texts(rows), QStringList({"A=a1(1/101) B=b1(2/201)", "A=a1(1/101) B=b2(2/202)",
                                            "A=a1(1/101) B=b3(2/203)", "A=a2(1/102) B=b1(2/201)",
                                            "A=a2(1/102) B=b2(2/202)", "A=a2(1/102) B=b3(2/203)"}));
}

TEST(UcaCombinations, StartAndPairsSoFarPrefixEveryRowAndResultIsAppended)
{
    std::vector<Var_Context_list> rows;
    rows.emplace_back("kept", std::vector<Var_Name_Val>{});
    const std::vector<Var_Values_Comp> vars = {var(1, "A", {"a1"}), var(2, "B", {"b1", "b2"}),
                                               var(3, "C", {"c1", "c2"})};
    // Start 1 skips A, whose pair comes from the prefix instead. The rows are appended after
    // "kept": 1 + 2 x 2 = 5.
    UcaContext::get_context_a(vars, 1, {Var_Name_Val("A", "a1", 1, 101)}, rows);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0].name, "kept");
    // "kept" carries no pairs, so it is dropped before the texts are compared.
    rows.erase(rows.begin());
    EXPECT_EQ(row_texts(rows),
              QStringList(
                  {"A=a1(1/101) B=b1(2/201) C=c1(3/301)", "A=a1(1/101) B=b1(2/201) C=c2(3/302)",
                   "A=a1(1/101) B=b2(2/202) C=c1(3/301)", "A=a1(1/101) B=b2(2/202) C=c2(3/302)"}));
}

TEST(UcaCombinations, OnlyVariablesWithValuesTakePart)
{
    // "Empty" has no values and is left out; the others keep their order.
    const auto kept = UcaContext::with_values(
        {var(1, "A", {"a1"}), var(2, "Empty", {}), var(3, "C", {"c1", "c2"})});
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0].var_name, "A");
    EXPECT_EQ(kept[1].var_name, "C");
}

TEST(UcaCombinations, ManyRowsMatchTheCountAndAreAllDistinct)
{
    // Six variables of four values give 4^6 = 4096 rows. The first row takes every first value and
    // the last row every fourth. After removing duplicates all 4096 remain, so no combination
    // repeats.
    const auto vars = many(6, 4);
    std::vector<Var_Context_list> rows;
    UcaContext::get_context_a(vars, 0, {}, rows);
    ASSERT_EQ(rows.size(), UcaContext::count_combinations(vars).rows);
    QStringList texts = row_texts(rows);
    EXPECT_EQ(texts.first(),
              "V1=1(1/101) V2=1(2/201) V3=1(3/301) V4=1(4/401) V5=1(5/501) V6=1(6/601)");
    EXPECT_EQ(texts.last(),
              "V1=4(1/104) V2=4(2/204) V3=4(3/304) V4=4(4/404) V5=4(5/504) V6=4(6/604)");
    texts.removeDuplicates();
    EXPECT_EQ(texts.size(), 4096);
}

// rows is the expected product, overflow says whether it passed 64 bits, and fits says whether the
// table cap of 65536 admits it.
struct CountCase {
    const char* name;
    std::vector<Var_Values_Comp> variables;
    std::uint64_t rows;
    bool overflow;
    bool fits;
};

class UcaCount : public ::testing::TestWithParam<CountCase> {};

TEST_P(UcaCount, ComputesIn64BitsAndCapsTheTable)
{
    const CountCase& c = GetParam();
    const UcaContext::Count count = UcaContext::count_combinations(c.variables);
    EXPECT_EQ(count.rows, c.rows);
    EXPECT_EQ(count.overflow, c.overflow);
    EXPECT_EQ(UcaContext::fits_table(count), c.fits);
}

// Worked numbers: 2 x 3 = 6 with the empty variable skipped; 2^16 = 65536 sits exactly at the cap;
// 65537 and 5^7 = 78125 exceed it. 2^63 still fits in 64 bits, while 2^64 sets overflow and
// saturates rows to the largest uint64 value. The lambda turns each case's name into its test
// name.
INSTANTIATE_TEST_SUITE_P(
    Variables, UcaCount,
    ::testing::Values(
        CountCase{"None", {}, 0, false, true},
        CountCase{"VariableWithoutValuesIsSkipped",
                  {var(1, "A", {"a1", "a2"}), var(2, "B", {}), var(3, "C", {"c1", "c2", "c3"})},
                  6,
                  false,
                  true},
        CountCase{"AtTheCap", many(16, 2), 65536, false, true},
        CountCase{"OneAboveTheCap", many(1, 65537), 65537, false, false},
        CountCase{"SevenTimesFive", many(7, 5), 78125, false, false},
        // 2^32 would wrap a 32-bit count to 0.
        CountCase{"PastThirtyTwoBits", many(32, 2), 4294967296ull, false, false},
        CountCase{"SixtyThreeBits", many(63, 2), 9223372036854775808ull, false, false},
        CountCase{"PastSixtyFourBits", many(64, 2), std::numeric_limits<std::uint64_t>::max(), true,
                  false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(UcaCount, CapMessageNamesTheCountAndTheCap)
{
    // An exact count is named as it is; an overflowing count is worded "more than" the saturated
    // maximum.
    EXPECT_EQ(UcaContext::cap_message(UcaContext::count_combinations(many(7, 5))),
              "The context variables give 78125 combinations. The context table shows at most "
              "65536 rows, so it is not drawn.");
    EXPECT_TRUE(UcaContext::cap_message(UcaContext::count_combinations(many(64, 2)))
                    .contains("give more than 18446744073709551615 combinations"));
}

// ---------------------------------------------------------------------------
// Which entries apply to a row

struct MatchCase {
    const char* name;
    std::vector<std::pair<int, int>> context;  // (variable id, value id)
    Var_Context_list row;
    bool matches;
};

class UcaMatch : public ::testing::TestWithParam<MatchCase> {};

TEST_P(UcaMatch, ByVariableAndValueIds)
{
    // Matching goes by the ids in the context pairs; type and entry id play no part here.
    EXPECT_EQ(UcaContext::entry_matches_row(entry(1, 1, GetParam().context), GetParam().row),
              GetParam().matches);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, UcaMatch,
    ::testing::Values(MatchCase{"NoContextAppliesEverywhere", {}, row_of(101, 201), true},
                      MatchCase{"SameValue", {{1, 101}}, row_of(101, 202), true},
                      MatchCase{"OtherValue", {{1, 101}}, row_of(102, 201), false},
                      MatchCase{"WholeRow", {{1, 101}, {2, 202}}, row_of(101, 202), true},
                      MatchCase{
                          "WholeRowOneDiffers", {{1, 101}, {2, 202}}, row_of(101, 203), false},
                      // A deleted variable is in no row: its pair no longer restricts.
                      MatchCase{"VariableNotInRow", {{9, 901}, {1, 101}}, row_of(101, 203), true},
                      // A deleted value equals no value of its variable.
                      MatchCase{"ValueGone", {{2, 299}}, row_of(101, 201), false},
                      // Texts would tell these two "Mode" variables apart by nothing.
                      MatchCase{"SameNamedVariables",
                                {{1, 101}, {2, 202}},
                                Var_Context_list("", {Var_Name_Val("Mode", "on", 1, 101),
                                                      Var_Name_Val("Mode", "off", 2, 202)}),
                                true}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// Marks of the type cells

TEST(UcaMarks, NhInFrontOfRuleAndCellMarksAndPaintedWhenItJoinsOthers)
{
    // Cells are positional by type id: index i holds type i + 1.
    const auto types = seven_types();
    const Var_Context_list row = row_of(101, 201);
    // Rule 1 applies elsewhere only; its number still counts.
    const std::vector<Saf_UCA> rules = {entry(1, 5, {{1, 102}}), entry(2, 5, {}), entry(3, 4, {})};
    const std::vector<Saf_UCA> cells = {entry(4, 5, {{1, 101}, {2, 201}})};
    // NH numbers are positions too: id 5 is NH 1 (type 5), id 6 is NH 2 (type 1), and ids 7 and 8
    // are NH 3 and NH 4, both of type 2.
    const std::vector<Saf_UCA> safes = {
        entry(5, 5, {{1, 101}, {2, 201}}, 0), entry(6, 1, {{1, 101}, {2, 201}}, 0),
        entry(7, 2, {{1, 101}, {2, 201}}, 0), entry(8, 2, {{1, 101}, {2, 201}}, 0)};
    const auto cells_out = UcaContext::row_cells(row, rules, cells, safes, types);
    ASSERT_EQ(cells_out.size(), 7u);
    struct Expected {
        const char* text;
        bool problem;
    };
    // Traced: type 2 holds two NH marks, listed last first, and is a problem. Type 5 holds NH 1
    // before rule and cell marks, and that mix is a problem. A mark alone, whether NH or a rule,
    // is not a problem.
    const Expected expected[] = {
        {" NH 2", false},      // one NH mark alone
        {" NH 4 NH 3", true},  // two NH marks
        {"", false},           // not analysed
        {" UR-3", false},      // a rule alone
        {" NH 1 UR-2 UC-1", true},
        {"", false},
        {"", false},
    };
    // SCOPED_TRACE adds the index to any failure, telling which type cell differed.
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(cells_out[static_cast<std::size_t>(i)].text, expected[i].text);
        EXPECT_EQ(cells_out[static_cast<std::size_t>(i)].problem, expected[i].problem);
    }
}

TEST(UcaMarks, EntryOfAnUnknownTypeMarksNothing)
{
    // Types 8 and 0 fall outside the ids 1..7, so both entries apply to the row but mark no cell.
    const auto cells = UcaContext::row_cells(row_of(101, 201), {entry(1, 8, {}), entry(2, 0, {})},
                                             {}, {}, seven_types());
    for (const UcaContext::Cell& c : cells)
        EXPECT_EQ(c.text, "");
}

TEST(UcaMarks, FindsTheFirstNhEntryOfTheTypeThatAppliesToTheRow)
{
    // Returns the id of the first NH entry in list order whose type matches and whose context
    // applies, or 0 if none does. For row (101, 201) and type 3, id 10 wants value 102 and is
    // skipped, so 12 is returned before the context-free 13. Row (102, 201) takes 10. Type 5 has
    // no entry and gives 0.
    const std::vector<Saf_UCA> safes = {entry(10, 3, {{1, 102}}, 0), entry(11, 4, {}, 0),
                                        entry(12, 3, {{1, 101}}, 0), entry(13, 3, {}, 0)};
    EXPECT_EQ(UcaContext::find_uca_safe(safes, row_of(101, 201), 3), 12);
    EXPECT_EQ(UcaContext::find_uca_safe(safes, row_of(102, 201), 3), 10);
    EXPECT_EQ(UcaContext::find_uca_safe(safes, row_of(101, 201), 4), 11);
    EXPECT_EQ(UcaContext::find_uca_safe(safes, row_of(101, 201), 5), 0);
}

// ---------------------------------------------------------------------------
// List texts and warnings

TEST(UcaListTexts, PrefixNumberSentenceAndTags)
{
    // Rule and cell texts start with "UCA_R-n --> " and "UCA_C-n --> ", then one [H-n] tag per
    // hazard. A context reads "when v1 is x101, v2 is x201. " with a trailing space, and no
    // context reads "in any context.". NH texts start "NH-n - " and carry no tags even when the
    // entry has hazards.
    Saf_UCA with = entry(1, 3, {{1, 101}, {2, 201}}, 2);
    with.description_uca_type = "provided too late";
    Saf_UCA without = entry(2, 4, {}, 1);
    without.description_uca_type = "not provided";
    EXPECT_EQ(
        UcaLists::item_text(UcaLists::Kind::Rule, 2, with),
        "UCA_R-2 --> Door controller provided too late Open door when v1 is x101, v2 is x201. "
        "[H-1][H-2]");
    EXPECT_EQ(UcaLists::item_text(UcaLists::Kind::Cell, 1, without),
              "UCA_C-1 --> Door controller not provided Open door in any context.[H-1]");
    EXPECT_EQ(UcaLists::item_text(UcaLists::Kind::Safe, 3, with),
              "NH-3 - Door controller provided too late Open door when v1 is x101, v2 is x201. ");
}

TEST(UcaWarnings, OnePerProblemInListOrderWithTheCellPrefixOfItsOwn)
{
    // "VAL_ERR" in a value and "VAR_ERR" in a variable name each trigger the "variables and
    // values" warning.
    Saf_UCA gone_value = entry(1, 4, {{1, 101}}, 0);
    gone_value.context_list[0].variable_value = "VAL_ERR";
    Saf_UCA gone_variable = entry(2, 4, {{1, 101}}, 1);
    gone_variable.context_list[0].variable_name = "VAR_ERR";
    const Saf_UCA fine = entry(3, 4, {{1, 101}}, 1);
    const Saf_UCA no_hazard = entry(4, 4, {}, 0);
    // An NH entry has no hazards by nature: only its context is checked.
    EXPECT_EQ(UcaLists::all_warnings({fine, gone_value}, {no_hazard, gone_variable},
                                     {entry(5, 4, {}, 0), gone_value}),
              QStringList({"UCA_R-2 (variables and values)", "UCA_R-2 (hazards)",
                           "UCA-C1 (hazards)", "UCA-C2 (variables and values)", "NH-2"}));
    // An entry with a sound context and a hazard raises nothing in either list, and an empty NH
    // list adds nothing.
    EXPECT_TRUE(UcaLists::all_warnings({fine}, {fine}, {}).isEmpty());
}
