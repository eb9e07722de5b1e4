#pragma once
// A project folder whose data file, results file or both are symbolic links
// into a folder beside it, by relative paths, as an engineer links a file
// kept elsewhere.
#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/files/temp_folder.h"

namespace girvane::testing {

struct LinkedFiles {
  const char* name;
  bool data;
  bool results;
};

inline constexpr LinkedFiles kEachLinkedLayout[] = {
    {"data file linked", true, false},
    {"results file linked", false, true},
    {"both linked", true, true},
};

class LinkedProject {
 public:
  explicit LinkedProject(const LinkedFiles& linked) : linked_(linked) {
    std::filesystem::create_directory(project);
    std::filesystem::create_directory(elsewhere);
    // Each link made to a file that is there, as one links a file kept elsewhere.
    if (linked_.data) {
      std::filesystem::create_symlink(kDataLink, data);
      writeAll(dataTarget(), "");
    }
    if (linked_.results) {
      std::filesystem::create_symlink(kResultsLink, results);
      writeAll(resultsTarget(), "");
    }
  }

  // Where the files' contents lie.
  std::string dataTarget() const { return linked_.data ? elsewhere + "/本体.gsv" : data; }
  std::string resultsTarget() const { return linked_.results ? elsewhere + "/本体.gso" : results; }

  // Every link still the link it was.
  bool linksStand() const {
    auto stands = [](const std::string& link, const char* text) {
      return std::filesystem::is_symlink(link) && std::filesystem::read_symlink(link) == text;
    };
    return (!linked_.data || stands(data, kDataLink)) &&
           (!linked_.results || stands(results, kResultsLink));
  }

  // What both folders hold, as "橋/a.gsv", "リンク先/本体.gso", ...
  std::vector<std::string> listing() const {
    std::vector<std::string> names;
    for (const std::string& folder : {project, elsewhere}) {
      std::error_code missing;
      for (const auto& entry : std::filesystem::directory_iterator(folder, missing))
        names.push_back(std::filesystem::path(folder).filename().string() + "/" +
                        entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  // The listing of the two files and what their links name, nothing else.
  std::vector<std::string> filesOnly() const {
    std::vector<std::string> names = {"橋/a.gso", "橋/a.gsv"};
    if (linked_.data) names.push_back("リンク先/本体.gsv");
    if (linked_.results) names.push_back("リンク先/本体.gso");
    std::sort(names.begin(), names.end());
    return names;
  }

  TempFolder root;
  const std::string project = root.file("橋");
  const std::string elsewhere = root.file("リンク先");
  const std::string data = project + "/a.gsv";
  const std::string results = project + "/a.gso";

 private:
  static constexpr const char* kDataLink = "../リンク先/本体.gsv";
  static constexpr const char* kResultsLink = "../リンク先/本体.gso";
  LinkedFiles linked_;
};

// A file of the project folder replaced by a symbolic link whose links run
// in a cycle, by relative paths: two links (the file, then its namesake in
// the folder beside it, which links back), or three (the second beside the
// file, the third in the other folder).
class LinkCycle {
 public:
  LinkCycle(const std::string& project, const std::string& elsewhere, const std::string& file,
            int links) {
    const std::string name = std::filesystem::path(file).filename().string();
    const std::string projectName = std::filesystem::path(project).filename().string();
    const std::string elsewhereName = std::filesystem::path(elsewhere).filename().string();
    const std::string there = elsewhere + "/" + name;
    if (links == 3) {
      const std::string beside = project + "/環" + name;
      links_ = {{file, "環" + name},
                {beside, "../" + elsewhereName + "/" + name},
                {there, "../" + projectName + "/" + name}};
    } else {
      links_ = {{file, "../" + elsewhereName + "/" + name},
                {there, "../" + projectName + "/" + name}};
    }
    std::filesystem::remove(file);
    for (const auto& [link, text] : links_) std::filesystem::create_symlink(text, link);
  }

  // Every link of the cycle still the link it was.
  bool linksStand() const {
    for (const auto& [link, text] : links_)
      if (!std::filesystem::is_symlink(link) || std::filesystem::read_symlink(link) != text)
        return false;
    return true;
  }

 private:
  std::vector<std::pair<std::string, std::string>> links_;
};

}  // namespace girvane::testing
