// The table of help topics addressed by context number, and the keyword index that the
// Topic Search mode of the help window filters as the user types.
#include "help_topics.h"

#include <QMap>
#include <QUrl>
#include <algorithm>

// Q_INIT_RESOURCE must be used outside any namespace. The topics live in a static library,
// whose resource initialiser the linker would otherwise drop.
static void RegisterHelpResources() {
    // The function-local static runs the lambda on the first call only, so every later call costs
    // no more than a check. AllHelpTopics calls this before it hands out the table, which means
    // that whoever gets a topic from there can also open its page.
    static const bool registered = [] {
        // The argument is the base name of the resource collection and becomes part of a function
        // name, so it has to change together with the collection's name.
        Q_INIT_RESOURCE(quorvane_help);
        // The value matters only in that the static needs something to be initialised with.
        return true;
    }();
    (void)registered;
}

namespace {

// Builds the whole table, one row per topic: context number, title, page file and keywords. Each
// keyword is a pair of its text and the anchor on the page; an empty anchor means the top of the
// page. The context numbers are plain literals that have to agree with THelpContext, so a new
// topic needs an entry in both places. A number must not be used twice, because FindHelpTopic
// stops at the first row that has it.
std::vector<HelpTopic> MakeTopics() {
    // Lets a row name just its file: "trace.html" becomes the resource path ":/help/trace.html",
    // the form that FindHelpTopicByResource compares and HelpTopicUrl extends.
    auto t = [](int context, const char* title, const char* file,
                std::vector<HelpKeyword> keywords) {
        // The titles are read as UTF-8 and may hold any character, while file names are read as
        // Latin-1 and should stay plain ASCII. The keyword list was taken by value, so it can be
        // moved into the topic without another copy.
        return HelpTopic{context, QString::fromUtf8(title), std::move(keywords),
                         QStringLiteral(":/help/") + QString::fromLatin1(file)};
    };
    // List a keyword once per topic, ignoring case: BuildHelpIndex counts listings, and a second
    // one would make the keyword look shared. A keyword that equals its own topic's title, such as
    // "regression" in topic 14, is merged into the title's line of the index.
    return {
        t(1, "Quorvane Help Contents", "contents.html",
          {{"contents", ""},
           {"main window", "main-window"},
           {"graph view", "graph-view"},
           {"toolbar", "the-toolbar"},
           {"status line", "main-window"},
           {"mouse coordinates", "mouse-coordinates"},
           {"zoom in", "the-toolbar"},
           {"zoom out", "the-toolbar"},
           {"zoom box", "the-toolbar"},
           {"scroll bars", "scroll-bars-and-keys"},
           {"hand tool", "the-toolbar"},
           {"scrolling the graph", "scroll-bars-and-keys"},
           {"mouse wheel", "mouse-wheel"},
           {"window size", "window-layout"},
           {"splitter", "window-layout"},
           {"drag and drop", "window-layout"},
           {"keyboard shortcuts", "keys"},
           {"About Quorvane", "about"},
           {"version", "about"}}),
        t(2, "The Edit and Graph Menus", "edit_graph_menus.html",
          {{"Edit menu", "edit-menu"},
           {"Graph menu", "graph-menu"},
           {"Copy Graph", "edit-menu"},
           {"graph type", "the-three-graph-types"},
           {"Window submenu", "graph-menu"},
           {"Background Color", "graph-menu"},
           {"Graphed Expression", "graph-menu"},
           {"Visible", "graph-menu"}}),
        t(3, "Cartesian Graphs", "cartesian_graphs.html",
          {{"Cartesian graphs", ""},
           {"Y(x)=", "entering"},
           {"entering a graph", "entering"},
           {"graph list", "entering"},
           {"graph colors", "editing"},
           {"deleting a graph", "editing"},
           {"hiding a graph", "editing"},
           {"gaps in graphs", "drawing"}}),
        t(4, "Parametric Graphs", "parametric_graphs.html",
          {{"parametric graphs", ""},
           {"X(t)=", "entering-a-graph"},
           {"Y(t)=", "entering-a-graph"},
           {"variable T", "entering-a-graph"}}),
        t(5, "Polar Graphs", "polar_graphs.html",
          {{"polar graphs", ""},
           {"R(t)=", "examples"},
           {"polar grid", "the-polar-grid-and-axis"},
           {"theta", "how-polar-graphs-are-drawn"}}),
        t(6, "Automatic Window Settings", "automatic_window.html",
          {{"Default Window Settings", "default"},
           {"Trigonometric", "trigonometric"},
           {"Proportional", "proportional"},
           {"Fit to Scatterplots", "fit-scatterplots"},
           {"automatic window settings", ""}}),
        t(7, "Graph Window Settings", "window_settings.html",
          {{"window settings", ""},
           {"axes", "axes-grid"},
           {"grid", "axes-grid"},
           {"tick marks", "axes-grid"},
           {"tick labels", "axes-grid"},
           {"spacing", "axes-grid"},
           {"axes color", "colors"},
           {"grid color", "colors"},
           {"window boundaries", "window"}}),
        t(8, "The Options Menu and Preferences", "preferences.html",
          {{"Options menu", "options-menu"},
           {"preferences", "preferences-dialog"},
           {"dot graphs", "preferences-dialog"},
           {"Show Toolbar", "options-menu"},
           {"Hide Toolbar", "options-menu"},
           {"decimals", "numeric-output"},
           {"numeric output", "numeric-output"},
           {"degrees", "changing-the-angle-unit"},
           {"radians", "changing-the-angle-unit"},
           {"angle unit", "changing-the-angle-unit"},
           {"smooth curves", "smooth-curves"},
           {"antialiasing", "smooth-curves"},
           {"automatic tick spacing", "auto-ticks"}}),
        t(9, "T-Values", "t_values.html",
          {{"T-values", ""},
           {"T range", ""},
           {"increment", ""},
           {"TMin", ""},
           {"TMax", ""},
           {"TStep", ""}}),
        t(10, "The Expression Evaluator", "expression_evaluator.html",
          {{"expression evaluator", ""},
           {"calculator", "calculating"},
           {"history", "using-the-history"},
           {"F6", "using-the-history"}}),
        t(11, "The Data Menu", "data_menu.html", {{"Data menu", ""}, {"data lists", ""}}),
        t(12, "Editing Data Lists", "data_entry.html",
          {{"Edit Data", ""},
           {"editing data lists", ""},
           {"Add List", "buttons"},
           {"Delete List", "buttons"},
           {"Rename List", "buttons"},
           {"Insert Item", "buttons"},
           {"Delete Item", "buttons"},
           {"Insert Row", "buttons"},
           {"Delete Row", "buttons"},
           {"list names", "buttons"}}),
        t(13, "Scatter Plots", "scatter_plots.html",
          {{"scatter plots", ""},
           {"Scatterplots", "the-scatterplots-dialog"},
           {"Row Numbers", "the-scatterplots-dialog"},
           {"plot symbols", "the-scatterplots-dialog"},
           {"connect points", "the-scatterplots-dialog"}}),
        t(14, "Regression", "regression.html",
          {{"regression", ""},
           {"linear regression", "models"},
           {"quadratic regression", "models"},
           {"cubic regression", "models"},
           {"quartic regression", "models"},
           {"logarithmic regression", "models"},
           {"exponential regression", "models"},
           {"power regression", "models"},
           {"median-median line", "the-median-median-line"},
           {"R squared", "the-report"},
           {"residuals", "the-graphed-equation"},
           {"predicted values", "the-graphed-equation"},
           {"curve fitting", ""}}),
        t(15, "Text Boxes", "text_boxes.html",
          {{"text boxes", ""},
           {"Drawing menu", "drawing-menu"},
           {"Anchor to Graph", "anchor"},
           {"Show in All Graph Types", "all-types"},
           {"selecting drawing objects", "selecting"},
           {"moving drawing objects", "selecting"}}),
        t(16, "Formatting Text Boxes", "text_formatting.html",
          {{"font", "font"},
           {"text color", "color"},
           {"Transparent", "transparent"},
           {"text background color", "background-color"},
           {"alignment", "lines-of-text"}}),
        t(17, "Drawn Lines and Colors", "lines_colors.html",
          {{"lines", ""},
           {"arrows", "line-menu"},
           {"line thickness", "line-menu"},
           {"Find Equation", "find-equation"},
           {"color dialog", "color-dialog"},
           {"custom colors", "color-dialog"}}),
        t(18, "The Expression Language", "expression_language.html",
          {{"expression language", ""},
           {"operators", "operators"},
           {"precedence", "precedence"},
           {"functions", "functions"},
           {"constants", "constants"},
           {"PI", "constants"},
           {"E (constant)", "constants"},
           {"RANDOM", "constants"},
           {"implied multiplication", "implied"},
           {"lists", "lists"},
           {"indexing", "indexing"},
           {"SUM", "sum-avg"},
           {"AVG", "sum-avg"},
           {"root (RT)", "roots"},
           {"factorial", "factorial"},
           {"logical operators", "comparisons-and-logic"},
           {"comparisons", "comparisons-and-logic"},
           {"SIN", "functions"},
           {"LOG", "functions"},
           {"LN", "functions"},
           {"SQRT", "functions"},
           {"ROUND", "functions"},
           {"IPART", "functions"},
           {"FPART", "functions"},
           {"function powers", "function-powers"}}),
        t(19, "Expression Error Messages", "error_messages.html",
          {{"error messages", ""},
           {"error codes", "other-codes"},
           {"Syntax error", "reading-errors"},
           {"Domain error", "computing-errors"},
           {"Division by zero", "computing-errors"},
           {"Overflow", "computing-errors"},
           {"Unrecognized element", "reading-errors"},
           {"Parentheses do not balance", "reading-errors"},
           {"Mismatched number of list items", "computing-errors"},
           {"Invalid index", "computing-errors"},
           {"Index out of range", "computing-errors"},
           {"Entry must be a number", "number-fields"}}),
        t(20, "Opening and Saving Status Files", "status_files.html",
          {{"status files", ""},
           {"QVS files", ""},
           {"New", "the-file-menu"},
           {"Open", "the-file-menu"},
           {"Save", "the-file-menu"},
           {"Save As", "the-file-menu"},
           {"recent files", "the-file-menu"},
           {"command line", "starting-quorvane-with-a-file"},
           {"title bar", "the-file-menu"}}),
        t(21, "Printing and Copying the Graph", "printing.html",
          {{"printing", ""},
           {"Print Graph", "print-graph"},
           {"Print Preview", "print-preview"},
           {"grayscale", "print-graph"},
           {"clipboard", "copy-graph"},
           {"copying the graph", "copy-graph"},
           {"Export Picture", "export-picture"},
           {"PNG, SVG, PDF", "export-picture"}}),
        t(22, "Importing Data Lists", "import.html",
          {{"import", ""},
           {"Data List Import", "the-data-list-import-dialog"},
           {"delimited text", "delimited-text"},
           {"items per line", "delimited-text"},
           {"importing from a status file", "status-file"}}),
        t(23, "Exporting Data Lists", "export.html",
          {{"export", ""},
           {"Data List Export", "the-data-list-export-dialog"},
           {"delimiter", "the-data-list-export-dialog"},
           {"list names on first line", "the-data-list-export-dialog"}}),
        t(24, "Tracing a Graph", "trace.html",
          {{"trace", ""},
           {"tracing a graph", ""},
           {"Trace tool", ""},
           {"reading points of a graph", ""}}),
        t(25, "Calculating on a Graph", "calculate.html",
          {{"Calculate", ""},
           {"Value", "value"},
           {"zero", "zero"},
           {"roots", "zero"},
           {"minimum", "extrema"},
           {"maximum", "extrema"},
           {"extrema", "extrema"},
           {"intersection", "intersection"},
           {"dy/dx", "derivative"},
           {"derivative", "derivative"},
           {"slope", "derivative"},
           {"integral", "integral"},
           {"area under a graph", "integral"},
           {"quorvane-cli calc", "command-line"}}),
        t(26, "Table of Values", "table_of_values.html",
          {{"table of values", ""}, {"Store in Data Lists", "store"}, {"values of a graph", ""}}),
    };
}

}  // namespace

