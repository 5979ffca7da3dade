// Which files a document may make the program read and publish, and how
// the published files come out.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "DocumentTestSupport.h"
#include "document/DocumentReader.h"
#include "document/DocumentWriter.h"
#include "document/NewDocument.h"
#include "document/PublishFiles.h"
#include "document/TestPage.h"
#include "document/WorkingFolders.h"
#include "model/AppletHTML.h"
#include "model/VelkPanel.h"
#include "platform/Folders.h"
#include "render/LoadImage.h"

namespace wendle::document {
namespace {

namespace fs = std::filesystem;
using test::publishable;
using test::readFile;
using test::TempFolder;
using test::writeFile;

const std::string kProgram = std::string(WENDLE_PROGRAM_DIR) + "/";

mode_t modeOf(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

// Reads as the editor does: pictures are loaded (and found) by the drawing.
class PictureLoadingHost : public AppletDocumentHost {
  public:
    void loadAppletImage(TVelkForm& applet, const std::string& folder) override {
        LoadImage(applet, folder);
    }
    void loadStateImage(TVelkForm& applet, TVelkPanel& panel, const std::string& folder) override {
        LoadImage(applet, panel, folder);
    }
};

// A program folder of its own for the test, with ready-made files.
class ProgramFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        ::mkdir(program().c_str(), 0755);
        ::mkdir((program() + "Button Images").c_str(), 0755);
        ::mkdir((program() + "Sounds").c_str(), 0755);
        ::mkdir(documents().c_str(), 0755);
        platform::overrideProgramFolder(program());
    }
    void TearDown() override { platform::overrideProgramFolder(""); }
    std::string program() const { return temp.path() + "/moved program/"; }
    std::string documents() const { return temp.path() + "/documents/"; }
    TempFolder temp;
};

// Open followed by Save and the batch tool's convert read through hosts
// that load pictures differently; the document they write is the same.
TEST_F(ProgramFolder, EveryHostFindsThePicturesBesideTheDocumentAndRemembersWhere) {
    writeFile(documents() + "pic.gif", publishable("pic.gif", "picture"));
    auto applet = newDocumentApplet();
    const int slot = applet->CreateMenuItem().slot;
    TVelkPanel& face = *applet->statePanel(2, slot);
    face.setImageName("pic.gif");
    face.setImagePath("/a/computer/long/gone/pic.gif");
    writeFile(documents() + "bar.wdf", composeDocument(*applet).bytes);

    AppletDocumentHost plain;
    PictureLoadingHost drawing;
    ASSERT_TRUE(readDocument(documents() + "bar.wdf", plain).succeeded());
    ASSERT_TRUE(readDocument(documents() + "bar.wdf", drawing).succeeded());
    EXPECT_EQ(plain.applet().statePanel(2, 0)->imagePath(), documents() + "pic.gif");
    EXPECT_EQ(composeDocument(plain.applet()).bytes, composeDocument(drawing.applet()).bytes);
}

// Ready-made pictures and sounds are found in this program's folders when
// the path a document keeps for them leads nowhere, before the document's
// own folder is tried.
TEST_F(ProgramFolder, ReadyMadeFilesAreFoundBesideTheProgramWhereverItLies) {
    writeFile(program() + "Button Images/arrow.gif", publishable("arrow.gif", "ready-made"));
    writeFile(program() + "Sounds/click.au", publishable("click.au", "ready-made"));
    writeFile(documents() + "arrow.gif", publishable("arrow.gif", "the document's own"));
    const struct {
        const char* name;
        std::string imagePath;
        std::string soundPath;
        bool found;
    } cases[] = {
        {"WrittenForTheProgramFolder", "Button Images/arrow.gif", "Sounds/click.au", true},
        {"FromAnOlderBuildFolder", "/old/build/program/Button Images/arrow.gif",
         "/old/build/program/Sounds/click.au", true},
        {"FromAnotherSystem", "C:\\Wendle\\Button Images\\arrow.gif",
         "C:\\Wendle\\Sounds\\click.au", true},
        {"ClimbingOut", "/x/Button Images/../../arrow.gif", "/x/Sounds/../click.au", false},
        {"ElsewhereEntirely", "/x/Pictures/arrow.gif", "/x/Music/click.au", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TVelkForm applet;
        applet.CreateMenuItem();
        applet.setDocumentPath(documents() + "bar.wdf");
        TVelkPanel& face = *applet.statePanel(1, 0);
        face.setImageName("arrow.gif");
        face.setImagePath(c.imagePath);
        face.setSoundName("click.au");
        face.setSoundPath(c.soundPath);
        LoadImage(applet, face, documents());
        EXPECT_EQ(face.imagePath(),
                  c.found ? program() + "Button Images/arrow.gif" : documents() + "arrow.gif");

        face.setImagePath(c.imagePath);
        const std::string site = temp.file(std::string(c.name) + "/");
        ::mkdir(site.c_str(), 0755);
        EXPECT_TRUE(copyAppletFiles(applet, site).empty());
        EXPECT_EQ(fs::exists(site + "arrow.gif"), c.found);
        if (c.found) {
            EXPECT_EQ(readFile(site + "arrow.gif"), publishable("arrow.gif", "ready-made"));
            EXPECT_EQ(readFile(site + "click.au"), publishable("click.au", "ready-made"));
        }
    }
}

TEST(ShippedTemplates, NameTheirFilesWithoutTheProgramsFolder) {
    for (const char* number :
         {"One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine", "Ten"}) {
        const std::string text = readFile(kProgram + "Toolbar " + number + ".wdf");
        ASSERT_FALSE(text.empty()) << number;
        EXPECT_EQ(text.find(WENDLE_PROGRAM_DIR), std::string::npos)
            << "Toolbar " << number << " depends on where the program lies";
    }
}

// Pages are served by another account than the one that made the files.
TEST(ShippedFiles, EveryPictureAndSoundIsReadableByEveryone) {
    for (const char* folder : {"Button Images", "Sounds"}) {
        int files = 0;
        for (const auto& entry : fs::directory_iterator(kProgram + folder)) {
            EXPECT_EQ(modeOf(entry.path().string()), 0644u) << entry.path();
            ++files;
        }
        EXPECT_GT(files, 0) << folder;
    }
}

TEST(PublishedFiles, EveryCopyIsReadableByEveryoneWhateverTheSourcesMode) {
    TempFolder temp;
    const mode_t mask = ::umask(077);
    for (const mode_t mode : {0600u, 0400u, 0640u, 0666u}) {
        const std::string source = temp.file("source.gif");
        const std::string copy = temp.file("copy" + std::to_string(mode) + ".gif");
        ::unlink(source.c_str());
        writeFile(source, publishable("source.gif", "picture"));
        ::chmod(source.c_str(), mode);
        EXPECT_TRUE(copyFileIfAbsent(source, copy));
        EXPECT_EQ(copyFileForRole(source, copy + ".2.gif", FileRole::Picture), CopyOutcome::Copied);
        EXPECT_EQ(modeOf(copy), 0644u) << std::oct << mode;
        EXPECT_EQ(modeOf(copy + ".2.gif"), 0644u) << std::oct << mode;
    }
    ::umask(mask);
}

// A crafted document names the user's private key as a sound and the
// settings file as a picture: neither reaches a folder meant for the web.
TEST(PublishedFiles, OnlyFilesWhoseContentsFitTheirRoleAreCopied) {
    TempFolder temp;
    const std::string key = temp.file("id_ed25519");
    const std::string settings = temp.file("current-user.reg");
    writeFile(key, "-----BEGIN OPENSSH PRIVATE KEY-----\nb3BlbnNzaC1rZXktdjEAAAAA\n");
    writeFile(settings, "WENDLE REGISTRY 1\n[Software\\Wendle]\n");
    writeFile(temp.file("real.gif"), publishable("real.gif", "picture"));
    writeFile(temp.file("real.jpg"), publishable("real.jpg", "picture"));
    writeFile(temp.file("real.au"), publishable("real.au", "sound"));
    writeFile(temp.file("gif-as-sound.au"), publishable("x.gif", "picture"));

    TVelkForm applet;
    applet.setImageName("logo.gif");
    applet.setImagePath(settings);
    applet.CreateMenuItem();
    TVelkPanel& face = *applet.statePanel(1, 0);
    face.setSoundName("click.wav");
    face.setSoundPath(key);
    face.setImageName("real.gif");
    face.setImagePath(temp.file("real.gif"));
    TVelkPanel& over = *applet.statePanel(2, 0);
    over.setImageName("real.jpg");
    over.setImagePath(temp.file("real.jpg"));
    over.setSoundName("real.au");
    over.setSoundPath(temp.file("real.au"));
    TVelkPanel& down = *applet.statePanel(3, 0);
    down.setSoundName("wrong.au");
    down.setSoundPath(temp.file("gif-as-sound.au"));

    const std::string program = temp.file("program/");
    ::mkdir(program.c_str(), 0755);
    const WorkingFolders folders{program, program};
    std::vector<std::string> skipped;
    ASSERT_EQ(buildTestSite(applet, buildAppletHTML(applet), folders, &skipped), std::nullopt);
    const std::vector<std::string> expected = {
        "'" + settings + "' was not copied as 'logo.gif': it is not a GIF or JPEG picture.",
        "'" + key + "' was not copied as 'click.wav': it is not a sound with the .snd header.",
        "'" + temp.file("gif-as-sound.au") +
            "' was not copied as 'wrong.au': it is not a sound with the .snd header.",
    };
    EXPECT_EQ(skipped, expected);
    EXPECT_EQ(test::listFolder(folders.appletTemp()),
              (std::vector<std::string>{"Applet Temp.html", "real.au", "real.gif", "real.jpg"}));

    skipped.clear();
    ASSERT_EQ(refreshRequiredFiles(applet, folders, &skipped), std::nullopt);
    EXPECT_EQ(skipped, expected);
    EXPECT_EQ(test::listFolder(folders.requiredFiles()),
              (std::vector<std::string>{"real.au", "real.gif", "real.jpg"}));
}

}  // namespace
}  // namespace wendle::document
