// The table of help topics addressed by context number, and the keyword index that the
// Topic Search mode of the help window filters as the user types.
#include "help_topics.h"

#include <QMap>
#include <QUrl>
#include <algorithm>

// Q_INIT_RESOURCE must be used outside any namespace. The topics live in a static library,
// whose resource initialiser the linker would otherwise drop.
static void RegisterHelpResources() {
    static const bool registered = [] {
        Q_INIT_RESOURCE(quorvane_help);
        return true;
    }();
    (void)registered;
}

namespace {

std::vector<HelpTopic> MakeTopics() {
    auto t = [](int context, const char* title, const char* file, QStringList keywords) {
        return HelpTopic{context, QString::fromUtf8(title), std::move(keywords),
                         QStringLiteral(":/help/") + QString::fromLatin1(file)};
    };
    return {
        t(1, "Quorvane Help Contents", "contents.html",
          {"contents", "main window", "graph view", "toolbar", "status line", "mouse coordinates",
           "zoom in", "zoom out", "zoom box", "scroll bars", "hand tool", "scrolling the graph",
           "keyboard shortcuts", "About Quorvane", "version"}),
        t(2, "The Edit and Graph Menus", "edit_graph_menus.html",
          {"Edit menu", "Graph menu", "Copy Graph", "graph type", "Window submenu",
           "Background Color", "Graphed Expression", "Visible"}),
        t(3, "Cartesian Graphs", "cartesian_graphs.html",
          {"Cartesian graphs", "Y(x)=", "entering a graph", "graph list", "graph colors",
           "deleting a graph", "hiding a graph", "gaps in graphs"}),
        t(4, "Parametric Graphs", "parametric_graphs.html",
          {"parametric graphs", "X(t)=", "Y(t)=", "variable T"}),
        t(5, "Polar Graphs", "polar_graphs.html", {"polar graphs", "R(t)=", "polar grid", "theta"}),
        t(6, "Automatic Window Settings", "automatic_window.html",
          {"Default Window Settings", "Trigonometric", "Proportional", "Fit to Scatterplots",
           "automatic window settings"}),
        t(7, "Graph Window Settings", "window_settings.html",
          {"window settings", "axes", "grid", "tick marks", "tick labels", "spacing", "axes color",
           "grid color", "window boundaries"}),
        t(8, "The Options Menu and Preferences", "preferences.html",
          {"Options menu", "preferences", "dot graphs", "Show Toolbar", "Hide Toolbar", "decimals",
           "numeric output", "degrees", "radians", "angle unit"}),
        t(9, "T-Values", "t_values.html",
          {"T-values", "T range", "increment", "TMin", "TMax", "TStep"}),
        t(10, "The Expression Evaluator", "expression_evaluator.html",
          {"expression evaluator", "calculator", "history", "F6"}),
        t(11, "The Data Menu", "data_menu.html", {"Data menu", "data lists"}),
        t(12, "Editing Data Lists", "data_entry.html",
          {"Edit Data", "editing data lists", "Add List", "Delete List", "Rename List",
           "Insert Item", "Delete Item", "Insert Row", "Delete Row", "list names"}),
        t(13, "Scatter Plots", "scatter_plots.html",
          {"scatter plots", "Scatterplots", "Row Numbers", "plot symbols", "connect points"}),
        t(14, "Regression", "regression.html",
          {"regression", "linear regression", "quadratic regression", "cubic regression",
           "quartic regression", "logarithmic regression", "exponential regression",
           "power regression", "median-median line", "R squared", "residuals", "predicted values",
           "curve fitting"}),
        t(15, "Text Boxes", "text_boxes.html",
          {"text boxes", "Drawing menu", "Anchor to Graph", "Show in All Graph Types",
           "selecting drawing objects", "moving drawing objects"}),
        t(16, "Formatting Text Boxes", "text_formatting.html",
          {"font", "text color", "Transparent", "text background color", "alignment"}),
        t(17, "Drawn Lines and Colors", "lines_colors.html",
          {"lines", "arrows", "line thickness", "Find Equation", "color dialog", "custom colors"}),
        t(18, "The Expression Language", "expression_language.html",
          {"expression language",
           "operators",
           "precedence",
           "functions",
           "constants",
           "PI",
           "E (constant)",
           "RANDOM",
           "implied multiplication",
           "lists",
           "indexing",
           "SUM",
           "AVG",
           "root (RT)",
           "factorial",
           "logical operators",
           "comparisons",
           "SIN",
           "LOG",
           "LN",
           "SQRT",
           "ROUND",
           "IPART",
           "FPART",
           "function powers"}),
        t(19, "Expression Error Messages", "error_messages.html",
          {"error messages", "error codes", "Syntax error", "Domain error", "Division by zero",
           "Overflow", "Unrecognized element", "Parentheses do not balance",
           "Mismatched number of list items", "Invalid index", "Index out of range",
           "Entry must be a number"}),
        t(20, "Opening and Saving Status Files", "status_files.html",
          {"status files", "QVS files", "New", "Open", "Save", "Save As", "recent files",
           "command line", "title bar"}),
        t(21, "Printing and Copying the Graph", "printing.html",
          {"printing", "Print Graph", "clipboard", "copying the graph"}),
        t(22, "Importing Data Lists", "import.html",
          {"import", "Data List Import", "delimited text", "items per line",
           "importing from a status file"}),
        t(23, "Exporting Data Lists", "export.html",
          {"export", "Data List Export", "delimiter", "list names on first line"}),
        t(24, "Tracing a Graph", "trace.html",
          {"trace", "tracing a graph", "Trace tool", "reading points of a graph"}),
        t(25, "Calculating on a Graph", "calculate.html",
          {"Calculate", "Value", "zero", "roots", "minimum", "maximum", "extrema",
           "intersection", "dy/dx", "derivative", "slope", "integral", "area under a graph",
           "quorvane-cli calc"}),
        t(26, "Table of Values", "table_of_values.html",
          {"table of values", "Store in Data Lists", "values of a graph"}),
    };
}

}  // namespace

