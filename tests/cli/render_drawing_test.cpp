// quorvane-cli render with text boxes and lines: arrow heads pixel by pixel, the drawing
// order, a file's objects of the shown type, and option errors; info lists the objects.
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>
#include <string>

#include "cli_runner.h"
#include "graph_color.h"
#include "image_color.h"
#include "status_file.h"

namespace {

// One world unit per pixel: world (x, y) is pixel (x, 200 - y).
const char kPlain[] = "--size 400x200 --window 0,400,0,200 --no-axes ";

class RenderDrawing : public ::testing::Test {
  protected:
    // The arguments come after the fixed options, and the picture is loaded into memory, so a
    // later call may overwrite out.png without changing an image returned earlier. The checks are
    // EXPECT because a fatal assertion cannot be used in a function that returns a value.
    QImage Render(const std::string& args, const std::string& file = "") {
        const std::string out = dir.filePath("out.png").toStdString();
        const CliRun r = RunCli("render " + (file.empty() ? "" : "'" + file + "' ") + kPlain +
                                args + " -o '" + out + "'");
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.err, "");
        return QImage(QString::fromStdString(out));
    }
    // The square of side 2r + 1 around p as '#' (not white) and '.'.
    static std::string Patch(const QImage& image, int px, int py, int r) {
        // One text line per pixel row, so that a failed comparison prints both shapes. A radius of
        // 11 gives 23 rows of 23 characters.
        std::string s;
        for (int y = py - r; y <= py + r; ++y) {
            for (int x = px - r; x <= px + r; ++x) s += At(image, x, y) == kColorWhite ? '.' : '#';
            s += '\n';
        }
        return s;
    }
    QTemporaryDir dir;
};

TEST_F(RenderDrawing, AHeadAtEndOneIsAFilledTriangleWithItsTipOnTheEnd) {
    // arrows=1 puts a head on the first point only. It is 9 pixels long and reaches 4 pixels to
    // either side at its base, so two pixels before the base, at x = 107, it still covers y = 98
    // and 102.
    const QImage image = Render("--line 100,100,300,100,arrows=1");
    // Corners (109, 96), tip (100, 100), (109, 104).
    for (QPoint p : {QPoint(100, 100), QPoint(109, 96), QPoint(109, 104), QPoint(107, 98),
                     QPoint(107, 102), QPoint(105, 100), QPoint(200, 100)})
        EXPECT_EQ(At(image, p.x(), p.y()), kColorBlack) << p.x() << "," << p.y();
    // These lie just outside: before the tip, above a corner, behind the base and above the
    // slanted edge, then beside the thin line and past its other end.
    for (QPoint p : {QPoint(99, 100), QPoint(109, 95), QPoint(110, 96), QPoint(104, 97),
                     QPoint(200, 99), QPoint(300, 97), QPoint(301, 100)})
        EXPECT_EQ(At(image, p.x(), p.y()), kColorWhite) << p.x() << "," << p.y();
}

TEST_F(RenderDrawing, BothHeadsOfAVerticalLinePointAwayFromIt) {
    // End 1 at the top (200, 50), end 2 at the bottom (200, 150).
    const QImage image = Render("--line 200,150,200,50,arrows=2");
    // The heads mirror each other: the upper one widens downwards to y = 59, the lower one upwards
    // to y = 141.
    for (QPoint p :
         {QPoint(200, 50), QPoint(204, 59), QPoint(196, 59), QPoint(202, 57), QPoint(198, 57),
          QPoint(200, 150), QPoint(204, 141), QPoint(196, 141), QPoint(202, 143)})
        EXPECT_EQ(At(image, p.x(), p.y()), kColorBlack) << p.x() << "," << p.y();
    // At (203, 53), three pixels below the tip, the head reaches little more than one pixel to the
    // side, so this point stays white; (202, 100) is beside the shaft.
    for (QPoint p : {QPoint(200, 49), QPoint(205, 59), QPoint(203, 53), QPoint(200, 151),
                     QPoint(205, 141), QPoint(202, 100)})
        EXPECT_EQ(At(image, p.x(), p.y()), kColorWhite) << p.x() << "," << p.y();
}

