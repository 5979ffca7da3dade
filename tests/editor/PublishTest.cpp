#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <cerrno>
#include <cstring>
#include <functional>

#include "EditorFixture.h"
#include "document/AppletDocumentHost.h"
#include "document/DocumentWriter.h"
#include "editor/Browser.h"
#include "editor/HtmlTab.h"
#include "model/VelkPanel.h"

namespace wendle::testing {
namespace {

// The editor on a program folder of its own (with a blank in its path, as
// an installation under "Program Files" has), holding the two applet files;
// the user's pictures and sounds lie in a folder of their own.
class Publish : public EditorFixture {
  protected:
    void SetUp() override {
        EditorFixture::SetUp();
        program = home.path() + "/pro gram/";
        own = home.path() + "/my files/";
        QDir().mkpath(program);
        QDir().mkpath(own);
        write(program + "velkbutton.class", "applet");
        write(program + "textbox.class", "text box");
        main = std::make_unique<TmainWindow>(dialogs, program);
        main->documentCommands().startUp({});
    }

    static void write(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    static QByteArray read(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static QStringList entries(const QString& folder) {
        return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
    }
    // A picture or sound of the user's: the signature its extension calls
    // for, then its own name.
    QString ownFile(const QString& name) {
        const QByteArray signature = name.endsWith(".gif")   ? "GIF89a"
                                     : name.endsWith(".jpg") ? "\xFF\xD8\xFF"
                                                             : ".snd";
        write(own + name, signature + name.toUtf8());
        return own + name;
    }
    TVelkPanel& state(int number, int ordinal = 0) {
        return *applet().statePanel(number, applet().usedSlots()[std::size_t(ordinal)]);
    }
    // The first button looks like a.gif when loaded and plays ding.wav when
    // the pointer is over it.
    void nameOwnFiles() {
        state(1).setImageName("a.gif");
        state(1).setImagePath(ownFile("a.gif").toStdString());
        state(2).setSoundName("ding.wav");
        state(2).setSoundPath(ownFile("ding.wav").toStdString());
    }
    void pressTest() { find<QPushButton>(main.get(), "bTest")->click(); }
    void chooseBrowser(const QString& path) {
        main->browserWindow()->chooser().restore({"Firefox 1"}, {path.toStdString()},
                                                 path.toStdString());
    }
    QString appletTemp() const { return program + "Applet Temp/"; }
    QString page() const { return appletTemp() + "Applet Temp.html"; }

    QString program;
    QString own;
};

// A document that names a file that is not what its role needs (here any
// file of the user's as a sound): the file stays out of the folder, the
// user is told which and why, and the test still runs.
TEST_F(Publish, AFileThatIsNotASoundIsNotPublishedAndSaid) {
    nameOwnFiles();
    const QString secret = own + "id_ed25519";
    write(secret, "-----BEGIN OPENSSH PRIVATE KEY-----\n");
    state(2).setSoundPath(secret.toStdString());

    pressTest();

    EXPECT_FALSE(entries(appletTemp()).contains("ding.wav"));
    EXPECT_EQ(dialogs.messages,
              QStringList{"'" + secret +
                          "' was not copied as 'ding.wav': it is not a sound with the .snd "
                          "header."});
    EXPECT_EQ(dialogs.opened, QStringList{page()});
}

TEST_F(Publish, TestInBrowserBuildsTheTestSiteAndOpensItWithTheDefaultBrowser) {
    nameOwnFiles();
    auto* button = find<QPushButton>(main.get(), "bTest");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), "&Test in Browser");
    EXPECT_EQ(button->toolTip(), "Runs the applet in your web browser");

    pressTest();

