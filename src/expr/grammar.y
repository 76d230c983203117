/* The expression grammar. Operators and list commas have fixed levels; implied multiplication
   comes in two strengths. Many malformed inputs have rules of their own so that the user is told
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
    return new TOpExpression(l.node, r.node, o.code);
}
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
%left IMPMULTB
%precedence FUNC
%left IMPMULTA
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
     | LPAREN %prec NOLEVEL { FAIL(4, $1.pos); }
     ;

index: LBRACKET expr RBRACKET   { $$ = Reposition($2, $1.pos); }
     | LBRACKET expr            { $$ = Reposition($2, $1.pos); }
     | LBRACKET list RBRACKET   { $$ = Reposition($2, $1.pos); }
     | LBRACKET list            { $$ = Reposition($2, $1.pos); }
     | LBRACKET %prec NOLEVEL   { FAIL(23, $1.pos); }
     ;

list: expr COMMA expr {
          if ($1.node->Count() != 1 || $3.node->Count() != 1) FAIL(26, $2.pos);
          auto* l = new TListExpression($1.node->Position);
          l->AddItem($1.node);
          l->AddItem($3.node);
          $$ = Node(l);
      }
    | list COMMA expr {
          if ($3.node->Count() != 1) FAIL(26, $3.node->Position);
          static_cast<TListExpression*>($1.node)->AddItem($3.node);
          $$ = $1;
      }
    ;

expr: NUM | NUMERIC_VAR | DATALIST
    | expr ADDOP expr      { $$ = Node(Op($1, $2, $3)); }
    | expr MULOP expr      { $$ = Node(Op($1, $2, $3)); }
    | expr IMPMULTA expr   { $$ = Node(Op($1, $2, $3)); }
    | expr IMPMULTB expr   { $$ = Node(Op($1, $2, $3)); }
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
    | expr POSTFIX         { $$ = Node(new TFuncExpression(12, $1.node, $1.node->Position)); }
    | FUNC expr            { $$ = Node(new TFuncExpression($1.code, $2.node, $1.pos)); }
    | LISTFUNC expr        { $$ = Node(new TFuncExpression($1.code, $2.node, $1.pos)); }
    | LISTFUNC list        { $$ = Node(new TFuncExpression($1.code, $2.node, $1.pos)); }
    | FUNC POWOP NUM IMPMULTA expr %prec FUNC {
          auto* f = new TFuncExpression($1.code, $5.node, $1.pos);
          $$ = Node(new TOpExpression(f, $3.node, 4));
      }
    | FUNC POWOP NUM IMPMULTB expr %prec FUNC {
          auto* f = new TFuncExpression($1.code, $5.node, $1.pos);
          $$ = Node(new TOpExpression(f, $3.node, 4));
      }
    | paren
    | expr index {
          if ($1.node->Count() < 2) FAIL(24, $2.pos);
          $$ = Node(new TOpExpression($1.node, $2.node, 15));
      }
    | error_expr
    ;

bad_element: BADEL { FAIL(-1, $1.pos); } ;

bad_power: FUNC POWOP NUMERIC_VAR %prec NOLEVEL { FAIL(27, $3.pos); }
         | FUNC POWOP DATALIST %prec NOLEVEL    { FAIL(27, $3.pos); }
         | FUNC POWOP paren %prec NOLEVEL       { FAIL(27, $3.pos); }
         | FUNC POWOP FUNC %prec NOLEVEL        { FAIL(27, $3.pos); }
         ;

missing_argument: FUNC %prec NOLEVEL            { FAIL(6, $1.pos); }
                | LISTFUNC %prec NOLEVEL        { FAIL(6, $1.pos); }
                | POSTFIX %prec NOLEVEL         { FAIL(6, $1.pos); }
                | FUNC POWOP NUM %prec NOLEVEL  { FAIL(6, $3.pos); }
                ;

missing_left: MULOP %prec NOLEVEL    { FAIL(2, $1.pos); }
            | POWOP %prec NOLEVEL    { FAIL(2, $1.pos); }
            | RTOP %prec NOLEVEL     { FAIL(2, $1.pos); }
            | ADDOP %prec NOLEVEL    { FAIL(2, $1.pos); }
            | RELOP %prec NOLEVEL    { FAIL(2, $1.pos); }
            | LOGICOP %prec NOLEVEL  { FAIL(2, $1.pos); }
            ;

missing_right: expr MULOP %prec NOLEVEL    { FAIL(3, $2.pos); }
             | expr POWOP %prec NOLEVEL    { FAIL(3, $2.pos); }
             | expr ADDOP %prec NOLEVEL    { FAIL(3, $2.pos); }
             | expr RTOP %prec NOLEVEL     { FAIL(3, $2.pos); }
             | expr RELOP %prec NOLEVEL    { FAIL(3, $2.pos); }
             | expr LOGICOP %prec NOLEVEL  { FAIL(3, $2.pos); }
             ;

lone_comma: COMMA %prec NOLEVEL { FAIL(12, $1.pos); } ;

trailing_comma: expr COMMA %prec NOLEVEL { FAIL(13, $2.pos); }
              | list COMMA %prec NOLEVEL { FAIL(13, $2.pos); }
              ;

empty_parens: LPAREN RPAREN { FAIL(5, $1.pos); } ;
empty_brackets: LBRACKET RBRACKET { FAIL(25, $1.pos); } ;

stray_rparen: BADRPAREN        { FAIL(4, $1.pos); }
            | expr BADRPAREN   { FAIL(4, $2.pos); }
            | list BADRPAREN   { FAIL(4, $2.pos); }
            ;

stray_rbracket: BADRBRACKET        { FAIL(23, $1.pos); }
              | expr BADRBRACKET   { FAIL(23, $2.pos); }
              | list BADRBRACKET   { FAIL(23, $2.pos); }
              ;

error_expr: stray_rparen | stray_rbracket | missing_argument | missing_left | missing_right
          | empty_parens | bad_element | lone_comma | trailing_comma | empty_brackets | bad_power
          | index { FAIL(24, $1.pos); }
          ;

%%
