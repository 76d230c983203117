// The compiled form against the tree, its reference: on the grammar's grouping table, on texts
// that reach every instruction and fault, and on random expressions, at ordinary and extreme
// values of X and T, in both angle modes. Values must agree bit for bit; codes, positions and
// thrown faults must be equal.
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "compiled_expression.h"
#include "data_list.h"
#include "expr_language.h"
#include "grouping_cases.h"
#include "tree_printer.h"
#include "variables.h"

namespace {

// One evaluation's outcome: the results, or the code of the fault it threw.
struct Outcome {
    std::vector<EvalResult> results;
    int fault = 0;
};

template <class Evaluate>
Outcome Outcomes(int32_t count, Evaluate evaluate) {
    Outcome o;
    o.results.resize(static_cast<size_t>(std::max(count, 1)));
    try {
        evaluate(o.results.data());
    } catch (const EArithmeticFault& f) {
        o.fault = FaultCode(f);
    }
    return o;
}

bool SameBits(Real a, Real b) {
    return std::memcmp(&a, &b, 10) == 0;
}

const Real kValues[] = {0.0L,      -0.0L,   1,
                        -1,        0.5L,    2,
                        -3,        1e-7L,   3.14159265358979323846L / 2,
                        1e300L,    -1e300L, 1e2000L,
                        -1e2000L,  1e4000L, 1e-4000L,
                        -1e-4940L, 1e4932L, 7,
                        1754,      90};

class CompiledExpressionTest : public ::testing::Test {
  protected:
    void SetUp() override {
        TDataList* l1 = NewDataList("L1");
        for (Real v : {1.0L, 2.0L, 3.0L}) l1->Add(v);
        ApplyExprSettings({});
    }
    void TearDown() override {
        DeleteAllDataLists();
        ApplyExprSettings({});
        SetXValue(0);
        SetTValue(0);
        EXPECT_EQ(RegisteredRootCount(), 0);
    }