// The one way to the table; the lookups and the index below all go through it. The vector is built
// on the first call and is const from then on, so references and pointers to its topics stay valid
// while the program runs.
const std::vector<HelpTopic>& AllHelpTopics() {
    RegisterHelpResources();
    // Initialising a function-local static also delays the work until help is first needed and
    // keeps it clear of the order in which globals are constructed.
    static const std::vector<HelpTopic> topics = MakeTopics();
    return topics;
}

// Walks the table and returns a pointer into it, which the caller must not delete. Numbers without
// a row give null, and that includes hcNone, since the rows start at 1.
const HelpTopic* FindHelpTopic(int context) {
    for (const HelpTopic& topic : AllHelpTopics())
        if (topic.context == context) return &topic;
    return nullptr;
}

// Finds the topic that a page belongs to, from either form of its name: the resource path
// ":/help/trace.html" or the URL "qrc:/help/trace.html" that HelpTopicUrl makes. Returns null for
// any other page, so a caller has to test the result.
const HelpTopic* FindHelpTopicByResource(const QString& pathOrUrl) {
    QString path = pathOrUrl;
    const QUrl url(pathOrUrl);
    // QUrl's path leaves out the fragment, so a URL with an anchor still finds its topic:
    // "qrc:/help/calculate.html#zero" has the path "/help/calculate.html", and the colon in front
    // turns it into the stored form. A name without the qrc scheme is compared exactly as given,
    // fragment included.
    if (url.scheme() == QLatin1String("qrc")) path = QLatin1Char(':') + url.path();
    for (const HelpTopic& topic : AllHelpTopics())
        if (topic.resource == path) return &topic;
    return nullptr;
}

