/*
 * Takes a recent-files list through a real INI file in a temporary directory: numbered values are
 * loaded, changed in memory and written back. Each stage opens the path with its own QSettings
 * object, and the inner blocks end an object's life, which writes its pending values, before the
 * next stage begins.
 */
#include "recent_files.h"

#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>

namespace {

class RecentFiles : public ::testing::Test {
  protected:
    QTemporaryDir dir;
    QString path() const { return dir.filePath("settings.ini"); }
};

TEST_F(RecentFiles, GapsAreSkippedAndClosedWhenWritten) {
    {
        QSettings s(path(), QSettings::IniFormat);
        s.setValue("File History/File1", "/a/one.qvs");
        s.setValue("File History/File3", "/b/three.qvs");
    }
    TRecentFileList list;
    int changes = 0;
    list.OnChange = [&] { ++changes; };
    {
        QSettings s(path(), QSettings::IniFormat);
        list.Load(s);
    }
    EXPECT_EQ(list.Files(), (std::vector<std::string>{"/a/one.qvs", "/b/three.qvs"}));
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(list.FileNumber(2), "/b/three.qvs");
    EXPECT_EQ(list.FileNumber(3), "");
    {
        QSettings s(path(), QSettings::IniFormat);
        list.Save(s);
    }
    QSettings s(path(), QSettings::IniFormat);
    EXPECT_EQ(s.value("File History/File1").toString(), "/a/one.qvs");
    EXPECT_EQ(s.value("File History/File2").toString(), "/b/three.qvs");
    // Closing the gap moves the second file from File3 to File2, so Save must also remove the old
    // File3 value, or a later Load could read the same file twice.
    EXPECT_FALSE(s.contains("File History/File3"));
}

TEST_F(RecentFiles, NoValuesGiveAnEmptyList) {
    QSettings s(path(), QSettings::IniFormat);
    TRecentFileList list;
    list.Load(s);
    EXPECT_EQ(list.Count(), 0);
}

TEST_F(RecentFiles, RememberPutsTheNameFirstOnceAndKeepsNine) {
    TRecentFileList list;
    for (int i = 1; i <= 10; ++i) list.Remember(std::string(1, 'f').append(std::to_string(i)));
    // Ten names leave f10 down to f2, f1 having dropped off. f5 is already listed, so it moves to
    // the front: f5, f10, f9, f8, f7, f6, f4, f3, f2.
    list.Remember("f5");
    ASSERT_EQ(list.Count(), 9);
    EXPECT_EQ(list.FileNumber(1), "f5");
    EXPECT_EQ(list.FileNumber(2), "f10");
    EXPECT_EQ(list.FileNumber(9), "f2");
}

}  // namespace
