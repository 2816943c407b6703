/*
 * Starts a program directly with fork and execv, hands it text on standard input and gathers both
 * output streams and the exit status. run_binary only supplies the path of the build tree's
 * program and leaves the work to run_program. There the parent writes the input, reads until both
 * outputs have ended, and then waits for the child.
 */
#include "tests/cli/run_binary.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

namespace zx::test {

std::string zentarix_binary() {
    const char* dir = std::getenv("ZX_BINARY_DIR");
    return std::string(dir ? dir : ".") + "/app/zentarix";
}

BinaryRun run_binary(const std::vector<std::string>& args, const std::string& input, const BinaryEnv& env) {
    return run_program(zentarix_binary(), args, input, env);
}

BinaryRun run_program(const std::string& path, const std::vector<std::string>& args, const std::string& input,
                      const BinaryEnv& env) {
    BinaryRun r;
    int in[2], out[2], err[2];
    if (pipe(in) != 0 || pipe(out) != 0 || pipe(err) != 0) return r;
    std::vector<std::string> argv_text = {path};
    argv_text.insert(argv_text.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : argv_text) argv.push_back(a.data());
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(in[0], STDIN_FILENO);
        dup2(out[1], STDOUT_FILENO);
        dup2(err[1], STDERR_FILENO);
        // The copies made by dup2 stay open. If the child kept the write end of its own input, it
        // would never see the end of it.
        for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]}) close(fd);
        for (const auto& [name, value] : env.set) setenv(name.c_str(), value.c_str(), 1);
        for (const std::string& name : env.unset) unsetenv(name.c_str());
        execv(path.c_str(), argv.data());
        _exit(127);
    }
    // The parent gives up the child's ends, or its reads would never report the end of the output.
    close(in[0]);
    close(out[1]);
    close(err[1]);
    // Small inputs only: the pipe takes them whole before the child reads.
    if (!input.empty() && write(in[1], input.data(), input.size()) < 0) r.status = -1;
    close(in[1]);
    // Both pipes are watched together, since a child blocked on a full one could never finish the
    // other.
    pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
    std::string* sinks[2] = {&r.out, &r.err};
    int open_fds = 2;
    while (open_fds > 0 && poll(fds, 2, -1) > 0) {
        for (int k = 0; k < 2; ++k) {
            if (fds[k].fd < 0 || !(fds[k].revents & (POLLIN | POLLHUP))) continue;
            char buf[4096];
            const ssize_t n = read(fds[k].fd, buf, sizeof buf);
            if (n > 0) {
                sinks[k]->append(buf, static_cast<size_t>(n));
            } else {
                close(fds[k].fd);
                // poll ignores a negative descriptor, so the finished stream drops out.
                fds[k].fd = -1;
                --open_fds;
            }
        }
    }
    int st = 0;
    if (pid > 0 && waitpid(pid, &st, 0) == pid && WIFEXITED(st)) r.status = WEXITSTATUS(st);
    return r;
}

}  // namespace zx::test