const std::vector<HelpTopic>& AllHelpTopics() {
    RegisterHelpResources();
    static const std::vector<HelpTopic> topics = MakeTopics();
    return topics;
}

const HelpTopic* FindHelpTopic(int context) {
    for (const HelpTopic& topic : AllHelpTopics())
        if (topic.context == context) return &topic;
    return nullptr;
}

const HelpTopic* FindHelpTopicByResource(const QString& pathOrUrl) {
    QString path = pathOrUrl;
    const QUrl url(pathOrUrl);
    if (url.scheme() == QLatin1String("qrc")) path = QLatin1Char(':') + url.path();
    for (const HelpTopic& topic : AllHelpTopics())
        if (topic.resource == path) return &topic;
    return nullptr;
}

std::vector<HelpIndexEntry> BuildHelpIndex() {
    QMap<QString, int> uses;  // folded keyword -> number of topics listing it
    for (const HelpTopic& topic : AllHelpTopics())
        for (const QString& keyword : topic.keywords) ++uses[keyword.toCaseFolded()];

    std::vector<HelpIndexEntry> entries;
    for (const HelpTopic& topic : AllHelpTopics()) {
        entries.push_back({topic.title, topic.context});
        for (const QString& keyword : topic.keywords) {
            const bool shared = uses.value(keyword.toCaseFolded()) > 1;
            entries.push_back(
                {shared ? keyword + QStringLiteral(", ") + topic.title : keyword, topic.context});
        }
    }
    std::stable_sort(entries.begin(), entries.end(),
                     [](const HelpIndexEntry& a, const HelpIndexEntry& b) {
                         return a.text.compare(b.text, Qt::CaseInsensitive) < 0;
                     });
    // A keyword equal to its topic's title would show twice.
    entries.erase(std::unique(entries.begin(), entries.end(),
                              [](const HelpIndexEntry& a, const HelpIndexEntry& b) {
                                  return a.context == b.context &&
                                         a.text.compare(b.text, Qt::CaseInsensitive) == 0;
                              }),
                  entries.end());
    return entries;
}

bool HelpIndexEntryMatches(const HelpIndexEntry& entry, const QString& filter) {
    const QStringList words = filter.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return std::all_of(words.begin(), words.end(), [&](const QString& word) {
        return entry.text.contains(word, Qt::CaseInsensitive);
    });
}

QString HelpTopicUrl(const HelpTopic& topic) {
    return QStringLiteral("qrc") + topic.resource;
}