    EXPECT_EQ(entries(appletTemp()), (QStringList{"Applet Temp.html", "a.gif", "ding.wav",
                                                  "textbox.class", "velkbutton.class"}));
    EXPECT_EQ(dialogs.opened, QStringList{page()});
    EXPECT_TRUE(dialogs.started.isEmpty());
    EXPECT_TRUE(dialogs.messages.isEmpty());
    // The page holds the block the HTML pane now shows, the applet tag first.
    const QStringList pane = main->htmlTab()->lines();
    ASSERT_FALSE(pane.isEmpty());
    const QList<QByteArray> lines = read(page()).split('\n');
    ASSERT_GT(lines.size(), 4);
    EXPECT_EQ(lines[3], "      " + pane.first().toLatin1() + "\r");
    EXPECT_EQ(lines[3], "      <APPLET CODE=\"velkbutton.class\" WIDTH=105 HEIGHT=131>\r");
}

TEST_F(Publish, AChosenBrowserStartsInItsFolderWithThePageUnquoted) {
    const QString browsers = home.path() + "/Web Browsers/";
    QDir().mkpath(browsers);
    write(browsers + "firefox", "#!/bin/sh\n");
    QFile::setPermissions(browsers + "firefox", QFile::ReadOwner | QFile::ExeOwner);
    chooseBrowser(browsers + "firefox");

    pressTest();

    EXPECT_EQ(dialogs.started, QStringList{browsers + "firefox|" + page() + "|" + browsers});
    EXPECT_TRUE(dialogs.opened.isEmpty());
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(Publish, ARemovedBrowserAsksForAChoiceButThePageIsWritten) {
    chooseBrowser(home.path() + "/Web Browsers/netscape");
    pressTest();
    EXPECT_EQ(dialogs.messages,
              QStringList{"You must select a browser before testing the Applet. Choose one in "
                          "Options > Browser."});
    EXPECT_TRUE(QFileInfo(page()).isFile());
    EXPECT_TRUE(dialogs.started.isEmpty());
    EXPECT_TRUE(dialogs.opened.isEmpty());
}

TEST_F(Publish, AWorkingFolderThatCannotBeMadeEndsTheCommandWithTheSystemsText) {
    auto link = [this](const char* name) {
        return [this, name] { emit find<QLabel>(main->htmlTab(), name)->linkActivated("#"); };
    };
    const struct {
        const char* folder;
        std::function<void()> command;
    } cases[] = {{"Applet Temp", [this] { pressTest(); }},
                 {"Required Files", link("lImageSoundFolder")},
                 {"Velkbutton", link("c")}};
    for (const auto& c : cases) {
        dialogs.messages.clear();
        // A file of the folder's name stands in the way.
        write(program + c.folder, "");
        c.command();
        EXPECT_EQ(dialogs.messages,
                  QStringList{program + c.folder + ": " + QString(std::strerror(EEXIST))})
            << c.folder;
    }
    EXPECT_TRUE(dialogs.opened.isEmpty());
    EXPECT_TRUE(dialogs.started.isEmpty());
}

TEST_F(Publish, TheHtmlTabsLinksFillTheirFoldersAndOpenThem) {
    const struct {
        const char* name;
        const char* caption;
        const char* hint;
    } links[] = {{"c", ".class Files", "Displays the folder with velkbutton.class"},
                 {"lImageSoundFolder", "images and sounds",
                  "Displays the folder with the images and sounds required for this applet."}};
    for (const auto& l : links) {
        auto* label = find<QLabel>(main->htmlTab(), l.name);
        ASSERT_NE(label, nullptr) << l.name;
        EXPECT_TRUE(label->text().contains(QString(">%1<").arg(l.caption))) << l.name;
        EXPECT_EQ(label->toolTip(), l.hint);
    }
    nameOwnFiles();
    auto* classFiles = find<QLabel>(main->htmlTab(), "c");
    auto* imagesAndSounds = find<QLabel>(main->htmlTab(), "lImageSoundFolder");

    emit classFiles->linkActivated("#");
    emit classFiles->linkActivated("#");
    emit imagesAndSounds->linkActivated("#");

    EXPECT_EQ(entries(program + "Velkbutton"), (QStringList{"textbox.class", "velkbutton.class"}));
    EXPECT_EQ(entries(program + "Required Files"), (QStringList{"a.gif", "ding.wav"}));
    EXPECT_EQ(dialogs.opened, (QStringList{program + "Velkbutton/", program + "Velkbutton/",
                                           program + "Required Files/"}));
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(Publish, TheHtmlTabsHelpOpensItsTopic) {
    find<QToolButton>(main->htmlTab(), "bHtmlHelp")->click();
    EXPECT_EQ(dialogs.helpTopics, QList<int>{33});
}

// Help is a page like the test site: it goes to the browser chosen for
// Test in Browser (started the same way, with the same switches), or to the
// desktop's default when none is chosen.
TEST_F(Publish, HelpStartsTheBrowserThatTestInBrowserStarts) {
    const QString browsers = home.path() + "/Web Browsers/";
    QDir().mkpath(browsers);
    write(browsers + "firefox", "#!/bin/sh\n");
    QFile::setPermissions(browsers + "firefox", QFile::ReadOwner | QFile::ExeOwner);
    const QString helpContents = ScriptedDialogs::helpPage(0);
    const QString htmlHelp = ScriptedDialogs::helpPage(33);
    const struct {
        const char* name;
        QString browser;  // empty: the default browser
        QStringList opened;
        QStringList started;
    } cases[] = {
        {"default browser", "", {helpContents, htmlHelp}, {}},
        {"chosen browser",
         browsers + "firefox",
         {},
         {browsers + "firefox|" + helpContents + "|" + browsers,
          browsers + "firefox|" + htmlHelp + "|" + browsers}},
        {"removed browser", browsers + "netscape", {helpContents, htmlHelp}, {}},
    };
    for (const auto& c : cases) {
        chooseBrowser(c.browser.isEmpty() ? "default" : c.browser);
        dialogs.opened.clear();
        dialogs.started.clear();

        find<QAction>(main.get(), "Help2")->trigger();
        find<QToolButton>(main->htmlTab(), "bHtmlHelp")->click();

        EXPECT_EQ(dialogs.opened, c.opened) << c.name;
        EXPECT_EQ(dialogs.started, c.started) << c.name;
        EXPECT_TRUE(dialogs.messages.isEmpty())
            << c.name << ": " << dialogs.messages.join("|").toStdString();
    }
    EXPECT_EQ(dialogs.helpTopics, (QList<int>{0, 33, 0, 33, 0, 33}));
}

TEST_F(Publish, ABrowserThatCannotStartIsReported) {
    const QString browsers = home.path() + "/Web Browsers/";
    QDir().mkpath(browsers);
    write(browsers + "chromium", "#!/bin/sh\n");
    QFile::setPermissions(browsers + "chromium", QFile::ReadOwner | QFile::ExeOwner);
    const struct {
        const char* name;
        std::function<void()> command;
    } commands[] = {
        {"F1", [this] { find<QAction>(main.get(), "Help2")->trigger(); }},
        {"help button", [this] { find<QToolButton>(main->htmlTab(), "bHtmlHelp")->click(); }},
        {"Test in Browser", [this] { pressTest(); }}};
    for (const QString& browser : {QString("default"), browsers + "chromium"}) {
        chooseBrowser(browser);
        for (const auto& c : commands) {
            dialogs.startFailure = "chromium: Permission denied";
            dialogs.warnings.clear();
            c.command();
            EXPECT_EQ(dialogs.warnings,
                      QStringList{"The web browser could not be started (chromium: Permission "
                                  "denied). Choose another one in Options > Browser."})
                << c.name << " with " << browser.toStdString();
        }
    }
}

TEST_F(Publish, HelpThatCannotBePreparedIsReportedAndNothingStarts) {
    dialogs.helpFailure = "/opt/wendle/Wendle Help.html: No such file or directory";
    find<QAction>(main.get(), "Help2")->trigger();
    EXPECT_EQ(dialogs.warnings, QStringList{dialogs.helpFailure});
    EXPECT_TRUE(dialogs.opened.isEmpty());
    EXPECT_TRUE(dialogs.started.isEmpty());
}

TEST_F(Publish, TypingANewBackgroundNameDeletesTheCopiesOfTheOldOne) {
    auto* field = find<QLineEdit>(main.get(), "eBkImage");
    ASSERT_NE(field, nullptr);
    QDir().mkpath(program + "Required Files");
    QDir().mkpath(appletTemp());
    for (const QString& folder : {program + "Required Files/", appletTemp()}) {
        write(folder + "a.gif", "copy");
        write(folder + "b.gif", "copy");
    }
    applet().setImageName("a.gif");
    field->setText("b.gif");
    EXPECT_EQ(entries(program + "Required Files"), QStringList{"b.gif"});
    EXPECT_EQ(entries(appletTemp()), QStringList{"b.gif"});
}

TEST_F(Publish, ClosingDeletesTheCopiesButKeepsTheTestPage) {
    nameOwnFiles();
    pressTest();
    emit find<QLabel>(main->htmlTab(), "lImageSoundFolder")->linkActivated("#");
    main->show();
    dialogs.answers = {UserDialogs::Answer::No};
    ASSERT_TRUE(main->close());
    EXPECT_EQ(entries(appletTemp()),
              (QStringList{"Applet Temp.html", "textbox.class", "velkbutton.class"}));
    EXPECT_TRUE(entries(program + "Required Files").isEmpty());
}

// A document may name any file at all; the working folders only ever hold
// plain names, so such a document reaches nothing outside them.
TEST_F(Publish, ADocumentNamingFilesOutsideTheFoldersTouchesNothingThere) {
    write(program + "x", "the program's own file");
    const QString source = ownFile("picture.gif");
    document::AppletDocumentHost maker;
    maker.applet().setImageName("../x");
    maker.applet().setImagePath(source.toStdString());
    maker.applet().CreateMenuItem();
    TVelkPanel& panel = *maker.applet().statePanel(1, maker.applet().usedSlots()[0]);
    panel.setImageName("../x");
    panel.setImagePath(source.toStdString());
    panel.setSoundName("../../x");
    panel.setSoundPath(source.toStdString());
    const QString path = home.path() + "/crafted.wdf";
    maker.applet().setDocumentPath(path.toStdString());
    ASSERT_TRUE(document::writeDocument(maker.applet(), maker).saved());

    main->documentCommands().openPath(path);
    ASSERT_EQ(applet().imageName(), "../x");
    pressTest();
    emit find<QLabel>(main->htmlTab(), "lImageSoundFolder")->linkActivated("#");
    main->deleteReplacedCopies("../x");
    dialogs.answers = {UserDialogs::Answer::No};
    main->documentCommands().newDocument();

    EXPECT_EQ(read(program + "x"), "the program's own file");
    EXPECT_EQ(read(home.path() + "/x"), QByteArray());
    EXPECT_FALSE(QFileInfo::exists(home.path() + "/x"));
    EXPECT_EQ(entries(program), (QStringList{"Applet Temp", "Required Files", "textbox.class",
                                             "velkbutton.class", "x"}));
    EXPECT_EQ(entries(appletTemp()),
              (QStringList{"Applet Temp.html", "textbox.class", "velkbutton.class"}));
    EXPECT_TRUE(entries(program + "Required Files").isEmpty());
}

}  // namespace
}  // namespace wendle::testing
