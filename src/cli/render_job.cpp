// Reading the render command's options and building its picture from them.
#include "render_job.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>

#include "auto_window.h"
#include "constant_expression.h"
#include "errors.h"
#include "graph_color.h"
#include "parse_expression.h"
#include "status_graphs.h"

// Splits at commas that are not inside parentheses or brackets.
std::vector<std::string> SplitTopLevel(const std::string& text) {
    // The result has at least one part: an empty text gives one empty part, and "1,,2" gives "1",
    // "" and "2". Callers can therefore read parts[0] without a check.
    std::vector<std::string> parts(1);
    int depth = 0;
    for (char c : text) {
        if (c == '(' || c == '[') ++depth;
        if (c == ')' || c == ']') --depth;
        // Inside brackets the depth is positive and the comma stays in its part, so "f(1,2),3"
        // gives "f(1,2)" and "3". A stray closing bracket makes the depth negative, and commas
        // still split then.
        if (c == ',' && depth <= 0) {
            parts.emplace_back();
        } else {
            parts.back() += c;
        }
    }
    return parts;
}

// A single number written as a constant expression.
bool NumberValue(const std::string& text, const ExprSettings& settings, Real& value,
                 std::string& problem) {
    // Three things can go wrong, tested in this order: the text does not parse, it yields a list,
    // or the calculation itself ends in an error code. In each case value is left as it was, so a
    // caller's default survives.
    const TConstantValue c = EvaluateConstant(text, settings);
    if (!c.Parsed()) {
        problem = c.Blank() ? "a number is missing"
                            : "error at " + std::to_string(c.ErrorPos) + ": " + c.ErrorText;
        return false;
    }
    if (!c.Single()) {
        problem = "a single number is expected, not a list";
        return false;
    }
    if (c.First.Code != ecNone) {
        problem = ErrorMessage(c.First.Code);
        return false;
    }
    value = c.First.Value;
    return true;
}

namespace {

// Fills the given fields from a comma-separated option value with exactly that many numbers.
bool Numbers(const char* option, const std::string& text, std::initializer_list<Real*> dest,
             const ExprSettings& settings, std::string& problem) {
    const std::vector<std::string> parts = SplitTopLevel(text);
    // The count must match exactly: --window with "0,10" is refused with "4 comma-separated values
    // expected" before any field changes.
    if (parts.size() != dest.size()) {
        problem = std::string(option) + ": " + std::to_string(dest.size()) +
                  " comma-separated values expected";
        return false;
    }
    size_t i = 0;
    // Fields are written one by one, so a bad third value leaves the first two already stored. The
    // settings are then partly changed, and the caller has to give up the job.
    for (Real* d : dest) {
        std::string why;
        if (!NumberValue(parts[i], settings, *d, why)) {
            problem = std::string(option) + ": value " + std::to_string(i + 1) + ": " + why;
            return false;
        }
        ++i;
    }
    return true;
}

// Accepts digits, one x or X, and digits, with each number from 1 to 16384. The outputs are
// written before the range test, so they count only when the result is true.
bool ParseSize(const std::string& text, int32_t& w, int32_t& h) {
    const size_t x = text.find_first_of("xX");
    // Each side needs one to five characters, which keeps atoi far from overflow. In "640x480" the
    // x is at 3, leaving 7 - 3 - 1 = 3 characters after it; "640x" and "x480" fail here.
    if (x == std::string::npos || x == 0 || x + 1 >= text.size() || x > 5 ||
        text.size() - x - 1 > 5)
        return false;
    for (size_t i = 0; i < text.size(); ++i) {
        // Only the first x is exempt, so "1x2x3" fails at the second one, as do signs and blanks.
        if (i != x && !std::isdigit(static_cast<unsigned char>(text[i]))) return false;
    }
    w = std::atoi(text.substr(0, x).c_str());
    h = std::atoi(text.substr(x + 1).c_str());
    return w >= 1 && h >= 1 && w <= 16384 && h <= 16384;
}

}  // namespace

