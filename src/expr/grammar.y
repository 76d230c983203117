/* The expression grammar. Operators and list commas have fixed levels; implied multiplication
   comes in two strengths: before an operand it binds tighter than a function takes its argument
   (SIN 2X is SIN(2X)), before a function it takes the whole call (2 SIN X is 2*(SIN X)). Many malformed inputs have rules of their own so that the user is told
   what is wrong and where: such a rule records its error and stops the parse. Error rules take
   the level of no token (%prec NOLEVEL), so they never cut off input that could continue them. */

%require "3.5"
%define api.pure full
%define api.value.type {TokenValue}
%define lr.default-reduction consistent
%define parse.error simple
%parse-param {ParseContext& ctx}
%lex-param {ParseContext& ctx}

%code requires {
#include "scanner.h"
struct ParseContext;
}

%code {
#include "parse_context.h"
#include "nodes.h"

/* 256 tokens at most: the stack never has to grow, so a fault thrown out of the scanner
   leaves no parser memory behind. */
#define YYINITDEPTH 600
#define YYMAXDEPTH 600

static int yylex(TokenValue* value, ParseContext& ctx) { return ctx.scanner.NextToken(*value); }
static void yyerror(ParseContext& ctx, const char*) { ctx.SyntaxError(); }

#define FAIL(code, pos) do { ctx.Fail((code), (pos)); YYABORT; } while (0)

static TExpression* Op(TokenValue l, TokenValue o, TokenValue r) {
    return new TOpExpression(l.node, r.node, static_cast<OperatorCode>(o.code));
}
static FunctionCode Function(TokenValue f) { return static_cast<FunctionCode>(f.code); }
static TokenValue Node(TExpression* e) { TokenValue v; v.node = e; v.pos = e->Position; return v; }
static TokenValue Reposition(TokenValue v, int32_t pos) { v.node->Position = pos; v.pos = pos; return v; }
}

%token NUM NUMERIC_VAR DATALIST BADEL
%token LPAREN RPAREN LBRACKET RBRACKET BADRPAREN BADRBRACKET POSTFIX
%token NOLEVEL
%left LOGICOP
%left RELOP
%precedence LISTFUNC
%left COMMA
%left ADDOP
%left MULOP
%left IMPMUL_FUNCTION
%precedence FUNC
%left IMPMUL_OPERAND
%left POWOP RTOP

%start goal

%%

goal: expr   { ctx.result = $1.node; }
    | list   { ctx.result = $1.node; }
    ;

paren: LPAREN expr RPAREN   { $$ = Reposition($2, $1.pos); }
     | LPAREN expr          { $$ = Reposition($2, $1.pos); }
     | LPAREN list RPAREN   { $$ = Reposition($2, $1.pos); }
     | LPAREN list          { $$ = Reposition($2, $1.pos); }
     | LPAREN %prec NOLEVEL { FAIL(ecParensUnbalanced, $1.pos); }
     ;

index: LBRACKET expr RBRACKET   { $$ = Reposition($2, $1.pos); }
     | LBRACKET expr            { $$ = Reposition($2, $1.pos); }
     | LBRACKET list RBRACKET   { $$ = Reposition($2, $1.pos); }
     | LBRACKET list            { $$ = Reposition($2, $1.pos); }
     | LBRACKET %prec NOLEVEL   { FAIL(ecBracketsUnbalanced, $1.pos); }
     ;

list: expr COMMA expr {
          if ($1.node->Count() != 1 || $3.node->Count() != 1) FAIL(ecNestedLists, $2.pos);
          auto* l = new TListExpression($1.node->Position);
          l->AddItem($1.node);
          l->AddItem($3.node);
          $$ = Node(l);
      }
    | list COMMA expr {
          if ($3.node->Count() != 1) FAIL(ecNestedLists, $3.node->Position);
          static_cast<TListExpression*>($1.node)->AddItem($3.node);
          $$ = $1;
      }
    ;