    // Evaluates text both ways at every pair of test values; returns whether it compiled.
    static bool Compare(const std::string& text, bool degrees = false) {
        ParseOutcome p = Parse(text, true, true, degrees);
        if (!p.tree) return false;
        TCompiledExpression compiled(*p.tree);
        TExpression& tree = *p.tree;
        for (Real x : kValues) {
            for (Real t : {0.0L, 2.0L, -1e3000L}) {
                SetXValue(x);
                SetTValue(t);
                const Outcome a =
                    Outcomes(tree.Count(), [&](EvalResult* r) { tree.EvaluateAll(r); });
                const Outcome b =
                    Outcomes(tree.Count(), [&](EvalResult* r) { compiled.EvaluateAll(r); });
                EXPECT_EQ(a.fault, b.fault) << text << " at X=" << static_cast<double>(x);
                if (a.fault != 0 || b.fault != 0) continue;
                for (size_t i = 0; i < a.results.size() && i < b.results.size(); ++i) {
                    const EvalResult &r = a.results[i], &s = b.results[i];
                    EXPECT_EQ(r.Code, s.Code) << text << " at X=" << static_cast<double>(x);
                    EXPECT_EQ(r.Position, s.Position) << text;
                    if (r.Code == 0) {
                        EXPECT_TRUE(SameBits(r.Value, s.Value))
                            << text << " at X=" << static_cast<double>(x) << ": "
                            << static_cast<double>(r.Value) << " vs "
                            << static_cast<double>(s.Value);
                    }
                }
            }
        }
        return compiled.IsCompiled();
    }
};

TEST_F(CompiledExpressionTest, GroupingTableAgrees) {
    for (const TreeCase& c : kGroupingCases) {
        Compare(c.text);
        Compare(c.text, true);
    }
}

// Every instruction form, constant folding, the polynomial terms, and the ways a point fails:
// codes, thrown faults, overflow that a later operation hides, infinite operands.
TEST_F(CompiledExpressionTest, EveryInstructionAndFaultAgrees) {
    const char* const compiled[] = {
        "2x^3-4x+1",
        "sin x + x^2/3",
        "sqrt(abs(x))*ln(x^2+1)",
        "x^3*2",
        "3*x^2 - x^3",
        "x^2",
        "-x^3",
        "x*x*x*x",
        "x+t",
        "x-t",
        "t-x",
        "x*t",
        "x/t",
        "t/x",
        "1/x",
        "x/0",
        "0/x",
        "x/(2x)",
        "(2x)/x",
        "x+2x",
        "x-2x",
        "2x-x",
        "x*(2x)",
        "2x*x",
        "sin x - 2x",
        "(x+1)/(x-1)",
        "(x+1)*(x-1)",
        "(x+1)-(x-1)*(x+2)",
        "((x+1)*(x+2))/((x+3)*(x+4))",
        "x^4",
        "x^-2",
        "x^0",
        "(1/0)^0",
        "x^0.5",
        "x^(1/3)",
        "2^x",
        "x^x",
        "x^-1",
        "(x^2)^-1",
        "x^2147483647",
        "x^2147483648",
        "3 RT x",
        "x RT 8",
        "x RT -8",
        "x > 1",
        "x = 0",
        "x <> t",
        "x AND t",
        "x OR 0",
        "x XOR 1",
        "(x^2) < 1",
        "NOT x",
        "-x",
        "ABS x",
        "SQRT x",
        "SQRT(x^2)",
        "LN x",
        "LN (x^2)",
        "LOG x",
        "EXP x",
        "EXP (x^2)",
        "EXP -x^2",
        "SIN x",
        "COS x",
        "TAN x",
        "SIN (x^2)",
        "COS (1/x)",
        "ARCSIN x",
        "ARCCOS x",
        "ARCTAN x",
        "ARCTAN (x^2)",
        "SINH x",
        "COSH x",
        "TANH x",
        "TANH (x^3)",
        "ARCSINH x",
        "ARCCOSH x",
        "ARCTANH x",
        "x!",
        "ROUND x",
        "IPART x",
        "FPART x",
        "ROUND (x^2)",
        "1E4000*x",
        "x*1E4000-x*1E4000",
        "x^2-x^2",
        "0*x^3",
        "1/(x^3)",
        "2/(3x)",
        "x/(x^2)",
        "(x^2)/x",
        "2PI*x",
        "SIN 30",
        "x + SIN 30",
        "x + 1/3",
        "x^(2/2)",
        "x^(-2)",
        "-(-(x))",
        "+x",
    };
    for (const char* text : compiled) {
        EXPECT_TRUE(Compare(text)) << text << " stayed with the tree";
        Compare(text, true);
    }
    // These stay with the tree (and still agree, as the tree evaluates them).
    // Lists of constants combined with a single value, then what stays with the tree (and
    // still agrees, as the tree evaluates it).
    const char* const lists[] = {"(1,2,3,4,5)*sin x", "(1,2,3)*x",    "x/(1,0,2)", "(1,-1)*sqrt x",
                                 "(1,1E4000,3)*x",    "(1,2)-x^2",    "(1,2,3)^x", "x RT (8,27)",
                                 "(1,2,3) < x",       "(2,3)^(1/0*x)"};
    for (const char* text : lists) EXPECT_TRUE(Compare(text)) << text << " stayed with the tree";
    const char* const tree[] = {"(x,1)*2",       "L1*x",        "L1[2]+x",
                                "SUM (x,1)",     "AVG (x,2)",   "x+RANDOM*0",
                                "(1,2)+(1,2,3)", "(1,2)*(3,4)", "(1,RANDOM*0)*x"};
    for (const char* text : tree) EXPECT_FALSE(Compare(text)) << text;

    // A data list is no constant to fold: it may change after compiling.
    ParseOutcome p = Parse("x + L1[2]");
    TCompiledExpression c(*p.tree);
    DataListAt(0)->Delete(0);
    EvalResult a, b;
    p.tree->EvaluateAll(&a);
    c.EvaluateAll(&b);
    EXPECT_EQ(a.Value, b.Value);
}

// The angle mode may change after compiling; the flags may be raised before an evaluation.
TEST_F(CompiledExpressionTest, LaterSettingsAndStaleFlags) {
    ParseOutcome p = Parse("SIN 30 + SIN x");
    TCompiledExpression compiled(*p.tree);
    ASSERT_TRUE(compiled.IsCompiled());
    SetXValue(30);
    Degrees = true;
    EvalResult a, b;
    p.tree->EvaluateAll(&a);
    compiled.EvaluateAll(&b);
    EXPECT_EQ(a.Value, 1);
    EXPECT_TRUE(SameBits(a.Value, b.Value));
    Degrees = false;

    ParseOutcome q = Parse("SIN(x^2)");
    TCompiledExpression flagged(*q.tree);
    SetXValue(2);
    std::feraiseexcept(FE_OVERFLOW);
    flagged.EvaluateAll(&b);
    q.tree->EvaluateAll(&a);
    EXPECT_EQ(b.Code, 0);
    EXPECT_TRUE(SameBits(a.Value, b.Value));
}

// A small random grammar: numbers from tiny to huge, X and T, every operator and function.
class RandomText {
  public:
    explicit RandomText(uint32_t seed) : rng_(seed) {}
    std::string Next() { return Expr(4); }