// Takes the text by value because it strips a leading "#" from its own copy. On failure color is
// not touched.
bool ParseColor(std::string text, TColor& color) {
    if (!text.empty() && text[0] == '#') text.erase(0, 1);
    if (text.size() != 6) return false;
    for (char c : text) {
        // strtoul would also accept blanks, a sign or an "0x" prefix, so every character is tested
        // first.
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    }
    const unsigned long rgb = std::strtoul(text.c_str(), nullptr, 16);
    // The casts keep the low eight bits of each shifted value: "FF8000" gives 255, then 128 from
    // 0xFF80, then 0.
    color = MakeColor(static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8),
                      static_cast<uint8_t>(rgb));
    return true;
}

namespace {

// Only a is lowered, so b has to be given in lower case.
bool EqualsNoCase(const std::string& a, const char* b) {
    size_t i = 0;
    for (; i < a.size() && b[i]; ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != b[i]) return false;
    }
    // Both texts must end together; otherwise "row" or "rows2" would match "rows".
    return i == a.size() && !b[i];
}

// XLIST,YLIST followed by shape=, line=, fill=, connect and hidden in any order.
bool ParseScatter(const std::string& text, size_t number, ScatterRequest& request,
                  std::string& problem) {
    const std::string option = "--scatter " + std::to_string(number) + ": ";
    const std::vector<std::string> parts = SplitTopLevel(text);
    // Both names are required and must not be empty, so "A," is refused as well as "A".
    if (parts.size() < 2 || parts[0].empty() || parts[1].empty()) {
        problem = option +
                  "XLIST,YLIST[,shape=...][,line=RRGGBB][,fill=RRGGBB][,connect]"
                  "[,hidden] expected";
        return false;
    }
    request.x = parts[0];
    request.y = parts[1];
    // The position in this table becomes the stored Shape value, so the order must agree with the
    // shape numbers used when drawing.
    static const char* const kShapes[kScatterShapeCount] = {"square", "circle", "diamond",
                                                            "triangle"};
    for (size_t i = 2; i < parts.size(); ++i) {
        const std::string& item = parts[i];
        const size_t eq = item.find('=');
        // Without "=" eq is npos, and substr then returns the whole item as the key.
        const std::string key = item.substr(0, eq);
        const std::string value = eq == std::string::npos ? "" : item.substr(eq + 1);
        bool ok = true;
        // The plain words must come without "=" and the others with it, so "connect=1" and a bare
        // "line" are both reported as unknown items.
        if (key == "connect" && eq == std::string::npos) {
            request.looks.ConnectPoints = true;
        } else if (key == "hidden" && eq == std::string::npos) {
            request.looks.Visible = false;
        } else if (key == "line" && eq != std::string::npos) {
            ok = ParseColor(value, request.looks.LineColor);
        } else if (key == "fill" && eq != std::string::npos) {
            ok = ParseColor(value, request.looks.FillColor);
        } else if (key == "shape" && eq != std::string::npos) {
            // Stays false until a name in the table matches, so an unknown shape reaches the
            // message below.
            ok = false;
            for (uint8_t k = 0; k < kScatterShapeCount; ++k) {
                if (value == kShapes[k]) {
                    request.looks.Shape = k;
                    ok = true;
                }
            }
        } else {
            problem = option + "unknown item '" + item + "'";
            return false;
        }
        if (!ok) {
            problem = option + (key == "shape" ? "shape=square|circle|diamond|triangle expected"
                                               : key + "=RRGGBB in hexadecimal expected");
            return false;
        }
    }
    return true;
}

// The list a --scatter names: "rows" in any letter case for row numbers, else a data list.
IDataList* ScatterList(RenderJob& job, const std::string& name) {
    // The word is tested first, so a data list called "rows" cannot be reached from here. The
    // address of a job member is returned, so plots using it must not outlive the job.
    if (EqualsNoCase(name, "rows")) return &job.rowNumbers;
    return FindDataList(name);
}

