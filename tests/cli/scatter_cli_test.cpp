// Scatter plots through quorvane-cli: the four symbols as pixels, --list and --scatter with
// their messages and exit status, --fit-scatter, and a status file's plots in info and render.
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "cli_runner.h"
#include "graph_color.h"
#include "image_color.h"
#include "status_codec.h"
#include "status_file.h"

namespace {

const TColor kLime = MakeColor(0, 255, 0);

class ScatterCli : public ::testing::Test {
  protected:
    std::string Out(const char* name) const { return dir.filePath(name).toStdString(); }
    // Renders to a PNG of 100 x 100 pixels showing world 0..10 on both axes without axes.
    CliRun Render(const std::string& args, QImage* image = nullptr) {
        const std::string out = Out("p.png");
        std::remove(out.c_str());
        const CliRun r = RunCli("render --size 100x100 --window 0,10,0,10 --no-axes " + args +
                                " -o '" + out + "'");
        if (image) *image = QImage(QString::fromStdString(out));
        return r;
    }
    QTemporaryDir dir;
};

TEST_F(ScatterCli, EachSymbolAsPixels) {
    struct Pixel {
        int x, y;
        TColor color;
    };
    struct Case {
        const char* shape;
        std::vector<Pixel> pixels;
    };
    // One point at (50, 50): e = 3, outline blue, inside lime.
    const Case cases[] = {
        {"square",
         {{47, 47, kColorBlue}, {52, 52, kColorBlue}, {50, 50, kLime}, {53, 50, kColorWhite}}},
        {"circle",
         {{47, 47, kColorWhite}, {47, 50, kColorBlue}, {50, 47, kColorBlue}, {50, 50, kLime}}},
        {"diamond",
         {{47, 47, kColorWhite},
          {50, 47, kColorBlue},
          {47, 50, kColorBlue},
          {53, 50, kColorBlue},
          {50, 50, kLime}}},
        {"triangle",
         {{50, 47, kColorBlue},
          {47, 53, kColorBlue},
          {52, 53, kColorBlue},
          {47, 47, kColorWhite},
          {50, 51, kLime}}},
    };
    for (const Case& c : cases) {
        QImage image;
        const CliRun r = Render(
            std::string("--list P=5 --scatter P,P,shape=") + c.shape + ",line=0000FF,fill=00FF00",
            &image);
        ASSERT_EQ(r.status, 0) << r.err;
        for (const Pixel& p : c.pixels)
            EXPECT_EQ(At(image, p.x, p.y), p.color) << c.shape << " at " << p.x << "," << p.y;
    }
}

TEST_F(ScatterCli, DefaultsRowNumbersConnectAndHidden) {
    QImage image;
    // Row numbers 1, 2 against 5, 5 (any letter case of rows): red squares outlined in black,
    // joined by a black line; a hidden plot draws nothing.
    CliRun r =
        Render("--list A=5,5 --list B=8 --scatter ROWS,A,connect --scatter rows,B,hidden", &image);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(At(image, 10, 50), kColorRed);
    EXPECT_EQ(At(image, 7, 47), kColorBlack);
    EXPECT_EQ(At(image, 15, 50), kColorBlack);  // the connecting line
    EXPECT_EQ(At(image, 10, 20), kColorWhite);  // the hidden plot's point
    // The lists are there for graphs as well.
    r = Render("--list A=3 --graph A", &image);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(At(image, 50, 70), kColorRed);
}

TEST_F(ScatterCli, PlotsThatCannotBeMadeAreLeftOut) {
    QImage image;
    const CliRun r =
        Render("--list A=5 --scatter A,Nope --scatter rows,Rows --scatter missing,A --scatter A,A",
               &image);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err,
              "scatter 1: no data list named \"Nope\"\n"
              "scatter 2: You cannot use row numbers for both X and Y\n"
              "scatter 3: no data list named \"missing\"\n");
    ASSERT_FALSE(image.isNull()) << "the picture is still written";
    EXPECT_EQ(At(image, 50, 50), kColorRed);  // the fourth plot
}

TEST_F(ScatterCli, BadOptionsWriteNothing) {
    const struct {
        const char* args;
        const char* message;
    } cases[] = {
        {"--scatter A", "--scatter 1: XLIST,YLIST"},
        {"--list A=1 --scatter A,A --scatter A,A,shape=star", "--scatter 2: shape=square|circle"},
        {"--list A=1 --scatter A,A,line=red", "--scatter 1: line=RRGGBB"},
        {"--list A=1 --scatter A,A,fill=1234567", "--scatter 1: fill=RRGGBB"},
        {"--list A=1 --scatter A,A,wobble", "--scatter 1: unknown item 'wobble'"},
        {"--list 1A=2", "--list 1A: List names must begin"},
        {"--list A=1,zz", "--list A:"},
        {"--list =1", "--list needs NAME=v1,v2,..."},
    };
    for (const auto& c : cases) {
        QImage image;
        const CliRun r = Render(c.args, &image);
        EXPECT_EQ(r.status, 2) << c.args;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.args << "\n" << r.err;
        EXPECT_TRUE(image.isNull()) << c.args;
    }
}

