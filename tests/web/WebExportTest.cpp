#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "model/Editing.h"
#include "model/VelkForm.h"
#include "platform/ScratchFolder.h"
#include "web/WebExport.h"

namespace wendle::web {
namespace {

using wendle::testing::ScratchFolder;

std::set<std::string> entries(const std::string& folder) {
    std::set<std::string> names;
    if (DIR* dir = ::opendir(folder.c_str())) {
        while (const dirent* entry = ::readdir(dir)) {
            const std::string name = entry->d_name;
            if (name != "." && name != "..")
                names.insert(name);
        }
        ::closedir(dir);
    }
    return names;
}

std::string contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void put(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Sets a strict umask for the life of a test: exported files must still be
// readable by everyone.
class StrictUmask {
  public:
    StrictUmask() : old_(::umask(077)) {}
    ~StrictUmask() { ::umask(old_); }

  private:
    mode_t old_;
};

// A document in home/ that names one good sound beside it and, as pictures
// and sounds, names that lead out of any folder.
struct Site {
    ScratchFolder scratch;
    std::string home = scratch.path() + "home/";
    std::string program = scratch.path() + "program/";
    std::string parent = scratch.path() + "site/";
    std::string out = parent + "out";
    TVelkForm applet;

    Site() {
        for (const std::string& folder : {home, program, parent}) ::mkdir(folder.c_str(), 0755);
        put(program + "velkbutton.js", "// player\n");
        put(home + "ok.au", ".snd sound");
        put(home + "key.au", "-----BEGIN OPENSSH PRIVATE KEY-----\n");
        put(parent + "outside.txt", "keep me");
        applet.SetDefaults();
        applet.setDocumentPath(home + "My Bar.wdf");
        applet.setImageName("../x");
        const char* names[] = {"ok.au", "key.au", "../x", "/etc/passwd", ".htaccess"};
        for (const char* name : names) {
            const int slot = applet.CreateMenuItem().slot;
            for (int state = 1; state <= 3; ++state) {
                TVelkPanel& face = *applet.statePanel(state, slot);
                face.setSoundName(name);
                const bool beside = std::string(name).ends_with(".au");
                face.setSoundPath(beside ? home + name : std::string(name));
                face.setImageName(name);
                face.setImagePath(name);
            }
        }
    }
    std::optional<std::string> publish(WebExportReport& report) {
        return exportForWeb(applet, out, program, report);
    }
};

TEST(WebExportTest, WritesReadableFilesOnlyInsideTheFolder) {
    StrictUmask umask;
    Site site;
    const std::string passwd = contents("/etc/passwd");
    WebExportReport report;
    ASSERT_EQ(site.publish(report), std::nullopt);

    EXPECT_EQ(entries(site.out), (std::set<std::string>{"index.html", "my-bar.css", "my-bar.png",
                                                        "velkbutton.js", "ok.au"}));
    for (const std::string& name : entries(site.out)) {
        struct stat info {};
        ASSERT_EQ(::lstat((site.out + "/" + name).c_str(), &info), 0) << name;
        EXPECT_TRUE(S_ISREG(info.st_mode)) << name;
        EXPECT_EQ(info.st_mode & 0777, 0644u) << name;
    }
    EXPECT_EQ(entries(site.parent), (std::set<std::string>{"out", "outside.txt"}));
    EXPECT_EQ(contents(site.parent + "outside.txt"), "keep me");
    EXPECT_EQ(entries(site.scratch.path() + "home"), (std::set<std::string>{"key.au", "ok.au"}));
    EXPECT_EQ(report.refused, std::vector<std::string>{"key.au"});
    EXPECT_EQ(contents("/etc/passwd"), passwd);
    EXPECT_EQ(contents(site.out + "/ok.au"), ".snd sound");
}

TEST(WebExportTest, AnExistingFolderIsUpdatedInPlaceAndItsLinksAreReplacedNotFollowed) {
    Site site;
    ::mkdir(site.out.c_str(), 0755);
    put(site.out + "/mine.html", "the user's own page");
    put(site.out + "/my-bar.css", "old");
    ASSERT_EQ(::symlink("../outside.txt", (site.out + "/index.html").c_str()), 0);
    ASSERT_EQ(::symlink("../outside.txt", (site.out + "/velkbutton.js").c_str()), 0);
    WebExportReport report;
    ASSERT_EQ(site.publish(report), std::nullopt);

    EXPECT_EQ(contents(site.out + "/mine.html"), "the user's own page");
    EXPECT_NE(contents(site.out + "/my-bar.css"), "old");
    EXPECT_EQ(contents(site.parent + "outside.txt"), "keep me");
    EXPECT_EQ(contents(site.out + "/velkbutton.js"), "// player\n");
    struct stat info {};
    ASSERT_EQ(::lstat((site.out + "/index.html").c_str(), &info), 0);
    EXPECT_TRUE(S_ISREG(info.st_mode));
    // No temporary file is left behind.
    for (const std::string& name : entries(site.out)) EXPECT_NE(name.front(), '.') << name;
}

TEST(WebExportTest, AFolderThatCannotBeUsedIsSaidAndNothingIsWritten) {
    Site site;
    put(site.parent + "file", "not a folder");
    const struct {
        std::string out;
        const char* what;
    } cases[] = {
        {site.parent + "missing/out", "a parent that does not exist"},
        {site.parent + "file", "a file in the folder's place"},
    };
    for (const auto& c : cases) {
        WebExportReport report;
        const auto problem = exportForWeb(site.applet, c.out, site.program, report);
        ASSERT_TRUE(problem.has_value()) << c.what;
        EXPECT_NE(problem->find(c.out), std::string::npos) << *problem;
        EXPECT_TRUE(report.written.empty()) << c.what;
    }
    EXPECT_EQ(entries(site.parent), (std::set<std::string>{"outside.txt", "file"}));
}

TEST(WebExportTest, AMissingPlayerScriptIsAFailure) {
    Site site;
    ::unlink((site.program + "velkbutton.js").c_str());
    WebExportReport report;
    const auto problem = site.publish(report);
    ASSERT_TRUE(problem.has_value());
    EXPECT_NE(problem->find("velkbutton.js"), std::string::npos) << *problem;
    EXPECT_EQ(entries(site.out).count("index.html"), 0u);
}

}  // namespace
}  // namespace wendle::web