// The file's graphs of the type drawn, parsed as the graph list parses them after opening.
int BuildFileGraphs(RenderJob& job) {
    const TGraphType type = job.settings.GraphType;
    int failed = 0;
    size_t number = 0;
    for (const TStatusGraph& line : job.file->Graphs[type]) {
        ++number;
        auto g = MakeGraphInfo(line);
        if (IsBlankText(line.Text) && IsBlankText(line.YText)) continue;  // the list's blank line
        g->Parse(line.Text, type, job.expr);
        std::string message = g->ErrorText;
        // A parametric graph may parse its X part without error and have no Y part; that is turned
        // into an error of its own here.
        if (message.empty() && g->Expr && type == kParametricGraph && !g->YExpr)
            message = "no Y(t) expression";
        if (!message.empty()) {
            std::fprintf(stderr, "graph %zu: error at %d%s: %s\n", number, g->ErrorPos,
                         g->ErrorInY ? " of Y(t)" : "", message.c_str());
            ++failed;
            // The graph keeps its place in the job but has no expression left to draw.
            g->SetExpr(nullptr);
        }
        job.graphs.push_back(std::move(g));
    }
    return failed;
}

}  // namespace

// Only sorts the arguments into RenderOptions and leaves the values as text; BuildSettings,
// BuildLists and BuildGraphs interpret them later. Each argument is tried as a flag, then as an
// option with a value, then as a drawing option, and last as the status file name. Reading stops
// at the first argument that fits none of these.
bool ReadOptions(int argc, char** argv, RenderOptions& o, std::string& problem) {
    struct Valued {
        const char* name;
        std::string* dest;
    };
    // Each of these has a single destination, so when one is given twice the last value wins.
    const Valued valued[] = {{"-o", &o.output},
                             {"--size", &o.size},
                             {"--type", &o.type},
                             {"--window", &o.window},
                             {"--scale", &o.scale},
                             {"--polar-scale", &o.polarScale},
                             {"--t", &o.t},
                             {"--theta", &o.theta},
                             {"--label-every", &o.labelEvery},
                             {"--background", &o.background}};
    const struct {
        const char* name;
        bool* dest;
    } flags[] = {{"--grid", &o.grid},
                 {"--solid-grid", &o.solidGrid},
                 {"--no-axes", &o.noAxes},
                 {"--no-labels", &o.noLabels},
                 {"--dots", &o.dots},
                 {"--degrees", &o.degrees},
                 {"--fit-scatter", &o.fitScatter},
                 {"--smooth", &o.smooth},
                 {"--help", &o.help},
                 {"-h", &o.help}};
    // Options that may be given more than once, in order.
    const struct {
        const char* name;
        std::vector<std::string>* dest;
    } repeated[] = {{"--graph", &o.graphs}, {"--list", &o.lists}, {"--scatter", &o.scatters}};
    // Starts at 0, so argv must begin with the first argument after the command's name.
    for (int i = 0; i < argc; ++i) {
        std::string arg = argv[i];
        std::string value;
        bool hasValue = false;
        // Only long options are split at "=", which keeps a file name containing one whole; it
        // also means that -o takes its value from the next argument.
        if (arg.rfind("--", 0) == 0) {
            // The first "=" divides, so "--list=A=1,2" becomes the option --list with the value
            // "A=1,2".
            const size_t eq = arg.find('=');
            if (eq != std::string::npos) {
                value = arg.substr(eq + 1);
                arg.resize(eq);
                hasValue = true;
            }
        }
        bool known = false;
        for (const auto& f : flags) {
            // A flag given with a value does not match and ends as an unknown argument.
            if (arg == f.name && !hasValue) {
                *f.dest = true;
                known = true;
            }
        }
        std::vector<std::string>* many = nullptr;
        for (const auto& r : repeated) {
            if (arg == r.name) many = r.dest;
        }
        std::string* dest = nullptr;
        for (const Valued& v : valued) {
            if (arg == v.name) dest = v.dest;
        }
        if (!known && (dest || many)) {
            if (!hasValue) {
                if (i + 1 >= argc) {
                    problem = arg + " needs a value";
                    return false;
                }
                // The next argument is taken whatever it looks like, because values such as
                // "-5,5,-3,3" start with a dash.
                value = argv[++i];
            }
            if (many) {
                many->push_back(value);
            } else {
                *dest = value;
            }
            known = true;
        }
        if (!known) {
            // This call may advance i past the value of --text or --line. When it returns -1 it
            // has already filled in problem.
            const int drawing =
                ReadDrawingOption(arg, value, hasValue, argc, argv, i, o.drawing, problem);
            if (drawing < 0) return false;
            known = drawing > 0;
        }
        // The first argument that is no option names a status file.
        if (!known && o.file.empty() && !arg.empty() && arg[0] != '-') {
            o.file = arg;
            known = true;
        }
        if (!known) {
            // Quotes the argument as typed, since arg may have lost its "=VALUE". A second file
            // name is reported here too.
            problem = "unknown argument '" + std::string(argv[i]) + "'";
            return false;
        }
    }
    return true;
}

