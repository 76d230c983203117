// The render command's drawing objects: reading --text and --line, turning them into text
// boxes and lines at world positions, and drawing a file's objects and theirs over the picture.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "expr_settings.h"
#include "status_model.h"
#include "window_settings.h"

// The option values as typed, in command-line order.
struct TDrawingOptions {
    struct TItem {
        bool IsLine = false;
        std::string Value;
    };
    std::vector<TItem> Items;
};

// The options' objects; their StackPosition fields keep the command-line order.
struct TDrawingRecords {
    std::vector<TStatusTextBox> Boxes;
    std::vector<TStatusLine> Lines;
};

// Reads --text/--line with the value after it (or after "="; then hasValue is set and value
// holds it). 1: arg was one of them and i is on its last argument; 0: arg is no drawing
// option; -1: the value is missing (problem says so).
int ReadDrawingOption(const std::string& arg, const std::string& value, bool hasValue, int argc,
                      char** argv, int& i, TDrawingOptions& options, std::string& problem);

// --text X,Y,TEXT (a two-character \n in TEXT starts a new line) and
// --line X1,Y1,X2,Y2[,arrows=0|1|2][,thick][,color=RRGGBB], with the default font and colours
// of new objects, shown with the picture's graph type. False with the problem.
bool BuildDrawingRecords(const TDrawingOptions& options, const TWindowSettings& settings,
                         const ExprSettings& expr, int32_t W, int32_t H, TDrawingRecords& records,
                         std::string& problem);

#if QV_WITH_QT
#include <memory>

#include "picture_layer.h"

// The picture layers of the file's objects (those shown with the picture's graph type, in
// stacking order) and then of the options' objects in their order. Needs the application.
class TRenderObjects {
  public:
    TRenderObjects(const TStatus* file, const TDrawingRecords& extra,
                   const TWindowSettings& settings, int32_t W, int32_t H);
    ~TRenderObjects();
    std::vector<IPictureLayer*> Layers() const;

  private:
    struct TParts;
    std::unique_ptr<TParts> parts_;
};
#endif