expr: NUM | NUMERIC_VAR | DATALIST
    | expr ADDOP expr      { $$ = Node(Op($1, $2, $3)); }
    | expr MULOP expr      { $$ = Node(Op($1, $2, $3)); }
    | expr IMPMUL_OPERAND expr  { $$ = Node(Op($1, $2, $3)); }
    | expr IMPMUL_FUNCTION expr   { $$ = Node(Op($1, $2, $3)); }
    | expr POWOP expr      { $$ = Node(Op($1, $2, $3)); }
    | expr RTOP expr       { $$ = Node(Op($1, $2, $3)); }
    | expr LOGICOP expr    { $$ = Node(Op($1, $2, $3)); }
    | list LOGICOP expr    { $$ = Node(Op($1, $2, $3)); }
    | expr LOGICOP list    { $$ = Node(Op($1, $2, $3)); }
    | list LOGICOP list    { $$ = Node(Op($1, $2, $3)); }
    | expr RELOP expr      { $$ = Node(Op($1, $2, $3)); }
    | list RELOP expr      { $$ = Node(Op($1, $2, $3)); }
    | expr RELOP list      { $$ = Node(Op($1, $2, $3)); }
    | list RELOP list      { $$ = Node(Op($1, $2, $3)); }
    | expr POSTFIX         { $$ = Node(new TFuncExpression(fnFactorial, $1.node, $1.node->Position)); }
    | FUNC expr            { $$ = Node(new TFuncExpression(Function($1), $2.node, $1.pos)); }
    | LISTFUNC expr        { $$ = Node(new TFuncExpression(Function($1), $2.node, $1.pos)); }
    | LISTFUNC list        { $$ = Node(new TFuncExpression(Function($1), $2.node, $1.pos)); }
    | FUNC POWOP NUM IMPMUL_OPERAND expr %prec FUNC {
          auto* f = new TFuncExpression(Function($1), $5.node, $1.pos);
          $$ = Node(new TOpExpression(f, $3.node, opPower));
      }
    | FUNC POWOP NUM IMPMUL_FUNCTION expr %prec FUNC {
          auto* f = new TFuncExpression(Function($1), $5.node, $1.pos);
          $$ = Node(new TOpExpression(f, $3.node, opPower));
      }
    | paren
    | expr index {
          if ($1.node->Count() < 2) FAIL(ecBracketsWithoutList, $2.pos);
          $$ = Node(new TOpExpression($1.node, $2.node, opIndex));
      }
    | error_expr
    ;

bad_element: BADEL { FAIL(ecUnrecognized, $1.pos); } ;

bad_power: FUNC POWOP NUMERIC_VAR %prec NOLEVEL { FAIL(ecPositiveNumberExpected, $3.pos); }
         | FUNC POWOP DATALIST %prec NOLEVEL    { FAIL(ecPositiveNumberExpected, $3.pos); }
         | FUNC POWOP paren %prec NOLEVEL       { FAIL(ecPositiveNumberExpected, $3.pos); }
         | FUNC POWOP FUNC %prec NOLEVEL        { FAIL(ecPositiveNumberExpected, $3.pos); }
         ;

missing_argument: FUNC %prec NOLEVEL            { FAIL(ecMissingArgument, $1.pos); }
                | LISTFUNC %prec NOLEVEL        { FAIL(ecMissingArgument, $1.pos); }
                | POSTFIX %prec NOLEVEL         { FAIL(ecMissingArgument, $1.pos); }
                | FUNC POWOP NUM %prec NOLEVEL  { FAIL(ecMissingArgument, $3.pos); }
                ;

missing_left: MULOP %prec NOLEVEL    { FAIL(ecNoLeftOperand, $1.pos); }
            | POWOP %prec NOLEVEL    { FAIL(ecNoLeftOperand, $1.pos); }
            | RTOP %prec NOLEVEL     { FAIL(ecNoLeftOperand, $1.pos); }
            | ADDOP %prec NOLEVEL    { FAIL(ecNoLeftOperand, $1.pos); }
            | RELOP %prec NOLEVEL    { FAIL(ecNoLeftOperand, $1.pos); }
            | LOGICOP %prec NOLEVEL  { FAIL(ecNoLeftOperand, $1.pos); }
            ;

missing_right: expr MULOP %prec NOLEVEL    { FAIL(ecNoRightOperand, $2.pos); }
             | expr POWOP %prec NOLEVEL    { FAIL(ecNoRightOperand, $2.pos); }
             | expr ADDOP %prec NOLEVEL    { FAIL(ecNoRightOperand, $2.pos); }
             | expr RTOP %prec NOLEVEL     { FAIL(ecNoRightOperand, $2.pos); }
             | expr RELOP %prec NOLEVEL    { FAIL(ecNoRightOperand, $2.pos); }
             | expr LOGICOP %prec NOLEVEL  { FAIL(ecNoRightOperand, $2.pos); }
             ;

lone_comma: COMMA %prec NOLEVEL { FAIL(ecNothingBeforeComma, $1.pos); } ;

trailing_comma: expr COMMA %prec NOLEVEL { FAIL(ecNothingAfterComma, $2.pos); }
              | list COMMA %prec NOLEVEL { FAIL(ecNothingAfterComma, $2.pos); }
              ;

empty_parens: LPAREN RPAREN { FAIL(ecEmptyParens, $1.pos); } ;
empty_brackets: LBRACKET RBRACKET { FAIL(ecEmptyBrackets, $1.pos); } ;

stray_rparen: BADRPAREN        { FAIL(ecParensUnbalanced, $1.pos); }
            | expr BADRPAREN   { FAIL(ecParensUnbalanced, $2.pos); }
            | list BADRPAREN   { FAIL(ecParensUnbalanced, $2.pos); }
            ;

stray_rbracket: BADRBRACKET        { FAIL(ecBracketsUnbalanced, $1.pos); }
              | expr BADRBRACKET   { FAIL(ecBracketsUnbalanced, $2.pos); }
              | list BADRBRACKET   { FAIL(ecBracketsUnbalanced, $2.pos); }
              ;

error_expr: stray_rparen | stray_rbracket | missing_argument | missing_left | missing_right
          | empty_parens | bad_element | lone_comma | trailing_comma | empty_brackets | bad_power
          | index { FAIL(ecBracketsWithoutList, $1.pos); }
          ;

%%