TEST_F(RenderDrawing, ZoomingOutKeepsTheHeadsAtTheirPixelSize) {
    const QImage near = Render("--line 100,100,300,100,arrows=2");
    const std::string out = dir.filePath("far.png").toStdString();
    // Does not go through Render, which has a fixed window. Here 1200 units span 400 pixels, 3
    // units to a pixel, so x = 100 falls at 500 / 3 = 166.7, pixel 166, and x = 300 at 700 / 3 =
    // 233.3, pixel 233.
    const CliRun r = RunCli(
        "render --size 400x200 --window -400,800,-200,400 --no-axes "
        "--line 100,100,300,100,arrows=2 -o '" +
        out + "'");
    ASSERT_EQ(r.status, 0) << r.err;
    const QImage far(QString::fromStdString(out));
    // The ends map to (166, 100) and (233, 100) there.
    EXPECT_EQ(Patch(near, 100, 100, 11), Patch(far, 166, 100, 11));
    // The patches hold a whole head with a margin. The ends are 67 pixels apart in the far
    // picture, so a radius of 11 does not reach the other head.
    EXPECT_EQ(Patch(near, 300, 100, 11), Patch(far, 233, 100, 11));
}

TEST_F(RenderDrawing, ThickColouredLinesAndTheOrderOfTheOptions) {
    const QImage thick = Render("--line 50,20,350,20,thick,color=0000FF");
    EXPECT_EQ(At(thick, 200, 180), kColorBlue);
    int rows = 0;
    // Counts the blue pixels in one column around pixel row 180, where world y = 20 lies: a thick
    // line covers two rows.
    for (int y = 170; y < 190; ++y) rows += At(thick, 200, y) == kColorBlue;
    EXPECT_EQ(rows, 2);
    const std::string red = "--line 0,100,400,100,color=FF0000 ";
    const std::string blue = "--line 200,0,200,200,color=#0000FF ";
    // The lines cross at pixel (200, 100), which takes the colour of whichever option came last.
    EXPECT_EQ(At(Render(red + blue), 200, 100), kColorBlue);
    EXPECT_EQ(At(Render(blue + red), 200, 100), kColorRed);
}

TEST_F(RenderDrawing, TextsSitWithTheirTopLeftCornerOnThePoint) {
    // The shell passes the backslash and the n on unchanged between single quotes, so it is the
    // command that turns them into a line break. World (10, 190) is pixel (10, 10).
    const QImage image = Render("--text '10,190,vertex\\nvertex'");
    int first = -1, last = -1, left = 400;
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 400; ++x) {
            if (At(image, x, y) == kColorWhite) continue;
            // The text has no smoothed edges: a pixel that is not white must be pure black.
            EXPECT_EQ(At(image, x, y), kColorBlack);
            if (first < 0) first = y;
            last = y;
            left = std::min(left, x);
        }
    }
    EXPECT_GE(first, 10);
    // The upper bounds leave room for the blank space a font keeps above and beside its letters.
    EXPECT_LT(first, 16);
    EXPECT_GE(left, 10);
    EXPECT_LT(left, 13);
    EXPECT_GE(last, first + 16) << "a second line 16 pixels lower";
    // Two lines of 16 pixels from row 10 end before row 42.
    EXPECT_LT(last, 10 + 16 + 16);
}

