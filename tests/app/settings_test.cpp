// The settings file on disk, in a temporary configuration folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/settings.h"
#include "config_folder.h"

namespace {

class SettingsFile : public ConfigFolderTest {
protected:
    QStringList FolderEntries() const
    {
        return QDir(Folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                        QDir::NoDotAndDotDot);
    }

};

// --- Reading the choice ---

struct LoadCase {
    const char* name;
    std::string file;
    bool dontShow;
};

void PrintTo(const LoadCase& c, std::ostream* os)
{
    *os << c.name;
}

const LoadCase loadCases[] = {
    {"One", "DontShowTip=1\n", true},
    {"OneWithoutLineFeed", "DontShowTip=1", true},
    {"OneWithWhiteSpaceAround", "  DontShowTip \t=  1 \t\n", true},
    {"OneWithCarriageReturns", "A=x\r\nDontShowTip=1\r\n", true},
    {"OneAmongOtherLines", "[General]\n# note\nA=x\n\nDontShowTip=1\nB=y\n", true},
    {"Zero", "DontShowTip=0\n", false},
    {"EmptyValue", "DontShowTip=\n", false},
    {"LeadingZero", "DontShowTip=01\n", false},
    {"True", "DontShowTip=true\n", false},
    {"OneThenComment", "DontShowTip=1 # quiet\n", false},
    {"KeyInSmallLetters", "dontshowtip=1\n", false},
    {"FirstOccurrenceDecidesAgainst", "DontShowTip=0\nDontShowTip=1\n", false},
    {"FirstOccurrenceDecidesFor", "DontShowTip=1\nDontShowTip=0\n", true},
    {"CommentedOut", "# DontShowTip=1\n", false},
    {"KeyWithoutEquals", "DontShowTip 1\n", false},
    {"EmptyFile", "", false},
    {"OneInFileOfLargestSize", "DontShowTip=1\n#" + std::string((1 << 20) - 15, ' '), true},
};

class SettingsFileLoad : public SettingsFile, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(SettingsFileLoad, GivesTrueOnlyForFirstValueOne)
{
    WriteSettings(GetParam().file);
    EXPECT_EQ(LoadDontShowTip(), GetParam().dontShow);
}

INSTANTIATE_TEST_SUITE_P(SettingsFiles, SettingsFileLoad, ::testing::ValuesIn(loadCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsFile, LoadWithoutFileGivesFalse)
{
    EXPECT_FALSE(LoadDontShowTip());
}

// --- Writing the choice ---

struct SaveCase {
    const char* name;
    std::optional<std::string> oldFile;
    bool dontShow;
    std::string newFile;
};

void PrintTo(const SaveCase& c, std::ostream* os)
{
    *os << c.name;
}

const SaveCase saveCases[] = {
    {"NoFileTrue", std::nullopt, true, "DontShowTip=1\n"},
    {"NoFileFalse", std::nullopt, false, "DontShowTip=0\n"},
    {"EmptyFile", "", true, "DontShowTip=1\n"},
    {"ValueReplaced", "DontShowTip=1\n", false, "DontShowTip=0\n"},
    {"UnchangedValueRewritten", "DontShowTip = 0\r\n", false, "DontShowTip=0\n"},
    {"KeyMovedLastOthersTrimmedLinesDropped",
     "A = x\r\n; comment\r\n\r\nDontShowTip = 0\r\n# another\r\nB = y\r\n", true,
     "A=x\nB=y\nDontShowTip=1\n"},
    {"EveryTipKeyRemoved", "DontShowTip=0\nX=1\nDontShowTip=1\n", true, "X=1\nDontShowTip=1\n"},
    {"KeyInSmallLettersKeptAsOtherPair", "dontshowtip=1\n", false, "dontshowtip=1\nDontShowTip=0\n"},
    {"DuplicatesKeptInPlace", "A=1\nB=2\nA=3\n", false, "A=1\nB=2\nA=3\nDontShowTip=0\n"},
    {"EmptyValueKept", "E=\n", true, "E=\nDontShowTip=1\n"},
    {"EqualsInValueKept", "Q=a=b\n", true, "Q=a=b\nDontShowTip=1\n"},
    {"LastLineWithoutLineFeed", "A=x", true, "A=x\nDontShowTip=1\n"},
    {"DirectiveLineDropped", "@include other.ini\nA=x\n", true, "A=x\nDontShowTip=1\n"},
    {"SectionHeaderDropped", "[General]\nA=x\n", false, "A=x\nDontShowTip=0\n"},
};

class SettingsFileSave : public SettingsFile, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(SettingsFileSave, WritesOtherPairsThenTipLine)
{
    const SaveCase& c = GetParam();
    if (c.oldFile)
        WriteSettings(*c.oldFile);
    SaveDontShowTip(c.dontShow);
    EXPECT_EQ(ReadSettings(), c.newFile);
    EXPECT_EQ(LoadDontShowTip(), c.dontShow);
}

INSTANTIATE_TEST_SUITE_P(SettingsFiles, SettingsFileSave, ::testing::ValuesIn(saveCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsFile, TipLineAloneIsFourteenBytes)
{
    SaveDontShowTip(true);
    EXPECT_EQ(QFileInfo(Path()).size(), 14);
}

// --- Where the file lies ---

TEST_F(SettingsFile, SaveCreatesFolderUnderConfigHome)
{
    ASSERT_FALSE(QFileInfo::exists(Folder()));
    SaveDontShowTip(true);
    EXPECT_EQ(ReadFile(configHome.path() + "/Kurvano/Kurvano.ini"), "DontShowTip=1\n");
}

// Unset, empty or relative (which the XDG rules make invalid), the variable gives way to
// ~/.config; a relative one is not taken from the working folder.
TEST_F(SettingsFile, WithoutAbsoluteConfigHomeUsesDotConfigInHome)
{
    QTemporaryDir home;
    QTemporaryDir workingFolder;
    ASSERT_TRUE(home.isValid());
    ASSERT_TRUE(workingFolder.isValid());
    const std::optional<QByteArray> savedHome = EnvironmentValue("HOME");
    qputenv("HOME", home.path().toLocal8Bit());
    const QString savedWorkingFolder = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(workingFolder.path()));
    const QString path = home.path() + "/.config/Kurvano/Kurvano.ini";

    const std::optional<QByteArray> values[] = {std::nullopt, "", "cfgrel", "./cfgrel", "Kurvano/..", ":cfgrel"};
    for (const std::optional<QByteArray>& value : values) {
        SCOPED_TRACE(value ? "XDG_CONFIG_HOME=" + value->toStdString() : "XDG_CONFIG_HOME unset");
        RestoreEnvironment("XDG_CONFIG_HOME", value);
        QFile::remove(path);

        SaveDontShowTip(true);
        EXPECT_EQ(ReadFile(path), "DontShowTip=1\n");
        EXPECT_TRUE(LoadDontShowTip());
        EXPECT_EQ(QDir(workingFolder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    }
    QDir::setCurrent(savedWorkingFolder);
    RestoreEnvironment("HOME", savedHome);
}

// --- Files that cannot be read or written ---

TEST_F(SettingsFile, FolderAtPathReadsFalseAndIsLeftAlone)
{
    ASSERT_TRUE(QDir().mkpath(Path()));
    ASSERT_TRUE(QDir().mkpath(Path() + "/inside"));

    EXPECT_FALSE(LoadDontShowTip());
    SaveDontShowTip(true);

    EXPECT_TRUE(QFileInfo(Path()).isDir());
    EXPECT_EQ(QDir(Path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"inside"});
    EXPECT_EQ(FolderEntries(), QStringList{"Kurvano.ini"});
}

TEST_F(SettingsFile, UnreadableFileIsLeftUntouchedBySave)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root reads a file whatever its mode";
    const std::string old = "A=x\nDontShowTip=1\n";
    WriteSettings(old);
    // Still writable: only the failed read may keep the save from overwriting it.
    ASSERT_TRUE(QFile::setPermissions(Path(), QFileDevice::WriteOwner));

    EXPECT_FALSE(LoadDontShowTip());
    SaveDontShowTip(false);

    ASSERT_TRUE(QFile::setPermissions(Path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    EXPECT_EQ(ReadSettings(), old);
}

// A socket standing at the path exists, is no folder, and cannot be opened, even by root.
TEST_F(SettingsFile, UnopenableFileIsLeftInPlaceBySave)
{
    ASSERT_TRUE(QDir().mkpath(Folder()));
    const QByteArray path = QFile::encodeName(Path());
    sockaddr_un address{};
    ASSERT_LT(size_t(path.size()), sizeof address.sun_path);
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    const int socketFd = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(socketFd, 0);
    ASSERT_EQ(bind(socketFd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ::close(socketFd);

    EXPECT_FALSE(LoadDontShowTip());
    SaveDontShowTip(true);

    struct stat status {};
    ASSERT_EQ(lstat(path.constData(), &status), 0);
    EXPECT_TRUE(S_ISSOCK(status.st_mode));
    EXPECT_EQ(FolderEntries(), QStringList{"Kurvano.ini"});
}

// --- What is not a small regular file ---

// Makes something other than a small regular file at path; spare is a free path beside the
// settings folder. Returns 0, or -1 with errno set.
struct NotAFileCase {
    const char* name;
    std::function<int(const QByteArray& path, const QByteArray& spare)> make;
};

void PrintTo(const NotAFileCase& c, std::ostream* os)
{
    *os << c.name;
}

int WriteBytes(const QByteArray& path, const QByteArray& bytes)
{
    QFile file(QFile::decodeName(path));
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() ? 0 : -1;
}

const NotAFileCase notAFileCases[] = {
    {"Fifo", [](const QByteArray& path, const QByteArray&) { return mkfifo(path, 0600); }},
    {"LinkToFifo",
     [](const QByteArray& path, const QByteArray& spare) {
         return mkfifo(spare, 0600) == 0 ? symlink(spare, path) : -1;
     }},
    {"LinkToDevice", [](const QByteArray& path, const QByteArray&) { return symlink("/dev/zero", path); }},
    // Valid lines all through, a byte past the bound.
    {"OversizedFile",
     [](const QByteArray& path, const QByteArray&) {
         return WriteBytes(path, QByteArray("DontShowTip=1\n").repeated((1 << 20) / 14) + "A=12\n");
     }},
    {"Folder", [](const QByteArray& path, const QByteArray&) { return mkdir(path, 0700); }},
};

// The link itself, not what it leads to, with what identifies it and what it holds.
struct PathState {
    dev_t device;
    ino_t inode;
    mode_t mode;
    off_t size;
    timespec modified;
    QByteArray linkTarget;
};

std::optional<PathState> StateOf(const QByteArray& path)
{
    struct stat status {};
    if (lstat(path, &status) != 0)
        return std::nullopt;
    QByteArray target(4096, '\0');
    const ssize_t length = readlink(path, target.data(), size_t(target.size()));
    target.resize(length < 0 ? 0 : length);
    return PathState{status.st_dev, status.st_ino, status.st_mode, status.st_size, status.st_mtim, target};
}

bool operator==(const PathState& a, const PathState& b)
{
    return a.device == b.device && a.inode == b.inode && a.mode == b.mode && a.size == b.size &&
           a.modified.tv_sec == b.modified.tv_sec && a.modified.tv_nsec == b.modified.tv_nsec &&
           a.linkTarget == b.linkTarget;
}

void PrintTo(const PathState& state, std::ostream* os)
{
    *os << "inode " << state.inode << ", mode " << std::oct << state.mode << std::dec << ", size "
        << state.size << ", link to '" << state.linkTarget.toStdString() << "'";
}

class SettingsNotAFile : public SettingsFile, public ::testing::WithParamInterface<NotAFileCase> {
protected:
    // What LoadDontShowTip gives, after which the tip line is saved. Both run in a child
    // process, killed after a few seconds, so that a read that blocks or never ends fails the
    // test instead of hanging it; nothing when the child did not end by itself.
    static std::optional<bool> LoadThenSaveInChild()
    {
        const pid_t child = fork();
        if (child == 0) {
            const bool dontShow = LoadDontShowTip();
            SaveDontShowTip(true);
            _exit(dontShow ? 1 : 0);
        }
        int status = 0;
        for (int waited = 0; waited < 500; ++waited) {
            if (waitpid(child, &status, WNOHANG) == child)
                return WIFEXITED(status) ? std::optional<bool>(WEXITSTATUS(status) == 1) : std::nullopt;
            QThread::msleep(10);
        }
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
        return std::nullopt;
    }
};

// Treated as an unreadable file: the tips show, and the save leaves it as it was.
TEST_P(SettingsNotAFile, ReadsAsNoChoiceAndIsNeverWrittenOver)
{
    ASSERT_TRUE(QDir().mkpath(Folder()));
    const QByteArray path = QFile::encodeName(Path());
    ASSERT_EQ(GetParam().make(path, QFile::encodeName(configHome.path() + "/spare")), 0) << strerror(errno);
    const std::optional<PathState> before = StateOf(path);
    ASSERT_TRUE(before);

    EXPECT_EQ(LoadThenSaveInChild(), std::optional<bool>(false));

    EXPECT_EQ(StateOf(path), before);
    EXPECT_EQ(FolderEntries(), QStringList{"Kurvano.ini"});
}

INSTANTIATE_TEST_SUITE_P(SettingsFiles, SettingsNotAFile, ::testing::ValuesIn(notAFileCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A second name of the old file keeps the old bytes: the save wrote a new file and renamed
// it over the old one instead of writing into it.
TEST_F(SettingsFile, SaveReplacesFileInsteadOfWritingIntoIt)
{
    const std::string old = "A=x\nDontShowTip=0\n";
    WriteSettings(old);
    const QString secondName = configHome.path() + "/old-settings";
    ASSERT_EQ(link(QFile::encodeName(Path()).constData(), QFile::encodeName(secondName).constData()), 0);

    SaveDontShowTip(true);

    EXPECT_EQ(ReadSettings(), "A=x\nDontShowTip=1\n");
    EXPECT_EQ(ReadFile(secondName), old);
    EXPECT_EQ(FolderEntries(), QStringList{"Kurvano.ini"});
}

// The file itself is writable, but no new file can be made beside it: the old one stays whole.
TEST_F(SettingsFile, ReadOnlyFolderKeepsOldFile)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes into a folder whatever its mode";
    const std::string old = "A=x\nDontShowTip=0\n";
    WriteSettings(old);
    const QFileDevice::Permissions readOnly =
        QFileDevice::ReadOwner | QFileDevice::ExeOwner;
    ASSERT_TRUE(QFile::setPermissions(Folder(), readOnly));

    SaveDontShowTip(true);

    ASSERT_TRUE(QFile::setPermissions(Folder(), readOnly | QFileDevice::WriteOwner));
    EXPECT_EQ(ReadSettings(), old);
    EXPECT_EQ(FolderEntries(), QStringList{"Kurvano.ini"});
}

} // namespace
