// Choice and lookup of the graph font.
#include "graph_font.h"

#include <QFontDatabase>
#include <QStringList>

namespace {

const char kFamily[] = "DejaVu Sans";
const char* const kFontFiles[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/dejavu/DejaVuSans.ttf",
};

// Makes sure the family is known to Qt's font database, once per process.
void EnsureFamilyLoaded() {
    static const bool done = [] {
        if (QFontDatabase::families().contains(QString::fromLatin1(kFamily))) return true;
        for (const char* file : kFontFiles) {
            if (QFontDatabase::addApplicationFont(QString::fromLatin1(file)) >= 0) break;
        }
        return true;
    }();
    (void)done;
}

}  // namespace

QFont GraphFont(int deviceScale) {
    EnsureFamilyLoaded();
    QFont font(QString::fromLatin1(kFamily));
    font.setPixelSize(kGraphFontPixels * (deviceScale < 1 ? 1 : deviceScale));
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoFontMerging));
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setKerning(false);
    return font;
}