TEST_F(RenderDrawing, AFilesObjectsOfTheShownTypeAreDrawnUnderTheOptions) {
    TStatus s = NewStatus();
    s.Window.XMin = 0;
    s.Window.XMax = 400;
    s.Window.YMin = 0;
    s.Window.YMax = 200;
    TStatusLine everywhere, polar;
    everywhere.GraphTypes = kAllGraphTypes;
    everywhere.Color = kColorGreen;
    everywhere.WorldX1 = 0;
    everywhere.WorldY1 = 100;
    everywhere.WorldX2 = 400;
    everywhere.WorldY2 = 100;
    // Copies the green line, then limits it to polar graphs and moves it to world y = 50, pixel
    // row 150, where it can be told from the first.
    polar = everywhere;
    polar.GraphTypes = kPolarGraph;
    polar.WorldY1 = polar.WorldY2 = 50;
    polar.StackPosition = 1;
    TStatusTextBox box;
    box.Text = "box";
    box.Transparent = false;
    box.Background = kColorRed;
    box.WorldX = 20;
    box.WorldY = 180;
    // Lines and text boxes are stored in separate lists; the position gives the box its place
    // relative to the lines.
    box.StackPosition = 2;
    s.Lines = {everywhere, polar};
    s.TextBoxes = {box};
    const std::string file = dir.filePath("objects.qvs").toStdString();
    WriteStatusFile(file, s);

    const QImage cartesian = Render("--line 200,0,200,200,color=0000FF", file);
    EXPECT_EQ(At(cartesian, 100, 100), kColorGreen);
    EXPECT_EQ(At(cartesian, 100, 150), kColorWhite) << "the polar line is not shown";
    EXPECT_EQ(At(cartesian, 200, 100), kColorBlue) << "options over the file's objects";
    // The box starts at pixel (20, 20), so this point just inside its corner shows the background
    // before any letter begins.
    EXPECT_EQ(At(cartesian, 21, 21), kColorRed) << "the box's background behind its text";
    const QImage polarImage = Render("--type polar --no-axes", file);
    EXPECT_EQ(At(polarImage, 100, 150), kColorGreen);
    EXPECT_EQ(At(polarImage, 21, 21), kColorWhite) << "the box belongs to Cartesian graphs";

    // Unlike the picture, info lists the objects of every graph type, hence two lines below
    // although a Cartesian picture shows one.
    const CliRun info = RunCli("info --json '" + file + "'");
    EXPECT_EQ(info.status, 0);
    EXPECT_NE(info.out.find("\"text_boxes\":[{\"text\":\"box\",\"x\":20,\"y\":180,"),
              std::string::npos)
        << info.out;
    EXPECT_NE(info.out.find("\"lines\":[{\"x1\":0,\"y1\":100,\"x2\":400,\"y2\":100,\"arrows\":0,"
                            "\"width\":1,\"color\":\"#008000\",\"anchored\":true,"
                            "\"graph_types\":4}"),
              std::string::npos)
        << info.out;
    const CliRun text = RunCli("info '" + file + "'");
    EXPECT_NE(text.out.find("Lines: 2\n  1. (0, 100) to (400, 100), thin, arrows 0, #008000"),
              std::string::npos)
        << text.out;
}

// The cases cover a missing coordinate, an arrows value above 2, an unknown word, a colour of five
// digits, coordinates that are not numbers, and text that is missing or empty.
TEST_F(RenderDrawing, BadObjectOptionsWriteNothing) {
    for (const char* args : {"--line 1,2,3", "--line 1,2,3,4,arrows=3", "--line 1,2,3,4,dashed",
                             "--line 1,2,3,4,color=12345", "--line 1,2,3,x+", "--text 1,2",
                             "--text '1,2,'", "--text 'a,2,b'", "--text"}) {
        const std::string out = dir.filePath("bad.png").toStdString();
        // The output option comes first so that the bare --text at the end really has no value;
        // followed by -o, it could take that as its text.
        const CliRun r = RunCli("render -o '" + out + "' " + args);
        EXPECT_EQ(r.status, 2) << args;
        EXPECT_NE(r.err.find("quorvane-cli render: --"), std::string::npos) << args << r.err;
        // No case may create the file, so one left by an earlier case would fail here too.
        EXPECT_FALSE(QFile::exists(QString::fromStdString(out))) << args;
    }
}

}  // namespace