// Interprets every option but the graphs. False (with the message) means nothing is drawn;
// the caller adds the usage text unless the values only broke the window's rules.
bool BuildSettings(const RenderOptions& o, RenderJob& job, std::string& problem, bool& usage) {
    // Until it is cleared further down, every failure counts as a malformed option, for which the
    // caller prints the usage.
    usage = true;
    TWindowSettings& s = job.settings;
    // An option that was not given is an empty string here and leaves the job's own value in
    // place; the same holds for the options below.
    if (!o.size.empty() && !ParseSize(o.size, job.width, job.height)) {
        problem = "--size: WIDTHxHEIGHT with 1 to 16384 pixels each expected";
        return false;
    }
    if (o.type.empty()) {
        // The file's shown type, or Cartesian graphs.
    } else if (o.type == "cartesian") {
        s.GraphType = kCartesianGraph;
    } else if (o.type == "parametric") {
        s.GraphType = kParametricGraph;
    } else if (o.type == "polar") {
        s.GraphType = kPolarGraph;
    } else {
        problem = "--type: cartesian, parametric or polar expected";
        return false;
    }
    // Only switches degrees on, so a file already set to degrees keeps them without the option.
    if (o.degrees) job.expr.Degrees = true;
    s.AnglesInDegrees = job.expr.Degrees;
    // Copied after the angle unit is settled, because the numbers below are expressions whose
    // value may depend on it.
    const ExprSettings expr = job.expr;
    // Ties each option to the fields it fills, in the order the user writes the numbers: "--window
    // -10,10,-5,5" sets XMin, XMax, YMin and YMax. The fields are written directly into the job's
    // settings.
    const struct {
        const char* name;
        const std::string& text;
        std::initializer_list<Real*> dest;
    } lists[] = {
        {"--window", o.window, {&s.XMin, &s.XMax, &s.YMin, &s.YMax}},
        {"--scale", o.scale, {&s.XScl, &s.YScl}},
        {"--polar-scale", o.polarScale, {&s.RadScl, &s.AngScl}},
        {"--t", o.t, {&s.TMin, &s.TMax, &s.TStep}},
        {"--theta", o.theta, {&s.ThetaMin, &s.ThetaMax, &s.ThetaStep}},
    };
    for (const auto& l : lists) {
        if (!l.text.empty() && !Numbers(l.name, l.text, l.dest, expr, problem)) return false;
    }
    if (!o.labelEvery.empty()) {
        Real n = 0;
        std::string why;
        if (!NumberValue(o.labelEvery, expr, n, why)) {
            problem = "--label-every: " + why;
            return false;
        }
        // The range is tested before the conversion to an integer, so the conversion always fits.
        // A value such as 2.5 becomes 2, differs from n and is refused; 65535 is the largest value
        // the 16-bit field holds.
        if (!(n >= 1 && n <= 65535 && n == static_cast<Real>(static_cast<int32_t>(n)))) {
            problem = "--label-every: a whole number from 1 to 65535 expected";
            return false;
        }
        s.LabelEvery = static_cast<uint16_t>(n);
    }
    if (!o.background.empty() && !ParseColor(o.background, s.BackgroundColor)) {
        problem = "--background: RRGGBB in hexadecimal expected";
        return false;
    }
    // Flags only switch on what they name, so that a file's own settings stay otherwise.
    if (o.grid || o.solidGrid) {
        s.ShowGrid = true;
        // --grid alone also turns a file's solid grid into a dotted one, while both options
        // together give a solid grid.
        s.SolidGrid = o.solidGrid;
    }
    job.scatterRequests.clear();
    for (size_t i = 0; i < o.scatters.size(); ++i) {
        ScatterRequest request;
        // The number passed on counts from 1 and appears in the message, so the user can tell
        // which of several --scatter options is meant.
        if (!ParseScatter(o.scatters[i], i + 1, request, problem)) return false;
        job.scatterRequests.push_back(request);
    }
    if (o.noAxes) s.ShowAxes = false;
    if (o.noLabels) s.LabelTicks = false;
    if (o.dots) s.DotGraphs = true;
    // All options have been read by now, so what fails below is a rule about the values and not
    // about how they were written.
    usage = false;
    if (!CheckWindowSettings(s, problem)) return false;
    // The graph list asks before it draws more than 5000 points per graph; a command has no
    // one to ask, so it refuses the counts that would keep it busy for good.
    const struct {
        const char* name;
        Real from, to, step;
    } ranges[] = {{"--t", s.TMin, s.TMax, s.TStep},
                  {"--theta", s.ThetaMin, s.ThetaMax, s.ThetaStep}};
    for (const auto& r : ranges) {
        // Testing the step first avoids dividing by zero. A range from 0 to 10 with step 0.1 gives
        // about 100 points. Both ranges are checked whatever the graph type, so an oversized
        // --theta is refused for a Cartesian picture too.
        if (r.step > 0 && (r.to - r.from) / r.step > kMaxTPoints) {
            problem = std::string(r.name) + ": more than " + std::to_string(kMaxTPoints) +
                      " points per graph";
            return false;
        }
    }
    return true;
}