  private:
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    std::string Leaf() {
        static const char* const leaves[] = {"X",      "T",   "X",       "2",     "3", "0",
                                             "1",      "0.5", "PI",      "1E300", "E", "1E-300",
                                             "1E4000", "-1",  "1E-4000", "10",    "X", "7"};
        return leaves[Pick(static_cast<int>(std::size(leaves)))];
    }
    // Built by appending: GCC 12 warns falsely about operator+ chains of strings.
    std::string Expr(int depth) {
        if (depth == 0 || Pick(4) == 0) return Leaf();
        static const char* const ops[] = {"+",     "-", "*",  "/",  "^",  " RT ",  "=",
                                          "<",     ">", "<=", ">=", "<>", " AND ", " OR ",
                                          " XOR ", "+", "*",  "-",  "^",  "/"};
        static const char* const funcs[] = {
            "SIN",   "COS",     "TAN",     "ARCSIN",  "ARCCOS", "ARCTAN", "SINH", "COSH",
            "TANH",  "ARCSINH", "ARCCOSH", "ARCTANH", "SQRT",   "LOG",    "LN",   "ABS",
            "ROUND", "NOT",     "IPART",   "EXP",     "FPART",  "-",      "SUM",  "AVG"};
        std::string text;
        switch (Pick(5)) {
            case 0:
                text.append(funcs[Pick(static_cast<int>(std::size(funcs)))]).append(1, '(');
                return text.append(Expr(depth - 1)).append(1, ')');
            case 1:
                return text.append(1, '(').append(Expr(depth - 1)).append(")!");
            default:
                text.append(1, '(').append(Expr(depth - 1));
                text.append(ops[Pick(static_cast<int>(std::size(ops)))]);
                return text.append(Expr(depth - 1)).append(1, ')');
        }
    }
    std::mt19937 rng_;
};

TEST_F(CompiledExpressionTest, RandomExpressionsAgree) {
    RandomText random(20261226);
    int compiled = 0;
    for (int k = 0; k < 3000; ++k) {
        const std::string text = random.Next();
        compiled += Compare(text, k % 4 == 0);
        if (HasFailure()) {
            ADD_FAILURE() << "first disagreement: " << text;
            return;
        }
    }
    EXPECT_GT(compiled, 1000);  // the random texts do reach the compiled form
}

}  // namespace
