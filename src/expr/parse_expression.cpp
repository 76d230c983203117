// ParseExpression: runs the grammar over one text and turns its outcome into a tree or an
// error message with a caret position.
#include "parse_expression.h"

#include "grammar.tab.h"
#include "parse_context.h"
#include "variables.h"

int yyparse(ParseContext& ctx);

namespace {

ExprPtr Failure(int32_t code, int32_t pos, std::string& errorText, int& errorPos) {
    DiscardTemporaries();
    errorText = ErrorMessage(code);
    errorPos = pos;
    return nullptr;
}

}  // namespace

bool IsBlankText(const std::string& text) {
    return text.find_first_not_of(' ') == std::string::npos;
}

ExprPtr ParseExpression(const std::string& text, const ExprSettings& settings, bool allowX,
                        bool allowT, std::string& errorText, int& errorPos) {
    if (IsBlankText(text)) return nullptr;
    ApplyExprSettings(settings);
    errorText.clear();
    errorPos = -1;
    TVariable& x = VariableX();
    TVariable& t = VariableT();
    // The variables outlive a parse, so marks left by an earlier text must go, or its X would trip
    // the checks below.
    x.LastUse = t.LastUse = -1;

    ParseContext ctx;
    ctx.scanner.Reset(text);
    try {
        if (yyparse(ctx) != 0 || !ctx.result) {
            // The grammar stopped without calling Fail, so the generic syntax error is placed just
            // past the last token read.
            if (ctx.code == ecNone) ctx.SyntaxError();
            return Failure(ctx.code, ctx.errorPos, errorText, errorPos);
        }
    } catch (const EArithmeticFault& fault) {
        // Raised, for instance, by a number too large for Real; no token position is known here,
        // so the caret goes to the start.
        return Failure(FaultCode(fault), 0, errorText, errorPos);
    }
    ctx.result->SetTemporary(false);
    ExprPtr tree(ctx.result);
    // X is checked before T, so a text with both forbidden reports X. The tree is released before
    // Failure discards what is left of the parse.
    if (x.LastUse != -1 && !allowX) {
        tree.reset();
        return Failure(ecXNotAllowed, x.LastUse, errorText, errorPos);
    }
    if (t.LastUse != -1 && !allowT) {
        tree.reset();
        return Failure(ecTNotAllowed, t.LastUse, errorText, errorPos);
    }
    return tree;
}
