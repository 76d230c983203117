// quorvane-cli render, run as a user runs it: the pictures it writes, its messages and exit
// status for graphs that do not parse, bad settings and wrong usage.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <string>

#include "cli_runner.h"
#include "graph_color.h"
#include "image_color.h"

namespace {

// Standard error of the render command (the picture goes to a file).
CliRun Render(const std::string& args) {
    // The arguments go through as one string, so a test puts single quotes itself around values
    // with spaces, semicolons or parentheses.
    return RunCli("render " + args);
}

// GoogleTest builds a new fixture object for each test, so each test has its own empty temporary
// directory, deleted with the object. Checks that a file does not exist therefore cannot be upset
// by another test's output.
class RenderCli : public ::testing::Test {
  protected:
    std::string Out(const char* name) { return dir.filePath(name).toStdString(); }
    QTemporaryDir dir;
};

TEST_F(RenderCli, DefaultPictureAndGraphColours) {
    const std::string out = Out("a.png");
    // Five horizontal lines at y = 1..5 take the colours of new graphs in turn.
    const CliRun r =
        Render("--graph 1 --graph 2 --graph 3 --graph 4 --graph 5 --graph 6 -o '" + out + "'");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    QImage image(QString::fromStdString(out));
    // Stops the test if the picture is missing or has another size, because the pixel positions
    // below hold for 557x279 alone.
    ASSERT_EQ(image.size(), QSize(557, 279));
    EXPECT_EQ(At(image, 278, 5), kColorBlack);  // the y-axis
    // The x-axis is y = 0, so y' = 10 and the row is 279 - truncate(139.5) = 140, by the same rule
    // as the graph rows below.
    EXPECT_EQ(At(image, 5, 140), kColorBlack);  // the x-axis
    // There are five colours for six graphs: the last entry repeats the first, which shows that
    // the sequence starts over.
    const TColor expected[] = {kColorRed,   kColorBlue,  kColorPurple,
                               kColorGreen, kColorBlack, kColorRed};
    // Rows of y = 1 .. 6 on the default window: 279 - truncate(y' * 13.95) with y' = y + 10.
    const int rows[] = {126, 112, 98, 84, 70, 56};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(At(image, 100, rows[i]), expected[i]) << i;
}

TEST_F(RenderCli, OptionsShapeThePicture) {
    const std::string out = Out("b.png");
    // Window and scale values may be expressions such as -2pi and pi/2. The window is symmetric
    // about x = 0, which puts the y-axis at column 300 / 2 = 150.
    const CliRun r = Render(
        "--size 300x200 --window -2pi,2pi,-2,2 --scale 'pi/2,0.5' --grid "
        "--no-labels --background 00FF00 --graph 'sin x' -o '" +
        out + "'");
    EXPECT_EQ(r.status, 0) << r.err;
    QImage image(QString::fromStdString(out));
    ASSERT_EQ(image.size(), QSize(300, 200));
    // With 300 / 8 = 37.5 columns and 200 / 8 = 25 rows between grid lines, pixel 1,1 lies just
    // inside the corner cell and shows the bare background.
    EXPECT_EQ(At(image, 1, 1), MakeColor(0, 255, 0));
    EXPECT_EQ(At(image, 150, 10), kColorBlack);  // the y-axis in the middle

    // This run and the next check just that the option combinations are accepted. They overwrite
    // the file, which is harmless because the first picture is already loaded into memory.
    const CliRun polar = Render(
        "--type polar --theta 0,360,1 --degrees --polar-scale 2,30 "
        "--grid --graph 5 -o '" +
        out + "'");
    EXPECT_EQ(polar.status, 0) << polar.err;
    const CliRun dots =
        Render("--dots --solid-grid --label-every 5 --no-axes --graph x -o '" + out + "'");
    EXPECT_EQ(dots.status, 0) << dots.err;
}

// --smooth antialiases: a sine curve, a text box and a line get shades between their colour and
// the background; without it the picture holds only whole colours.
TEST_F(RenderCli, SmoothDrawsShadesPlainDrawsWholeColours) {
    // Counts pixels that are neither white, black nor red. The contents below use no other whole
    // colour, so anything counted is a blend.
    auto shades = [](const QImage& image) {
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const TColor c = At(image, x, y);
                count += c != kColorWhite && c != kColorBlack && c != kColorRed;
            }
        return count;
    };
    const std::string plain = Out("plain.png"), smooth = Out("smooth.png");
    // Axes are off for the text and the line, so the shades counted there come from the item
    // itself.
    for (const std::string content : {"--no-labels --graph 'sin x'", "--no-axes --text '1,2,Hello'",
                                      "--no-axes --line -5,-5,5,3,arrows=2"}) {
        // The two file names are reused for each content. Without the assertion, a failed run
        // would leave the previous picture in place to be counted again.
        ASSERT_EQ(Render(content + " -o '" + plain + "'").status, 0) << content;
        ASSERT_EQ(Render(content + " --smooth -o '" + smooth + "'").status, 0) << content;
        EXPECT_EQ(shades(QImage(QString::fromStdString(plain))), 0) << content;
        EXPECT_GT(shades(QImage(QString::fromStdString(smooth))), 50) << content;
    }
}