// Works in two passes over the topics. The first counts how often each keyword is listed, the
// second makes the entries; they cannot be joined, because whether a keyword needs its topic's
// title added may depend on a topic further down the table. The entries are then sorted and freed
// of doubles. The list is built anew on each call and belongs to the caller.
std::vector<HelpIndexEntry> BuildHelpIndex() {
    QMap<QString, int> uses;  // folded keyword -> number of topics listing it
    // A keyword not met before starts at 0 in the map. Case folding makes "Zero" and "zero" one
    // key, in line with the sort and the comparisons below, which ignore case too.
    for (const HelpTopic& topic : AllHelpTopics())
        for (const HelpKeyword& keyword : topic.keywords) ++uses[keyword.text.toCaseFolded()];

    std::vector<HelpIndexEntry> entries;
    for (const HelpTopic& topic : AllHelpTopics()) {
        // The title goes in ahead of the topic's keywords, and the removal of doubles below relies
        // on that order. It is given no anchor, so it stands for the page as a whole.
        entries.push_back({topic.title, topic.context});
        for (const HelpKeyword& keyword : topic.keywords) {
            // The lookup must fold the keyword exactly as the count did, or it would find nothing
            // and get 0.
            const bool shared = uses.value(keyword.text.toCaseFolded()) > 1;
            // A shared keyword would otherwise give several lines that look alike but lead to
            // different pages. If "slope" were listed by topics 14 and 25, the index would show
            // "slope, Calculating on a Graph" and "slope, Regression".
            entries.push_back(
                {shared ? keyword.text + QStringLiteral(", ") + topic.title : keyword.text,
                 topic.context, keyword.anchor});
        }
    }
    // The sort has to be stable: where a title and a keyword differ only in case they compare as
    // equal, and the title must stay in front because std::unique keeps the first of a run.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const HelpIndexEntry& a, const HelpIndexEntry& b) {
                         // Ignoring case puts "About Quorvane" next to "alignment"; a plain
                         // comparison would list all capitalised entries before the others. The
                         // order follows character values and not the rules of a locale.
                         return a.text.compare(b.text, Qt::CaseInsensitive) < 0;
                     });
    // A keyword equal to its topic's title would show twice; the title's line (the top) stays.
    entries.erase(std::unique(entries.begin(), entries.end(),
                              [](const HelpIndexEntry& a, const HelpIndexEntry& b) {
                                  // The context must match as well, so equal texts of two topics
                                  // are both kept: they open different pages. std::unique compares
                                  // neighbours only, which is why the sort comes first.
                                  return a.context == b.context &&
                                         a.text.compare(b.text, Qt::CaseInsensitive) == 0;
                              }),
                  entries.end());
    return entries;
}

