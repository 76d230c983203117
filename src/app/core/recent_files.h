// The list of recently used status files, read from and written to the per-user settings
// ("File History", values File1..File9). Changes are reported so the menu can follow.
#pragma once

#include <functional>
#include <string>
#include <vector>

class QSettings;

class TRecentFileList {
  public:
    static constexpr int kMaxFiles = 9;

    std::function<void()> OnChange;

    const std::vector<std::string>& Files() const { return files_; }
    int Count() const { return static_cast<int>(files_.size()); }
    // The entry numbered `number` (counting from 1), or "" when there is none.
    std::string FileNumber(int number) const;

    void Append(const std::string& name);
    // Puts the name first (moving it if it is already listed) and keeps at most kMaxFiles.
    void Remember(const std::string& name);
    // Drops the name from the list (a file that no longer exists).
    void Remove(const std::string& name);

    // Appends File1..File9 from the group, skipping missing values.
    void Load(QSettings& settings);
    // Writes entry i as File<i> and removes the numbered values beyond the list, so that a gap
    // read at start does not leave a stale duplicate behind.
    void Save(QSettings& settings) const;

  private:
    void Changed() {
        if (OnChange) OnChange();
    }
    std::vector<std::string> files_;
};