TEST_F(ScatterCli, FitScatterWinsOverTheWindow) {
    QImage image;
    // x from 0 to 10, y from 5 to 25 gives x -0.5..10.5, y 4..26: on 110 x 110 pixels the point
    // (0, 5) lands on column 5, row 105, and (10, 25) on column 105, row 5.
    const CliRun r = RunCli(
        "render --size 110x110 --window 100,200,100,200 --no-axes --list A=0,10,4 "
        "--list B=5,25,7 --scatter A,B --fit-scatter -o '" +
        Out("f.png") + "'");
    ASSERT_EQ(r.status, 0) << r.err;
    image = QImage(QString::fromStdString(Out("f.png")));
    EXPECT_EQ(At(image, 5, 105), kColorRed);
    EXPECT_EQ(At(image, 105, 5), kColorRed);
    // All points on one vertical line: the window stays.
    const CliRun same = Render("--list A=3,3 --list B=1,2 --scatter A,B --fit-scatter", &image);
    ASSERT_EQ(same.status, 0) << same.err;
    EXPECT_EQ(At(image, 30, 90), kColorRed);
}

// A file with lists A and B and two plots, the first one of A against row numbers.
TStatus FileWithPlots() {
    TStatus s = NewStatus();
    s.Lists = {{"A", {5, 5}}, {"B", {2}}};
    s.ScatterPlots = {{"Plot1", {1, 0, ssDiamond, kColorBlue, kColorGray, true, false}},
                      {"Residuals:A/B", {2, 1, ssTriangle, kColorGreen, kColorGray, false, true}}};
    return s;
}

TEST_F(ScatterCli, InfoListsTheFilesPlots) {
    const std::string file = Out("w.qvs");
    WriteStatusFile(file, FileWithPlots());
    const CliRun text = RunCli("info '" + file + "'");
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_NE(text.out.find("Scatter plots: 2\n"
                            "  1. Plot1: A against Row Numbers  [diamond, line #0000FF, fill "
                            "#808080, visible]\n"
                            "  2. Residuals:A/B: B against A  [triangle, line #008000, fill "
                            "#808080, hidden, connected]\n"),
              std::string::npos)
        << text.out;
    const CliRun json = RunCli("info --json '" + file + "'");
    ASSERT_EQ(json.status, 0) << json.err;
    EXPECT_NE(json.out.find("\"scatter_plots\":[{\"name\":\"Plot1\",\"x\":\"A\",\"y\":\"Row "
                            "Numbers\",\"shape\":\"diamond\",\"line_color\":\"#0000FF\","
                            "\"fill_color\":\"#808080\",\"visible\":true,\"connect\":false},"
                            "{\"name\":\"Residuals:A/B\",\"x\":\"B\",\"y\":\"A\",\"shape\":"
                            "\"triangle\",\"line_color\":\"#008000\",\"fill_color\":\"#808080\","
                            "\"visible\":false,\"connect\":true}]"),
              std::string::npos)
        << json.out;
}

TEST_F(ScatterCli, RenderDrawsTheFilesPlotsThenTheOptions) {
    const std::string file = Out("w.qvs");
    WriteStatusFile(file, FileWithPlots());
    QImage image;
    // The file's plot: A = 5, 5 against row numbers 1, 2 as grey diamonds at (50, 90) and
    // (50, 80); then a --scatter over the first of them, with lists after the file's.
    const CliRun r =
        Render("'" + file + "' --list C=5 --list D=1 --scatter C,D,fill=00FF00", &image);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(At(image, 50, 80), kColorGray);
    EXPECT_EQ(At(image, 50, 90), kLime);
    EXPECT_EQ(At(image, 47, 87), kColorBlack);  // the square's corner, outside the diamond
    // A list of the file's name cannot be added again.
    EXPECT_EQ(Render("'" + file + "' --list a=1").status, 2);
}

TEST_F(ScatterCli, APlotIndexThatNamesNoListIsDamage) {
    TStatus s = FileWithPlots();
    s.ScatterPlots[0].Name = "Zq";
    std::vector<uint8_t> bytes = EncodeStatus(s);
    // The plot's XIndex follows its name: make it 3, with two lists in the file.
    const std::string name("\x02\0Zq\0", 5);
    auto at = std::search(bytes.begin(), bytes.end(), name.begin(), name.end());
    ASSERT_NE(at, bytes.end());
    at[5] = 3;
    const std::string file = Out("bad.qvs");
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    for (const char* command : {"info", "render"}) {
        const std::string out =
            std::string(command) == "render" ? " -o '" + Out("x.png") + "'" : "";
        const CliRun r = RunCli(std::string(command) + " '" + file + "'" + out);
        EXPECT_EQ(r.status, 1) << command;
        EXPECT_NE(r.err.find("scatter plot 1 refers to data list 3, but there are 2"),
                  std::string::npos)
            << r.err;
    }
}

}  // namespace