// Tells whether an entry stays in the list for what the user has typed. The words of the filter
// may come in any order and match inside words, so "list del" finds "Delete List". A shared
// keyword's text includes its topic's title, so words of that title find it too.
bool HelpIndexEntryMatches(const HelpIndexEntry& entry, const QString& filter) {
    // An empty filter, or one of spaces alone, gives no words; all_of is true for an empty range,
    // so every entry matches and the whole index shows.
    const QStringList words = filter.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return std::all_of(words.begin(), words.end(), [&](const QString& word) {
        // Each word is looked for on its own in the full text, so two words may match overlapping
        // parts of it: "graph" and "graphs" are both found in "polar graphs".
        return entry.text.contains(word, Qt::CaseInsensitive);
    });
}

// The way back from a topic to an address, and the counterpart of FindHelpTopicByResource, which
// gets the same topic from the result whether or not an anchor was added.
QString HelpTopicUrl(const HelpTopic& topic, const QString& anchor) {
    // The stored resource already starts with a colon, so the bare scheme name in front completes
    // the URL: ":/help/trace.html" becomes "qrc:/help/trace.html".
    QString url = QStringLiteral("qrc") + topic.resource;
    // The anchor is given without its "#" and is appended as it stands, so it has to be written in
    // a form that is valid in a URL. With an empty one no "#" is added and the URL means the top
    // of the page.
    if (!anchor.isEmpty()) url += QLatin1Char('#') + anchor;
    return url;
}
