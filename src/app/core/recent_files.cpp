/*
 * Keeps file names in order, entry 1 at the front, and copies them to and from numbered settings
 * values. Append adds at the end and Remember at the front; both report the change, and Load does
 * so once per name because it goes through Append.
 */
#include "recent_files.h"

#include <QSettings>
#include <QString>
#include <algorithm>

namespace {

const char* const kGroup = "File History";
// Stands for a missing value; a real file name never looks like this.
const char* const kMissing = "\\\\\\XXX\\\\\\";

QString ValueName(int number) {
    return QStringLiteral("File%1").arg(number);
}

}  // namespace

std::string TRecentFileList::FileNumber(int number) const {
    if (number < 1 || number > Count()) return {};
    return files_[static_cast<size_t>(number - 1)];
}

void TRecentFileList::Append(const std::string& name) {
    files_.push_back(name);
    Changed();
}

void TRecentFileList::Remember(const std::string& name) {
    // Erasing first prevents a duplicate: with a, b, c listed, remembering c gives c, a, b.
    files_.erase(std::remove(files_.begin(), files_.end(), name), files_.end());
    files_.insert(files_.begin(), name);
    if (Count() > kMaxFiles) files_.resize(kMaxFiles);
    Changed();
}

void TRecentFileList::Remove(const std::string& name) {
    const auto end = std::remove(files_.begin(), files_.end(), name);
    // A name that is not listed changes nothing, so nothing is reported.
    if (end == files_.end()) return;
    files_.erase(end, files_.end());
    Changed();
}

void TRecentFileList::Load(QSettings& settings) {
    settings.beginGroup(kGroup);
    for (int i = 1; i <= kMaxFiles; ++i) {
        // The marker comes back only for an absent value, so File1 and File3 alone become entries
        // 1 and 2.
        const QString value =
            settings.value(ValueName(i), QString::fromLatin1(kMissing)).toString();
        if (value != QLatin1String(kMissing)) Append(value.toStdString());
    }
    settings.endGroup();
}

void TRecentFileList::Save(QSettings& settings) const {
    settings.beginGroup(kGroup);
    int number = 1;
    for (const std::string& name : files_)
        settings.setValue(ValueName(number++), QString::fromStdString(name));
    // Counting goes on where the writing stopped: after 3 names, File4 to File9 are removed.
    for (; number <= kMaxFiles; ++number) settings.remove(ValueName(number));
    settings.endGroup();
}