// Parses the graphs in list order, coloured like new graphs in the graph list. Reports each
// graph that does not parse; returns how many did not.
int BuildGraphs(const RenderOptions& o, RenderJob& job) {
    const TWindowSettings& s = job.settings;
    const ExprSettings expr = job.expr;
    // A single --graph replaces the file's graphs altogether; the two sources are not mixed.
    if (job.file && o.graphs.empty()) return BuildFileGraphs(job);
    int failed = 0;
    TColor color = kColorRed;
    // The first graph must not take the background's colour either, or it could not be seen.
    if (color == s.BackgroundColor) color = NextGraphColor(color);
    for (size_t i = 0; i < o.graphs.size(); ++i) {
        auto g = std::make_unique<TGraphInfo>();
        g->Color = color;
        std::string text = o.graphs[i];
        size_t yStart = 0;
        if (s.GraphType == kParametricGraph) {
            const size_t semi = text.find(';');
            if (semi != std::string::npos) {
                // The Y part is copied before text is cut at the semicolon. yStart remembers where
                // it began, so that an error position inside it can be given in the option as
                // typed.
                g->YText = text.substr(semi + 1);
                text.resize(semi);
                yStart = semi + 1;
            }
        }
        g->Parse(text, s.GraphType, expr);
        std::string message = g->ErrorText;
        // For "t;2+" the Y part starts at 2, so an error at position 1 within it is reported as 3.
        int32_t pos = g->ErrorPos + (g->ErrorInY ? static_cast<int32_t>(yStart) : 0);
        if (message.empty() && g->Expr && s.GraphType == kParametricGraph && !g->YExpr) {
            message = "no Y(t) expression: write XEXPR;YEXPR";
            // Points to the end of the typed text, where the missing part would have to follow.
            pos = static_cast<int32_t>(o.graphs[i].size());
        }
        if (!message.empty()) {
            std::fprintf(stderr, "graph %zu: error at %d: %s\n", i + 1, pos, message.c_str());
            ++failed;
            g->SetExpr(nullptr);  // left out of the picture
        }
        job.graphs.push_back(std::move(g));
        // The colour moves on after a failed graph too, so the remaining graphs look the same
        // whether or not an earlier one parsed.
        color = NextGraphColorAvoiding(color, s.BackgroundColor);
    }
    return failed;
}

