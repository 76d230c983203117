// Zeros, extrema and intersections against references computed with 40-digit arithmetic.
#include <gtest/gtest.h>

#include "curve_fixture.h"
#include "extremum_search.h"
#include "format_number.h"
#include "intersection.h"
#include "zero_search.h"

namespace {

// Feeds parsed curves to FindZero, FindExtremum and FindIntersection and checks either the point
// found or the sentence of the refusal. Each table row holds an expression, its bounds and a
// reference kept as text, which Ref turns into a Real when it is compared. A null reference x
// marks a row that must be refused, and its message is then compared instead. Two further tests
// cover the evaluation limit and the choice of one item from a list-valued expression.
struct ZeroCase {
    const char* expr;
    Real a, b;
    const char* x;  // the reference zero, or nullptr when the answer is a refusal
    // The exact refusal text, set just when x is null. It names the bounds in ascending order.
    const char* message;
};

// Covers simple zeros, touching zeros and sign changes that are no zeros. With several zeros in
// range the smallest x is wanted, even when the bounds come reversed: (x-1)(x-2)(x-3) from 4 to 0
// must give 1, and from 1.5 to 4 must give 2. A jump such as x/abs x, from -1 to 1 at x = 0, must
// be refused because the curve never takes the value 0.
TEST(ZeroSearch, FindsTheLeftmostZeroToTheLastDigit) {
    const ZeroCase cases[] = {
        // simple zeros of polynomials and transcendental functions
        {"x^2-2", 0, 2, "1.414213562373095048801689", nullptr},
        {"x^3-2x-5", 0, 3, "2.094551481542326591482387", nullptr},
        {"exp x - 3", 0, 3, "1.098612288668109691395245", nullptr},
        {"cos x - x", 0, 1, "0.7390851332151606416553121", nullptr},
        {"x exp x - 1", 0, 1, "0.5671432904097838729999687", nullptr},
        {"sin(1/x)", 0.05L, 1, "0.05305164769729844525629459", nullptr},
        // the leftmost of several; bounds given the wrong way round
        {"sin x", 1, 10, "3.141592653589793238462643", nullptr},
        {"(x-1)(x-2)(x-3)", 4, 0, "1", nullptr},
        {"(x-1)(x-2)(x-3)", 1.5L, 4, "2", nullptr},
        // touching zeros are extrema of value 0
        {"x^2", -1, 1, "0", nullptr},
        {"(x-1)^2", -1, 3, "1", nullptr},
        {"sin x + 1", -3, 0, "-1.570796326794896619231322", nullptr},
        {"-(x-1/3)^2", -1, 1, "0.3333333333333333333333333", nullptr},
        {"abs(x-0.3)", -1, 1, "0.3", nullptr},
        // a pole or failing points on the way are passed over for the next real zero
        {"tan x", 1, 4, "3.141592653589793238462643", nullptr},
        {"1/x - 1", -1, 2, "1", nullptr},
        {"ln x", -1, 2, "1", nullptr},
        // sign changes that are no zeros
        {"1/x", -1, 1, nullptr, "No zero found between -1 and 1"},
        {"tan x", 1, 2, nullptr, "No zero found between 1 and 2"},
        {"x/abs x", -1, 2, nullptr, "No zero found between -1 and 2"},
        {"round x - 0.5", 0, 3, nullptr, "No zero found between 0 and 3"},
        {"x^2+1E-30", -1, 1, nullptr, "No zero found between -1 and 1"},
        {"sqrt(-1-x^2)", -1, 1, nullptr, "No zero found between -1 and 1"},
    };
    for (const ZeroCase& c : cases) {
        ExprPtr e = Curve(c.expr);
        TCurveFunction f(*e, VariableX());
        const TAnalysisResult r = FindZero(f, c.a, c.b);
        // Checked ahead of the branch so that the limit also holds for searches that end in a
        // refusal.
        EXPECT_LE(r.Evaluations, kEvaluationBudget) << c.expr;
        if (!c.x) {
            EXPECT_FALSE(r.Ok) << c.expr << " gave " << FormatNumber(r.X, -1);
            EXPECT_EQ(r.Message, c.message) << c.expr;
            // Leaves before Ref is reached, because strtold must not be given a null pointer.
            continue;
        }
        ASSERT_TRUE(r.Ok) << c.expr << ": " << r.Message;
        const Real want = Ref(c.x);
        // Compares the answer as a user would read it; the next check is tighter and also covers
        // digits that the printed form drops.
        EXPECT_EQ(FormatNumber(r.X, -1), FormatNumber(want, -1)) << c.expr;
        // The tolerance is relative above 1 and absolute below it. For a zero at 3.14 it is about
        // 25 epsilons; for a zero at 0 it stays at 8 epsilons, where a purely relative bound would
        // allow no error.
        EXPECT_LE(std::fabs(r.X - want), 8 * LDBL_EPSILON * std::fmax(std::fabs(want), 1.0L))
            << c.expr;
    }
}

// One search for a minimum or maximum; x, y and message follow the null convention of ZeroCase,
// with y null whenever x is.
struct ExtremumCase {
    const char* expr;
    Real a, b;
    TExtremumKind kind;
    const char* x;
    const char* y;
    const char* message;
};

// An extremum may lie inside the range, at a bound, or at the edge of where the curve is defined:
// sqrt x from -1 to 1 has its minimum at 0. Ties go to the left, so the constant 5 on 0 to 1
// answers x = 0, and sqrt(1-x^2) answers -1 and not 1. A curve that grows without limit near a
// pole has no maximum and must be refused.
TEST(ExtremumSearch, PlacesExtremaInsideAndAtTheEnds) {
    constexpr TExtremumKind kMin = TExtremumKind::Minimum, kMax = TExtremumKind::Maximum;
    const ExtremumCase cases[] = {
        {"x^3-3x", 0, 3, kMin, "1", "-2", nullptr},
        {"x exp(-x)", 0, 5, kMax, "1", "0.3678794411714423215955238", nullptr},
        {"x^x", 0.1L, 2, kMin, "0.3678794411714423215955238", "0.692200627555346353865422",
         nullptr},
        {"sin x + cos(2x)", 0, 1.5L, kMax, "0.2526802551420786534856574", "1.125", nullptr},
        {"abs(x-0.3)", -1, 1, kMin, "0.3", "0", nullptr},
        {"x", 0, 1, kMin, "0", "0", nullptr},
        {"x^2", 2, 1, kMax, "2", "4", nullptr},
        {"sin x", 0, 1, kMax, "1", "0.8414709848078965066525023", nullptr},
        {"sqrt x", -1, 1, kMin, "0", "0", nullptr},
        {"sqrt(1-x^2)", -2, 2, kMin, "-1", "0", nullptr},
        {"5", 0, 1, kMax, "0", "5", nullptr},
        // unbounded near a pole or a failing point; nowhere defined
        {"tan x", 1, 4, kMax, nullptr, nullptr, "The function has no maximum between 1 and 4"},
        {"1/x^2", -1, 1, kMax, nullptr, nullptr, "The function has no maximum between -1 and 1"},
        {"ln x", -2, -1, kMin, nullptr, nullptr,
         "The function is not defined anywhere between -2 and -1"},
    };
    for (const ExtremumCase& c : cases) {
        ExprPtr e = Curve(c.expr);
        TCurveFunction f(*e, VariableX());
        const TAnalysisResult r = FindExtremum(f, c.a, c.b, c.kind);
        if (!c.x) {
            EXPECT_FALSE(r.Ok) << c.expr << " gave " << FormatNumber(r.X, -1);
            EXPECT_EQ(r.Message, c.message) << c.expr;
            continue;
        }
        ASSERT_TRUE(r.Ok) << c.expr << ": " << r.Message;
        EXPECT_EQ(FormatNumber(r.X, -1), FormatNumber(Ref(c.x), -1)) << c.expr;
        // For y = -2 this allows 32 epsilons, and for y = 0 the floor of 1 keeps 16.
        EXPECT_LE(std::fabs(r.Y - Ref(c.y)),
                  16 * LDBL_EPSILON * std::fmax(std::fabs(Ref(c.y)), 1.0L))
            << c.expr;
    }
}

// The leftmost crossing is wanted here as well: 1/x and x meet at -1 and 1, so starting from -2
// gives -1 while starting from -0.5 has to pass the pole at 0 and gives 1. The parallel lines are
// given bounds 1 and 0, yet the sentence says "between 0 and 1".
TEST(Intersection, IsTheZeroOfTheDifference) {
    const struct {
        const char* f;
        const char* g;
        Real a, b;
        const char* x;
        const char* message;
    } cases[] = {
        {"cos x", "x", 0, 1, "0.7390851332151606416553121", nullptr},
        {"exp(-x)", "x^2", 0, 2, "0.7034674224983916520498186", nullptr},
        {"1/x", "x", -2, 2, "-1", nullptr},
        {"1/x", "x", -0.5L, 2, "1", nullptr},
        {"x", "x+1", 1, 0, nullptr, "No intersection found between 0 and 1"},
    };
    for (const auto& c : cases) {
        ExprPtr e1 = Curve(c.f), e2 = Curve(c.g);
        TCurveFunction f(*e1, VariableX()), g(*e2, VariableX());
        const TAnalysisResult r = FindIntersection(f, g, c.a, c.b);
        if (!c.x) {
            EXPECT_FALSE(r.Ok) << c.f;
            EXPECT_EQ(r.Message, c.message);
            continue;
        }
        ASSERT_TRUE(r.Ok) << c.f << ": " << r.Message;
        // A purely relative bound works because none of the reference crossings lies at 0.
        EXPECT_LE(RelativeError(r.X, Ref(c.x)), 8 * LDBL_EPSILON) << c.f;
        // Both curves pass through the point given.
        EXPECT_LE(std::fabs(r.Y - g.At(r.X).Y), 16 * LDBL_EPSILON * std::fabs(r.Y)) << c.f;
        // The work done on the two curves has to be reported in the result, not left at zero.
        EXPECT_GT(r.Evaluations, 0);
    }
}

TEST(Searches, StayWithinTheirBudget) {
    // Dense oscillation and a near-pole everywhere: each search ends with an answer or a
    // sentence, never by running on.
    for (const char* text : {"sin(1/x)", "tan(1/x)", "1/sin(100x)", "round(1/x)"}) {
        ExprPtr e = Curve(text);
        // The last two arguments are the item of the expression and the evaluation limit, here set
        // by hand to 50000. The range starts at 1e-6, where sin(1/x) oscillates far faster than
        // any sampling within that limit can follow.
        TCurveFunction f(*e, VariableX(), 1, 50000);
        const TAnalysisResult r = FindZero(f, 1e-6L, 1);
        EXPECT_LE(r.Evaluations, 50000) << text;
        // Finding nothing is acceptable, but a refusal without a sentence is not.
        EXPECT_TRUE(r.Ok || !r.Message.empty()) << text;
        // The second search gets a function object of its own, so it starts with a full limit.
        TCurveFunction g(*e, VariableX(), 1, 50000);
        const TAnalysisResult m = FindExtremum(g, 1e-6L, 1, TExtremumKind::Maximum);
        EXPECT_LE(m.Evaluations, 50000) << text;
        EXPECT_TRUE(m.Ok || !m.Message.empty()) << text;
    }
}

TEST(Searches, UseTheItemAsked) {
    ExprPtr e = Curve("(1,2,3)-x");
    TCurveFunction second(*e, VariableX(), 2);
    const TAnalysisResult r = FindZero(second, 0, 5);
    ASSERT_TRUE(r.Ok);
    EXPECT_EQ(r.X, 2);
}

}  // namespace
