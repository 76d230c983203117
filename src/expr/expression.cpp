// The node base class and the registry of live roots (an intrusive list: O(1) in and out,
// no allocation while parsing).
#include "expression.h"

#include "format_number.h"

// Keeps a process-wide list of the tree nodes that no other node owns, and runs evaluations over
// those trees. A node enters the list when constructed and leaves it when adopted by a parent or
// destroyed, so DiscardTemporaries and ReportAndFreeLiveTrees find only nodes they may delete.
// Evaluate, EvaluateAll and ValueTextOf first begin a run and then send each item through
// EvaluateItem to the node's Eval. The list and the run counter are shared without locking.
struct ExpressionRegistry {
    static TExpression*& Head() {
        static TExpression* head = nullptr;
        return head;
    }
    static int32_t& Size() {
        static int32_t size = 0;
        return size;
    }
    static void Add(TExpression* e) {
        TExpression*& head = Head();
        e->nextRoot_ = head;
        e->prevRoot_ = nullptr;
        if (head) head->prevRoot_ = e;
        head = e;
        e->registered_ = true;
        ++Size();
    }
    static void Remove(TExpression* e) {
        // An adopted child comes here twice, at adoption and again from its destructor. Without
        // this test the second pass would find both links null and set the head to null, losing
        // every other root.
        if (!e->registered_) return;
        if (e->prevRoot_)
            e->prevRoot_->nextRoot_ = e->nextRoot_;
        else
            Head() = e->nextRoot_;
        if (e->nextRoot_) e->nextRoot_->prevRoot_ = e->prevRoot_;
        e->prevRoot_ = e->nextRoot_ = nullptr;
        e->registered_ = false;
        --Size();
    }
    // Oldest first, as the roots were made.
    static std::vector<TExpression*> Roots() {
        // Add links at the front, so the walk meets the newest root first: roots made as A, B, C
        // are collected as C, B, A and returned reversed.
        std::vector<TExpression*> roots;
        for (TExpression* e = Head(); e; e = e->nextRoot_) roots.push_back(e);
        return {roots.rbegin(), roots.rend()};
    }
};

TExpression::TExpression(int32_t position) : Position(position) {
    ExpressionRegistry::Add(this);
}

TExpression::~TExpression() {
    ExpressionRegistry::Remove(this);
}

std::unique_ptr<TExpression> TExpression::Adopt(TExpression* child) {
    // Unlinking keeps DiscardTemporaries from deleting a node that its parent also owns. The child
    // must not be null, as Remove reads it at once.
    ExpressionRegistry::Remove(child);
    return std::unique_ptr<TExpression>(child);
}

void TExpression::Evaluate(int32_t i, EvalResult& result) {
    BeginEvaluationRun();
    EvaluateItem(i, result);
}

void TExpression::EvaluateItem(int32_t i, EvalResult& result) {
    EvalStatus status;
    // If Eval throws, nothing in result has been written yet, so ValueTextOf only has to set the
    // code on its fresh EvalResult.
    result.Value = Eval(i, status);
    result.Code = status.Code;
    result.Position = status.Code ? status.Position : Position;
}

void TExpression::EvaluateAll(EvalResult* results) {
    const int32_t n = Count();
    BeginEvaluationRun();
    for (int32_t i = 1; i <= n; ++i) EvaluateItem(i, results[i - 1]);
}

bool TExpression::ValueText(std::string& dest) {
    if (!IsConstant()) return false;
    dest = ValueTextOf(*this);
    return true;
}

std::string ResultText(const EvalResult& result) {
    return result.Code != ecNone ? ErrorMessage(result.Code) : FormatNumber(result.Value);
}

std::string ValueTextOf(TExpression& expr) {
    auto itemText = [&expr](int32_t i) {
        EvalResult r;
        try {
            // Guarding each item separately keeps the rest of the list: 1, an overflow and 3 give
            // "(1,Overflow,3)".
            expr.EvaluateItem(i, r);
        } catch (const EArithmeticFault& fault) {
            r.Code = FaultCode(fault);
        }
        return ResultText(r);
    };
    TExpression::BeginEvaluationRun();
    const int32_t n = expr.Count();
    if (n == 1) return itemText(1);
    std::string text = "(";
    for (int32_t i = 1; i <= n; ++i) {
        if (i > 1) text += ',';
        text += itemText(i);
    }
    return text + ")";
}

void DiscardTemporaries() {
    // Destroying a root never destroys another root, so a snapshot is safe to walk.
    for (TExpression* e : ExpressionRegistry::Roots())
        if (e->Temporary) delete e;
}

int32_t RegisteredRootCount() {
    return ExpressionRegistry::Size();
}

std::string ReportAndFreeLiveTrees() {
    const auto roots = ExpressionRegistry::Roots();
    if (roots.empty()) return {};
    std::string text = std::to_string(roots.size()) + " expression objects not freed: ";
    for (TExpression* e : roots) {
        // The printed form is read from the node itself, so it has to come before the delete.
        text += e->Text();
        text += ", ";
        delete e;
    }
    return text;
}