// Makes live data lists from the --list options and stops at the first problem. Lists made before
// it stay live, so the caller has to clear them after a failure as well.
bool BuildLists(const RenderOptions& o, const RenderJob& job, std::string& problem) {
    for (const std::string& text : o.lists) {
        const size_t eq = text.find('=');
        if (eq == std::string::npos || eq == 0) {
            problem = "--list needs NAME=v1,v2,...";
            return false;
        }
        const std::string name = text.substr(0, eq);
        if (!ValidateListName(name, problem)) {
            problem = "--list " + name + ": " + problem;
            return false;
        }
        // All values are evaluated before the list is created, so a bad value does not leave a
        // half-filled list behind.
        std::vector<Real> items;
        const std::string values = text.substr(eq + 1);
        // "A=" makes an empty list. Without this test the split would give one empty part, which
        // NumberValue reports as a missing number.
        if (!values.empty()) {
            for (const std::string& item : SplitTopLevel(values)) {
                Real value = 0;
                std::string why;
                if (!NumberValue(item, job.expr, value, why)) {
                    problem = "--list " + name + ": " + why;
                    return false;
                }
                items.push_back(value);
            }
        }
        TDataList* list = NewDataList(name);
        for (Real x : items) list->Add(x);
    }
    return true;
}

// The file's plots go in first and those of --scatter after them, which is also their drawing
// order. Data lists must be live before the call, because names and indexes are resolved to list
// pointers here. The result counts only failed --scatter requests.
int BuildScatterPlots(RenderJob& job) {
    int failed = 0;
    if (job.file) {
        // A file read is checked: every index names one of its lists, which are live now.
        for (const TStatusScatterPlot& stored : job.file->ScatterPlots) {
            auto plot = std::make_unique<TScatterPlot>();
            // Assigns just the stored record part of the plot; its list pointers are filled in by
            // ResolveLists from the indexes.
            static_cast<TScatterPlotRecord&>(*plot) = stored.Plot;
            if (plot->ResolveLists(&job.rowNumbers)) job.plots.push_back(std::move(plot));
        }
    }
    for (size_t i = 0; i < job.scatterRequests.size(); ++i) {
        const ScatterRequest& request = job.scatterRequests[i];
        IDataList* x = ScatterList(job, request.x);
        IDataList* y = ScatterList(job, request.y);
        std::string message;
        if (!x || !y) {
            // When both names are unknown, X is the one reported.
            message = "no data list named \"" + (x ? request.y : request.x) + "\"";
        } else if (x == &job.rowNumbers && y == &job.rowNumbers) {
            message = "You cannot use row numbers for both X and Y";
        }
        if (!message.empty()) {
            std::fprintf(stderr, "scatter %zu: %s\n", i + 1, message.c_str());
            ++failed;
            // A failed request is skipped and the next ones are still tried, so one run reports
            // every bad plot.
            continue;
        }
        auto plot = std::make_unique<TScatterPlot>();
        static_cast<TScatterPlotRecord&>(*plot) = request.looks;
        plot->XList = x;
        plot->YList = y;
        // Called once both list pointers are set, so that the indexes kept in the record belong to
        // these lists.
        plot->UpdateIndexes();
        job.plots.push_back(std::move(plot));
    }
    return failed;
}

// Changes the window edges of the job in place, so it has to run after the plots are built and
// before the picture is painted. Polar pictures keep their window.
void FitToScatterPlots(RenderJob& job) {
    TWindowSettings& s = job.settings;
    if (s.GraphType == kPolarGraph) return;
    // The bounds are listed as XMin, YMin, XMax, YMax, which is not the order of --window;
    // swapping the middle two would mix up the axes.
    TViewBounds b{s.XMin, s.YMin, s.XMax, s.YMax};
    TAutoSpacing spacing;
    TAutoWindowInput input;
    for (const auto& p : job.plots) input.Scatter.push_back({p->XList, p->YList});
    // When no window can be computed, the settings stay as the options and the file left them.
    if (!ComputeAutoWindow(b, spacing, awFitScatter, input)) return;
    // Only the four edges are taken over. The computed spacing is not copied, so the tick
    // distances remain those of --scale or of the file.
    s.XMin = b.XMin;
    s.YMin = b.YMin;
    s.XMax = b.XMax;
    s.YMax = b.YMax;
}