TEST_F(RenderCli, VectorFormats) {
    // The upper-case name checks that the format is chosen from the extension whatever its case.
    for (const char* name : {"c.svg", "c.pdf", "C.SVG"}) {
        const std::string out = Out(name);
        const CliRun r = Render("--grid --graph 'x^2' -o '" + out + "'");
        EXPECT_EQ(r.status, 0) << r.err;
        QFile f(QString::fromStdString(out));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name;
        const QByteArray head = f.read(200);
        // A PDF has its mark at the very first byte, while an SVG may have an XML declaration
        // before the svg element, so that one is searched for in the first 200 bytes.
        EXPECT_TRUE(head.startsWith("%PDF") || head.contains("<svg")) << name;
    }
}

TEST_F(RenderCli, GraphErrorsAreReportedAndLeftOut) {
    const std::string out = Out("d.png");
    // The messages number graphs by their place on the command line, so the good first graph still
    // counts and the bad ones are 2 and 3. Status 1 means that the picture was written with graphs
    // left out, unlike status 2 below.
    CliRun r = Render("--graph 'sin x' --graph '1+' --graph 't' -o '" + out + "'");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err,
              "graph 2: error at 1: No right operand\n"
              "graph 3: error at 1: Expressions with T are not allowed here\n");
    EXPECT_TRUE(QFile::exists(QString::fromStdString(out)));  // written all the same

    // Parametric graphs turn the rule round: T is allowed and X is not. The position counts from
    // the start of the whole argument, so the x in 't;x' is at 3, not at 1 of its own expression.
    r = Render("--type parametric --graph 't;t' --graph 't;x' --graph 't' -o '" + out + "'");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err,
              "graph 2: error at 3: Expressions with X are not allowed here\n"
              "graph 3: error at 1: no Y(t) expression: write XEXPR;YEXPR\n");
}

TEST_F(RenderCli, BadSettingsWriteNothing) {
    const std::string out = Out("e.png");
    // Values that break the window's rules: the reason alone. Values that are no numbers of
    // the right kind: the reason and the usage.
    const struct {
        // In the rows below, 0x10 is a width of 0 and a height of 10, not a hexadecimal number,
        // and a theta step of 1e-30 over 0..1 would need about 1e30 points, far above the limit of
        // 10000000.
        const char* args;
        const char* message;
        bool usage;
    } cases[] = {
        {"--window 1,1,-1,1", "XMin must be less than XMax", false},
        {"--window -1,1,2,1", "YMin must be less than YMax", false},
        {"--scale 0,1", "XScl must be greater than zero", false},
        {"--t 0,10,0", "TStep must not be zero", false},
        {"--theta 1,0,0.1", "ThetaMax must not be less than ThetaMin", false},
        {"--theta 0,1,1e-30", "--theta: more than 10000000 points per graph", false},
        {"--window x,1,2,3",
         "--window: value 1: error at 1: Expressions with X are not allowed here", true},
        {"--window 1/0,1,2,3", "--window: value 1: Division by zero", true},
        {"--window 1,2", "--window: 4 comma-separated values expected", true},
        {"--scale '(1,2),3'", "--scale: value 1: a single number is expected, not a list", true},
        {"--label-every 0", "--label-every: a whole number from 1 to 65535 expected", true},
        {"--size 0x10", "--size: WIDTHxHEIGHT with 1 to 16384 pixels each expected", true},
        {"--type spiral", "--type: cartesian, parametric or polar expected", true},
        {"--background red", "--background: RRGGBB in hexadecimal expected", true},
    };
    for (const auto& c : cases) {
        // The graph itself is valid, so the setting under test is the one reason to fail.
        const CliRun r = Render(std::string(c.args) + " --graph x -o '" + out + "'");
        EXPECT_EQ(r.status, 2) << c.args;
        const std::string first = std::string("quorvane-cli render: ") + c.message + "\n";
        EXPECT_EQ(r.err.substr(0, first.size()), first) << c.args;
        // Anything after the first line counts as the usage text, so a row with false also proves
        // that nothing follows the reason.
        EXPECT_EQ(r.err.size() > first.size(), c.usage) << c.args;
        // The rows share one output path, so a file written by one row would fail the later rows
        // too.
        EXPECT_FALSE(QFile::exists(QString::fromStdString(out))) << c.args;
    }
}

TEST_F(RenderCli, WrongUsage) {
    const std::string out = Out("f.png");
    // In turn: no output file, an unknown picture extension, an unknown option, and an option
    // without its value.
    for (const std::string& args : {std::string("--graph x"), "-o '" + Out("f.gif") + "'",
                                    "--bogus -o '" + out + "'", std::string("-o")}) {
        const CliRun r = Render(args);
        EXPECT_EQ(r.status, 2) << args;
        EXPECT_NE(r.err.find("usage: quorvane-cli render"), std::string::npos) << args;
    }
    EXPECT_FALSE(QFile::exists(QString::fromStdString(out)));
    EXPECT_EQ(Render("--help").status, 0);
    // The command line is correct here and the directory does not exist, so the status is 1 and
    // not the 2 of wrong usage.
    const CliRun unwritable = Render("--graph x -o '" + Out("no/such/dir.png") + "'");
    EXPECT_EQ(unwritable.status, 1);
    EXPECT_NE(unwritable.err.find("cannot write"), std::string::npos);
}

}  // namespace
