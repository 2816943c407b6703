// The program folder under attack, through the real binary: planted links,
// files that cannot be read, saves that fail, FIFOs, a second calculator,
// and the headless driver's exit status. Every test has its own folder.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/files.h"
#include "tests/platform/test_folder.h"

namespace zx {
namespace {

using testing::TempFolder;

std::string binary() {
    const char* dir = std::getenv("ZX_BINARY_DIR");
    return std::string(dir ? dir : ".") + "/app/zentarix";
}

// The binary as a user without rights can run it: the build tree may sit in a
// folder only its owner can enter (a fresh clone under a private temporary
// folder), so a copy goes to a folder everyone may enter.
struct PlainUserCopy {
    // dir is set as soon as the folder exists, so the destructor can remove it even after a failed
    // copy. path stays empty unless both the copy and its change of mode succeed.
    std::string dir, path;
    PlainUserCopy() {
        // mkdtemp makes a folder that only its owner can enter, so its mode has to be widened
        // before another user can reach the copy.
        char name[] = "/tmp/zx_plain_user_XXXXXX";
        if (!::mkdtemp(name)) return;
        dir = name;
        ::chmod(name, 0755);
        std::error_code ec;
        std::filesystem::copy_file(binary(), dir + "/zentarix", ec);
        if (!ec && ::chmod((dir + "/zentarix").c_str(), 0755) == 0) path = dir + "/zentarix";
    }
    ~PlainUserCopy() {
        std::error_code ec;
        if (!dir.empty()) std::filesystem::remove_all(dir, ec);
    }
};

// The copy is made on the first call, shared by later runs and removed when the test process ends.
// If it could not be made, the binary in the build tree is used.
const std::string& plain_user_binary() {
    static const PlainUserCopy copy;
    static const std::string fallback = binary();
    return copy.path.empty() ? fallback : copy.path;
}

std::string read_all(const std::string& path) {
    std::vector<std::uint8_t> b;
    read_file_bytes(path, b, 1 << 24);
    return std::string(b.begin(), b.end());
}

void write_all(const std::string& path, const std::string& text) {
    // A failed assertion marks the test as failed but returns from this helper only, so the caller
    // goes on.
    ASSERT_TRUE(replace_file(path, std::vector<std::uint8_t>(text.begin(), text.end())));
}

struct RunResult {
    std::string out, err;
    int status = -1;  // exit status, -1 when it did not exit
};

struct RunOptions {
    bool plain_user = false;                     // without the super-user's rights
    std::function<void(pid_t)> before_start;     // runs with the child's pid known
    int timeout_s = 60;
};

// zentarix --headless --folder FOLDER [extra] SCRIPT-TEXT (given on stdin).
RunResult run_headless(const std::string& folder, const std::string& script,
                 const std::vector<std::string>& extra = {}, const RunOptions& o = {}) {
    // The child's three streams are files in a folder of their own, apart from the program folder,
    // so they never show up among the files the tests inspect.
    TempFolder io;
    ::chmod(io.path().c_str(), 0777);
    write_all(io.file("in"), script);
    // Permission bits do not stop the super-user, so rights are dropped when the tests run as
    // root. Any other user is already bound by them.
    const bool drop_rights = o.plain_user && ::geteuid() == 0;
    std::vector<std::string> args = {drop_rights ? plain_user_binary() : binary(), "--headless", "--folder", folder};
    args.insert(args.end(), extra.begin(), extra.end());
    // This pipe holds the child back until before_start has run. The child's pid is known only
    // after fork and stays the same across execv, so files named after it can be in place before
    // the calculator starts.
    int go[2];
    if (::pipe(go) != 0) return {};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(go[1]);
        char c;
        // If the parent goes away without sending the byte, read returns 0 and the child gives up.
        // The statuses 120 to 123 tell which step before the calculator's own code failed.
        if (::read(go[0], &c, 1) != 1) ::_exit(120);
        // The files are opened before the rights are dropped; open descriptors stay usable
        // afterwards.
        const int in = ::open(io.file("in").c_str(), O_RDONLY);
        const int out = ::open(io.file("out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
        const int err = ::open(io.file("err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
        if (in < 0 || out < 0 || err < 0) ::_exit(121);
        ::dup2(in, 0);
        ::dup2(out, 1);
        ::dup2(err, 2);
        // The group has to change first, because a process that has given up user 0 may no longer
        // change it.
        if (o.plain_user && ::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(122);
        ::alarm(static_cast<unsigned>(o.timeout_s));  // a stalled start ends with SIGALRM
        // The alarm set above stays pending across execv, so it also limits the calculator itself.
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(123);
    }
    ::close(go[0]);
    // The child is still blocked in its read here, so whatever this callback sets up comes before
    // the start.
    if (o.before_start) o.before_start(pid);
    (void)!::write(go[1], "g", 1);
    ::close(go[1]);
    int st = 0;
    ::waitpid(pid, &st, 0);
    RunResult r;
    // A child ended by a signal, such as the SIGALRM of a timeout, leaves -1, which no expected
    // status matches.
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    r.out = read_all(io.file("out"));
    r.err = read_all(io.file("err"));
    return r;
}

int count_of(const std::string& text, const std::string& what) {
    // The search moves on by one character after each hit, so overlapping hits count too: "aa" is
    // found twice in "aaa".
    int n = 0;
    for (std::size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
    return n;
}

// A folder with a last session in it: 1+2= left in the history and Ans = 3.
const char* kSession = "wait 3000\nkey 1\nkey +\nkey 2\nkey =\nclose\n";
// The keys follow on from whatever code the folder restores, so the printed memory shows whether
// the last session was read.
const char* kOtherWork = "wait 3000\nkey 7\nkey *\nkey 6\nkey =\nprint memory 10\nclose\n";
const char* kStateFiles[] = {"CodeRecord.cod", "memory.mem", "groupnr.dat"};

class ProgramFolder : public ::testing::Test {
protected:
    // A real first run makes the state files, so the tests start from what the calculator itself
    // writes. open_up has to follow it, since those files do not exist earlier. If the run fails,
    // the fatal assertion keeps the test body from running.
    void SetUp() override {
        ASSERT_EQ(run_headless(dir.path(), kSession).status, 0);
        open_up();
    }
    // A plain user may work in the folder and read and write its files (the
    // calculator makes them its owner's only).
    void open_up() {
        ::chmod(dir.path().c_str(), 0777);
        for (const auto& e : std::filesystem::directory_iterator(dir.path()))
            if (e.is_regular_file()) ::chmod(e.path().c_str(), 0666);
    }
    std::string file(const std::string& name) const { return dir.file(name); }
    TempFolder dir;
};

TEST_F(ProgramFolder, LinksPlantedUnderTemporaryNamesLeaveTheirTargetUntouched) {
    TempFolder outside;
    const std::string victim = outside.file("victim");
    write_all(victim, "precious");
    // The names come from the files the first session left. command.cmd is added by hand, so it is
    // covered whether or not that session made one.
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir.path())) names.push_back(e.path().filename());
    names.push_back("command.cmd");
    const RunResult r = run_headless(dir.path(), kOtherWork, {}, {false, [&](pid_t pid) {
        // Every name the temporary file of a save could have had: the file's
        // name with ".tmp" and this very run's process number.
        for (const std::string& n : names)
            for (const std::string& link : {n + ".tmp" + std::to_string(pid), n + ".tmp"})
                ::symlink(victim.c_str(), file(link).c_str());
    }});
    EXPECT_EQ(r.status, 0) << r.err;
    // The restored code ends in the digit 2, so key 7 turns it into 27 and the result is 1+27*6 =
    // 1+162 = 163.
    EXPECT_EQ(r.out, "memory 10: 163\n");  // 7*6 went on after the restored 1+2
    EXPECT_EQ(read_all(victim), "precious");
    // lstat looks at the entry itself, so a state file that had become a link would fail here even
    // if its target were a regular file. open_up had set these files to 0666, so 0600 shows that
    // the save gave them the owner-only mode again.
    for (const char* name : kStateFiles) {
        struct stat st {};
        ASSERT_EQ(::lstat(file(name).c_str(), &st), 0);
        EXPECT_TRUE(S_ISREG(st.st_mode)) << name;
        EXPECT_EQ(st.st_mode & 0777, 0600u) << name;
    }
    EXPECT_EQ(std::filesystem::file_size(file("memory.mem")), 2552u);
}

TEST_F(ProgramFolder, LeftoverTemporaryFilesAreRemovedAtTheStart) {
    // A leftover is recognised by its whole name: a leading dot, a file of the calculator, then
    // .zxtmp. and a suffix. notes.zxtmp.a1B2c3 has neither the dot nor such a file name, so it
    // must survive.
    write_all(file(".memory.mem.zxtmp.a1B2c3"), std::string(2552, 'x'));
    write_all(file(".CodeRecord.cod.zxtmp.Q9w8E7"), ";half");
    write_all(file("notes.zxtmp.a1B2c3"), "not ours");
    // The piles of the old naming, a process number after ".tmp".
    write_all(file("memory.mem.tmp31337"), std::string(1000, 'x'));
    write_all(file("face.png.tmp8"), "half a picture");
    write_all(file("notes.txt.tmp31337"), "not ours either");
    const RunResult r = run_headless(dir.path(), "wait 3000\n");
    EXPECT_EQ(r.status, 0) << r.err;
    for (const char* gone : {".memory.mem.zxtmp.a1B2c3", ".CodeRecord.cod.zxtmp.Q9w8E7", "memory.mem.tmp31337",
                             "face.png.tmp8"})
        EXPECT_FALSE(std::filesystem::exists(file(gone))) << gone;
    EXPECT_TRUE(std::filesystem::exists(file("notes.zxtmp.a1B2c3")));
    EXPECT_TRUE(std::filesystem::exists(file("notes.txt.tmp31337")));
}

TEST_F(ProgramFolder, StateFilesThatCannotBeReadAreKeptAndSaidOnce) {
    // Both contents are taken while the files can still be read, to show later that the run did
    // not overwrite what it could not load.
    const std::string code = read_all(file("CodeRecord.cod"));
    const std::string memories = read_all(file("memory.mem"));
    ASSERT_EQ(memories.size(), 2552u);
    ::chmod(file("CodeRecord.cod").c_str(), 0);
    ::chmod(file("memory.mem").c_str(), 0);
    // The run needs a plain user, as root could read files of mode 0. New work is typed so that
    // there is something to save, and the second wait gives a repeated warning time to appear.
    const RunResult r = run_headless(dir.path(), kOtherWork + std::string("wait 3000\n"), {}, {true, {}, 60});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(count_of(r.out, "box: "), 1) << r.out;
    EXPECT_EQ(count_of(r.out, "box: Warning | Cannot read\n"), 1) << r.out;
    EXPECT_NE(r.out.find(file("CodeRecord.cod")), std::string::npos) << r.out;
    EXPECT_NE(r.out.find(file("memory.mem")), std::string::npos) << r.out;
    ::chmod(file("CodeRecord.cod").c_str(), 0600);
    ::chmod(file("memory.mem").c_str(), 0600);
    EXPECT_EQ(read_all(file("CodeRecord.cod")), code);
    EXPECT_EQ(read_all(file("memory.mem")), memories);
    // Readable again, the last session is all there.
    const RunResult next = run_headless(dir.path(), "wait 3000\nprint memory 10\n");
    EXPECT_EQ(next.status, 0);
    // The expected text has 13 characters, so comparing up to 14 also shows that nothing follows
    // it, such as another warning box.
    EXPECT_EQ(next.out.substr(0, 14), "memory 10: 3\n") << next.out;
}

TEST_F(ProgramFolder, AFailedSaveNamesTheFileAndExitsWithOne) {
    struct Case {
        // damage runs after the folder has been put right again, and failed lists the files in the
        // order in which the box must name them.
        const char* what;
        std::function<void()> damage;
        bool plain_user;
        std::vector<std::string> failed;
    };
    const std::string memories = read_all(file("memory.mem"));
    const Case cases[] = {
        {"a folder in the way", [&] {
             // A file cannot be renamed over a folder, and the inner folder keeps this one from
             // being removed as an empty one. Only memory.mem is affected, so the other files
             // still save.
             std::filesystem::remove(file("memory.mem"));
             std::filesystem::create_directories(file("memory.mem") + "/inside");
         }, false, {"memory.mem"}},
        {"a read-only folder", [&] { ::chmod(dir.path().c_str(), 0555); }, true,
         {"CodeRecord.cod", "groupnr.dat", "memory.mem", "graph.gfc"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The first case leaves a folder under this name, so remove_all is needed before the file
        // can be written back. open_up comes after the write so that the new file is open to the
        // plain user too.
        std::filesystem::remove_all(file("memory.mem"));
        write_all(file("memory.mem"), memories);
        open_up();
        // This is read again for each case, because the run of the first case saves a new
        // CodeRecord.cod.
        const std::string code = read_all(file("CodeRecord.cod"));
        c.damage();
        const RunResult r = run_headless(dir.path(), kOtherWork, {}, {c.plain_user, {}, 60});
        ::chmod(dir.path().c_str(), 0777);
        EXPECT_EQ(r.status, 1) << r.err;
        std::string expected = "box: Error | Cannot save";
        for (const std::string& n : c.failed) expected += "\n" + file(n);  // a line each, as the box shows them
        EXPECT_NE(r.out.find(expected + " | ok\n"), std::string::npos) << r.out;
        // This holds for the read-only folder, where no file could be replaced. In the other case
        // memory.mem is a folder and the code was saved.
        if (c.failed.size() > 1) {
            EXPECT_EQ(read_all(file("CodeRecord.cod")), code);  // the old files stay whole
            EXPECT_EQ(read_all(file("memory.mem")), memories);
        }
        // A save that fails must also clear away its temporary file.
        for (const auto& e : std::filesystem::directory_iterator(dir.path()))
            EXPECT_FALSE(is_temporary_file_name(e.path().filename().string())) << e.path();
    }
}

TEST(ProgramFolderFifo, AFifoInPlaceOfAnyFileIsMissingAndTheStartGoesOn) {
    struct Case {
        bool seed;
        std::vector<std::string> fifos;
    };
    const Case cases[] = {
        {false, {"groupnr.dat", "groupdata.dat", "face.png", "menu.png", "CodeRecord.cod", "memory.mem",
                 "command.cmd"}},
        // Seeding puts our own picture where the FIFO was, as for a missing one.
        {true, {"skin_light.png", "groupnr.dat"}},
    };
    for (const Case& c : cases) {
        TempFolder dir;
        // Opening a FIFO for reading normally blocks until a writer comes, and none ever does
        // here. A start that waited for one would be ended by the 20 second alarm and give status
        // -1.
        for (const std::string& n : c.fifos) ASSERT_EQ(::mkfifo(dir.file(n).c_str(), 0600), 0);
        std::vector<std::string> extra;
        if (!c.seed) extra.push_back("--no-seed");
        const RunResult r = run_headless(dir.path(), "wait 3000\nkey 4\nprint code\n", extra, {false, {}, 20});
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_NE(r.out.find("code: :D4\n"), std::string::npos) << r.out;
        // With seeding the picture is put in place and no box may appear. With --no-seed the FIFO
        // counts as a missing picture, and the box names it.
        if (c.seed) EXPECT_EQ(r.out.find("box: "), std::string::npos) << r.out;
        else EXPECT_NE(r.out.find("box: Error Open PNG | " + dir.file("face.png")), std::string::npos);
    }
}

TEST(ProgramFolderLock, ASecondCalculatorOnTheFolderSaysItIsInUseAndExitsWithTwo) {
    TempFolder dir;
    // The test process holds this lock until the end of the test, so it is still held while the
    // child starts.
    FolderLock other;  // as a running calculator holds it
    ASSERT_EQ(other.lock(dir.path()), FolderLock::Result::Locked);
    const RunResult r = run_headless(dir.path(), "wait 3000\nkey 5\nclose\n");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("is in use"), std::string::npos) << r.err;
    // The second calculator must stop before it saves anything into a folder it does not own.
    EXPECT_FALSE(std::filesystem::exists(dir.file("memory.mem")));
    // --help says so.
    std::string help;
    if (FILE* p = ::popen((binary() + " --help").c_str(), "r")) {
        char buf[512];
        for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) help.append(buf, n);
        ::pclose(p);
    }
    EXPECT_NE(help.find("says that the folder is in use and exits with status 2"), std::string::npos) << help;
}

TEST(HeadlessDriver, RejectedLinesGiveExitStatusOneAndAreEchoedShort) {
    TempFolder dir;
    // This line has 10,000,004 characters, far above the limit of 4096, yet its echo must stay
    // short.
    const std::string long_line = "tap " + std::string(10 * 1000 * 1000, '9');
    struct Case {
        std::string script;
        int status;
        std::string err;
    };
    const Case cases[] = {
        {"wait 3000\nkey 1\nclose\n", 0, ""},
        {"wait 3000\nfly 1 2\nclose\n", 1, "zentarix: script line 2: unknown command: fly 1 2\n"},
        {"wait 3000\ntap 1\n", 1, "zentarix: script line 2: expected X Y: tap 1\n"},
        {"wait 3000\n" + long_line + "\nclose\n", 1,
         "zentarix: script line 2: longer than 4096 characters: " + long_line.substr(0, 80) + "...\n"},
        {"wait 3000\ntap " + std::string(200, '1') + " 5\n", 1,
         "zentarix: script line 2: expected X Y: tap " + std::string(76, '1') + "...\n"},
    };
    for (const Case& c : cases) {
        const RunResult r = run_headless(dir.path(), c.script);
        EXPECT_EQ(r.status, c.status) << c.script.substr(0, 40);
        EXPECT_EQ(r.err, c.err);
    }
    // An empty folder name is a usage error with status 2, unlike a bad script line, which gives
    // 1.
    const RunResult empty = run_headless("", "wait 3000\n");
    EXPECT_EQ(empty.status, 2);
    EXPECT_NE(empty.err.find("usage: zentarix --headless"), std::string::npos);
}

}  // namespace
}  // namespace zx
