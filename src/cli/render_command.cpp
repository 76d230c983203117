// quorvane-cli render: draws graphs into a PNG, SVG or PDF file with the program's renderer,
// so that the file shows exactly what the graph view would.
#include <cstdio>

#include "commands.h"

#if QV_WITH_QT

#include <QGuiApplication>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "errors.h"
#include "expr_settings.h"
#include "graph_info.h"
#include "kx_draw.h"
#include "live_data_lists.h"
#include "picture_file.h"
#include "picture_output.h"
#include "render_graph.h"
#include "scatter_plots_layer.h"
#include "status_file.h"
#include "status_graphs.h"
#include "window_settings.h"
#include "render_drawing.h"
#include "render_job.h"

namespace {

// Goes to standard output for --help and to standard error through Usage. The option names are
// matched elsewhere, in the tables of ReadOptions and in ReadDrawingOption, so a new option has to
// be added in both places.
const char kUsage[] =
    "usage: quorvane-cli render [options] [FILE] -o OUT\n"
    "  FILE                    a status file (.qvs): its shown graph type is drawn with its\n"
    "                          window settings, graphs, data lists, scatter plots, text\n"
    "                          boxes and lines; the options below override its settings,\n"
    "                          --graph replaces its graphs and --scatter plots are drawn\n"
    "                          after its plots\n"
    "  -o OUT                  picture to write: .png, .svg or .pdf\n"
    "  --size WxH              picture size in pixels (default 557x279)\n"
    "  --type cartesian|parametric|polar   graph type (default cartesian)\n"
    "  --graph EXPR            a graph, in list order; may be repeated;\n"
    "                          parametric graphs are written \"XEXPR;YEXPR\"\n"
    "  --window XMIN,XMAX,YMIN,YMAX\n"
    "  --scale XSCL,YSCL       tick and grid spacing\n"
    "  --polar-scale RADSCL,ANGSCL   polar circle spacing and spoke angle (degrees)\n"
    "  --t TMIN,TMAX,TSTEP     T range of parametric graphs\n"
    "  --theta MIN,MAX,STEP    T range of polar graphs\n"
    "  --grid, --solid-grid    show the grid (dotted, or solid)\n"
    "  --no-axes, --no-labels  hide the axes, or only their labels\n"
    "  --label-every N         label every N-th tick only\n"
    "  --dots                  draw graphs as unconnected points\n"
    "  --degrees               angles in degrees\n"
    "  --background RRGGBB     background colour\n"
    "  --list NAME=v1,v2,...   a data list for graphs and plots, after those of FILE;\n"
    "                          may be repeated\n"
    "  --scatter XLIST,YLIST[,shape=square|circle|diamond|triangle][,line=RRGGBB]\n"
    "            [,fill=RRGGBB][,connect][,hidden]\n"
    "                          a scatter plot, in drawing order; may be repeated; rows names\n"
    "                          the row numbers; default a square, line black, fill red\n"
    "  --fit-scatter           fit the window to the scatter plots' points after every\n"
    "                          other setting (not on polar pictures)\n"
    "  --text X,Y,TEXT         a text box with its top-left corner at the world point (X, Y),\n"
    "                          in the default font and colours; \\n in TEXT starts a new line\n"
    "  --line X1,Y1,X2,Y2[,arrows=0|1|2][,thick][,color=RRGGBB]\n"
    "                          a line between two world points; arrows=1 puts a head at\n"
    "                          (X1, Y1), arrows=2 at both ends\n"
    "                          --text and --line may be repeated; they are drawn in order\n"
    "                          over everything else, after the file's own text boxes and lines\n"
    "  --smooth                antialiased curves, axes and text\n"
    "Numbers may be expressions (-2pi). A graph that does not parse is reported as\n"
    "\"graph N: error at POS: MESSAGE\" (POS counts from 0), left out, and the exit\n"
    "status is 1; so is a scatter plot naming no list (\"scatter N: no data list\n"
    "named \\\"NAME\\\"\") or row numbers for both X and Y. Bad options or settings\n"
    "write nothing and exit with 2. T ranges may hold at most 10000000 points per\n"
    "graph. A FILE that cannot be read is reported as \"error: MESSAGE\" and the exit\n"
    "status is 1.\n";

// For a command line that was not understood: the problem, if there is one, and then the whole
// usage.
int Usage(const std::string& problem) {
    if (!problem.empty()) std::fprintf(stderr, "quorvane-cli render: %s\n", problem.c_str());
    std::fputs(kUsage, stderr);
    return 2;
}

// For values that were understood but break a rule, where the long usage text would only bury the
// message. The status is 2, the same as for Usage.
int Refuse(const std::string& problem) {
    std::fprintf(stderr, "quorvane-cli render: %s\n", problem.c_str());
    return 2;
}

// The job's picture, painted as the graph view paints it.
bool WritePicture(const RenderJob& job, const std::string& path, std::string& problem) {
    // These are borrowed pointers in drawing order. The job keeps ownership, so its graphs and
    // plots must stay unchanged until the picture is written.
    std::vector<TGraphInfo*> graphs;
    for (const auto& g : job.graphs) graphs.push_back(g.get());
    std::vector<const TScatterPlot*> plots;
    for (const auto& p : job.plots) plots.push_back(p.get());
    TScatterPlotsLayer plotLayer(plots);
    IScatterPlotLayer* const layers[] = {&plotLayer};
    // The layers returned by Layers point into this object, so it has to live until
    // WriteGraphPicture returns.
    const TRenderObjects objects(job.file, job.drawings, job.settings, job.width, job.height);
    const std::vector<IPictureLayer*> drawings = objects.Layers();
    TPictureTarget target;
    target.Smooth = job.smooth;
    // Export Picture writes through the same routine, so both give the same file.
    const bool written = WriteGraphPicture(path, job.width, job.height,
                                           {graphs, layers, drawings}, job.settings, target,
                                           problem);
    // Asked only after a successful write, so that a write error keeps its own message in problem.
    if (written && plotLayer.MemoryFailed()) {
        // The picture is written without the symbols that did not fit; say so once.
        problem = kPrintMemoryErrorText;
        // False here does not mean that there is no file: the picture exists, but the caller
        // prints the problem and exits with 1.
        return false;
    }
    return written;
}

// The command's own messages are its only output; Qt's notes about the environment are not.
void QuietQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    // Debug, info and warning messages are dropped. Critical and fatal ones still reach standard
    // error, since they may explain why no picture appears.
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

// Qt's painting needs an application object; without a display it paints off screen.
int RenderWithApplication(const RenderJob& job, const std::string& path, int status) {
    // Qt picks its platform plugin while the application object is built, so the variable must be
    // set before that. It is set only when all three are empty, so a platform chosen by the user
    // or a running display takes precedence.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // QGuiApplication keeps referring to argc and argv for its whole life. The name and the array
    // are therefore static, and appArgc is declared before app so that it is destroyed after it.
    static char name[] = "quorvane-cli";
    static char* appArgv[] = {name, nullptr};
    int appArgc = 1;
    // Installed before the application object is built, so that messages from Qt's start-up are
    // filtered as well.
    qInstallMessageHandler(QuietQtMessages);
    QGuiApplication app(appArgc, appArgv);
    std::string problem;
    if (!WritePicture(job, path, problem)) {
        std::fprintf(stderr, "quorvane-cli render: %s\n", problem.c_str());
        return 1;
    }
    // The status from the caller is passed on: 1 when a graph or plot was left out, even though
    // the picture itself was written.
    return status;
}

}  // namespace

