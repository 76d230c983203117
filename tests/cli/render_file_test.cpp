// quorvane-cli render FILE: a status file drawn as the graph view would draw it, the options
// over the file's settings, and files that cannot be read.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <string>

#include "cli_runner.h"
#include "graph_color.h"
#include "image_color.h"
#include "status_file.h"

namespace {

// Standard error of the render command (the picture goes to a file).
CliRun Render(const std::string& args) {
    return RunCli("render " + args);
}

const TColor kYellow = MakeColor(255, 255, 0);

// Cartesian graphs shown: the list graph L1 (y = 2 and y = 4) in blue, y = 3 hidden, a blank
// last line; a polar circle of radius 5 in the polar list; a yellow background.
TStatus SampleStatus() {
    TStatus s = NewStatus();
    s.Window.BackgroundColor = kYellow;
    s.Graphs[kCartesianGraph] = {{"L1", "", kColorBlue, 1, true},
                                 {"3", "", kColorGreen, 1, false},
                                 {"", "", kColorRed, 1, true}};
    s.Graphs[kPolarGraph] = {{"5", "", kColorPurple, 1, true}};
    s.Lists = {{"L1", {2, 4}}};
    return s;
}

class RenderFile : public ::testing::Test {
  protected:
    void SetUp() override {
        file = dir.filePath("work.qvs").toStdString();
        WriteStatusFile(file, SampleStatus());
    }
    std::string Out(const char* name) const { return dir.filePath(name).toStdString(); }
    QTemporaryDir dir;
    std::string file;
};

// Rows of y = 2, 3 and 4 and the column of x = -6.4 on the default window of 557x279.
constexpr int kRowY2 = 112, kRowY3 = 98, kRowY4 = 84, kColumn = 100;

TEST_F(RenderFile, DrawsTheFilesShownTypeWithItsSettingsAndLists) {
    const std::string out = Out("a.png");
    const CliRun r = Render("'" + file + "' -o '" + out + "'");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    QImage image(QString::fromStdString(out));
    ASSERT_EQ(image.size(), QSize(557, 279));
    EXPECT_EQ(At(image, 5, 5), kYellow);
    EXPECT_EQ(At(image, kColumn, kRowY2), kColorBlue) << "the data list is live";
    EXPECT_EQ(At(image, kColumn, kRowY4), kColorBlue);
    EXPECT_EQ(At(image, kColumn, kRowY3), kYellow) << "a hidden graph is not drawn";
}

TEST_F(RenderFile, OptionsOverrideTheFile) {
    const std::string out = Out("b.png");
    const CliRun r =
        Render("--background 00FF00 --window -10,10,-10,10 '" + file + "' -o '" + out + "'");
    EXPECT_EQ(r.status, 0) << r.err;
    QImage image(QString::fromStdString(out));
    EXPECT_EQ(At(image, 5, 5), MakeColor(0, 255, 0));
    EXPECT_EQ(At(image, kColumn, kRowY2), kColorBlue);

    // Another type: the file's polar list, a circle of radius 5 around the middle.
    const CliRun polar = Render("--type polar '" + file + "' -o '" + out + "'");
    EXPECT_EQ(polar.status, 0) << polar.err;
    QImage circle(QString::fromStdString(out));
    int purple = 0;
    for (int x = 410; x <= 425; ++x)
        for (int y = 136; y <= 144; ++y) purple += At(circle, x, y) == kColorPurple;
    EXPECT_GT(purple, 0) << "the circle passes x = 5 on the x-axis";
    EXPECT_EQ(At(circle, kColumn, kRowY2), kYellow) << "no Cartesian graph";

    // --graph replaces the file's graphs.
    const CliRun replaced = Render("'" + file + "' --graph 3 -o '" + out + "'");
    EXPECT_EQ(replaced.status, 0) << replaced.err;
    QImage line(QString::fromStdString(out));
    EXPECT_EQ(At(line, kColumn, kRowY3), kColorRed);
    EXPECT_EQ(At(line, kColumn, kRowY2), kYellow);
}

TEST_F(RenderFile, AFileThatCannotBeReadIsAnError) {
    const std::string bad = Out("bad.qvs");
    {
        QFile f(QString::fromStdString(bad));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a status file at all");
    }
    const std::string out = Out("c.png");
    for (const std::string& name : {bad, Out("missing.qvs")}) {
        const CliRun r = Render("'" + name + "' -o '" + out + "'");
        EXPECT_EQ(r.status, 1) << name;
        EXPECT_EQ(r.err.rfind("error: ", 0), 0u) << r.err;
        EXPECT_NE(r.err.find(name.substr(name.rfind('/') + 1)), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find("usage"), std::string::npos) << r.err;
    }
    EXPECT_FALSE(QFile::exists(QString::fromStdString(out))) << "nothing written";

    // A second file name is refused as an unknown argument.
    const CliRun two = Render("'" + file + "' '" + file + "' -o '" + out + "'");
    EXPECT_EQ(two.status, 2);
}

}  // namespace
