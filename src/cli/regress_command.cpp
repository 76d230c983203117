// quorvane-cli regress: fits a model to the numbers of a delimited text file and prints the
// same report and graphed equation as the application's regression command.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "commands.h"
#include "data_list.h"
#include "delimited_text_import.h"
#include "errors.h"
#include "graphed_equation.h"
#include "regress.h"
#include "regression_report.h"

namespace {

const char kUsage[] =
    "usage: quorvane-cli regress MODEL [--rows] FILE\n"
    "\n"
    "Fits MODEL to the numbers in FILE (delimited text: commas, blanks or tabs between items,\n"
    "one record per line) and prints the regression report and the equation to graph.\n"
    "\n"
    "MODEL is one of: linear, quadratic, cubic, quartic, logarithmic, exponential, power,\n"
    "median-median.\n"
    "\n"
    "Without --rows each line holds x then y (lists L1 and L2); with --rows each line holds\n"
    "one y value (list L1), and x is the row number.\n";

// RunRegressCommand compares MODEL with these names exactly, letter case included, and keeps a
// pointer to the matching type, so the table has static storage. A model added here also belongs
// in the MODEL list of kUsage.
const struct {
    const char* name;
    TRegressionType type;
} kModels[] = {
    {"linear", TRegressionType::Linear},
    {"quadratic", TRegressionType::Quadratic},
    {"cubic", TRegressionType::Cubic},
    {"quartic", TRegressionType::Quartic},
    {"logarithmic", TRegressionType::Logarithmic},
    {"exponential", TRegressionType::Exponential},
    {"power", TRegressionType::Power},
    {"median-median", TRegressionType::MedianMedian},
};

// A null problem prints the usage alone, as for a wrong number of arguments. Status 2 marks a
// command line that was not understood; Refuse gives 1 for data that could not be read or fitted.
int Usage(const char* problem) {
    if (problem != nullptr) std::fprintf(stderr, "quorvane-cli regress: %s\n\n", problem);
    std::fputs(kUsage, stderr);
    return 2;
}

int Refuse(const std::string& message) {
    std::fprintf(stderr, "%s\n", message.c_str());
    return 1;
}

// A list already holding this name is deleted before the new one is made, so the import starts
// from a new list and not from earlier numbers.
TDataList* FreshList(const std::string& name) {
    if (TDataList* old = FindDataList(name)) DeleteDataList(old);
    return NewDataList(name);
}

}  // namespace

int RunRegressCommand(int argc, char** argv) {
    bool rows = false;
    std::vector<std::string> positional;
    for (int i = 0; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (arg == "--rows")
            rows = true;
        else if (arg.size() > 1 && arg[0] == '-')
            return Usage(("unknown option " + arg).c_str());
        else
            positional.push_back(arg);
    }
    // Exactly MODEL and FILE must remain once the options are taken out. A lone "-" and an empty
    // argument count as positional too, because only a longer text starting with a dash is treated
    // as an option.
    if (positional.size() != 2) return Usage(nullptr);
    const TRegressionType* type = nullptr;
    for (const auto& m : kModels)
        if (positional[0] == m.name) type = &m.type;
    if (type == nullptr) return Usage(("unknown model " + positional[0]).c_str());
    const std::string& path = positional[1];

    TRowNumbersDataList rowNumbers;
    TDataList* l1 = FreshList("L1");
    TDataList* l2 = rows ? nullptr : FreshList("L2");
    // The column order decides where each item of a line goes: the first to L1, the second to L2.
    // With --rows there is one column, and l2 stays null and is not used.
    std::vector<IDataList*> columns{l1};
    if (!rows) columns.push_back(l2);
    TDelimitedTextReader reader = TDelimitedTextReader::MultipleLists(columns);
    TReaderFailure failure;
    if (!ImportDelimitedTextFile(path, reader, failure)) return Refuse(ReaderFailureText(failure));

    TRegress regress(-1, *type, -1);
    regress.XList = rows ? static_cast<IDataList*>(&rowNumbers) : l1;
    // The indexes follow the lists chosen beside them: 0 goes with the row numbers, 1 with L1 and
    // 2 with L2. Change a list and its index together.
    regress.XIndex = rows ? 0 : 1;
    regress.YList = rows ? l1 : l2;
    regress.YIndex = rows ? 1 : 2;

    const int d = regress.Degree();
    // A polynomial of degree d needs at least d + 2 records, one more than its d + 1 coefficients.
    // With d = 2, three records are refused and four are fitted.
    if (IsPolynomialModel(*type) && regress.RecordCount() < d + 2) {
        return Refuse("You cannot do " + std::string(ModelValidationName(*type)) +
                      " regression on a list with fewer than " + std::to_string(d + 2) +
                      " records");
    }
    try {
        // The conversion works on the coefficients that Calculate leaves in regress, so it comes
        // second. It shares the try block, so a fault in either step ends in the same message and
        // status 1.
        regress.Calculate();
        ConvertFittedCoefficients(regress);
    } catch (const EArithmeticFault&) {
        return Refuse("The model could not be fit as specified");
    } catch (const ECantRegress& e) {
        return Refuse(e.what());
    }

    // Standard output is first written here, after the fit has succeeded, so a refused run leaves
    // it empty.
    std::printf("%s\n", RegressionCaption(*type).c_str());
    for (const std::string& line : RegressionReportLines(regress, -1))
        std::printf("%s\n", line.c_str());
    std::printf("Graph: %s\n", GraphedEquationText(*type, regress.Coefficients).c_str());
    return 0;
}