// Runs in stages: read the options, load the file, build settings and drawing records, then make
// lists, graphs and plots and paint them. Up to the drawing records a problem can return at once;
// after that the process-wide settings and lists have been changed, and every path must reach the
// restoring code at the end.
int RunRenderCommand(int argc, char** argv) {
    RenderOptions options;
    std::string problem;
    if (!ReadOptions(argc, argv, options, problem)) return Usage(problem);
    // Looked at only after all arguments have been read, so --help next to an unknown argument
    // still ends as a usage error.
    if (options.help) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (options.output.empty()) return Usage("-o OUT is required");
    // The ending of OUT is checked before the status file is read or anything is built.
    if (!PictureFormatOf(options.output)) return Usage("OUT must end in .png, .svg or .pdf");

    RenderJob job;
    // job.file points at this local, so it must stay in scope for as long as the job is used.
    TStatus file;
    if (!options.file.empty()) {
        try {
            file = ReadStatusFile(options.file);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "error: %s\n", e.what());
            return 1;
        }
        job.file = &file;
        // The file's settings form the base, and BuildSettings then changes only what the options
        // name. Copying them later would undo the options.
        job.settings = file.Window;
        job.expr = file.Expr;
    }
    job.smooth = options.smooth;
    bool usage = false;
    // BuildSettings sets usage to tell a malformed option, which gets the usage text, from values
    // that break the window's rules, which get the message alone.
    if (!BuildSettings(options, job, problem, usage))
        return usage ? Usage(problem) : Refuse(problem);
    // Comes after BuildSettings because the records take over its graph type, background, window
    // and picture size, and their coordinates are evaluated with its angle unit.
    if (!BuildDrawingRecords(options.drawing, job.settings, job.expr, job.width, job.height,
                             job.drawings, problem))
        return Usage(problem);
    // ApplyExprSettings replaces the current settings, so the old ones are kept and put back
    // before returning.
    const ExprSettings before = CurrentExprSettings();
    ApplyExprSettings(job.expr);
    // The file's data lists, then those of --list, are live before graphs are parsed and plots
    // made, so list graphs work.
    if (job.file) ReplaceLiveDataLists(file.Lists);
    int status = 0;
    // A bad list skips the drawing but not the clean-up below, which also removes the lists made
    // before the bad one.
    if (!BuildLists(options, job, problem)) {
        status = Refuse(problem);
    } else {
        // Graphs and plots that fail are counted and do not stop the command: the rest is still
        // drawn, and the status becomes 1.
        int failed = BuildGraphs(options, job);
        failed += BuildScatterPlots(job);
        // Needs the finished plots, whose lists supply the points, and must come before painting,
        // which reads the window.
        if (options.fitScatter) FitToScatterPlots(job);
        status = RenderWithApplication(job, options.output, failed > 0 ? 1 : 0);
    }
    // The plots hold plain pointers to live data lists, so graphs and plots are released before
    // the lists are replaced by none.
    job.graphs.clear();
    job.plots.clear();
    ReplaceLiveDataLists({});
    ApplyExprSettings(before);
    return status;
}

#else

// Without Qt there is nothing to paint with, so any arguments give status 2 and this one message.
int RunRenderCommand(int, char**) {
    std::fputs("quorvane-cli render: not available in this build\n", stderr);
    return 2;
}

#endif
