// End of the expression language: lists first, then the report of trees left alive.
#include "expr_language.h"

#include "data_list.h"
#include "expression.h"

std::string ShutdownExpressionLanguage() {
    DeleteAllDataLists();
    return ReportAndFreeLiveTrees();
}
